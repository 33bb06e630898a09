/*
 * Fills the reward parts of the game configuration from a parsed JSON document: magic box drops,
 * jackpot and chances, nightly challenge wins and the crates on the world maps. A load method
 * picks its section by key, and list sections go entry by entry through a small reader that turns
 * one JSON object into one record. The lists are not cleared here before entries are added.
 */
#include "data/config/Data_GameConfig.h"

#include "core/constants/ConfigKeys.h"
#include "data/ContentJson.h"
#include "data/ContentValues.h"

namespace game {

using namespace content;

namespace {

// Only the type and the amount are read, so the chance and dropValues keep their defaults.
S_MAGIC_BOX_REWARD readFixedReward(const JsonValue& reward)
{
    return {.type = getEnum<E_MAGIC_BOX_REWARD>(reward, "Type"), .amount = getInt(reward, "Value")};
}

S_MAGIC_BOX_REWARD readDrop(const JsonValue& entry)
{
    // The entry's own percentage is the chance of the drop; each row of DropTable then pairs an
    // amount with a percentage of its own. An entry with two rows becomes one drop with two
    // dropValues.
    S_MAGIC_BOX_REWARD drop{.type = getEnum<E_MAGIC_BOX_REWARD>(entry, "Type"),
                            .chance = getFloat(entry, "Percentage")};
    for (const JsonValue& amount : getArray(entry, "DropTable"))
        drop.dropValues.push_back({getInt(amount, "Value"), getFloat(amount, "Percentage")});
    return drop;
}

S_CRATE readCrate(const JsonValue& crate)
{
    // The level passes through numberToIndex because S_CRATE counts levels from 0. Designated
    // initialisers must follow the declaration order of the struct, so a new field needs the same
    // place in both.
    return {
        .crateId = getInt(crate, "CrateId"),
        .isTutorial = getBool(crate, "IsTutorial"),
        .level = numberToIndex(getInt(crate, "LevelNumber")),
        .reward = getEnum<E_CRATE_REWARD_TYPE>(crate, "Reward"),
        .rewardAmount = getInt(crate, "RewardAmount"),
        .itemId = getInt(crate, "ItemId"),
        .chestPosition = getEnum<E_CHEST_POSITION>(crate, "ChestPosition"),
    };
}

} // namespace

void Data_GameConfig::loadMagicboxDropTable(const JsonValue& document)
{
    appendEach(_magicBoxDropTable, getMember(document, C_UD_KEY_GC_MAGIC_BOX_DROP), readDrop);
}

void Data_GameConfig::loadJackpotReward(const JsonValue& document)
{
    appendEach(_magicBoxJackpot, getMember(document, C_UD_KEY_GC_MAGIC_BOX_JACKPOT), readFixedReward);
}

void Data_GameConfig::loadMagicBoxChances(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_MAGIC_CHANCES);
    // Without the section the present chances stay; with it, the assignment below replaces the
    // whole record.
    if (section.IsNull())
        return;

    _magicBoxChances = {
        .jackpotChance = getFloat(section, "JackpotChance"),
        .fourthChance = getFloat(section, "ForthChance"),
        .fifthChance = getFloat(section, "FifthChance"),
    };
}

void Data_GameConfig::loadNightChallengeWin(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_NIGHTLY_CHALLENGE);
    // Without this key the count keeps its value, which starts as 1 in S_CFG_NIGHTLY_CHALLENGE.
    if (has(section, "VariationCount"))
        _nightlyChallenge.variationCount = getInt(section, "VariationCount", 1);
    appendEach(_nightlyChallenge.winItems, getMember(section, "WinItems"), readFixedReward);
}

void Data_GameConfig::loadMapCrates(const JsonValue& document)
{
    using enum E_LEVEL_WORLD_TYPE;
    loadWorldCrates(document, eMap, C_UD_KEY_GC_CRATES_ON_MAP);
    loadWorldCrates(document, eForest, C_UD_KEY_GC_CRATES_ON_PARALLEL_FOREST);
    loadWorldCrates(document, eMountains, C_UD_KEY_GC_CRATES_ON_PARALLEL_MOUNTAINS);
    loadWorldCrates(document, eDesert, C_UD_KEY_GC_CRATES_ON_PARALLEL_DESERT);
    loadWorldCrates(document, eSea, C_UD_KEY_GC_CRATES_ON_PARALLEL_SEA);
    loadWorldCrates(document, eCircus, C_UD_KEY_GC_CRATES_ON_PARALLEL_CIRCUS);
    loadWorldCrates(document, eClockwork, C_UD_KEY_GC_CRATES_ON_PARALLEL_CLOCKWORK);
    loadWorldCrates(document, eScience, C_UD_KEY_GC_CRATES_ON_PARALLEL_SCIENCE);
}

void Data_GameConfig::loadWorldCrates(const JsonValue& document, E_LEVEL_WORLD_TYPE worldType,
                                      const std::string& sectionKey)
{
    // The null test comes before cratesByWorld is indexed, so a world without a section is left
    // untouched.
    if (const JsonValue& section = getMember(document, sectionKey); !section.IsNull())
        appendEach(cratesByWorld[worldType], section, readCrate);
}

} // namespace game
