#pragma once

#include "core/constants/GameConstants.h"
#include "core/enums/WorldEnums.h"
#include "engine/base/Value.h"
#include "engine/io/SaveReader.h"

#include <span>
#include <string>
#include <string_view>

/// What the profile's files have in common.
namespace game::profile {

/// A jewel with this id is never saved, uploaded or taken from an answer.
inline constexpr int kUnsetJewelId = 0;

std::string getPathOf(const std::string& fileName);
void removeFile(const std::string& path);

// What a profile's values may be when they are read back; anything else is damage.
using Range = engine::SaveRange;
/// Of each currency and booster.
inline constexpr Range kBalanceRange{0, C_CURRENCY_BALANCE_MAX};
inline constexpr Range kCountRange{0, INT_MAX};
/// A level's index within its world.
inline constexpr Range kLevelIndexRange{0, 9'999};

/// The number that a key starts with; 0 when it starts with none.
int getNumberOfKey(std::string_view key);
/// Where a value lies in a profile's file, such as "Bonuses/3", for the lines that tell of damage.
std::string keyPath(std::string_view parent, std::string_view key);

/// The keys under which one world's progress is stored, here and on the backend.
struct WorldKeys {
    E_LEVEL_WORLD_TYPE world{};
    std::string levels;
    std::string crates;
    std::string friends;
};

/// The worlds whose progress is kept: the main map, then the parallel worlds.
std::span<const WorldKeys> getKeptWorlds();
std::span<const WorldKeys> getParallelWorlds();
bool isKeptWorld(E_LEVEL_WORLD_TYPE world);

} // namespace game::profile
