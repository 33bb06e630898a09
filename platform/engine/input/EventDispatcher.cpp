/*
 * Keeps the registered listeners in two maps, by node and by fixed priority, and passes each input
 * to them in hearing order. A dispatch first takes a list of counted references from
 * listenersInOrder(), so callbacks may change the maps freely, and it asks isListening() again
 * before each call. Touches first go through trackTouches(), which gives the device's pointers
 * small ids that last from began to ended or cancelled. Single-touch listeners then hear of each
 * finger in turn, and the multi-touch listeners get what was not swallowed.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Has no case for eBegan, which would fall through to `cancelled`, so callers deal with that phase
// first.
template <class Callback>
const Callback& byPhase(TouchPhase phase, const Callback& moved, const Callback& ended, const Callback& cancelled)
{
    return phase == TouchPhase::eMoved ? moved : phase == TouchPhase::eEnded ? ended : cancelled;
}

bool liftsFinger(TouchPhase phase)
{
    return phase == TouchPhase::eEnded || phase == TouchPhase::eCancelled;
}

/// Takes a copy, because a callback may replace itself, and holds the node, because it may remove that.
template <class Callback, class Input>
auto call(Callback callback, RefPtr<Node> /*held*/, const Input& input, // NOLINT(performance-unnecessary-value-param)
          Event& event) -> typename Callback::result_type
{
    // An empty callback gives the default result. For onTouchBegan that is false, so a listener
    // without one never takes a finger.
    return callback ? callback(input, &event) : typename Callback::result_type();
}

} // namespace

