#pragma once

#include "engine/nodes/MenuItem.h"
#include "engine/scene/Layer.h"

#include <initializer_list>

namespace engine {

class Event;
class Touch;

/// Turns touches into taps on the MenuItems among its children, and swallows those that hit one. It follows one finger
/// at a time. Like every layer it starts window-sized; its origin starts in the middle of the window, and its colour
/// and opacity cascade.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    Menu();

    /// A disabled menu takes no new touch; its items keep their own state and look.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // An owner that routes touches itself calls removeEventListeners() and then these, for which `event` may be null.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

private:
    /// Of overlapping items, the first in drawing order.
    MenuItem* findItemAt(const Vec2& worldPoint);
    bool isTracking(const Touch& touch) const;
    void select(MenuItem* item);
    void stopTracking();

    static constexpr int kNoFinger = -1;

    bool _enabled = true;
    int _finger = kNoFinger;
    RefPtr<MenuItem> _selectedItem;
};

} // namespace engine
