#pragma once

#include "level/battle/EnemyFSM.h"

namespace game {

/// Rests, one idle after another.
class EnemyIdle final : public EnemyState {
public:
    EnemyIdle(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Celebrates a lost level once, and stays.
class EnemyWin final : public EnemyState {
public:
    EnemyWin(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Runs off the scene; the battle then removes the monster.
class EnemyLose final : public EnemyState {
public:
    EnemyLose(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Attacks the heroine.
class EnemyAttack final : public EnemyState {
public:
    EnemyAttack(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Attacks the heroine with its power attack.
class EnemyAttackHeavy final : public EnemyState {
public:
    EnemyAttackHeavy(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Flinches at the heroine's attack.
class EnemyDamage final : public EnemyState {
public:
    EnemyDamage(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Reels from a heavy blow.
class EnemyDamageHeavy final : public EnemyState {
public:
    EnemyDamageHeavy(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Throws something onto the board, and rests again without telling the battle.
class EnemyThrow final : public EnemyState {
public:
    EnemyThrow(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Walks onto the scene.
class EnemyEntrance final : public EnemyState {
public:
    EnemyEntrance(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

/// Walks onto the scene carrying the level's goal tiles, and throws them.
class EnemyEntranceThrow final : public EnemyState {
public:
    EnemyEntranceThrow(Spine_Animation* skeleton, EnemyFSM* machine);
    void onAnimationEnded(const skeleton::TrackEntry& entry) override;

protected:
    void playOnEnter() override;
};

} // namespace game
