/*
 * Reads a JSON file and treats each numeric member as one cheat, looked up by name in three
 * tables: currencies, colours and monsters. A currency row calls its add method on the user data;
 * the other two find or grant a jewel and override its extra damage. The path is kept from
 * applyCheats(), so that applyCurrentCheats() can read the file again after a reset.
 */
#include "rules/tuning/Logic_Cheats.h"

#include "core/utils/Lookup.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Json.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr LookupRow<std::string_view, void (Data_UserStateData::*)(int)> kCurrencyCheats[] = {
    {"softMoney", &Data_UserStateData::addSoftCurrency},
    {"hardMoney", &Data_UserStateData::addHardCurrency},
    {"rareMoney", &Data_UserStateData::addRareCurrency},
};

// The file's names and the enumerators differ in places: "bonusPurple" stands for ePink and
// "bonusRed" for eOrange.
constexpr LookupRow<std::string_view, E_GAME_TILE> kColourCheats[] = {
    {"bonusPurple", E_GAME_TILE::ePink},   {"bonusGreen", E_GAME_TILE::eGreen}, {"bonusBlue", E_GAME_TILE::eBlue},
    {"bonusYellow", E_GAME_TILE::eYellow}, {"bonusRed", E_GAME_TILE::eOrange},
};

constexpr LookupRow<std::string_view, E_GAME_ENCOUNTER> kMonsterCheats[] = {
    {"bonusSpider", E_GAME_ENCOUNTER::eSpider},  {"bonusWolf", E_GAME_ENCOUNTER::eWolf},
    {"bonusWasp", E_GAME_ENCOUNTER::eWasp},      {"bonusVulture", E_GAME_ENCOUNTER::eVulture},
    {"bonusFaun", E_GAME_ENCOUNTER::eGoatThing}, {"bonusTroll", E_GAME_ENCOUNTER::eTroll},
    {"bonusSnake", E_GAME_ENCOUNTER::eSnake},    {"bonusScorpion", E_GAME_ENCOUNTER::eScorpion},
    {"bonusMummy", E_GAME_ENCOUNTER::eMummy},
};

bool hasBonus(const S_CFG_JEWEL& jewel, E_GAME_TILE tile)
{
    // Both parts are needed: passiveTileType counts only on a jewel whose bonus type is eColour.
    return jewel.bonusType == E_JEWEL_BONUS_TYPE::eColour && jewel.passiveTileType == tile;
}

bool hasBonus(const S_CFG_JEWEL& jewel, E_GAME_ENCOUNTER monster)
{
    return jewel.bonusType == E_JEWEL_BONUS_TYPE::eMonster && jewel.passiveMonsterType == monster;
}

/// The first owned jewel with a bonus for this colour or monster. Unless `noGain`, a player without one is given it.
template <class Bonus>
Data_UserStateJewel* obtainJewel(Bonus bonus, bool noGain)
{
    for (const auto& jewel : userData().jewels) {
        if (hasBonus(jewel->getJewelCFG(), bonus))
            return jewel.get();
    }
    const std::vector<S_CFG_JEWEL>& all = gameConfig().getCFGJJewelSystem().jewels;
    const auto definition = std::ranges::find_if(all, [bonus](const auto& jewel) { return hasBonus(jewel, bonus); });
    if (noGain || definition == all.end())
        return nullptr;
    Logic_Rerirav::gainJewel(definition->id);
    // The search runs again to get the player's own object rather than the definition. With noGain
    // set it can't grant a second time, so the recursion ends after one step, with null if no
    // fitting jewel has arrived.
    return obtainJewel(bonus, /*noGain=*/true);
}

} // namespace

void Logic_Cheats::applyCheats(const std::string& path)
{
    // Kept even when no such file exists; each later call looks for it anew.
    _path = path;
    applyCurrentCheats();
}

// Cheat files may also hold "refillLives", "levelPink", "levelGreen", "levelBlue", "levelYellow" and "levelOrange",
// which have no effect.
void Logic_Cheats::applyCurrentCheats()
{
    FileUtils* files = FileUtils::getInstance();
    if (_path.empty() || !files->isFileExist(_path))
        return;

    const rapidjson::Document cheats = json::parse(files->getStringFromFile(_path));
    for (const auto& [name, value] : json::asMembers(cheats)) {
        // Quoted numbers are skipped as well: "softMoney": "500" does nothing, while "softMoney":
        // 500 calls addSoftCurrency(500).
        if (!value.IsNumber())
            continue;
        const std::string key = json::asString(name);
        // The add methods run each time the file is applied, so its amounts are given again after
        // every reset.
        if (const auto* currency = findRow(kCurrencyCheats, key))
            (userData().*currency->value)(json::asInt(value));
        else if (const auto* colour = findRow(kColourCheats, key))
            setJewelStrength(colour->value, json::asFloat(value), /*noGain=*/false);
        else if (const auto* monster = findRow(kMonsterCheats, key))
            setJewelStrength(monster->value, json::asFloat(value), /*noGain=*/false);
    }
}

void Logic_Cheats::setJewelStrength(E_GAME_TILE tile, float percent, bool noGain)
{
    setJewelStrength(obtainJewel(tile, noGain), percent);
}

void Logic_Cheats::setJewelStrength(E_GAME_ENCOUNTER monster, float percent, bool noGain)
{
    setJewelStrength(obtainJewel(monster, noGain), percent);
}

void Logic_Cheats::setJewelStrength(Data_UserStateJewel* jewel, float percent)
{
    constexpr float kPercent = 100.0f;
    // The override is a factor: 50 percent gives 50 / 100 + 1 = 1.5, and 0 gives 1.0. A null
    // jewel, as when noGain is set and the player owns none, changes nothing.
    if (jewel)
        jewel->setExtraDamageOverride(percent / kPercent + 1.0f);
}

} // namespace game
