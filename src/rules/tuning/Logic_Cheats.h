#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"

#include <string>

namespace game {

class Data_UserStateJewel;

/// Applies the command line's cheat file, a JSON object that gives currency and sets the strength of jewels, and
/// applies it again after every reset.
class Logic_Cheats {
public:
    void init() {}
    void reset() { applyCurrentCheats(); }

    // A file that is missing or holds no JSON object changes nothing.
    void applyCheats(const std::string& path);
    void applyCurrentCheats();

    // Makes a jewel add `percent` of damage until the game is closed. Unless `noGain`, the player is given the jewel.
    void setJewelStrength(E_GAME_TILE tile, float percent, bool noGain);
    void setJewelStrength(E_GAME_ENCOUNTER monster, float percent, bool noGain);
    void setJewelStrength(Data_UserStateJewel* jewel, float percent);

private:
    std::string _path;
};

} // namespace game
