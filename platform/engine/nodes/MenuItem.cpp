/*
 * Holds the callback and the selected and enabled flags that a menu drives; subclasses extend the
 * virtual setters to change their look.
 */
#include "engine/nodes/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback)
{
    return makeWith<MenuItem>(&MenuItem::initWithCallback, std::move(callback));
}

MenuItem::MenuItem()
{
    setAnchorPoint(kAnchorCenter);
}

bool MenuItem::initWithCallback(MenuCallback callback)
{
    _callback = std::move(callback);
    _itemEnabled = true;
    return true;
}

void MenuItem::selected()
{
    _itemSelected = true;
}

void MenuItem::unselected()
{
    _itemSelected = false;
}

void MenuItem::activate()
{
    // Disabled items and items without a callback ignore the tap, so an empty function is never
    // called.
    if (!_itemEnabled || !_callback)
        return;
    // The callback may replace itself while it runs, so call a copy.
    const MenuCallback callback = _callback;
    callback(this);
}

void MenuItem::setEnabled(bool enabled)
{
    _itemEnabled = enabled;
}

} // namespace engine
