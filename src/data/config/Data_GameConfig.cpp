/*
 * Fills the game's tuning figures from a JSON document and answers the score questions that depend
 * on them. `deserializeFromFile` fetches the document and passes it to `deserialize`, which runs
 * the section loaders one after another, some of them defined in other source files of the class.
 * The loaders here look up their own section by key and either replace a whole struct or append to
 * a list. Appending means that a second load without `clearConfig` in between repeats the entries
 * of such lists. The bonus getters read the score struct at the time of the call, so they follow a
 * reload at once.
 */
#include "data/config/Data_GameConfig.h"

#include "core/constants/ConfigKeys.h"
#include "core/translators/EnumTranslators.h"
#include "data/ContentJson.h"
#include "data/assets/Manager_AssetHandler.h"
#include "engine/io/AssetProblems.h"

#include <array>

namespace game {

using namespace content;

namespace {

// Smaller groups earn no bonus.
constexpr unsigned kSmallestBonusGroup = 4;

// Turns one entry of the level type list into a record. The strings are the keys looked up in the
// JSON and need not match the field names: `SlightDecreaseDifficilty` has to be spelled as the
// data spells it. An entry without `Enabled` counts as enabled.
S_CFG_DYNAMIC_DIFFICLUTY_LEVEL_TYPE readDifficulty(const JsonValue& entry)
{
    return {
        .lowDifficultyThreshold = getInt(entry, "LowDifficultyThreshold"),
        .tooManyNonAlmostWinAttemptsThreshold = getInt(entry, "TooManyNonAlmostWinAttemptsThreshold"),
        .turnsRemainingThreshold = getInt(entry, "TurnsRemainingThreshold"),
        .tooFewAttemptsThreshold = getInt(entry, "TooFewAttemptsThreshold"),
        .slightIncreaseDifficulty = getInt(entry, "SlightIncreaseDifficulty"),
        .slightDecreaseDifficulty = getInt(entry, "SlightDecreaseDifficilty"),
        .almostWinThreshold = getFloat(entry, "AlmostWinThreshold"),
        .singleLevelDifficultyDecreaseCoefficient = getFloat(entry, "SinglelevelDifficultyDecreaseCoefficient"),
        .enabled = getBool(entry, "Enabled", true),
        .difficultyUpperLimit = getInt(entry, "DifficultyUpperLimit"),
        .difficultyLowerLimit = getInt(entry, "DifficultyLowerLimit"),
        .levelTypeId = getInt(entry, "LevelTypeId"),
    };
}

} // namespace

void Data_GameConfig::deserializeFromFile()
{
    JsonDocument document;
    Manager_AssetHandler::getConfigJSON(document);
    // Anything but an object at the top, such as an array or an empty document, is reported
    // instead of loaded, so the section loaders can rely on looking up members by key.
    if (document.IsObject())
        deserialize(document);
    else
        engine::AssetProblems::reportDamaged(Manager_AssetHandler::kConfigFile,
                                             "the configuration is missing or malformed; the game cannot be played");
}

void Data_GameConfig::deserialize(const JsonValue& document)
{
    loadOthers(document);
    loadScore(document);
    loadExchangeAndCurrency(document);
    loadDynamicDifficulty(document);
    loadPetCare(document);
    loadBonusLabels(document);
    loadFivePlusBonuses(document);
    loadMapCrates(document);
    loadShopBonusItems(document);
    loadTime(document);
    loadJewelSystem(document);
    loadSocialFeatures(document);
    loadMagicboxDropTable(document);
    loadJackpotReward(document);
    loadMagicBoxChances(document);
    loadRetentionOffers(document);
    loadNightChallengeWin(document);
    loadParallelWorlds(document);
    loadGoldMine(document);
    loadDreamBasket(document);
    loadWelcomeBasket(document);
    loadHeroBasket(document);
    loadLoyaltyBasket(document);
    loadMountainsBasket(document);
    loadDesertBasket(document);
    loadSeaBasket(document);
    loadCircusBasket(document);
    loadClockworkBasket(document);
    loadScienceBasket(document);
    loadTutorials(document);
    loadShopSettings(document);
}

void Data_GameConfig::clearConfig()
{
    _petCare.sadTimeInSec = 0;
    _petCare.rechargeTimeInSec = 0;
    // Assigning `{}` puts each struct back to its defaults as a whole, so a field added to one of
    // them later is reset here without further work.
    _exchangeAndCurrency = {};
    _others = {};
    _score = {};
    _times = {};
    _socialFeatures = {};
    clearTutorialNumbers();

    _jewelSystem.clear();
    _magicBoxDropTable.clear();
    _magicBoxJackpot.clear();
    _bonusLabels.clear();
    _shopBonusItems.clear();
    _fivePlusBonuses.clear();
    cratesByWorld.clear();
    _shopItemIds.clear();
    _shopSettings.variants.clear();
}

// Adds up in steps instead of growing with the size. If the two figures are 30 and 20, a group of
// 3 gives 0, one of 4 gives 30, and one of 5 or of 9 gives 50.
int Data_GameConfig::getGroupBonus(unsigned size) const
{
    if (size < kSmallestBonusGroup)
        return 0;
    return _score.ScoreGroupBonus4 + (size > kSmallestBonusGroup ? _score.ScoreGroupBonus5 : 0);
}

int Data_GameConfig::getChainBonus(unsigned step) const
{
    // The index is the step, hence the 0 in front for the player's own move. The element type is
    // deduced, which works only while all the figures are `int`.
    const std::array bonuses{0,
                             _score.ScoreChainBonus1,
                             _score.ScoreChainBonus2,
                             _score.ScoreChainBonus3,
                             _score.ScoreChainBonus4,
                             _score.ScoreChainBonus5,
                             _score.ScoreChainBonus6};
    // Steps past the table keep the last figure: step 6 and step 10 both give `ScoreChainBonus6`.
    // The bonuses are not summed over the steps.
    return step < bonuses.size() ? bonuses[step] : bonuses.back();
}

void Data_GameConfig::loadOthers(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_OTHERS);
    // With the section absent, the figures held so far stay. The other loaders that fill a struct
    // follow the same pattern.
    if (section.IsNull())
        return;

