/*
 * Two-part buttons with two texts on the left and an icon, or a text and an icon, on the right.
 * Both variants share the left side: each autoSize() measures only its right part and leaves the
 * rest to sizeWithRightPart().
 */
#include "gui/buttons/UB_ValueValue_Icon.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

namespace game {

using namespace engine;

void UB_ValueValue_Icon::setIconRight(const std::string& frame)
{
    if (!frame.empty())
        rightIcon->setSpriteFrame(frame);
}

void UB_ValueValue_Icon::initGUI()
{
    UB_Template_RedOrange::initGUI();
    leftLabel = addLabel(fontSize);
    leftLabel->setAlignment(TextHAlignment::eLeft);
    leftSecondLabel = addLabel(fontSize);
    rightIcon = addSprite();
}

void UB_ValueValue_Icon::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    sizeWithRightPart(partAround(rightIcon));
}

void UB_ValueValue_Icon::sizeWithRightPart(float right)
{
    // rightLabel of the subclass does not count towards the height.
    sizeToParts(partAround(leftSecondLabel, leftLabel), right, tallestOf(leftSecondLabel, rightIcon, leftLabel));
}

void UB_ValueValue_Icon::updateUI()
{
    UB_Template_RedOrange::updateUI();
    placeAt(leftLabel, kAnchorLeft, midHeightAt(margin.width));
    // The second text follows the first: with a margin of 10 and a first text of 40 it starts at
    // 60.
    placeAt(leftSecondLabel, kAnchorLeft, midHeightAt(widthOf(leftLabel) + 2 * margin.width));
    rightIcon->setPosition(midHeightAt(width() - getRightPartWidth() / 2));
}

void UB_ValueValue_ValueIcon::initGUI()
{
    UB_ValueValue_Icon::initGUI();
    rightLabel = addLabel(fontSize);
}

void UB_ValueValue_ValueIcon::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    sizeWithRightPart(partAround(rightIcon, rightLabel));
}

void UB_ValueValue_ValueIcon::updateUI()
{
    UB_ValueValue_Icon::updateUI();
    rightLabel->setPosition(midHeightAt(getLeftPartWidth() + margin.width + widthOf(rightLabel) / 2));
    // The base has centred the icon in the right part; here it moves to the right edge to make
    // room for the text.
    rightIcon->setPosition(midHeightAt(width() - widthOf(rightIcon) / 2 - margin.width));
}

} // namespace game
