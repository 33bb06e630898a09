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

/// The heroine's mood. The mood manager sets only the first two; idle animations accept all four.
enum class E_WREN_MOOD : int {
    eNil = 0,
    eSad = 1,
    eHappy = 2,
    eSadAlternate = 3,
    eHappyAlternate = 4,
};

} // namespace game
