#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"

#include <functional>
#include <set>
#include <vector>

namespace engine {

class Node;

/// A set of input callbacks, any of which may stay empty. See EventDispatcher for who hears first.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    friend class EventDispatcher;

    bool isListening() const { return _registered && _enabled && !_paused; }

    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _registered = false;
    bool _enabled = true;
    bool _paused = false;
};

/// Hears of one finger at a time, and follows only those for which `onTouchBegan` returned true.
class TouchListener : public EventListener {
public:
    static TouchListener* create() { return makeAutoreleased<TouchListener>(); }

    /// A listener that calls the four handlers of the same names on `owner`.
    template <class T>
    static TouchListener* createFor(T* owner)
    {
        TouchListener* listener = create();
        listener->onTouchBegan = std::bind_front(&T::onTouchBegan, owner);
        listener->onTouchMoved = std::bind_front(&T::onTouchMoved, owner);
        listener->onTouchEnded = std::bind_front(&T::onTouchEnded, owner);
        listener->onTouchCancelled = std::bind_front(&T::onTouchCancelled, owner);
        return listener;
    }

    /// Keeps the touches that this listener takes from all later ones.
    void setSwallowTouches(bool swallow) { _swallows = swallow; }
    bool isSwallowTouches() const { return _swallows; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    std::set<int> _takenTouches;
    bool _swallows = false;
};

/// Hears of all changed fingers at once, after every TouchListener and without the touches that those swallowed.
class MultiTouchListener : public EventListener {
public:
    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;

    static MultiTouchListener* create() { return makeAutoreleased<MultiTouchListener>(); }

    /// A listener that calls the four handlers of the same names on `owner`.
    template <class T>
    static MultiTouchListener* createFor(T* owner)
    {
        MultiTouchListener* listener = create();
        listener->onTouchesBegan = std::bind_front(&T::onTouchesBegan, owner);
        listener->onTouchesMoved = std::bind_front(&T::onTouchesMoved, owner);
        listener->onTouchesEnded = std::bind_front(&T::onTouchesEnded, owner);
        listener->onTouchesCancelled = std::bind_front(&T::onTouchesCancelled, owner);
        return listener;
    }

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

/// Hears of keys, the back key among them, and of typed text.
class KeyboardListener : public EventListener {
public:
    static KeyboardListener* create() { return makeAutoreleased<KeyboardListener>(); }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
    /// The characters that a key or an input method produced, in UTF-8.
    std::function<void(const std::string&, Event*)> onTextEntered;
};

} // namespace engine
