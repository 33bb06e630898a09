/*
 * Follows one finger from touch to release and keeps at most one item selected, the one under that
 * finger. All changes of selection go through select(), which pairs each selected() with a later
 * unselected(), and an item is activated only if the finger is lifted over it.
 */
#include "engine/nodes/Menu.h"

#include "engine/input/EventListener.h"

#include <utility>

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = makeAutoreleased<Menu>();
    for (MenuItem* item : items)
        menu->addChild(item);
    return menu;
}

Menu::Menu()
{
    setPosition(getContentSize().center());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    TouchListener* listener = TouchListener::createFor(this);
    listener->setSwallowTouches(true);
    addEventListener(listener);
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // The tracked finger begins again when its end never arrived, as happens while the menu is paused.
    if (isTracking(*touch))
        stopTracking();
    // A second finger is refused while one is tracked, so it cannot move the selection.
    if (_finger != kNoFinger || !_enabled || !isVisibleInTree())
        return false;

    MenuItem* item = findItemAt(touch->getLocation());
    if (!item)
        return false;
    _finger = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (isTracking(*touch))
        select(findItemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch, Event*)
{
    if (!isTracking(*touch))
        return;
    // The item's callback may remove the item and the menu.
    const RefPtr<Menu> self = this;
    const RefPtr<MenuItem> item = _selectedItem;
    // Tracking ends before the callback runs, so the callback finds the item unselected and the
    // menu free for a new touch.
    stopTracking();
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(Touch* touch, Event*)
{
    if (isTracking(*touch))
        stopTracking();
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Only the selection is dropped; the finger stays tracked and can still slide onto another
    // item.
    if (child == _selectedItem.get())
        select(nullptr);
    Layer::removeChild(child, cleanup);
}

void Menu::onExit()
{
    stopTracking();
    Layer::onExit();
}

MenuItem* Menu::findItemAt(const Vec2& worldPoint)
{
    // Sorting first makes the child list follow the drawing order, which decides between
    // overlapping items.
    sortAllChildren();
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            Rect(Vec2(), item->getContentSize()).contains(item->convertToNodeSpace(worldPoint)))
            return item;
    }
    return nullptr;
}

bool Menu::isTracking(const Touch& touch) const
{
    return touch.getId() == _finger;
}

void Menu::select(MenuItem* item)
{
    if (item == _selectedItem.get())
        return;
    // The field already holds the new item when unselected() runs, and the local reference keeps
    // the old one alive through that call.
    if (const RefPtr<MenuItem> previous = std::exchange(_selectedItem, item))
        previous->unselected();
    if (item)
        item->selected();
}

void Menu::stopTracking()
{
    _finger = kNoFinger;
    select(nullptr);
}

} // namespace engine
