/*
 * Checks the life of a jewel: it is gained, collects from won levels, is upgraded over a span of
 * time and is announced to the player. Most tests gain jewels through the fixture, call the jewel
 * rules and then let time pass, either with advance, which lets the rules tick, or with
 * advanceClock, which only moves the clock. What must outlast the game is written to disk before
 * the rules restart, and jewels are looked up again afterwards.
 */
#include "core/constants/LocalNotifications.h"
#include "rules/RunningRulesTest.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using enum E_JEWEL_UPGRADE_STATE;

class JewelRulesTest : public RunningRulesTest {
protected:
    static Logic_Rerirav& jewels() { return *rules().rerirav; }

    // Gives exactly the number still missing, so the jewel is ready for an upgrade without buying.
    // The id must be a known one, since an unknown id yields no jewel. A jewel already owned is
    // filled up, not added again.
    static Data_UserStateJewel* gainFullJewel(int id)
    {
        Data_UserStateJewel* jewel = gainJewel(id);
        jewels().applyStoreReward({.itemId = id, .amount = jewel->getMissingCollectiblesCount()});
        return jewel;
    }
};

TEST_F(JewelRulesTest, AJewelIsGainedOnceAndCollectsAndActsForItsOwnColourOrMonster)
{
    Data_UserStateJewel* spider = gainJewel(kSpiderJewel);
    Data_UserStateJewel* blue = gainJewel(kBlueJewel);
    Data_UserStateJewel* pink = gainJewel(kPinkJewel);
    // Gaining the same jewel again returns the one already held, and an unknown id adds nothing,
    // so three jewels remain.
    EXPECT_EQ(gainJewel(kBlueJewel), blue);
    EXPECT_EQ(gainJewel(kUnknownJewel), nullptr);
    EXPECT_EQ(userData().jewels.size(), 3u);

    // The green tiles and the wolf match none of the three jewels and must not be counted for any
    // of them.
    jewels().applyWinItems({.destroyedTiles = {{E_GAME_TILE::ePink, 30}, {E_GAME_TILE::eGreen, 9}},
                            .defeatedMonsters = {{E_GAME_ENCOUNTER::eSpider, 2}, {E_GAME_ENCOUNTER::eWolf, 1}}});
    EXPECT_EQ(pink->getJewelCollectedStuff(), 30);
    EXPECT_EQ(blue->getJewelCollectedStuff(), 0);
    EXPECT_EQ(spider->getJewelCollectedStuff(), 2);

    // One jewel matches by colour and one by monster. The pink one matches neither and stays out,
    // and with no colour and no monster the list is empty.
    EXPECT_THAT(Logic_Rerirav::getJewelsForAttack({E_GAME_TILE::eBlue}, E_GAME_ENCOUNTER::eSpider),
                ElementsAre(blue, spider));
    EXPECT_THAT(Logic_Rerirav::getJewelsForAttack({E_GAME_TILE::eNil}, E_GAME_ENCOUNTER::eNil), IsEmpty());
}

TEST_F(JewelRulesTest, AnUpgradeRunsAcrossARestartAndIsAnnouncedWhenDone)
{
    Data_UserStateJewel* jewel = gainJewel(kPinkJewel);
    const S_CFG_JEWEL_VALUES& next = jewel->getJewelLevelValues(2);
    // Nothing has been collected yet, so buyMissing fills the jewel up to the full requirement
    // before the upgrade starts.
    jewels().upgradeJewelStart(jewel, /*buyMissing=*/true);
    EXPECT_EQ(jewel->getJewelCollectedStuff(), next.grindToUpgrade);
    EXPECT_TRUE(jewels().getJewelToBeAnimated(kPinkJewel));
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_UPGRADE_DONE), ElementsAre(next.timeToUpgrade));

    userData().serializeToDisk();
    restartRules();
    // Looks the jewel up in the restarted rules, which also proves that the upgrade was saved as
    // running.
    jewel = Logic_Rerirav::getAnotherJewelInProgress();
    ASSERT_NE(jewel, nullptr);
    EventRecorder events;
    advance(3.5f);
    // Progress is told once for each whole second, so 3.5 seconds give three events.
    EXPECT_EQ(events.count<Notification_onJewelProgressTimeChanged>(), 3);
    EXPECT_EQ(events.count<Notification_onJewelStateChanged>(), 0);

    events.clear();
    advanceClock(std::chrono::seconds(next.timeToUpgrade));
    // The clock jump alone tells nobody; the rules notice the end while they tick. Three seconds
    // of ticking must still announce the change only once.
    advance(3.0f);
    ASSERT_EQ(events.count<Notification_onJewelStateChanged>(), 1);
    EXPECT_THAT(Notification_onJewelStateChanged::read(events.of<Notification_onJewelStateChanged>()[0]),
                FieldsAre(kPinkJewel, eUpgrading, eDone));
    ASSERT_EQ(events.count<Notification_onBadgeChange>(), 1);
    EXPECT_EQ(Notification_onBadgeChange::read(events.of<Notification_onBadgeChange>()[0]), E_BADGE_TYPE::eJewels);
    EXPECT_EQ(jewels().getReriravBedgeCount(), 1);
    EXPECT_EQ(jewels().getJewelToBeNotify(), jewel);

    // The new level counts only once the finished upgrade is taken. That also clears the waiting
    // announcement and its notification.
    jewels().upgradeJewelFinished(jewel);
    EXPECT_EQ(jewel->getJewelDiff(), (S_JEWEL_SYSTEM_DIFF{.level = 2, .collected = next.grindToUpgrade}));
    EXPECT_EQ(jewels().getJewelToBeNotify(), nullptr);
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_UPGRADE_DONE), IsEmpty());
}

