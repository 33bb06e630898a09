/*
 * Checks how Data_GameConfig turns one JSON document into typed tuning data. The fixture writes
 * kConfig to the config path and loads it through deserializeFromFile into the shared instance;
 * the tests then read the result through its getters. kConfig mixes sound entries with repeated
 * ids, missing keys and values of the wrong type, so an expected number often comes from a default
 * or from the later of two entries. The last tests load cut or altered text to see what a failed
 * or partly failed read leaves behind.
 */
#include "data/ContentTest.h"
#include "data/JsonDamage.h"
#include "data/config/Data_GameConfig.h"
#include "engine/io/AssetProblems.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Key;

// The tests depend on these exact values, including the repeated ids 2, 4 and 115, the text where
// a flag belongs and the real where an integer belongs. The closing brace has to stay the last
// character, since the truncation test counts on shorter prefixes being incomplete JSON.
const std::string kConfig = R"({
    "Others": {"Version": 3, "VersionCompatibility": 2, "TileDmg": 10},
    "Score": {"ScoreGroupBonus4": 50, "ScoreGroupBonus5": 100, "ScoreChainBonus1": 1, "ScoreChainBonus6": 6},
    "ExchangeAndCurrency": {"LivesMax": 5, "MovesFromAds": 2.5, "HardToSoftExchange": 12.5},
    "DynamicDifficulty": {"LevelTypesDDConfigs": [
        {"LevelTypeId": 2, "Enabled": false}, {"LevelTypeId": 2, "SlightDecreaseDifficilty": 4}]},
    "PetCare": {"SadTimeInSec": 60, "Ranges": [{"From": 1, "To": 2, "Amount": 3}]},
    "BonusScoreLabels": [{"ValueFrom": 9, "ValueTo": -1}],
    "FivePlusBonuses": [{"MinTileCount": 6}],
    "CratesOnMap": [{"LevelNumber": 12, "Reward": 2, "ChestPosition": -1}, {}],
    "CratesOnParallelSea": [],
    "ShopBonusItems": [{"AmountGet": 3, "Type": 4}],
    "Times": {"LiveReplenishSeconds": 1800},
    "JewelSystem": {"MaxLevel": 3, "Monsters": [{"Rank": 1}], "Stones": [{"ExtraDmg": 1.25, "GrindToUpgrade": 7}],
        "Jewels": [{"ID": 4, "Bonus": {"Type": 1, "PassiveMonserType": 2}, "Levels": [{"Graphics": {}}]}, {"ID": 4}]},
    "SocialFeatures": {"LifeReward": 1},
    "MagicBoxDrop": [{"Type": 3, "Percentage": 40, "DropTable": [{"Value": 50, "Percentage": 0.5}]}],
    "MagicBoxJackpot": [{"Type": 4, "Value": 9}],
    "MagicBoxChances": {"ForthChance": 4},
    "RetentionOffers": [{"ID": 1}],
    "NightlyChallenge": {"WinItems": [{"Type": 5, "Value": 2}]},
    "ParallelWorlds": [{"WorldName": "LevelsParallelSea", "LevelCount": 40}],
    "GoldMineEvent": {"Reward": [{"Type": 3, "Value": 500}], "ActiveDuration": 48},
    "WorldBasketClockworld": {"Reward": [{"Type": 1, "ID": 4, "Value": 1}], "CurrencyPack": "clock"},
    "Tutorials": {"MagicBox": {"IntroduceLevel": 7}, "JewelPassive": {"IntroduceLevel": 5},
        "JewelActive": {"IntroduceLevel": 9, "InGameText": "hit", "InGameTile": "3,4"},
        "JewelActiveSpawnPower": {"IntroduceLevel": 20},
        "Forced": [{"TutorialID": 115}, {"TutorialID": 115, "HandTo": "2,6", "Highlighted": ["1,2"]}]},
    "PromoSettings": {"ShopVariants": [{"ID": 2, "ShopItems": [{"ItemID": "replaced"}]}, {"ID": 2, "ShopItems": [
        {"ItemID": "plain"}, {"ItemID": "off", "Enabled": false}, {"ItemID": "unused", "Type": 3},
        {"ItemID": "unknown", "Type": 14}, {"ItemID": "science", "Type": 13, "Enabled": "no"}]}]}
})";

