/*
 * Runs the four cool-downs of the timer, for lives and turns and tokens, against a clock that the
 * tests move. Starting one makes its reward unavailable until an end time, which must hold across
 * a restart; both start and end are announced by an event. The other tests look at the local
 * notifications that go with the rewards from ads, and at a stored time that is lost or reset.
 */
#include "core/constants/LocalNotifications.h"
#include "rules/RunningRulesTest.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class CoolDownTest : public RunningRulesTest {
protected:
    static Manager_Timer& timer() { return *cmain().managerTimer; }
};

TEST_F(CoolDownTest, EachRunsItsOwnLengthAcrossARestartAndAnnouncesBothEnds)
{
    using enum E_TIME_LIMIT_ITEM;
    using T = Manager_Timer;
    const S_CFG_TIMES& times = gameConfig().getCFGTimes();
    const struct {
        // Pointers to the timer's own methods let one loop check every cool-down, each against the
        // length from its own setting.
        E_TIME_LIMIT_ITEM item;
        void (T::*start)();
        bool (T::*available)() const;
        std::time_t (T::*end)() const;
        int length;
    } cases[] = {
        {eLifeFromAds, &T::setLifeAdsNotAvailable, &T::getLifeAdsAvailable, &T::getLifeAdsNotAvailableEndTime,
         times.RefillLifeAds},
        {eLifeFromFriend, &T::setLifeFriendNotAvailable, &T::getLifeFriendAvailable,
         &T::getLifeFriendNotAvailableEndTime, times.RefillLifeFriend},
        {eTurnsFromAds, &T::setTurnAdsNotAvailable, &T::getTurnAdsAvailable, &T::getTurnAdsNotAvailableEndTime,
         times.RefillTurnAds},
        {eTokenFromAds, &T::setTokenAdsNotAvailable, &T::getTokenAdsAvailable, &T::getTokenAdsNotAvailableEndTime,
         times.FreeTokenMagicBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.item));
        restartRules();
        // Created before the start and kept over the restart, so it sees the events on both sides
        // of it.
        EventRecorder events;
        EXPECT_TRUE((timer().*c.available)());
        const std::time_t end = Clock::now() + c.length;
        (timer().*c.start)();

        // One second before the end the reward must still be held back, with the end unchanged by
        // the restart.
        setClock(end - 1);
        restartRules();
        EXPECT_FALSE((timer().*c.available)());
        EXPECT_EQ((timer().*c.end)(), end);

        advance(3.0f);
        EXPECT_TRUE((timer().*c.available)());
        const auto changes = events.of<Notification_onTimeButtonChanged>();
        // One event for the start and one for the end; the restart in between must not announce
        // anything.
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(Notification_onTimeButtonChanged::read(changes.back()), c.item);
    }
}

TEST_F(CoolDownTest, OnlyAnAdRewardWithALengthSchedulesANotification)
{
    S_CFG_TIMES& times = tune(gameConfig().getCFGTimes());
    times.RefillLifeAds = 1800;
    // A length of 0 means no wait: the reward stays available and there is nothing to notify
    // about.
    times.RefillTurnAds = 0;
    restartRules();
    const std::size_t before = getScheduledNotifications().size();

    // This cool-down has a length, but its reward does not come from an ad, so no notification
    // follows.
    timer().setLifeFriendNotAvailable();
    timer().setTurnAdsNotAvailable();
    EXPECT_TRUE(timer().getTurnAdsAvailable());
    EXPECT_EQ(getScheduledNotifications().size(), before);

    timer().setTokenAdsNotAvailable();
    timer().setLifeAdsNotAvailable();
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_TOKEN_ADS), ElementsAre(times.FreeTokenMagicBox));
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_LIFE_ADS), ElementsAre(1800));

    // The 1,800 seconds would run out 10 h 20 min after kStartTime, yet the notification is put
    // off to 20 h after it: 9 h 50 min plus 10 h 10 min. The single element also shows that it
    // replaced the earlier one.
    setClock(kStartTime + std::chrono::seconds(9h + 50min).count());
    timer().setLifeAdsNotAvailable();
    EXPECT_THAT(scheduledDelays(C_LOCAL_NOTIFY_LIFE_ADS), ElementsAre(std::chrono::seconds(10h + 10min).count()));
}

TEST_F(CoolDownTest, ALostTimeRunsInFullAndAResetEndsEveryWait)
{
    // Without its stored time a cool-down counts as started now, so losing the value does not give
    // the reward early.
    UserDefault::getInstance()->deleteValueForKey("Manager_Timer_LastTurnAds");
    restartRules();
    EXPECT_EQ(timer().getTurnAdsNotAvailableEndTime(), Clock::now() + gameConfig().getCFGTimes().RefillTurnAds);

    timer().setLifeAdsNotAvailable();
    // Ends both the wait just started and the one running since the lost time, and the restart
    // must not bring either back.
    timer().reset();
    restartRules();
    EXPECT_TRUE(timer().getLifeAdsAvailable());
    EXPECT_TRUE(timer().getTurnAdsAvailable());
}

} // namespace
} // namespace game
