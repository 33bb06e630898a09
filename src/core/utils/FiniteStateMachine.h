#pragma once

#include "core/utils/IFiniteState.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace game {

/// Owns one state object per id and moves between them. A state's hooks may start further transitions.
template <class TState, class TEvent>
class FiniteStateMachine {
public:
    using State = IFiniteState<TState, TEvent>;
    using Data = std::shared_ptr<void>;

    FiniteStateMachine() = default;
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;
    virtual ~FiniteStateMachine() = default;

    /// Of two states with one id the first stays.
    void addState(std::unique_ptr<State> state)
    {
        const TState id = state->id;
        _states.try_emplace(id, std::move(state));
    }

    /// Null before the first transition.
    State* getCurrentState() const { return _current; }
    /// The state that was left last, or null.
    State* getPreviousState() const { return _previous; }
    bool isInState(TState id) const { return _current && _current->id == id; }

    /// Applies a pending request, then ticks the current state.
    void update(float dt)
    {
        if (auto request = std::exchange(_pending, std::nullopt))
            transitionTo(request->id, std::move(request->data));
        if (_current)
            _current->update(dt);
    }

    /// False when the current state does not allow `id`. A machine's first transition may go anywhere.
    bool transitionTo(TState id, Data data = {})
    {
        if (_current && !_current->allows(id))
            return false;
        return forceTransitionTo(id, std::move(data));
    }

    /// Ignores what the current state allows and always answers true; an id without a state changes nothing.
    bool forceTransitionTo(TState id, Data data = {})
    {
        if (_current && _states.contains(id)) {
            _current->onExit();
            _previous = _current;
        }
        setState(id, std::move(data));
        return true;
    }

    /// Enters a state without leaving the current one; an id without a state changes nothing.
    void setState(TState id, Data data = {})
    {
        const auto found = _states.find(id);
        if (found == _states.end())
            return;
        _current = found->second.get();
        _current->setTransitionData(std::move(data));
        _current->onEnter();
    }

    /// Asks for a transition at the start of the next tick, in place of any earlier request.
    void requestTransitionTo(TState id, Data data = {}) { _pending = Request{id, std::move(data)}; }

private:
    struct Request {
        TState id;
        Data data;
    };

    State* _current = nullptr;
    State* _previous = nullptr;
    std::optional<Request> _pending;
    std::map<TState, std::unique_ptr<State>> _states;
};

} // namespace game
