#include "core/events/NotificationHelper.h"

#include "core/events/NotificationKinds.h"
#include "data/config/Rewards.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Value;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

NotificationHelper& bus()
{
    return *NotificationHelper::getInstance();
}

/// Writes what it hears into a shared list, and then does whatever the test wants.
struct Listener : IGeneralNotification {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

    void onAvatarDownloaded(Notification* event) override { hear(Notification_onAvatarDownloaded::read(event)); }
    void onCacheHelper_Start(Notification*) override { hear("start"); }
    void onCacheHelper_Update(Notification*) override { hear("update"); }
    void onCacheHelper_End(Notification*) override { hear("end"); }

    void hear(const std::string& what)
    {
        heard.push_back(name + what);
        if (const auto action = std::exchange(once, nullptr))
            action();
    }

    std::string name;
    std::vector<std::string>& heard;
    std::function<void()> once;
};

class EventBusTest : public support::EngineTest {
protected:
    void TearDown() override
    {
        NotificationHelper::deleteSingleton();
        EngineTest::TearDown();
    }

    void endPreloading()
    {
        bus().onCacheHelper_End();
        step();
    }

    std::vector<std::string> nextFrame()
    {
        heard.clear();
        step();
        return heard;
    }

    std::vector<std::string> heard;
    Listener a{"a:", heard};
    Listener b{"b:", heard};
    Listener c{"c:", heard};
};

TEST_F(EventBusTest, ObserversHearEachEventInTheOrderOfTheirFirstRegistration)
{
    endPreloading();
    NotifyObject deaf;
    for (NotifyObject* observer : std::initializer_list<NotifyObject*>{&a, &deaf, &b, &a})
        bus().registerNotification(observer);
    bus().unregisterNotification(&c);

    bus().onAvatarDownloaded("1");
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "b:1", "a:2", "b:2"));
}

TEST_F(EventBusTest, GeneralEventsWaitUntilThePreloadingHasEnded)
{
    bus().registerNotification(&a);
    bus().onAvatarDownloaded("1");
    EXPECT_THAT(nextFrame(), IsEmpty());

    bus().onCacheHelper_Start();
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(nextFrame(), ElementsAre("a:start"));
    EXPECT_THAT(nextFrame(), IsEmpty());

    bus().onCacheHelper_Update(0.5f);
    bus().onCacheHelper_End();
    EXPECT_THAT(nextFrame(), ElementsAre("a:update", "a:end"));
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "a:2"));
}

TEST_F(EventBusTest, AHandlerThatPostsIsHeardInTheSameFrameEvenIfItAlsoHoldsTheQueue)
{
    endPreloading();
    bus().registerNotification(&a);
    a.once = [] {
        bus().onCacheHelper_Update(0.0f);
        bus().onAvatarDownloaded("3");
    };
    bus().onAvatarDownloaded("1");
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "a:2", "a:3"));

    bus().onAvatarDownloaded("4");
    EXPECT_THAT(nextFrame(), ElementsAre("a:update"));
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(EventBusTest, ObserversMayComeAndGoDuringADelivery)
{
    endPreloading();
    auto doomed = std::make_unique<Listener>("doomed:", heard);
    Listener late("late:", heard);
    for (Listener* observer : {&a, doomed.get(), &b, &c})
        bus().registerNotification(observer);
    doomed->once = [&] {
        bus().unregisterNotification(&a);
        bus().unregisterNotification(doomed.get());
        doomed.reset();
    };
    b.once = [&] {
        bus().unregisterNotification(&c);
        bus().registerNotification(&late);
    };

    bus().onAvatarDownloaded("1");
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "doomed:1", "b:1", "late:1", "b:2", "late:2"));
}

TEST_F(EventBusTest, AnObserverIsForgottenWhenItIsDestroyed)
{
    endPreloading();
    auto beforeTheFrame = std::make_unique<Listener>("before:", heard);
    auto duringTheFrame = std::make_unique<Listener>("during:", heard);
    for (Listener* observer : {beforeTheFrame.get(), &a, duringTheFrame.get(), &b})
        bus().registerNotification(observer);
    a.once = [&] { duringTheFrame.reset(); };

    bus().onAvatarDownloaded("1");
    beforeTheFrame.reset();
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "b:1"));
}

TEST_F(EventBusTest, ASubscriptionHearsFromListeningUntilItIsResetOrEnds)
{
    endPreloading();
    BusSubscription first(&a);
    auto second = std::make_unique<BusSubscription>(&b);
    first.listen();
    second->listen();
    bus().registerNotification(&c);
    first.listen();
    bus().onAvatarDownloaded("1");
    EXPECT_THAT(nextFrame(), ElementsAre("a:1", "b:1", "c:1"));

    first.reset();
    second.reset();
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(nextFrame(), ElementsAre("c:2"));

    first.listen();
    bus().onAvatarDownloaded("3");
    EXPECT_THAT(nextFrame(), ElementsAre("c:3", "a:3"));

    // Ending after the bus has gone makes no new one.
    NotificationHelper::deleteSingleton();
    const std::size_t liveWithoutBus = engine::Ref::getLiveCount();
    first.reset();
    EXPECT_EQ(engine::Ref::getLiveCount(), liveWithoutBus);
}

