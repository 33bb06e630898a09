/*
 * Checks that a map crate opens once and that crates the player has already passed are granted
 * later. The fixture puts its own crates into the configuration and has the rules look at them;
 * the tests then move progress on by hand, by a restart or by an answer from the backend, and
 * compare the gold and the jewels.
 */
#include "data/sync/NetworkDiff.h"
#include "rules/RunningRulesTest.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using World = E_LEVEL_WORLD_TYPE;
using Reward = E_CRATE_REWARD_TYPE;

class MapChestRulesTest : public RunningRulesTest {
protected:
    static constexpr S_CRATE kGold{.crateId = 1, .level = 4, .reward = Reward::eGold, .rewardAmount = 70};
    static constexpr S_CRATE kTutorial{.crateId = 2, .level = 2, .reward = Reward::eTutorialPassiveJewel};
    // Has the same id as the gold crate but lies in another world: an id counts only together with
    // its world.
    static constexpr S_CRATE kJewel{.crateId = 1, .level = 0, .reward = Reward::eJewel, .itemId = kSpiderJewel};

    void SetUp() override
    {
        RunningRulesTest::SetUp();
        Data_GameConfig::getInstance()->cratesByWorld = {{World::eMap, {kGold, kTutorial}}, {World::eSea, {kJewel}}};
        // The crates were put in after the rules had started, so the rules have to look at them
        // again.
        chests().checkIgnoredCrates();
    }

    static Logic_MapChests& chests() { return *rules().mapChests; }
};

TEST_F(MapChestRulesTest, CratesThatWerePassedAreGrantedAtTheNextStartAndOnlyOnce)
{
    const int gold = userData().getSoftCurrency();
    // Level 4 is reached but not yet won, so its crate stays closed. Level 2 is passed, and so is
    // level 0 of the sea world, and the restart grants their crates.
    reachLevel(kGold.level);
    reachLevel(1, World::eSea);
    userData().serializeToDisk();
    restartRules();
    EXPECT_TRUE(chests().isCrateInLevelClosedAndExisting(World::eMap, kGold.level));
    EXPECT_TRUE(chests().getIsCrateOpened(World::eMap, kTutorial.crateId));
    EXPECT_EQ(rules().tutorials->JewelPaasive_getTutorialState(), E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone);

    userData().setStateForLevel(World::eMap, kGold.level, {E_MAP_ITEM_STATE::eOneStar, /*score=*/0});
    // Two checks in a row, here and in the restart, must pay the gold only once.
    chests().checkIgnoredCrates();
    restartRules();
    EXPECT_EQ(userData().getSoftCurrency(), gold + kGold.rewardAmount);
    EXPECT_NE(Logic_Rerirav::getJewelByID(gameConfig().getTutorialJewelPassive().tutorialJewel), nullptr);
    EXPECT_NE(Logic_Rerirav::getJewelByID(kSpiderJewel), nullptr);
}

TEST_F(MapChestRulesTest, ABackendAnswerThatPassesACratesLevelGrantsTheCrate)
{
    const int gold = userData().getSoftCurrency();
    reachLevel(kGold.level);
    RefPtr<NetworkDiff> answer = NetworkDiff::create();
    answer->levels[World::eMap][kGold.level] = {E_MAP_ITEM_STATE::eOneStar, /*score=*/100};

    // The answer marks level 4 as won, and its crate is granted within this call, with no restart.
    userData().updateFromNetworkDiff(answer.get());

    EXPECT_EQ(userData().getSoftCurrency(), gold + kGold.rewardAmount);
    EXPECT_TRUE(chests().getIsCrateOpened(World::eMap, kGold.crateId));
}

TEST_F(MapChestRulesTest, ACrateOpensOnceUntilAReset)
{
    EXPECT_TRUE(chests().tryOpenCrate(World::eMap, kGold.crateId));
    restartRules();
    EXPECT_FALSE(chests().tryOpenCrate(World::eMap, kGold.crateId));
    EXPECT_FALSE(chests().isCrateInLevelClosedAndExisting(World::eMap, kGold.level));
    // A world without any crates has none to open.
    EXPECT_FALSE(chests().isCrateInLevelClosedAndExisting(World::eDesert, kGold.level));
    // Opening crate 1 of the map leaves crate 1 of the sea world closed.
    EXPECT_TRUE(chests().isCrateInLevelClosedAndExisting(World::eSea, kJewel.level));

    // The reset forgets the opened crates for good: after the restart the crate is still closed.
    chests().reset();
    restartRules();
    EXPECT_TRUE(chests().isCrateInLevelClosedAndExisting(World::eMap, kGold.level));
}

} // namespace
} // namespace game
