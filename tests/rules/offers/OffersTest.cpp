/*
 * Checks two kinds of offers. Baskets start one by one, run for some hours, pause and come back
 * until they are bought; retention offers fall due a set time after the first start and pay once.
 * The basket tests call checkOffers and read from a recording scene what was shown, while the
 * retention tests look at the scheduled notifications and the player's gold. In both, the clock is
 * moved and the rules are restarted to show that periods and claims are kept.
 */
#include "core/IMenuNodeDelegate.h"
#include "core/constants/LocalNotifications.h"
#include "core/events/NotificationHelper.h"
#include "core/utils/GlobalMethods.h"
#include "rules/RunningRulesTest.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/offers/Logic_SpecialOffers.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace support;
using enum SPECIAL_OFFER_ID;
using Baskets = std::vector<SPECIAL_OFFER_ID>;

// Stands in for the menu and notes each basket in the order in which it is shown.
struct BasketScene final : IMenuNodeDelegate {
    Manager_PopupDialogs* getPopupManager() override { return nullptr; }
    void showWelcomeBasket() override { shown.push_back(eWelcome); }
    void showDreamBasket() override { shown.push_back(eDream); }
    void showHeroBasket() override { shown.push_back(eHero); }
    void showLoyaltyBasket() override { shown.push_back(eLoyalty); }

    Baskets shown;
};

class BasketOffersTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        // Durations are in hours. Only the welcome basket is available from level 1, and the dream
        // basket runs for just 2 h, which makes it the one that ends first.
        configure(R"({"WelcomeBasket": {"AvailableFromLevel": 1, "ActiveDuration": 24, "NextAttemptTime": 48},
                      "DreamBasket":   {"AvailableFromLevel": 2, "ActiveDuration": 2,  "NextAttemptTime": 48},
                      "HeroBasket":    {"AvailableFromLevel": 2, "ActiveDuration": 24, "NextAttemptTime": 48},
                      "LoyaltyBasket": {"AvailableFromLevel": 2, "ActiveDuration": 24, "NextAttemptTime": 48}})");
        restartRules();
    }

    static Logic_SpecialOffers& offers() { return *rules().specialOffers; }

    BasketScene scene;
};

TEST_F(BasketOffersTest, StartOneAtATimeAndAtMostThreeRun)
{
    EXPECT_FALSE(offers().checkOffers(&scene));
    EXPECT_EQ(offers().getSmallestTimer(), 0);

    reachLevel(2);
    // Each call starts at most one basket. The fourth is available too but has to wait, because
    // three are running.
    for (const bool starts : {true, true, true, false})
        EXPECT_EQ(offers().checkOffers(&scene), starts);
    EXPECT_EQ(scene.shown, (Baskets{eWelcome, eDream, eHero}));
    // The smallest timer belongs to the dream basket with its 2 h; the other two have 24 h left.
    EXPECT_EQ(offers().getSmallestTimer(), seconds(2h));

    // Buying ends the basket's period and frees a place, so the next call can start the loyalty
    // basket.
    offers().setPurchased(eDream);
    EXPECT_FALSE(offers().isOfferPeriod(eDream));
    EXPECT_EQ(offers().getSmallestTimer(), seconds(24h));
    EXPECT_TRUE(offers().checkOffers(&scene));
    EXPECT_EQ(scene.shown.back(), eLoyalty);
}

TEST_F(BasketOffersTest, RunThenPauseAcrossRestartsUntilBought)
{
    // At level 1 the welcome basket is the only one that can start, so the others cannot disturb
    // the results. No scene is needed for a basket to start.
    reachLevel(1);
    ASSERT_TRUE(offers().checkOffers(nullptr));
    const struct {
        std::chrono::seconds away;
        bool starts;
        std::chrono::seconds left;
    } visits[] = {
        // A clock set back puts the period off no further than its own length: it runs again from then.
        {23h, false, 1h}, {-30h, false, 24h}, {24h, false, 0s}, {48h, false, 0s}, {1s, true, 24h},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.away.count());
        advanceClock(visit.away);
        restartRules();
        EXPECT_EQ(offers().checkOffers(nullptr), visit.starts);
        EXPECT_EQ(offers().getOffersTimer(eWelcome), seconds(visit.left));
    }

    offers().reset();
    EXPECT_FALSE(offers().isOfferPeriod(eWelcome));
    // Unlike a period that has run out, a purchase is final: the basket stays used after the
    // restart and does not start again.
    offers().setPurchased(eWelcome);
    restartRules();
    EXPECT_TRUE(offers().isUsed(eWelcome));
    EXPECT_FALSE(offers().checkOffers(nullptr));
}

