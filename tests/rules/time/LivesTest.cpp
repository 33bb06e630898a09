/*
 * Checks how lives come back as time passes, between two runs of the rules and during one, and
 * what delay the lives notification gets. All tests but the first begin with restartWith(), which
 * plants a life count and the stamp that the waiting time is measured from. They then move the
 * clock or call Manager_Life, and compare the count, the stamp's age and the scheduled delays.
 */
#include "core/constants/LocalNotifications.h"
#include "rules/RunningRulesTest.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class LivesTest : public RunningRulesTest {
protected:
    static constexpr int kInterval = 1800;
    static constexpr int kMaxLives = 5;

    /// Starts the game anew with these lives, and a stamp that old.
    static void restartWith(int lives, int secondsAgo, int interval = kInterval)
    {
        tune(gameConfig().getCFGTimes()).LiveReplenishSeconds = interval;
        tune(gameConfig().getCFGExchangeAndCurrency()).LivesMax = kMaxLives;
        userData().setLives(lives);
        userData().setTimeLastLife(Clock::now() - secondsAgo);
        userData().serializeToDisk();
        restartRules();
    }

    static Manager_Life& life() { return *cmain().managerLife; }
    static int stampAge() { return static_cast<int>(Clock::now() - userData().getTimeLastLife()); }
    static std::vector<int> notifications() { return scheduledDelays(C_LOCAL_NOTIFY_LIFE); }
};

TEST_F(LivesTest, ANewPlayerHasAllLivesAndNoNotificationAboutThem)
{
    EXPECT_EQ(userData().getLives(), gameConfig().getCFGExchangeAndCurrency().LivesMax);
    EXPECT_THAT(notifications(), IsEmpty());
}

TEST_F(LivesTest, RechargeWhileTheGameIsClosed)
{
    constexpr int kWeek = 7 * 24 * 3600;
    // Whole intervals become lives and the rest stays in the stamp: 4000 seconds are 2 * 1800 +
    // 400, so 2 lives become 4 and 1800 - 400 = 1400 seconds remain, 23m 20s. At the maximum the
    // rest is dropped and the stamp stands one interval back. A stamp from the future is moved to
    // now and brings no life.
    const struct {
        int lives, away, expectedLives, expectedStampAge;
        const char* text;
    } cases[] = {
        {0, 1501, 0, 1501, "04m 59s"},      {0, 1800, 1, 0, "30m 00s"},          {2, 4000, 4, 400, "23m 20s"},
        {3, 4000, 5, kInterval, "30m 00s"}, {0, kWeek, 5, kInterval, "30m 00s"}, {2, -kWeek, 2, 0, "30m 00s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        restartWith(c.lives, c.away);
        EXPECT_EQ(userData().getLives(), c.expectedLives);
        EXPECT_EQ(stampAge(), c.expectedStampAge);
        EXPECT_EQ(life().getTimeForNextLife(), c.text);

        restartRules();
        EXPECT_EQ(userData().getLives(), c.expectedLives) << "credited twice, or not saved";
    }
}

TEST_F(LivesTest, ALostLifeGrowsBackWithTheGameOpenAndTheNotificationFollows)
{
    restartWith(kMaxLives, 9999);
    life().removeLife();
    EXPECT_EQ(stampAge(), 0);
    EXPECT_THAT(notifications(), ElementsAre(kInterval));

    advanceClock(100s);
    life().removeLife();
    EXPECT_EQ(userData().getLives(), kMaxLives - 2);
    // The second loss does not restart the wait: two missing lives need 3600 seconds, of which 100
    // have passed.
    EXPECT_THAT(notifications(), ElementsAre(2 * kInterval - 100));

    // With the 100 seconds before, this stops 3 seconds short of the interval, so that the life
    // arrives during the frames played next.
    advanceClock(1697s);
    ASSERT_TRUE(advanceUntil([] { return userData().getLives() == kMaxLives - 1; }, 5.0f));
    EXPECT_THAT(notifications(), ElementsAre(kInterval));
    EXPECT_THAT(audio().playedFiles(), Contains(HasSubstr("NewLife_Gained_01")));

    advanceClock(1800s);
    advance(2.0f);
    EXPECT_EQ(userData().getLives(), kMaxLives);
    EXPECT_THAT(notifications(), IsEmpty());

    EventRecorder events;
    advance(2.0f);
    EXPECT_EQ(events.count<Notification_onUserStateTimeChanged>(), 0);
}

TEST_F(LivesTest, GiftsKeepTheTimeAlreadyWaitedAndStopAtTheMaximum)
{
    restartWith(1, 700);
    life().addLife(2);
    EXPECT_EQ(userData().getLives(), 3);
    EXPECT_EQ(stampAge(), 700);

    life().addLife(9);
    EXPECT_EQ(userData().getLives(), kMaxLives);

    advanceClock(50s);
    audio().effects.clear();
    life().addLife(1);
    // The stamp stood one interval back when the maximum was reached; a gift that finds no room
    // neither moves it nor makes a sound.
    EXPECT_EQ(stampAge(), kInterval + 50);
    EXPECT_THAT(audio().effects, IsEmpty());
}

TEST_F(LivesTest, WithNoLifeLeftTheNotificationStillKeepsOutOfTheNight)
{
    advanceClock(9h);
    restartWith(0, 0);
    life().removeLife();
    EXPECT_EQ(userData().getLives(), 0);
    // Five lives would take 9000 seconds, two and a half hours; the longer delay carries the
    // notification past the night.
    EXPECT_THAT(notifications(), ElementsAre(std::chrono::seconds(11h).count()));
}

TEST_F(LivesTest, AnIntervalOfZeroRechargesNothing)
{
    restartWith(2, 5000, /*interval=*/0);
    advance(2.0f);
    life().removeLife();
    EXPECT_EQ(userData().getLives(), 1);
    EXPECT_THAT(notifications(), IsEmpty());
}

} // namespace
} // namespace game