class GameConfigTest : public support::ContentTest {
protected:
    // The members below are initialised before this body runs, so path is ready for put. The file
    // has to be written before deserializeFromFile looks for it.
    GameConfigTest()
    {
        handler->initSearchPaths();
        put(path, kConfig);
        config.deserializeFromFile();
    }

    const std::string path = assets + "Common/GameConfig.json";
    Data_GameConfig& config = *Data_GameConfig::getInstance();
};

TEST_F(GameConfigTest, ReadsTheTuning)
{
    EXPECT_EQ(config.getCFGOthers().tileDamage, 10.0f);
    EXPECT_EQ(config.getCFGExchangeAndCurrency().LivesMax, 5);
    EXPECT_EQ(config.getCFGExchangeAndCurrency().MovesFromAds, 0) << "a real is no integer";
    EXPECT_EQ(config.getCFGTimes().LiveReplenishSeconds, 1800);
    EXPECT_EQ(config.getPetCare().ranges.at(0).amount, 3);
    EXPECT_EQ(config.getCFGJSocialFeatures().lifeReward, 1);
    // The -1 in the file marks a range without an upper end and arrives as kOpenEnd.
    EXPECT_EQ(config.getArrBonusLabels().at(0).valueTo, S_BONUS_LABEL::kOpenEnd);
    EXPECT_EQ(config.getArrFivePlusBonuses().at(0).minTileCount, 6);
    EXPECT_EQ(config.getParallelWorlds().at(0).worldType, E_LEVEL_WORLD_TYPE::eSea);
    EXPECT_EQ(config.getArrNightlyChallengeWin().variationCount, 1);
    EXPECT_EQ(Manager_AssetHandler::getNewConfigFile(8), "Android/GameConfig_2_8.zip");

    // Two entries carry the id 2, and the later one replaces the earlier as a whole: enabled is
    // true by default again, not the false of the first entry.
    ASSERT_THAT(config.dynamicDifficultyLevelTypes, ElementsAre(Key(2)));
    EXPECT_TRUE(config.dynamicDifficultyLevelTypes[2].enabled);
    EXPECT_EQ(config.dynamicDifficultyLevelTypes[2].slightDecreaseDifficulty, 4);

    // Group bonuses add up: a group of 9 passes the thresholds 4 and 5 and earns 50 + 100 = 150,
    // while 3 lies below both.
    EXPECT_EQ(std::tuple(config.getGroupBonus(3), config.getGroupBonus(4), config.getGroupBonus(9)),
              std::tuple(0, 50, 150));
    // Chain bonuses do not add up: 7 earns the 6 of the highest key it reaches, not 1 + 6 = 7.
    EXPECT_EQ(std::tuple(config.getChainBonus(0), config.getChainBonus(1), config.getChainBonus(7)),
              std::tuple(0, 1, 6));
}

TEST_F(GameConfigTest, ReadsTheJewels)
{
    const S_CFG_JEWEL& jewel = config.getJewelCFGByID(4);
    EXPECT_EQ(jewel.passiveMonsterType, E_GAME_ENCOUNTER::eWolf) << "the first of two with this id";
    EXPECT_EQ(jewel.trackingName, "UNKNOWN");
    // An empty Graphics object still counts as valid and takes its offset from the defaults.
    EXPECT_EQ(jewel.levels.at(0).graphics.innerOffsetX, 30.0f);
    EXPECT_TRUE(jewel.levels.at(0).graphics.valid);
    EXPECT_EQ(config.getJewelCFGByID(999).id, kNoJewelId);
    EXPECT_EQ(config.getCFGJJewelSystem().monsters.at(0).extraDamage, 1.0f);

    // The stones are turned into JSON and read back. The allocator is declared first so that it
    // outlives the value built with it.
    JsonAllocator allocator;
    std::vector<S_CFG_JEWEL_VALUES> ranks;
    Data_GameConfig::initCFGJewelSystem(
        ranks, Data_GameConfig::initCFGJewelSystem(config.getCFGJJewelSystem().stones, allocator));
    EXPECT_EQ(std::tuple(ranks.at(0).extraDamage, ranks.at(0).grindToUpgrade), std::tuple(1.25f, 7));
}

