#pragma once

#include "core/enums/SkeletonEnums.h"
#include "core/utils/FiniteStateMachine.h"

#include <memory>

namespace skeleton {
struct TrackEntry;
} // namespace skeleton

namespace game {

class CharacterFSM;
class Manager_Encounter;
struct S_SPINE_ANIM;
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

/// One animation state of the heroine and her companion. On entry it plays its animation and listens for its end,
/// which decides what follows.
class CharacterState : public IFiniteState<CharacterStateID, CharacterStateEvent> {
public:
    CharacterState(CharacterStateID id, Spine_WrenRaccoon* skeleton, CharacterFSM* machine);

    void update(float /*dt*/) override {}
    void onEnter() override;
    void onExit() override;
    void setEvent(CharacterStateEvent /*event*/) override {}
    virtual void onAnimationEnded(const skeleton::TrackEntry& entry) = 0;

protected:
    /// Plays `animation` from the start of track 0 after the clean-up, and listens for its end.
    void play(const S_SPINE_ANIM& animation, E_SPINE_CLEANUP cleanup);
    /// The animation of entering the state.
    virtual void playOnEnter() = 0;
    /// Goes on to idle and tells the battle that the heroine is free again.
    void returnToIdleAndReport();
    static Manager_Encounter* encounter();

    Spine_WrenRaccoon* _skeleton = nullptr;
    CharacterFSM* _machine = nullptr;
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
