#pragma once

#include "animations/Spine_Animation.h"

namespace game {

/// The bursts behind reward icons.
class Spine_MagicBoxEffects : public SkeletonClass<E_SPINE_ANIMATION::eMagicBoxEffects, E_SPINE_ANIM_MAGICBOX_EFFECTS> {
public:
    Spine_MagicBoxEffects();
};

enum class E_SPINE_ANIM_MAGICBOX_MECHANISM : int {
    eIdle = 1,
    eRun = 2,
};

/// The machine of the magic-box screen.
class Spine_MagicBoxMechanism
    : public SkeletonClass<E_SPINE_ANIMATION::eMagicBoxMechanism, E_SPINE_ANIM_MAGICBOX_MECHANISM> {
public:
    Spine_MagicBoxMechanism();
};

enum class E_SPINE_ANIM_RERIRAV_EFFECTS : int {
    eCharge = 1,
    eHammerPulse = 2,
    eHammerHitLeft = 3,
    eHammerHitRight = 4,
    ePowerTilePulse = 5,
    eReshufflePulse = 6,
    eSuperPowerPulse = 7,
    eJewelGlow = 8,
};

/// The jewels' effects in a level, and the glow behind a jewel reward.
class Spine_ReriravEffects : public SkeletonClass<E_SPINE_ANIMATION::eReriravEffects, E_SPINE_ANIM_RERIRAV_EFFECTS> {
public:
    Spine_ReriravEffects();
};

enum class E_SPINE_ANIM_WIN_EVENTS : int {
    eBrilliant = 1,
    eDreamy = 2,
    eFantastic = 3,
    eMagicBurst = 4,
    eSuperb = 5,
    eReshuffle = 6,
    eNoPossibleMoves = 7,
    eOops = 8,
    eDreamPrize = 9,
};

/// The banners of praise and news over the board.
class Spine_Win_Events : public SkeletonClass<E_SPINE_ANIMATION::eWinEvenets, E_SPINE_ANIM_WIN_EVENTS> {
public:
    Spine_Win_Events();
};

enum class E_SPINE_ANIM_MAGICBOX_SMOKE : int {
    eStart = 1,
    eIdle = 2,
    eEnd = 3,
};

/// The smoke of the magic box.
class Spine_MagicBox_Smoke : public SkeletonClass<E_SPINE_ANIMATION::eMagicBoxSmoke, E_SPINE_ANIM_MAGICBOX_SMOKE> {
public:
    Spine_MagicBox_Smoke();
};

enum class E_SPINE_ANIM_CHEST : int {
    eIdle1 = 1,
    eIdle2 = 2,
    eOpen = 3,
};

/// A chest on the world map.
class Spine_Chest : public SkeletonClass<E_SPINE_ANIMATION::eChest, E_SPINE_ANIM_CHEST> {
public:
    Spine_Chest();
};

enum class E_SPINE_LOADING_INDICATOR : int {
    eSpin = 1,
};

/// The spinner of whatever waits.
class Spine_LoadingIndicator : public SkeletonClass<E_SPINE_ANIMATION::eLoadingIndicator, E_SPINE_LOADING_INDICATOR> {
public:
    Spine_LoadingIndicator();
};

enum class E_SPINE_GOLDEN_MINE : int {
    eMine = 1,
    eButton = 2,
};

/// The gold-mine event's art and its button.
class Spine_GoldenMine : public SkeletonClass<E_SPINE_ANIMATION::eGoldenMine, E_SPINE_GOLDEN_MINE> {
public:
    Spine_GoldenMine();
};

} // namespace game
