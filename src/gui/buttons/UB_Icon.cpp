/*
 * Two buttons that hide their background and take the size of their content, a sprite or a
 * skeletal animation, which updateUI() then keeps in the centre.
 */
#include "gui/buttons/UB_Icon.h"

#include "animations/Spine_Animation.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace game {

using namespace engine;

void UB_Icon::setIcon(const std::string& frame)
{
    iconSprite->setSpriteFrame(frame);
}

void UB_Icon::initGUI()
{
    UniversalButton::initGUI();
    background->setVisible(false);
    iconSprite = addSprite();
}

void UB_Icon::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    // Replaces the size the base has set, so the icon must be chosen before this runs.
    setContentSize(iconSprite->getContentSize());
}

void UB_Icon::updateUI()
{
    UniversalButton::updateUI();
    iconSprite->setPosition(getContentSize().center());
}

void UB_Spine::setAnimation(E_SPINE_ANIMATION type)
{
    if (animation)
        animation->removeFromParent();
    // The old animation has already left the button. If none can be made, the pointer stays null
    // and autoSize() keeps the base's size.
    animation = Spine_Animation::createAnimationWithType(type);
    if (animation)
        addChild(animation);
}

void UB_Spine::initGUI()
{
    UniversalButton::initGUI();
    background->setVisible(false);
}

void UB_Spine::autoSize(const Size& innerMargin)
{
    UniversalButton::autoSize(innerMargin);
    if (animation)
        setContentSize(animation->getContentSize());
}

void UB_Spine::updateUI()
{
    UniversalButton::updateUI();
    if (animation)
        animation->setPosition(getContentSize().center());
}

} // namespace game
