/*
 * Checks two duties of the rules as a whole: what the three kinds of reset forget, and which
 * changes are recorded for the backend once there is an account. Changes are made through the
 * separate rule objects and read back from them or from the queued diff.
 */
#include "data/sync/NetworkDiff.h"
#include "online/NetworkHandler.h"
#include "rules/RunningRulesTest.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_NewWorldInfo.h"

namespace game {
namespace {

using namespace testing;
using World = E_LEVEL_WORLD_TYPE;
using LogicManagerTest = support::RunningRulesTest;

TEST_F(LogicManagerTest, OnlySigningOutKeepsTheAnnouncedWorlds)
{
    // The forest is marked as shown in each round. If that is remembered the mountains come next,
    // and if it is forgotten the forest comes again.
    const std::pair<void (LogicManager::*)(), World> cases[] = {
        {&LogicManager::reset, World::eForest},
        {&LogicManager::resetFacebookLogout, World::eMountains},
        {&LogicManager::resetFacebookLogin, World::eForest},
    };
    for (const auto& [reset, nextWorld] : cases) {
        rules().newWorldInfo->setWorldShown(World::eForest);
        // Opening succeeds in each round because the reset before it closed the crate again,
        // signing out included.
        EXPECT_TRUE(rules().mapChests->tryOpenCrate(World::eMap, 1));
        (rules().*reset)();
        EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), nextWorld);
        EXPECT_FALSE(rules().mapChests->getIsCrateOpened(World::eMap, 1));
    }
}

TEST_F(LogicManagerTest, WithAnAccountTheRulesRecordTheirChangesForTheBackend)
{
    // Set before the first change, so that all of them are made with an account present.
    NetworkHandler::getInstance()->setHasPlayfab();
    gainJewel(kBlueJewel);
    Data_UserStateJewel* upgrading = gainJewel(kPinkJewel);
    rules().rerirav->applyStoreReward({.itemId = kBlueJewel, .amount = 7});
    rules().rerirav->upgradeJewelStart(upgrading, /*buyMissing=*/true);
    rules().mapChests->tryOpenCrate(World::eSea, 5);
    rules().tutorials->MagicBox_setTutorialState(E_TUTORIAL_MAGICBOX_STATE::eDone);
    rules().tutorials->JewelPaasive_setNextTutorialState();
    rules().tutorials->JewelActive_activate(E_CRATE_REWARD_TYPE::eTutorialSpawnPower);

    const NetworkDiff* diff = NetworkHandler::getInstance()->getDiffInQueue();
    ASSERT_NE(diff, nullptr);
    // Blue carries the 7 from the store reward; pink must match what the jewel itself reports
    // after its upgrade began.
    EXPECT_THAT(diff->jewels,
                ElementsAre(Pair(kPinkJewel, upgrading->getJewelDiff()), Pair(kBlueJewel, FieldsAre(1, 7, 0, 0))));
    EXPECT_THAT(diff->openedCrates, Contains(Pair(World::eSea, ElementsAre(5))));
    EXPECT_EQ(diff->getMagicBoxState(), E_TUTORIAL_MAGICBOX_STATE::eDone);
    EXPECT_EQ(diff->getJewelPassiveState(), E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap);
    EXPECT_EQ(diff->getJewelActiveStateSpawnPower(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eMap);
    // Activating the spawn power lesson must leave the hammer's untouched.
    EXPECT_EQ(diff->getJewelActiveStateHammer(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eNotStarted);
}

} // namespace
} // namespace game
