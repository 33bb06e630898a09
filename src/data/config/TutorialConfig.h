#pragma once

#include "core/enums/EconomyEnums.h"

#include <string>
#include <vector>

namespace game {

/// A board cell: x is the column, y the row.
struct S_GRID_POS {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const S_GRID_POS&) const = default;
};

/// The move that a tutorial forces: the line it marks on the board, the hand's path and the cells that stay lit.
struct S_TUTORIAL_GRIDBOX {
    S_GRID_POS gridFrom;
    S_GRID_POS gridTo;
    bool gridVertical = false;
    S_GRID_POS handFrom;
    S_GRID_POS handTo;
    bool handVertical = false;
    std::vector<S_GRID_POS> highlighted;
    /// Never set by the configuration.
    bool reserved = false;
};

// In the records below, every text is a text id and `introduceLevel` is a main-map level counted from 0.

/// The tutorial of the magic box and the two drops that it deals.
struct S_CFG_TUTORIAL_MAGICBOX {
    int introduceLevel = 0;
    std::string winScreenText;
    std::string magicBoxScreenTextFirst;
    std::string magicBoxScreenTextSecond;
    E_MAGIC_BOX_REWARD firstDropType{};
    int firstDropValue = 0;
    E_MAGIC_BOX_REWARD secondDropType{};
    int secondDropValue = 0;
};

/// The tutorial that gives the first jewel and leads through its upgrade.
struct S_CFG_TUTORIAL_JEWEL_PASSIVE {
    std::string duvGivingText;
    std::string jewelScreenFirstText;
    std::string jewelScreenUpgradeText;
    std::string jewelScreenHastenText;
    std::string jewelScreenEndText;
    /// The id of the jewel that the tutorial gives.
    int tutorialJewel = 0;
    int introduceLevel = 0;
};

/// The tutorial of the hammer or of the spawn-power jewel.
struct S_CFG_TUTORIAL_JEWEL_ACTIVE {
    int introduceLevel = 0;
    E_BONUS_TYPE bonusType{};
    std::string mapScreenText;
    std::string jewelDetailText;
    std::string inGameText;
    S_GRID_POS inGameTile;
};

} // namespace game
