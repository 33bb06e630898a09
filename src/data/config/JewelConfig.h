#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "core/enums/EconomyEnums.h"

#include <string>
#include <vector>

namespace game {

/// The pictures of a jewel at one of its levels.
struct S_JEWEL_GRAPHICS {
    std::string iconFront;
    std::string iconBack;
    std::string iconFull;
    float anchorNecklaceY = 0.5f;
    float anchorCellY = 0.5f;
    float anchorCellX = 0.5f;
    /// Where the back picture's centre sits in the fixed jewel square.
    float innerOffsetX = 0.0f;
    float innerOffsetY = 0.0f;
    /// Set for a record that came from the configuration; views ignore the others.
    bool valid = false;
};

/// One level of a jewel: its name and its pictures.
struct S_JEWEL_LEVEL {
    int oldId = 0;
    int level = 0;
    /// A text id.
    std::string name;
    S_JEWEL_GRAPHICS graphics;
};

/// One jewel: its bonus works against `passiveMonsterType` or with `passiveTileType`, as `bonusType` says.
struct S_CFG_JEWEL {
    int id = 0;
    int order = 0;
    std::string trackingName{};
    E_JEWEL_BONUS_TYPE bonusType{};
    E_GAME_ENCOUNTER passiveMonsterType{};
    E_GAME_TILE passiveTileType{};
    std::vector<S_JEWEL_LEVEL> levels{};
};

/// What one rank of a jewel gives, and what reaching it takes.
struct S_CFG_JEWEL_VALUES {
    int rank = 0;
    /// Seconds.
    int timeToUpgrade = 0;
    int costToSpeedUpEur = 0;
    int costToSpeedUpHard = 0;
    int prizeToUpgradeEur = 0;
    int prizeToUpgradeSoft = 0;
    /// The collectibles needed.
    int grindToUpgrade = 0;
    /// A factor: 1 adds nothing.
    float extraDamage = 1.0f;
    int dropInMagicBox = 0;
};

/// All jewels, and the ranks of those with a monster bonus (`monsters`) and with a colour bonus (`stones`).
struct S_CFG_JEWEL_SYSTEM {
    std::vector<S_CFG_JEWEL_VALUES> monsters;
    std::vector<S_CFG_JEWEL_VALUES> stones;
    std::vector<S_CFG_JEWEL> jewels;
    int maxLevel = 0;

    void clear() { *this = {}; }
};

// What lookups give when nothing matches.
inline constexpr int kNoJewelId = -1;
inline const S_CFG_JEWEL C_RERIRAV_JEWEL_NULL{.id = kNoJewelId, .passiveMonsterType = E_GAME_ENCOUNTER::eNil};
inline const S_JEWEL_GRAPHICS C_RERIRAV_JEWEL_GRAPHICS_NULL{};
inline constexpr S_CFG_JEWEL_VALUES C_RERIRAV_JEWEL_VALUES_NULL{};

} // namespace game