    // Replaces the struct as a whole. A key missing from a section that is present therefore takes
    // the reader's fallback and does not keep its earlier figure.
    _others = {
        .version = getInt(section, "Version"),
        .versionCompatibility = getInt(section, "VersionCompatibility"),
        .tileDamage = getFloat(section, "TileDmg"),
    };
}

void Data_GameConfig::loadScore(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_SCORE);
    if (section.IsNull())
        return;

    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new figure has to go in at the matching place in both.
    _score = {
        .ScoreBlack = getInt(section, "ScoreBlack"),
        .ScoreCreature = getInt(section, "ScoreCreature"),
        .ScoreCreaturePower = getInt(section, "ScoreCreaturePower"),
        .ScoreCurrencyHard = getInt(section, "ScoreCurrencyHard"),
        .ScoreCurrencyRare = getInt(section, "ScoreCurrencyRare"),
        .ScoreCurrencySoft = getInt(section, "ScoreCurrencySoft"),
        .ScoreDeliveryItem = getInt(section, "ScoreDeliveryItem"),
        .ScoreDestroyableTeleport1 = getInt(section, "ScoreDestroyableTeleport1"),
        .ScoreDestroyableTeleport2 = getInt(section, "ScoreDestroyableTeleport2"),
        .ScoreDestroyableTeleport3 = getInt(section, "ScoreDestroyableTeleport3"),
        .ScoreGear = getInt(section, "ScoreGear"),
        .ScoreFlask = getInt(section, "ScoreFlask"),
        .ScoreGooLevel1 = getInt(section, "ScoreGooLevel1"),
        .ScoreGooLevel2 = getInt(section, "ScoreGooLevel2"),
        .ScoreGooLevel3 = getInt(section, "ScoreGooLevel3"),
        .ScoreIceLevel1 = getInt(section, "ScoreIceLevel1"),
        .ScoreIceLevel2 = getInt(section, "ScoreIceLevel2"),
        .ScoreIceLevel3 = getInt(section, "ScoreIceLevel3"),
        .ScoreBomb = getInt(section, "ScoreBomb"),
        .ScoreKey = getInt(section, "ScoreKey"),
        .ScoreGroupBonus4 = getInt(section, "ScoreGroupBonus4"),
        .ScoreGroupBonus5 = getInt(section, "ScoreGroupBonus5"),
        .ScoreChainBonus1 = getInt(section, "ScoreChainBonus1"),
        .ScoreChainBonus2 = getInt(section, "ScoreChainBonus2"),
        .ScoreChainBonus3 = getInt(section, "ScoreChainBonus3"),
        .ScoreChainBonus4 = getInt(section, "ScoreChainBonus4"),
        .ScoreChainBonus5 = getInt(section, "ScoreChainBonus5"),
        .ScoreChainBonus6 = getInt(section, "ScoreChainBonus6"),
        .ScoreObstructionLevel1 = getInt(section, "ScoreObstructionLevel1"),
        .ScoreObstructionLevel2 = getInt(section, "ScoreObstructionLevel2"),
        .ScoreObstructionLevel3 = getInt(section, "ScoreObstructionLevel3"),
        .ScoreExtraTurn = getInt(section, "ScoreExtraTurn"),
    };
}

