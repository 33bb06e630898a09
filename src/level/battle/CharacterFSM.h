#pragma once

#include "core/utils/FiniteStateMachine.h"
#include "level/battle/FigureState.h"

#include <memory>

namespace game {

class CharacterFSM;
class Manager_Encounter;
class Spine_WrenRaccoon;

/// The heroine's animation states; the numbers are those of the battle's queues.
enum class CharacterStateID : int {
    eNil = -1,
    eIdle = 0,
    eBoring = 1,
    eFear = 2,
    eCasting = 3,
    eWin = 4,
    eLose = 5,
    eEntrance = 6,
    eSpawn = 7,
    eWave = 8,
    eCharge = 9,
};

/// The machine's event type. Nothing sends one.
struct CharacterStateEvent {};

/// One animation state of the heroine and her companion.
class CharacterState : public FigureState<CharacterStateID, CharacterStateEvent, Spine_WrenRaccoon, CharacterFSM> {
public:
    using FigureState::FigureState;

protected:
    /// Goes on to idle and tells the battle that the heroine is free again.
    void returnToIdleAndReport();
    static Manager_Encounter* encounter();
};

/// Decides which of the heroine's animations plays. It starts without a current state.
class CharacterFSM final : public FiniteStateMachine<CharacterStateID, CharacterStateEvent> {
public:
    explicit CharacterFSM(Spine_WrenRaccoon* skeleton);
};

/// Makes the heroine's states, each with the states that may follow it.
class CharacterStateFactory {
public:
    /// Null for an id that has no state.
    static std::unique_ptr<CharacterState> createState(CharacterStateID id, Spine_WrenRaccoon* skeleton,
                                                       CharacterFSM* machine);
};

} // namespace game