TEST_F(GameConfigTest, SellsOnlyEnabledItemsOfKnownKinds)
{
    const S_CFG_SHOP_SETTINGS& shop = config.getShopSettings();
    EXPECT_EQ(shop.version, 1);
    ASSERT_THAT(shop.variants, ElementsAre(Key(2)));
    // The variant comes from its second entry. Of the five items there, "off" is disabled and the
    // types 3 and 14 are dropped. "plain" has no Type and becomes a diamond pack, and "science"
    // stays on sale because the text "no" is not a flag and leaves the default.
    EXPECT_THAT(shop.variants.at(2).shopItems,
                ElementsAre(testing::Field(&S_SHOP_ITEM::type, E_SHOP_ITEM_TYPE::eDiamondPack),
                            testing::Field(&S_SHOP_ITEM::type, E_SHOP_ITEM_TYPE::eScienceBasket)));
    // Ids are gathered while reading, so "replaced" is still listed although its variant was
    // overwritten.
    EXPECT_THAT(config.getShopItemIds(), ElementsAre("plain", "replaced", "science"));

    // shop refers into config and therefore shows the second read. This section has no
    // ShopVariants, and neither the old variant nor the version gives way: the 9 is not taken.
    config.deserialize(json::parse(R"({"PromoSettings": {"Version": 9}})"));
    EXPECT_EQ(std::tuple(shop.version, shop.variants.size()), std::tuple(1, 1u));
}

TEST_F(GameConfigTest, ReadsOffersAndRewards)
{
    EXPECT_EQ(config.getClockworldBasket().currencyPack, "clock");
    EXPECT_EQ(config.getClockworldBasket().rewards.at(0).itemId, 4);
    EXPECT_EQ(config.getGoldMineEvent().levelPack, "Error");
    EXPECT_EQ(config.getGoldMineEvent().rewards.at(0).amount, 500);
    EXPECT_FALSE(config.getRetentionOffers().at(0).enabled);
    EXPECT_EQ(config.getArrShopBonusItems().at(0).type, E_BONUS_TYPE::eHammer);
    EXPECT_EQ(config.getArrMagicBoxDropTable().at(0).dropValues.at(0).weight, 0.5f);
    EXPECT_EQ(config.getMagicBoxJackpot().at(0).amount, 9);
    EXPECT_EQ(config.getMagicBoxChances().fourthChance, 4.0f);
    EXPECT_EQ(config.getArrNightlyChallengeWin().winItems.at(0).type, E_MAGIC_BOX_REWARD::eTokens);

    // The empty list for the sea still creates an entry for that world.
    ASSERT_THAT(config.cratesByWorld, ElementsAre(Key(E_LEVEL_WORLD_TYPE::eMap), Key(E_LEVEL_WORLD_TYPE::eSea)));
    const auto& crates = config.cratesByWorld[E_LEVEL_WORLD_TYPE::eMap];
    // LevelNumber counts from 1 and level from 0, so 12 becomes 11 and the entry without a number
    // becomes 0 - 1 = -1.
    EXPECT_EQ(std::tuple(crates.at(0).level, crates.at(1).level), std::tuple(11, -1));
}

