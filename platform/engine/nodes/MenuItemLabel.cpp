/*
 * Wraps a label as its only image and copies the label's size, which has to be repeated after each
 * text change because the item's size is the area that can be hit.
 */
#include "engine/nodes/MenuItemLabel.h"

#include "engine/nodes/Label.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Label* label, MenuCallback callback)
{
    return make<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Label* label, MenuCallback callback)
{
    if (!label || !initWithCallback(std::move(callback)))
        return false;

    _label = label;
    // With its bottom left corner at the origin, the label covers exactly the item's content
    // rectangle.
    _label->setAnchorPoint(kAnchorBottomLeft);
    _label->setPosition(Vec2());
    addChild(_label);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    fitToLabel();
    return true;
}

void MenuItemLabel::setString(const std::string& text)
{
    _label->setString(text);
    fitToLabel();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Only a real change swaps colours: disabling twice would otherwise store the grey as the
    // enabled colour. The base call comes last because this test needs the old state.
    if (enabled != isEnabled()) {
        // The text gets its own colour back.
        if (!enabled)
            _enabledColor = _label->getColor();
        _label->setColor(enabled ? _enabledColor : kDisabledColor);
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::fitToLabel()
{
    setContentSize(_label->getContentSize());
}

} // namespace engine
