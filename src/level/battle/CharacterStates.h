#pragma once

#include "level/battle/CharacterFSM.h"

namespace game {

/// Rests, one idle after another.
class CharacterIdle final : public CharacterState {
public:
    CharacterIdle(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Passes the time once, then rests.
class CharacterBoring final : public CharacterState {
public:
    CharacterBoring(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Shields herself from a monster's attack.
class CharacterFear final : public CharacterState {
public:
    CharacterFear(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Attacks with the runes of a move.
class CharacterCasting final : public CharacterState {
public:
    CharacterCasting(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Cheers over and over until the level is left.
class CharacterWin final : public CharacterState {
public:
    CharacterWin(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Loses once, and keeps the last pose.
class CharacterLose final : public CharacterState {
public:
    CharacterLose(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Walks in, then waits on the spot until the companion is called.
class CharacterEntrance final : public CharacterState {
public:
    CharacterEntrance(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// The companion shows up; the battle hears when it is over.
class CharacterSpawn final : public CharacterState {
public:
    CharacterSpawn(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Waves once, for a tutorial.
class CharacterWave final : public CharacterState {
public:
    CharacterWave(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Gathers the energy of a move.
class CharacterCharge final : public CharacterState {
public:
    CharacterCharge(Spine_WrenRaccoon* skeleton, CharacterFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

} // namespace game
