#pragma once

#include "core/enums/EnumValue.h"

#include <array>

namespace game {

/// The world that a level belongs to; from the forest on these are the parallel worlds.
enum class E_LEVEL_WORLD_TYPE : int {
    eNil = 0,
    eMap = 1,
    eGoldMine = 2,
    eNightlyChallenge = 3,
    eForest = 4,
    eMountains = 5,
    eDesert = 6,
    eSea = 7,
    eCircus = 8,
    eClockwork = 9,
    eScience = 10,
};

/// A level's state on the map, which is also its stored result.
enum class E_MAP_ITEM_STATE : int {
    eLocked = 0,
    eUnlocking = 1, ///< Has no picture of its own and does not count as open.
    eOpen = 2,      ///< Not passed yet.
    eOneStar = 3,
    eTwoStars = 4,
    eThreeStars = 5,
};

/// The look of a crate on the map.
enum class E_MAP_CRATE_STATE : int {
    eOpened = 0,
    eClosed = 2,
    eOpening = 3,
};

inline constexpr std::array kParallelWorlds = {
    E_LEVEL_WORLD_TYPE::eForest, E_LEVEL_WORLD_TYPE::eMountains, E_LEVEL_WORLD_TYPE::eDesert,  E_LEVEL_WORLD_TYPE::eSea,
    E_LEVEL_WORLD_TYPE::eCircus, E_LEVEL_WORLD_TYPE::eClockwork, E_LEVEL_WORLD_TYPE::eScience,
};

constexpr bool isParallelWorld(E_LEVEL_WORLD_TYPE world)
{
    using enum E_LEVEL_WORLD_TYPE;
    return isBetween(world, eForest, eScience);
}

} // namespace game