void Data_GameConfig::loadExchangeAndCurrency(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_EXCHANGE_AND_CURRENCY);
    if (section.IsNull())
        return;

    // Counts are read as whole numbers, while the exchange rates and the prices next to them are
    // read as floats, so that a fraction in the data survives.
    _exchangeAndCurrency = {
        .LivesMax = getInt(section, "LivesMax"),
        .HardToLiveConversion = getInt(section, "HardToLiveConversion"),
        .MovesFromAds = getInt(section, "MovesFromAds"),
        .MovesFromCurrency = getInt(section, "MovesFromCurrency"),
        .LivesFromAds = getInt(section, "LivesFromAds"),
        .InitialSoftCurrency = getInt(section, "InitialSoftCurrency"),
        .InitialHardCurrency = getInt(section, "InitialHardCurrency"),
        .InitialRareCurrency = getInt(section, "InitialRareCurrency"),
        .HardCurrencyFromSignIn = getInt(section, "HardCurrencyFromSignIn"),
        .HardToSoftExchange = getFloat(section, "HardToSoftExchange"),
        .SoftToHardExchange = getFloat(section, "SoftToHardExchange"),
        .RareCurrencyCostInSoft = getFloat(section, "RareCurrencyCostInSoft"),
        .RareCurrencyGetForSoft = getFloat(section, "RareCurrencyGetForSoft"),
        .RechargePrizeInHard = getFloat(section, "RechargePrizeInHard"),
    };
}

void Data_GameConfig::loadTime(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_TIMES);
    if (section.IsNull())
        return;

    _times = {
        .RefillLifeAds = getInt(section, "RefillLifeAds"),
        .RefillLifeFriend = getInt(section, "RefillLifeFriend"),
        .RefillTurnAds = getInt(section, "RefillTurnAds"),
        .LiveReplenishSeconds = getInt(section, "LiveReplenishSeconds"),
        .RateUsOrSignInLevel = getInt(section, "RateUsOrSignInLevel"),
        .HowDoIWinLossCount = getInt(section, "HowDoIWinLossCount"),
        .RateUsSignInRetry = getInt(section, "RateUsSignInRetry"),
        .DoubleValueMagicBox = getInt(section, "DoubleValueMagicBox"),
        .FreeTokenMagicBox = getInt(section, "FreeTokenMagicBox"),
    };
}

void Data_GameConfig::loadDynamicDifficulty(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_DYNAMIC_DIFFICULTY);
    if (section.IsNull())
        return;

    // Starting afresh drops level types that the new document no longer lists, and also undoes
    // what the A/B-test rules wrote into the old records. This happens only once the section is
    // known to be present.
    dynamicDifficultyLevelTypes.clear();
    for (const JsonValue& entry : getArray(section, "LevelTypesDDConfigs")) {
        const S_CFG_DYNAMIC_DIFFICLUTY_LEVEL_TYPE difficulty = readDifficulty(entry);
        // The last entry wins when two share an id. Entries without a `LevelTypeId` all get the
        // same fallback id, so only the last of them remains.
        dynamicDifficultyLevelTypes[difficulty.levelTypeId] = difficulty;
    }
}

void Data_GameConfig::loadPetCare(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_PET_CARE);
    if (section.IsNull())
        return;

    // The two times are overwritten, whereas the ranges below are appended to those already held.
    _petCare.sadTimeInSec = getInt(section, "SadTimeInSec");
    _petCare.rechargeTimeInSec = getInt(section, "RechargeTimeInSec");
    for (const JsonValue& range : getArray(section, "Ranges"))
        _petCare.ranges.push_back({getInt(range, "From"), getInt(range, "To"), getInt(range, "Amount")});
}

void Data_GameConfig::loadBonusLabels(const JsonValue& document)
{
    // The values are matched by position, not by name. Reordering the fields of the struct would
    // still compile and would put the numbers into the wrong ones, so the order here must change
    // along with it. The same goes for the ranges, the five-plus bonuses and the social rewards.
    for (const JsonValue& label : getArray(document, C_UD_KEY_GC_BONUS_SCORE_LABELS))
        _bonusLabels.push_back({getInt(label, "ValueFrom"), getInt(label, "ValueTo"), getInt(label, "Animation")});
}

void Data_GameConfig::loadFivePlusBonuses(const JsonValue& document)
{
    // No test for an absent section is needed, since the loop then has nothing to go through.
    for (const JsonValue& bonus : getArray(document, C_UD_KEY_GC_FIVE_PLUS_BONUSES))
        _fivePlusBonuses.push_back({getInt(bonus, "MinTileCount"), getInt(bonus, "ExtraPowerTiles")});
}

void Data_GameConfig::loadSocialFeatures(const JsonValue& document)
{
    // The initialiser keeps the section's name within this statement. As with the other structs,
    // an absent section leaves the rewards as they were.
    if (const JsonValue& section = getMember(document, C_UD_KEY_GC_SOCIAL_FEATURES); !section.IsNull())
        _socialFeatures = {getInt(section, "FriendReward"), getInt(section, "LifeReward")};
}

void Data_GameConfig::loadParallelWorlds(const JsonValue& document)
{
    for (const JsonValue& world : getArray(document, C_UD_KEY_GC_PARALLEL_WORLDS)) {
        // The document names the world in text, and it is translated here once, so that readers of
        // the list compare enum values. The worlds keep the order of the document.
        _parallelWorlds.push_back({
            .worldType = EnumTranslators::E_PARALLEL_WORLDS_NAME_TO_TYPE(getString(world, "WorldName")),
            .levelCount = getInt(world, "LevelCount"),
        });
    }
}

} // namespace game
