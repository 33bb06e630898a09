/*
 * Buttons around a single text: plain, without a background, and as a check box. Each level builds
 * on the one below through initGUI() and updateUI(), so the base call comes first and creates or
 * places what the next lines use. The check box computes its own size, as its box and text share a
 * row.
 */
#include "gui/buttons/UB_Value.h"

#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

void UB_Value::initGUI()
{
    UniversalButton::initGUI();
    valueLabel = addCenteredLabel(fontSize);
}

void UB_Value::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    setContentSize(valueLabel->getContentSize() + margin * 2);
}

void UB_Value::updateUI()
{
    UniversalButton::updateUI();
    valueLabel->setPosition(background->getPosition());
}

void UB_ValueNoBackground::initGUI()
{
    UB_Value::initGUI();
    // Hidden, not removed: UB_Value::updateUI() still places the label by it.
    background->setVisible(false);
}

void UB_Checkbox::setCheckGraphics(const std::string& boxFrame, const std::string& checkFrame)
{
    boxSprite->setSpriteFrame(boxFrame);
    checkSprite->setSpriteFrame(checkFrame);
}

void UB_Checkbox::setIsChecked(bool checked, bool animated)
{
    // The flag changes at once, whether or not the mark is still fading.
    isChecked = checked;
    if (checked)
        NodeAnimator::nodeFadeIn(checkSprite, nullptr, animated);
    else
        NodeAnimator::nodeFadeOut(checkSprite, nullptr, animated);
}

void UB_Checkbox::activate()
{
    setIsChecked(!isChecked, /*animated=*/true);
    UB_ValueNoBackground::activate();
}

void UB_Checkbox::initGUI()
{
    UB_ValueNoBackground::initGUI();
    boxSprite = addSprite();
    checkSprite = addSprite();
}

void UB_Checkbox::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    // The mark lies on the box and is not measured. A box of 20, a text of 50 and a margin of 10
    // give a width of 100.
    setContentSize({widthOf(valueLabel) + widthOf(boxSprite) + 3 * margin.width,
                    tallestOf(valueLabel, boxSprite) + 2 * margin.height});
}

void UB_Checkbox::updateUI()
{
    UB_ValueNoBackground::updateUI();
    // The box goes first: the mark copies its position and the text snaps to its side, which
    // replaces the centred place from the base.
    boxSprite->setPosition(midHeightAt(margin.width + widthOf(boxSprite) / 2));
    checkSprite->setPosition(boxSprite->getPosition());
    GlobalMethods::positionNodeSnapToNodeCenter(valueLabel, boxSprite, E_SIDE::eRight, margin.width);
}

} // namespace game