TEST_F(EventBusTest, DeletingTheBusDropsItsObserversAndEvents)
{
    endPreloading();
    const std::size_t liveWithBus = engine::Ref::getLiveCount();
    bus().registerNotification(&a);
    bus().registerNotification(&b);
    a.once = &NotificationHelper::deleteSingleton;
    bus().onAvatarDownloaded("1");
    bus().onAvatarDownloaded("2");
    EXPECT_THAT(nextFrame(), ElementsAre("a:1"));
    EXPECT_EQ(engine::Ref::getLiveCount(), liveWithBus - 1);

    bus().registerNotification(&c);
    bus().onCacheHelper_Start();
    EXPECT_THAT(nextFrame(), ElementsAre("c:start"));
}

TEST_F(EventBusTest, PayloadsTravelInTheirAgreedForms)
{
    constexpr std::time_t kBeyond32Bits = 5'000'000'000;
    endPreloading();
    support::EventRecorder events;
    bus().onLoginError(E_LOGIN_TYPE::eFacebook, "refused", 7);
    bus().onUserStateBonusChanged(E_BONUS_TYPE::eHammer);
    bus().onRedeemCouponFailed(true);
    bus().onStoreItemsPurchaseFailed("pack", E_STORE_ERROR_CODE::ePurchaseFailed);
    bus().onReward({.type = E_MAGIC_BOX_REWARD::eDiamonds, .itemId = 12, .amount = 3});
    bus().onJewelStateChanged(9, E_JEWEL_UPGRADE_STATE::eUpgrading, E_JEWEL_UPGRADE_STATE::eDone);
    bus().onDisabledGUIIndicatorChanged(E_DISABLED_GUI_INDICATOR_TYPE::eLifeFromFriend,
                                        E_DISABLED_GUI_INDICATOR_STATE::eCountDown, kBeyond32Bits);
    step();

    EXPECT_EQ(events.of<Notification_onLoginError>().at(0)->payload, Value(7));
    EXPECT_EQ(Notification_onUserStateBonusChanged::read(events.of<Notification_onUserStateBonusChanged>().at(0)),
              E_BONUS_TYPE::eHammer);
    EXPECT_EQ(events.of<Notification_onRedeemCouponFailed>().at(0)->payload, Value(true));

    const auto* failure = events.of<Notification_onStoreItemsPurchaseFailed>().at(0);
    EXPECT_EQ(failure->payload.asValueMap(), (ValueMap{{"PurchaseFailedId", "pack"}, {"PurchaseFailedCode", 1}}));
    EXPECT_EQ(Notification_onStoreItemsPurchaseFailed::read(failure).toPayload(), failure->payload.asValueMap());

    const auto* reward = events.of<Notification_onReward>().at(0);
    EXPECT_EQ(reward->payload.asValueMap(), (ValueMap{{"Type", 4}, {"Value", 3}}));
    EXPECT_EQ(Notification_onReward::read(reward).toPayload(), reward->payload.asValueMap());

    const auto* jewel = events.of<Notification_onJewelStateChanged>().at(0);
    EXPECT_EQ(jewel->payload.asValueMap(), (ValueMap{{"iJewelID", 9}, {"eStateOld", 2}, {"eStateNew", 3}}));
    EXPECT_EQ(Notification_onJewelStateChanged::read(jewel).toPayload(), jewel->payload.asValueMap());

    const auto* overlay = events.of<Notification_onDisabledGUIIndicatorChanged>().at(0);
    EXPECT_EQ(overlay->payload.asValueMap(), (ValueMap{{"Type", 3}, {"State", 2}, {"TimeEnd", 5e9}}));
    EXPECT_EQ(Notification_onDisabledGUIIndicatorChanged::read(overlay).toPayload(), overlay->payload.asValueMap());
}

// What the compiler refuses of a payload is in PayloadTypeChecks.cmake; a handler is given its event untyped, so
// reading it as another kind is caught when it runs.
TEST_F(EventBusTest, AHandlerReadsItsEventOnlyAsItsOwnKind)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto loginError = engine::makeRef<Notification_onLoginError>(7);
    Notification* heard = loginError.get();
    EXPECT_EQ(Notification_onLoginError::read(heard), 7);

    EXPECT_DEATH(Notification_onAvatarDownloaded::read(heard), "assertion failed: dynamic_cast");
}

TEST_F(EventBusTest, OnlyTheABTestEngagementCarriesItsParameters)
{
    endPreloading();
    support::EventRecorder events;
    S_ENGAGEMENT_MESSAGE message{1, 2, "reply", "item", 3, 4, 5, {{"difficulty", "7"}}};
    bus().onABTestEngagementReceived(message);
    bus().onEngagementAccepted(message);
    bus().onEngagementEnded(message);
    bus().onEngagementStarted(message);
    step();

    ASSERT_EQ(events.all().size(), 4u);
    for (Notification* event : events.all()) {
        EXPECT_EQ(NotificationHelper::getEngagementFromNotify(event), message);
        message.parameters.clear();
    }
}

} // namespace
} // namespace game