void EventDispatcher::addListener(EventListener* listener, Node* node)
{
    // A listener that is already registered stays where it is, even if the node differs; it must
    // be removed before it can move.
    if (std::exchange(listener->_registered, true))
        return;
    listener->_node = node;
    // On a node that is not running the listener starts paused, and hears nothing until
    // setListenersPaused() releases it.
    listener->_paused = !node->isRunning();
    _nodeListeners.emplace(node, listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (std::exchange(listener->_registered, true))
        return;
    listener->_fixedPriority = priority;
    // The flag may be left over from an earlier registration with a node.
    listener->_paused = false;
    _fixedListeners.emplace(priority, listener);
}

void EventDispatcher::removeListener(EventListener* listener)
{
    // Clearing the flag also silences the listener in a dispatch under way, whose list still holds
    // it.
    if (!listener || !std::exchange(listener->_registered, false))
        return;

    // The map may own the last reference, so this one keeps the listener alive until the method
    // ends.
    const RefPtr<EventListener> alive = listener;
    const auto eraseFrom = [listener](auto& listeners, auto key) {
        const auto [first, last] = listeners.equal_range(key);
        // A registered listener has exactly one entry, under the key it was added with, so the
        // search finds it. Changing _node or _fixedPriority while it is registered would break
        // this.
        listeners.erase(std::find_if(first, last, [listener](const auto& entry) { return entry.second == listener; }));
    };
    if (const Node* node = std::exchange(listener->_node, nullptr))
        eraseFrom(_nodeListeners, node);
    else
        eraseFrom(_fixedListeners, listener->_fixedPriority);
}

void EventDispatcher::removeListenersOf(const Node* node)
{
    // Each removal invalidates the iterator, so the next entry is looked up afresh.
    for (auto entry = _nodeListeners.find(node); entry != _nodeListeners.end(); entry = _nodeListeners.find(node))
        removeListener(entry->second);
}

void EventDispatcher::setListenersPaused(const Node* node, bool paused)
{
    for (auto [entry, last] = _nodeListeners.equal_range(node); entry != last; ++entry)
        entry->second->_paused = paused;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, std::span<const PointerSample> samples)
{
    // The callbacks get pointers into this vector, which are valid only during the dispatch. It
    // must not grow after this line.
    std::vector<Touch> touches = trackTouches(phase, samples);
    const auto oneByOne = listenersInOrder<TouchListener>();
    const auto allAtOnce = listenersInOrder<MultiTouchListener>();

    // One event serves all fingers of the call, so stopping it for the first also keeps the others
    // from every later listener.
    Event event;
    std::vector<Touch*> unswallowed;
    for (Touch& touch : touches) {
        // A listener that was paused when the previous finger of this id lifted still thinks it has it.
        if (phase == TouchPhase::eBegan) {
            for (TouchListener* listener : oneByOne)
                listener->_takenTouches.erase(touch.getId());
        }
        const auto swallows = [&](TouchListener* listener) { return deliver(*listener, phase, touch, event); };
        // The search ends at the first listener that swallows, so those behind it do not hear of
        // this finger.
        if (std::ranges::none_of(oneByOne, swallows))
            unswallowed.push_back(&touch);
    }
    if (unswallowed.empty())
        return;

    for (MultiTouchListener* listener : allAtOnce) {
        if (!listener->isListening() || event.isStopped())
            continue;
        call(phase == TouchPhase::eBegan
                 ? listener->onTouchesBegan
                 : byPhase(phase, listener->onTouchesMoved, listener->onTouchesEnded, listener->onTouchesCancelled),
             listener->_node, unswallowed, event);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location, std::int64_t pointer)
{
    const PointerSample samples[] = {{pointer, location}};
    dispatchTouches(phase, samples);
}

void EventDispatcher::cancelTouches()
{
    // Copied first, because dispatchTouches() erases the entries of _touchByPointer as it goes.
    std::vector<PointerSample> samples;
    samples.reserve(_touchByPointer.size());
    for (const auto& [pointer, touch] : _touchByPointer)
        samples.push_back({pointer, touch.getLocation()});
    dispatchTouches(TouchPhase::eCancelled, samples);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed)
{
    Event event;
    for (KeyboardListener* listener : listenersInOrder<KeyboardListener>()) {
        if (listener->isListening() && !event.isStopped())
            call(pressed ? listener->onKeyPressed : listener->onKeyReleased, listener->_node, key, event);
    }
}

void EventDispatcher::dispatchText(const std::string& text)
{
    Event event;
    for (KeyboardListener* listener : listenersInOrder<KeyboardListener>()) {
        if (listener->isListening() && !event.isStopped())
            call(listener->onTextEntered, listener->_node, text, event);
    }
}

template <class T>
std::vector<RefPtr<T>> EventDispatcher::listenersInOrder() const
{
    std::vector<EventListener*> ofNodes;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        collectBackToFront(*scene, ofNodes);
    // Being stable, the sort keeps the drawing order among equal values: A, B, C with global
    // orders 0, 1, 0 become A, C, B, and are heard as B, C, A.
    std::ranges::stable_sort(ofNodes, {}, [](const EventListener* each) { return each->_node->getGlobalZOrder(); });

    std::vector<RefPtr<T>> ordered;
    const auto append = [&ordered](EventListener* listener) {
        if (T* wanted = dynamic_cast<T*>(listener))
            ordered.emplace_back(wanted);
    };
    // Both loops share this iterator. Priorities -5, 0 and 2 give -5, then the nodes' listeners,
    // then 0 and 2.
    auto fixed = _fixedListeners.begin();
    for (; fixed != _fixedListeners.end() && fixed->first < 0; ++fixed)
        append(fixed->second);
    std::for_each(ofNodes.rbegin(), ofNodes.rend(), append);
    for (; fixed != _fixedListeners.end(); ++fixed)
        append(fixed->second);
    return ordered;
}

void EventDispatcher::collectBackToFront(Node& node, std::vector<EventListener*>& listeners) const
{
    // The walk relies on children sorted by local order: those below zero come before the node
    // itself, the others after it.
    node.sortAllChildren();
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectBackToFront(**child, listeners);

    // Reversed, so that the listeners of one node hear in the order of their adding.
    for (auto [first, entry] = _nodeListeners.equal_range(&node); entry != first;)
        listeners.push_back((--entry)->second);

    for (; child != children.end(); ++child)
        collectBackToFront(**child, listeners);
}

std::vector<Touch> EventDispatcher::trackTouches(TouchPhase phase, std::span<const PointerSample> samples)
{
    std::vector<Touch> touches;
    for (const PointerSample& sample : samples) {
        if (phase == TouchPhase::eBegan) {
            // A pointer may begin again without having lifted. Dropping its old touch first frees
            // that id for the new one.
            _touchByPointer.erase(sample.pointer);
            touches.emplace_back(lowestFreeTouchId(), sample.location);
            _touchByPointer.emplace(sample.pointer, touches.back());
        } else if (const auto known = _touchByPointer.find(sample.pointer); known != _touchByPointer.end()) {
            // Samples of a pointer that is not down are ignored, such as a move that follows a
            // cancel.
            known->second.moveTo(sample.location);
            touches.push_back(known->second);
            // Lifted fingers leave the map before any callback runs, so a callback that cancels
            // all touches does not cancel them again.
            if (liftsFinger(phase))
                _touchByPointer.erase(known);
        }
    }
    return touches;
}

int EventDispatcher::lowestFreeTouchId() const
{
    // With ids 0 and 2 in use this gives 1.
    int id = 0;
    while (std::ranges::any_of(_touchByPointer, [id](const auto& entry) { return entry.second.getId() == id; }))
        ++id;
    return id;
}

bool EventDispatcher::deliver(TouchListener& listener, TouchPhase phase, Touch& touch, Event& event)
{
    // Asked at the last moment, since an earlier callback may have removed, disabled or paused
    // this listener.
    if (!listener.isListening() || event.isStopped())
        return false;

    if (phase == TouchPhase::eBegan) {
        if (!call(listener.onTouchBegan, listener._node, &touch, event))
            return false;
        listener._takenTouches.insert(touch.getId());
    } else {
        if (!listener._takenTouches.contains(touch.getId()))
            return false;
        // Forgotten before the callback, so that a dispatch started inside it finds the finger
        // already given up.
        if (liftsFinger(phase))
            listener._takenTouches.erase(touch.getId());
        call(byPhase(phase, listener.onTouchMoved, listener.onTouchEnded, listener.onTouchCancelled), listener._node,
             &touch, event);
    }
    // Reached only by a listener that took this finger; one that refused it cannot swallow it.
    return listener._swallows;
}

} // namespace engine
