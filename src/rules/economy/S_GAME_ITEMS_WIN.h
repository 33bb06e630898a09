#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"

#include <map>

namespace game {

/// What the player has won in a level so far.
struct S_GAME_ITEMS_WIN {
    int softCurrency = 0;
    int hardCurrency = 0;
    int rareCurrency = 0;
    /// By plain colour: power and bomb tiles count as their colour.
    std::map<E_GAME_TILE, int> destroyedTiles{};
    std::map<E_GAME_ENCOUNTER, int> defeatedMonsters{};
};

} // namespace game
