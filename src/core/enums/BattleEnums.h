#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// The kind of a monster.
enum class E_GAME_ENCOUNTER : int {
    eNil = -1,
    eBoogieman = 0,
    eSpider = 1,
    eWolf = 2,
    eWasp = 3,
    eVulture = 4,
    eGoatThing = 5,
    eTroll = 6,
    eSnake = 7,
    eScorpion = 8,
    eMummy = 9,
    eShark = 10,
    eJellyfish = 11,
    eMerfolk = 12,
    eClown = 13,
    eSirSteamalot = 14,
    eDrUberstain = 15,
    eMia = 16,
};

/// The size in which a monster is drawn.
enum class E_MONSTER_SIZE : int {
    eMonsterSizeSmall = 0,
    eMonsterSizeNormal = 1,
    eMonsterSizeBig = 2,
};

/// What the battle of a level is doing, as the turn states mark it.
enum class E_ENCOUNTER_STATE : int {
    eNil = 0,
    eLevelEnded = 1,
};

/// A side of the battle, for the animation queues.
enum class E_MONSTER_SIDE : int {
    eNil = 0,
    ePlayer = 1,
    eEnemy = 2,
};

/// The animation with which the battle closes a level.
enum class E_END_GAME_ANIMATION : int {
    eNil = 0,
    eWon = 1,
    eLost = 2,
    eBonus = 3,
};

/// The heroine's mood. The mood manager sets only the first two; idle animations accept all four.
enum class E_WREN_MOOD : int {
    eNil = 0,
    eSad = 1,
    eHappy = 2,
    eSadAlternate = 3,
    eHappyAlternate = 4,
};

} // namespace game