class RetentionOffersTest : public RunningRulesTest {
protected:
    static Logic_RetentionOffers& offers() { return *rules().retentionOffers; }
    static const S_CFG_RETENTION_OFFER& firstOffer() { return gameConfig().getRetentionOffers().at(0); }

    // The tag is built from the offer's id, so the notifications of other offers are not counted.
    static std::vector<ScheduledNotification> announcements()
    {
        return notificationsTagged(GlobalMethods::createLocalNotificationId(C_LOCAL_NOTIFY_RETENTION, firstOffer().id));
    }
};

TEST_F(RetentionOffersTest, AreAnnouncedOutsideTheQuietHoursUntilClaimed)
{
    const std::chrono::seconds delay(firstOffer().secondsFromFirstStart);
    // The delay is a whole number of days, so the offer falls due at the same time of day as the
    // first start, and the cases can choose that time.
    ASSERT_EQ(delay % 24h, 0s);
    const struct {
        std::chrono::seconds firstStart, putOff;
    } cases[] = {{22h - 1s, 0s}, {23h + 30min + 15s, 8h + 30min}, {5h + 10min + 40s, 2h + 50min}};
    for (const auto& c : cases) {
        setLocalTime(c.firstStart);
        // Makes the time just set the first start, from which the delay is counted.
        cmain().resetEverything();
        ASSERT_EQ(announcements().size(), 1u);
        EXPECT_EQ(announcements()[0].delay, seconds(delay + c.putOff));
        EXPECT_EQ(announcements()[0].extras.at(C_LOCAL_NOTIFY_ACTION_KEY).asInt(), C_LOCAL_NOTIFY_ACTION_OPEN_SHOP);
    }

    // Marks the offer as claimed by hand; its notification is withdrawn once the change has been
    // told and a step has run.
    userData().retentionOffers.insert(firstOffer().id);
    NotificationHelper::getInstance()->onRetentionOffersChanged();
    step();
    EXPECT_TRUE(announcements().empty());
}

TEST_F(RetentionOffersTest, FallDueAfterTheFirstStartAndPayOnce)
{
    // The gold compared at the end shows the payment only if the reward is soft currency.
    ASSERT_EQ(firstOffer().rewardType, E_CURRENCY_TYPE::eSoft);
    // One second before the offer falls due. The rules are restarted after each move of the clock,
    // so that they look at the offers again.
    setClock(userData().getTimeInitialRun() + firstOffer().secondsFromFirstStart - 1);
    restartRules();
    EXPECT_TRUE(offers().getActiveOffers().empty());
    advanceClock(1s);
    restartRules();
    EXPECT_EQ(userData().getDiscountCount(), 1);
    EXPECT_TRUE(announcements().empty());

    S_CFG_RETENTION_OFFER unpayable = firstOffer();
    // Reward types that cannot be paid are refused. The copy has the same id as the real offer,
    // whose claim below must still work, so a refusal does not use the offer up.
    for (const int type : {0, 4, -1}) {
        unpayable.rewardType = static_cast<E_CURRENCY_TYPE>(type);
        EXPECT_FALSE(offers().claimOffer(unpayable));
    }

    const int gold = userData().getSoftCurrency();
    EXPECT_TRUE(offers().claimOffer(firstOffer()));
    EXPECT_EQ(userData().getDiscountCount(), 0);
    restartRules();
    EXPECT_FALSE(offers().claimOffer(firstOffer()));
    // The reward is added once, although the offer was claimed again after the restart.
    EXPECT_EQ(userData().getSoftCurrency(), gold + firstOffer().rewardAmount);
}

} // namespace
} // namespace game