TEST_F(JewelRulesTest, ANightUpgradeIsToldInTheMorningAndAClockSetBackDelaysItNoLongerThanItsWait)
{
    Data_UserStateJewel* jewel = gainJewel(kPinkJewel);
    // Has to be set before the upgrade starts, so that the upgrade runs with these three hours.
    tune(jewel->getJewelLevelValues(2)).timeToUpgrade = static_cast<int>(seconds(3h));
    setLocalTime(21h + 30min);
    jewels().upgradeJewelStart(jewel, /*buyMissing=*/true);
    userData().serializeToDisk();
    // The upgrade ends at 00:30, but the notification waits for 08:00: from 21:30 that is 10 h 30
    // min.
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_UPGRADE_DONE), ElementsAre(seconds(10h + 30min)));

    const struct {
        std::chrono::seconds away;
        E_JEWEL_UPGRADE_STATE state;
        int badge;
    } visits[] = {{-48h, eUpgrading, 0}, {3h - 1s, eUpgrading, 0}, {1s, eDone, 1}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.away.count());
        advanceClock(visit.away);
        restartRules();
        EXPECT_EQ(Logic_Rerirav::getJewelByID(kPinkJewel)->getJewelUpgradeState(), visit.state);
        EXPECT_EQ(jewels().getReriravBedgeCount(), visit.badge);
    }
}

TEST_F(JewelRulesTest, HastenedUpgradesEndAtTheHighestLevel)
{
    const int maxLevel = gameConfig().getCFGJJewelSystem().maxLevel;
    Data_UserStateJewel* jewel = gainJewel(kSpiderJewel);
    for (int level = 1; level < maxLevel; ++level) {
        jewels().upgradeJewelStart(jewel, /*buyMissing=*/true);
        // Hastening a running upgrade ends it at once, without any time passing.
        jewels().upgradeJewelAddCollectible(jewel);
        EXPECT_EQ(jewel->getJewelUpgradeState(), eDone);
        jewels().upgradeJewelFinished(jewel);
    }
    // At the highest level a start changes nothing, and finishing an upgrade that never began must
    // not raise the level.
    jewels().upgradeJewelStart(jewel, /*buyMissing=*/true);
    EXPECT_EQ(jewel->getJewelUpgradeState(), eCollecting);
    jewels().upgradeJewelFinished(jewel);
    EXPECT_EQ(jewel->getJewelLevel(), maxLevel);
}

TEST_F(JewelRulesTest, AnnouncementsComeFiveMinutesApartAndNotDuringAnUpgrade)
{
    Data_UserStateJewel* blue = gainFullJewel(kBlueJewel);
    Data_UserStateJewel* pink = gainFullJewel(kPinkJewel);
    advance(1.0f);
    EXPECT_EQ(jewels().getJewelToBeNotify(), pink);

    // Starts the pause between two announcements. The blue jewel is still waiting but may be told
    // only after 300 s, so 299 s are too few.
    jewels().setNotifyTimer();
    jewels().removeJewelToBeNotify(kPinkJewel);
    advanceClock(299s);
    EXPECT_EQ(jewels().getJewelToBeNotify(), nullptr);
    advanceClock(1s);
    EXPECT_EQ(jewels().getJewelToBeNotify(), blue);

    // The jewel is full, so nothing has to be bought. While it is being upgraded, the blue one is
    // held back although its pause is over.
    jewels().upgradeJewelStart(pink, /*buyMissing=*/false);
    advance(1.0f);
    EXPECT_EQ(jewels().getJewelToBeNotify(), nullptr);
}

TEST_F(JewelRulesTest, TheScreenOpensAtTheForcedJewelThenAWaitingOneThenTheLastSelected)
{
    jewels().setLastSelectedJewel(7);
    restartRules();
    // The selection survives the restart and is returned as it is while there are no jewels to
    // compare it with.
    EXPECT_EQ(jewels().getJewelIndexToShow(), 7u);

    for (const int id : {kPinkJewel, kBlueJewel, kSpiderJewel})
        gainJewel(id);
    // With three jewels the stored 7 lies past the end, and the last index, 2, is shown.
    EXPECT_EQ(jewels().getJewelIndexToShow(), 2u);
    gainFullJewel(kBlueJewel);
    // The blue jewel at index 1 is now full and waiting, which goes before the last selection. A
    // forced jewel goes before both.
    EXPECT_EQ(jewels().getJewelIndexToShow(), 1u);
    jewels().setJewelToBeForcedScroll(kPinkJewel);
    EXPECT_EQ(jewels().getJewelIndexToShow(), 0u);
    // A forced id that no jewel has leads to the last selection, not to the waiting blue jewel at
    // index 1.
    jewels().setJewelToBeForcedScroll(kUnknownJewel);
    EXPECT_EQ(jewels().getJewelIndexToShow(), 2u);
}

TEST_F(JewelRulesTest, ABoosterUnlocksWhenItsLevelIsReached)
{
    // Two neighbouring unlock levels show that the limit is exact: at level 3 the booster for
    // level 4 is still locked.
    tune(gameConfig().getArrShopBonusItems()) = {{.unlockLevel = 3, .type = E_BONUS_TYPE::eHammer},
                                                 {.unlockLevel = 4, .type = E_BONUS_TYPE::eSpawnPower}};
    reachLevel(3);
    EXPECT_THAT(Logic_Rerirav::getArrUnlockedBonuses(), ElementsAre(E_BONUS_TYPE::eHammer));
}

} // namespace
} // namespace game
