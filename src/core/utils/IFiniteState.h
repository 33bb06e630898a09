#pragma once

#include <memory>
#include <set>
#include <utility>

namespace game {

/// One state of a `FiniteStateMachine`, with the ids that it may hand over to.
template <class TState, class TEvent>
class IFiniteState {
public:
    IFiniteState() = default;
    explicit IFiniteState(TState stateId) : id(stateId) {}
    IFiniteState(const IFiniteState&) = delete;
    IFiniteState& operator=(const IFiniteState&) = delete;
    virtual ~IFiniteState() = default;

    // The hooks.
    virtual void update(float dt) = 0;
    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual void setEvent(TEvent event) = 0;

    // A state that allows nothing can only be left by force.
    void setAllowedStates(std::set<TState> next) { _allowed = std::move(next); }
    bool allows(TState next) const { return _allowed.contains(next); }

    // What came with the transition that entered this state last.
    const std::shared_ptr<void>& getTransitionData() const { return _transitionData; }
    void setTransitionData(std::shared_ptr<void> data) { _transitionData = std::move(data); }

    TState id = static_cast<TState>(-1);

private:
    std::set<TState> _allowed;
    std::shared_ptr<void> _transitionData;
};

} // namespace game
