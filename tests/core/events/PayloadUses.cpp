// Not part of the test program: PayloadTypeChecks.cmake compiles this file alone, once with the right uses of the
// event bus's payloads only and once more for each wrong use below, which the compiler must refuse.

#include "core/events/NotificationKinds.h"
#include "engine/base/Ref.h"

#include <string>

namespace game {

[[maybe_unused]] void usePayloads(Notification* heard)
{
    // The right uses: each kind made from exactly what it carries, and read back as that.
    const auto badge = engine::makeRef<Notification_onBadgeChange>(E_BADGE_TYPE::eJewels);
    const auto avatar = engine::makeRef<Notification_onAvatarDownloaded>(std::string("friend"));
    const auto reward = engine::makeRef<Notification_onReward>(RewardNotice{E_MAGIC_BOX_REWARD::eDiamonds, 3});
    const auto coupon = engine::makeRef<Notification_onRedeemCouponFailed>(true);
    const auto start = engine::makeRef<Notification_onInitMain>();
    [[maybe_unused]] const E_BADGE_TYPE type = Notification_onBadgeChange::read(badge.get());
    [[maybe_unused]] const std::string userId = Notification_onAvatarDownloaded::read(heard);
    [[maybe_unused]] const RewardNotice notice = Notification_onReward::read(reward.get());

#if defined(WRONG_TextForAnEnumeration)
    engine::makeRef<Notification_onBadgeChange>(std::string("jewels"));
#elif defined(WRONG_StoredNumberForAnEnumeration)
    engine::makeRef<Notification_onBadgeChange>(toInt(E_BADGE_TYPE::eJewels));
#elif defined(WRONG_NumberForATruthValue)
    engine::makeRef<Notification_onRedeemCouponFailed>(1);
#elif defined(WRONG_NothingForAKindThatCarries)
    engine::makeRef<Notification_onBadgeChange>();
#elif defined(WRONG_SomethingForAKindThatCarriesNothing)
    engine::makeRef<Notification_onInitMain>(1);
#elif defined(WRONG_EngineValueMadeByHand)
    engine::makeRef<Notification_onAvatarDownloaded>(engine::Value("friend"));
#elif defined(WRONG_EventForgedOutsideTheKinds)
    struct Forged final : Notification {
        Forged() : Notification(engine::Value(7)) {}
        void notify(NotifyObject*) override {}
    };
    engine::makeRef<Forged>();
#elif defined(WRONG_PayloadChangedAfterPosting)
    heard->payload = engine::Value(7);
#elif defined(WRONG_ReadAsAnotherType)
    [[maybe_unused]] const std::string text = Notification_onBadgeChange::read(heard);
#elif defined(WRONG_ReadAsAnotherKind)
    [[maybe_unused]] const E_BADGE_TYPE fromReward = Notification_onBadgeChange::read(reward.get());
#elif defined(WRONG_ReadAKindThatCarriesNothing)
    Notification_onInitMain::read(start.get());
#endif
}

} // namespace game
