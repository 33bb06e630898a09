/*
 * Reads the jewel section of the configuration, writes rank tables back to JSON and looks jewels
 * up by id. `loadJewelSystem` hands each list to `appendEach` with a small reader for one element,
 * and the readers nest: a jewel reads its levels, and a level reads its graphics. Monsters and
 * stones share one rank format, so a single pair of functions converts both tables.
 */
#include "data/config/Data_GameConfig.h"

#include "core/constants/ConfigKeys.h"
#include "core/constants/GuiConstants.h"
#include "data/ContentJson.h"

#include <algorithm>

namespace game {

using namespace content;

namespace {

// `ExtraDmg` falls back to 1 when the key is missing. The keys must stay the same as those written
// by the second `initCFGJewelSystem`, or a table would not survive the way out and back.
S_CFG_JEWEL_VALUES readRank(const JsonValue& rank)
{
    return {
        .rank = getInt(rank, "Rank"),
        .timeToUpgrade = getInt(rank, "TimeToUpgrade"),
        .costToSpeedUpEur = getInt(rank, "CostToSpeedUp_Eur"),
        .costToSpeedUpHard = getInt(rank, "CostToSpeedUp_Hard"),
        .prizeToUpgradeEur = getInt(rank, "PrizeToUpgrade_Eur"),
        .prizeToUpgradeSoft = getInt(rank, "PrizeToUpgrade_Soft"),
        .grindToUpgrade = getInt(rank, "GrindToUpgrade"),
        .extraDamage = getFloat(rank, "ExtraDmg", 1.0f),
        .dropInMagicBox = getInt(rank, "DropInMagicBox"),
    };
}

// Missing inner offsets fall back to the centre of the fixed icon size. `valid` is set without
// looking at the contents, so it tells that the record was read, not that its icons were named.
S_JEWEL_GRAPHICS readGraphics(const JsonValue& graphics)
{
    return {
        .iconFront = getString(graphics, "IconFront"),
        .iconBack = getString(graphics, "IconBack"),
        .iconFull = getString(graphics, "IconFull"),
        .anchorNecklaceY = getFloat(graphics, "AnchorNecklaceY"),
        .anchorCellY = getFloat(graphics, "AnchorCellY"),
        .anchorCellX = getFloat(graphics, "AnchorCellX"),
        .innerOffsetX = getFloat(graphics, "InnerOffsetX", C_JEWEL_ICON_FIXED_SIZE.center().x),
        .innerOffsetY = getFloat(graphics, "InnerOffsetY", C_JEWEL_ICON_FIXED_SIZE.center().y),
        .valid = true,
    };
}

S_JEWEL_LEVEL readLevel(const JsonValue& level)
{
    return {
        .oldId = getInt(level, "OldID"),
        .level = getInt(level, "Level"),
        .name = getString(level, "Name"),
        .graphics = readGraphics(getMember(level, "Graphics")),
    };
}

// Both passive types are read whatever the bonus type is, so a reader must look at `bonusType`
// first. `PassiveMonserType` is the key as the lookup needs it, not the field's spelling.
S_CFG_JEWEL readJewel(const JsonValue& entry)
{
    const JsonValue& bonus = getMember(entry, "Bonus");
    S_CFG_JEWEL jewel{
        .id = getInt(entry, "ID"),
        .order = getInt(entry, "Order"),
        .trackingName = getString(entry, "TrackingName", "UNKNOWN"),
        .bonusType = getEnum<E_JEWEL_BONUS_TYPE>(bonus, "Type"),
        .passiveMonsterType = getEnum<E_GAME_ENCOUNTER>(bonus, "PassiveMonserType"),
        .passiveTileType = getEnum<E_GAME_TILE>(bonus, "PassiveTileType"),
    };
    appendEach(jewel.levels, getMember(entry, "Levels"), readLevel);
    return jewel;
}

} // namespace

void Data_GameConfig::loadJewelSystem(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_JEWEL_SYSTEM);
    if (section.IsNull())
        return;

    // The level is overwritten, while the three lists grow with each load until they are cleared.
    _jewelSystem.maxLevel = getInt(section, "MaxLevel");
    initCFGJewelSystem(_jewelSystem.monsters, getMember(section, "Monsters"));
    initCFGJewelSystem(_jewelSystem.stones, getMember(section, "Stones"));
    appendEach(_jewelSystem.jewels, getMember(section, C_UD_KEY_GC_JEWELS), readJewel);
}

void Data_GameConfig::initCFGJewelSystem(std::vector<S_CFG_JEWEL_VALUES>& ranks, const JsonValue& array)
{
    appendEach(ranks, array, readRank);
}

JsonValue Data_GameConfig::initCFGJewelSystem(const std::vector<S_CFG_JEWEL_VALUES>& ranks, JsonAllocator& allocator)
{
    // The order of the keys differs from that in `readRank`, which does no harm because they are
    // read by name.
    return writeEach(ranks, allocator, [&](const S_CFG_JEWEL_VALUES& rank) {
        return ObjectWriter(allocator)
            .add("Rank", rank.rank)
            .add("ExtraDmg", rank.extraDamage)
            .add("TimeToUpgrade", rank.timeToUpgrade)
            .add("DropInMagicBox", rank.dropInMagicBox)
            .add("GrindToUpgrade", rank.grindToUpgrade)
            .add("CostToSpeedUp_Eur", rank.costToSpeedUpEur)
            .add("CostToSpeedUp_Hard", rank.costToSpeedUpHard)
            .add("PrizeToUpgrade_Eur", rank.prizeToUpgradeEur)
            .add("PrizeToUpgrade_Soft", rank.prizeToUpgradeSoft)
            .finish();
    });
}

const S_CFG_JEWEL& Data_GameConfig::getJewelCFGByID(int id) const
{
    // Searches from the front, so the first jewel wins if an id occurs twice. The result refers
    // into the list itself and must not be kept across a reload or `clearConfig`.
    const auto jewel = std::ranges::find(_jewelSystem.jewels, id, &S_CFG_JEWEL::id);
    return jewel != _jewelSystem.jewels.end() ? *jewel : C_RERIRAV_JEWEL_NULL;
}

} // namespace game
