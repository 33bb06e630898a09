/*
 * Gives the button templates their background, rounding and enabled state. initButton() runs the
 * virtual initGUI(), so a template's children exist before a screen fills them. Later,
 * setContentSize() rounds the size and calls the virtual updateUI(), which places those children
 * again.
 */
#include "gui/buttons/UniversalButton.h"

#include "core/constants/AssetNames.h"
#include "core/text/GameText.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

bool UniversalButton::initButton(float labelSize, const MenuCallback& callback)
{
    if (!initWithCallback(callback))
        return false;
    // Stored before initGUI(), because overrides such as UB_Shop's read fontSize for their labels.
    fontSize = labelSize;
    initGUI();
    return true;
}

void UniversalButton::initGUI()
{
    background = Scale9Sprite::create();
    setBackground_Blue();
    addChild(background);
}

void UniversalButton::autoSize(const Size& innerMargin)
{
    // Stores the margin and leaves the size alone; templates measure their content themselves.
    margin = innerMargin;
}

void UniversalButton::updateUI()
{
    background->setContentSize(getContentSize());
    background->setPosition(getContentSize().center());
}

void UniversalButton::setContentSize(const Size& size)
{
    // A size of 100.2 by 40 becomes 101 by 40.
    DimmingMenuItem::setContentSize({std::ceil(size.width), std::ceil(size.height)});
    // An updateUI() override must not set the button's own size, as that would lead straight back
    // here.
    updateUI();
}

void UniversalButton::setEnabled(bool enable)
{
    _enabled = enable;
    DimmingMenuItem::setEnabled(_enabled && _enabledLogic);
}

void UniversalButton::setEnabledLogic(bool enable)
{
    _enabledLogic = enable;
    // Passing the stored flag leaves that switch as it is and only combines the two again.
    setEnabled(_enabled);
}

void UniversalButton::setOpacity(std::uint8_t opacity)
{
    // With a switch off, a higher opacity is cut to kDimmedOpacity, while a lower one passes, so
    // the button can still fade out.
    DimmingMenuItem::setOpacity(_enabled && _enabledLogic ? opacity : std::min(opacity, kDimmedOpacity));
}

void UniversalButton::setBackground_Blue()
{
    setBackgroundFrame(DEFAULT_BUTTON_BACKGROUND);
}

void UniversalButton::setBackground_Green()
{
    setBackgroundFrame(DEFAULT_BUTTON_BACKGROUND_GREEN);
}

void UniversalButton::setBackgroundFrame(const std::string& frame)
{
    background->initWithSpriteFrameName(frame);
    // The insets depend on the new picture's original size, so they follow the frame.
    setDefaultBackgroundInsets();
}

void UniversalButton::setDefaultBackgroundInsets()
{
    // Only the two by two points in the middle stretch.
    const Size border = background->getOriginalSize() / 2 - Size(1, 1);
    // A picture of 40 by 30 gets side borders of 19 and top and bottom borders of 14.
    background->setInsets({border.width, border.width, border.height, border.height});
}

Label* UniversalButton::addLabel(float size, int zOrder)
{
    Label* label = GameText::getLabelWithFont("", size);
    addChild(label, zOrder);
    return label;
}

Label* UniversalButton::addCenteredLabel(float size, int zOrder)
{
    Label* label = addLabel(size, zOrder);
    label->setAlignment(TextHAlignment::eCenter);
    return label;
}

Sprite* UniversalButton::addSprite()
{
    Sprite* sprite = Sprite::create();
    addChild(sprite, kContentZOrder);
    return sprite;
}

void UniversalButton::setText(Label* label, const std::string& text, bool translate)
{
    label->setString(translate ? GameText::getTranslation(text) : text);
}

} // namespace game
