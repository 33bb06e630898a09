#pragma once

#include "engine/input/EventListener.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Where one of the device's pointers is, in world points.
struct PointerSample {
    std::int64_t pointer = 0;
    Vec2 location;
};

/// Hands input to the listeners: first those with a negative fixed priority, then those of nodes from front to back
/// (the reverse of drawing), then the other fixed priorities, lower first. Listeners may be added and removed at any
/// time; one added during a dispatch hears from the next input on.
class EventDispatcher {
public:
    /// The listener hears while the node is on stage and not paused, visible or not, and goes with the node.
    void addListener(EventListener* listener, Node* node);
    void addListenerWithFixedPriority(EventListener* listener, int priority);
    void removeListener(EventListener* listener);
    void removeListenersOf(const Node* node);
    void setListenersPaused(const Node* node, bool paused);

    // Input from the device.
    void dispatchTouches(TouchPhase phase, std::span<const PointerSample> samples);
    void dispatchTouch(TouchPhase phase, Vec2 location, std::int64_t pointer = 0);
    /// Cancels every finger that is down.
    void cancelTouches();
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchText(const std::string& text);

private:
    template <class T>
    std::vector<RefPtr<T>> listenersInOrder() const;
    void collectBackToFront(Node& node, std::vector<EventListener*>& listeners) const;

    std::vector<Touch> trackTouches(TouchPhase phase, std::span<const PointerSample> samples);
    int lowestFreeTouchId() const;
    /// Tells whether the listener swallowed the touch.
    static bool deliver(TouchListener& listener, TouchPhase phase, Touch& touch, Event& event);

    std::multimap<const Node*, RefPtr<EventListener>> _nodeListeners;
    std::multimap<int, RefPtr<EventListener>> _fixedListeners;
    std::map<std::int64_t, Touch> _touchByPointer;
};

} // namespace engine
