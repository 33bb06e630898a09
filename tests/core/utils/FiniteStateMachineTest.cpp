/*
 * Drives a state machine through three recording states and compares the order of their hooks as
 * one string. Entering a state adds "+name", leaving it adds "-name" and an update adds "~name",
 * so an extra, absent or misplaced hook changes the text. The fixture registers the states and
 * keeps plain pointers to them, and the tests then move by allowed, forced, direct and delayed
 * transitions.
 */
#include "core/utils/FiniteStateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

// The fixture adds no state for eUnregistered, which makes it the target that cannot be found.
enum class Id { eIdle, eWalk, eDead, eUnregistered };
using Machine = FiniteStateMachine<Id, int>;

struct TracedState : Machine::State {
    TracedState(Id stateId, std::string stateName, std::string& sharedTrace)
        : Machine::State(stateId), name(std::move(stateName)), trace(sharedTrace)
    {
    }

    void update(float) override { trace += "~" + name; }
    void onEnter() override
    {
        trace += "+" + name;
        if (afterEnter)
            afterEnter();
    }
    void onExit() override { trace += "-" + name; }
    void setEvent(int) override {}

    std::string name;
    std::string& trace;
    std::function<void()> afterEnter;
};

class FiniteStateMachineTest : public testing::Test {
protected:
    TracedState* add(Id id, const char* name, std::set<Id> allowed)
    {
        auto state = std::make_unique<TracedState>(id, name, trace);
        state->setAllowedStates(std::move(allowed));
        // The pointer is taken before the move, because the machine owns the state afterwards.
        auto* added = state.get();
        machine.addState(std::move(state));
        return added;
    }

    // Must stay above the machine and the states: add() uses both while the pointers below are
    // initialised, and the states hold a reference to this string.
    std::string trace;
    Machine machine;
    TracedState* idle = add(Id::eIdle, "idle", {Id::eWalk});
    TracedState* walk = add(Id::eWalk, "walk", {Id::eIdle, Id::eDead});
    TracedState* dead = add(Id::eDead, "dead", {});
};

TEST_F(FiniteStateMachineTest, OnlyAllowedTransitionsRunHooks)
{
    // A second state under a taken id is ignored: the trace below shows "idle", never "duplicate".
    add(Id::eIdle, "duplicate", {});
    // No state is current yet, so this update leaves nothing in the trace.
    machine.update(1);
    EXPECT_TRUE(machine.transitionTo(Id::eIdle));
    EXPECT_FALSE(machine.transitionTo(Id::eIdle));
    EXPECT_FALSE(machine.transitionTo(Id::eDead));
    EXPECT_EQ(machine.getPreviousState(), nullptr);
    EXPECT_TRUE(machine.transitionTo(Id::eWalk));
    machine.update(1);
    EXPECT_EQ(trace, "+idle-idle+walk~walk");
    EXPECT_EQ(machine.getPreviousState(), idle);
}

TEST_F(FiniteStateMachineTest, ForceLeavesAFinalStateAndSetStateLeavesNone)
{
    machine.transitionTo(Id::eDead);
    // Forcing a move to an unknown id still succeeds: it leaves dead, which adds "-dead", and
    // enters nothing.
    EXPECT_TRUE(machine.forceTransitionTo(Id::eUnregistered));
    machine.forceTransitionTo(Id::eDead);
    machine.forceTransitionTo(Id::eIdle);
    // Adds "+walk" without "-idle", and the previous state stays dead from the forced move before.
    machine.setState(Id::eWalk);
    EXPECT_EQ(trace, "+dead-dead+dead-dead+idle+walk");
    EXPECT_EQ(machine.getPreviousState(), dead);
}

TEST_F(FiniteStateMachineTest, ARequestWaitsForTheTickAndAHookMayMoveOn)
{
    const auto data = std::make_shared<int>(7);
    walk->afterEnter = [&] {
        EXPECT_EQ(walk->getTransitionData(), data);
        machine.transitionTo(Id::eDead);
    };
    machine.transitionTo(Id::eIdle);
    machine.requestTransitionTo(Id::eWalk, data);
    EXPECT_TRUE(machine.isInState(Id::eIdle));
    // This tick carries out the request. Entering walk moves on to dead from inside its hook, and
    // the same tick then updates dead, which is why two ticks give two "~dead" and no "~walk".
    machine.update(1);
    machine.update(1);
    EXPECT_EQ(trace, "+idle-idle+walk-walk+dead~dead~dead");
}

} // namespace
} // namespace game