TEST_F(GameConfigTest, PlacesTheTutorials)
{
    using enum E_MINI_TUTORIAL_TYPE;
    // Level 12 has a lesson that no entry in kConfig places there, and level 5 yields eNil
    // although JewelPassive names it.
    const std::pair<int, E_MINI_TUTORIAL_TYPE> lessons[] = {
        {0, eLessonFirstMove}, {12, eLessonTeleport},   {7, eLessonMagicBox},
        {9, eLessonHammer},    {20, eLessonSpawnPower}, {5, eNil},
    };
    for (const auto& [level, lesson] : lessons)
        EXPECT_EQ(config.getTutorialTypeForLevel(level), lesson) << level;

    // The later of the two entries with id 115 wins; the first has no HandTo.
    const S_TUTORIAL_GRIDBOX& box = config.forcedTutorialBoxes.at(eBasicsFirstMove);
    EXPECT_EQ(Data_GameConfig::getStringFromGridPos(box.handTo), "2,6");
    EXPECT_THAT(box.highlighted, ElementsAre(S_GRID_POS{1, 2}));

    // A leading blank, a minus sign and one trailing comma are accepted. Text that does not hold
    // exactly two numbers gives 0,0 as a whole, so "1,2,3" does not pass as 1,2.
    const std::pair<const char*, S_GRID_POS> positions[] = {
        {" 3,-1", {3, -1}}, {"3,5,", {3, 5}}, {"a,b", {0, 0}}, {"3", {0, 0}}, {"1,2,3", {0, 0}},
    };
    for (const auto& [text, position] : positions)
        EXPECT_EQ(Data_GameConfig::getGridPosFromString(text), position) << text;
}

TEST_F(GameConfigTest, ClearingKeepsOffersAndTexts)
{
    config.clearConfig();
    EXPECT_EQ(config.getGroupBonus(4), 0);
    EXPECT_EQ(config.getJewelCFGByID(4).id, kNoJewelId);
    // Clearing treats two fields of one tutorial differently: the tile goes back to its default
    // while the text stays.
    EXPECT_EQ(config.getTutorialJewelActiveHammer().inGameTile, S_GRID_POS{});
    EXPECT_EQ(config.getTutorialJewelActiveHammer().inGameText, "hit");
    EXPECT_EQ(config.getClockworldBasket().currencyPack, "clock");
}

TEST_F(GameConfigTest, ATruncatedFileChangesNothingAndIsLoggedOnce)
{
    std::size_t attempts = 0;
    // Steps of 37 sample the prefixes, starting with an empty file, without trying every length.
    for (std::size_t length = 0; length < kConfig.size(); length += 37) {
        put(path, kConfig.substr(0, length));
        AssetProblems::clear();
        config.deserializeFromFile();
        EXPECT_EQ(logLines().size(), ++attempts);
        EXPECT_THAT(missingAssets(), testing::ElementsAre("GameConfig.json"));
    }
    EXPECT_THAT(logLines(), testing::Each(testing::HasSubstr("GameConfig.json")));
    // These values come from the fixture's load, so a failed read must not clear the config before
    // it knows that the text parses.
    EXPECT_EQ(config.getCFGOthers().version, 3);
    EXPECT_EQ(config.getRetentionOffers().size(), 1u);
}

TEST_F(GameConfigTest, AValueOfTheWrongTypeSpoilsNoOtherSection)
{
    support::forEachTypeSwap(kConfig, [](const std::string& text) {
        // A fresh object for each text keeps values of an earlier read from hiding a loss.
        Data_GameConfig damaged;
        damaged.deserialize(json::parse(text));
        const bool firstSectionRead = damaged.getCFGOthers().version == 3;
        const bool lastSectionRead = damaged.getShopItemIds().contains("science");
        // One swap may spoil the first section or the last, but not both. The third condition
        // covers a swap that replaces the whole document, after which neither can be read.
        EXPECT_TRUE(firstSectionRead || lastSectionRead || text.find("Others") == std::string::npos) << text;
    });
}

} // namespace
} // namespace game
