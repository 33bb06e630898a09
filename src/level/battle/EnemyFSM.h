#pragma once

#include "core/utils/FiniteStateMachine.h"
#include "level/battle/FigureState.h"

#include <memory>

namespace game {

class EnemyFSM;
class Manager_Encounter;
class Spine_Animation;

/// A monster's animation states; the numbers are those of the battle's queues.
enum class EnemyStateID : int {
    eNil = -1,
    eIdle = 0,
    eWin = 1,
    eLose = 2,
    eAttack = 3,
    eAttackHeavy = 4,
    eDamage = 5,
    eDamageHeavy = 6,
    eThrow = 7,
    eEntrance = 8,
    eEntranceThrow = 9,
};

/// The machine's event type. Nothing sends one.
struct EnemyStateEvent {};

/// One animation state of a monster.
class EnemyState : public FigureState<EnemyStateID, EnemyStateEvent, Spine_Animation, EnemyFSM> {
public:
    using FigureState::FigureState;
    /// A monster's skeleton may outlive its machine, so it must not call into a state that has gone.
    ~EnemyState() override;

protected:
    /// Goes on to idle and tells the battle that the monster is free again.
    void returnToIdleAndReport();
    /// The world of the level being played, for the monsters that walk in differently in some worlds.
    static int currentWorld();
    static Manager_Encounter* encounter();
};

/// Decides which of a monster's animations plays. It starts without a current state.
class EnemyFSM final : public FiniteStateMachine<EnemyStateID, EnemyStateEvent> {
public:
    explicit EnemyFSM(Spine_Animation* skeleton);

    using FiniteStateMachine::forceTransitionTo;
};

/// Makes a monster's states, each with the states that may follow it.
class EnemyStateFactory {
public:
    /// Null for an id that has no state.
    static std::unique_ptr<EnemyState> createState(EnemyStateID id, Spine_Animation* skeleton, EnemyFSM* machine);
};

} // namespace game
