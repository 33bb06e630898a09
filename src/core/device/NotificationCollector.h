#pragma once

#include "engine/base/Value.h"

#include <vector>

namespace game {

/// Where a device notification's extras came from.
enum class E_NOTIFICATION_ORIGIN {
    /// The player opened the app by tapping the notification.
    eOpenedByPlayer = 3,
};

/// The extras of one device notification.
struct S_RECEIVED_NOTIFICATION {
    engine::ValueMap extras;
    E_NOTIFICATION_ORIGIN origin{};
};

/// Keeps the extras of incoming device notifications until the world map follows their deep links and empties the
/// list.
class NotificationCollector {
public:
    static void onNotificationReceived_Local(const engine::ValueMap& extras, E_NOTIFICATION_ORIGIN origin);
    static void onNotificationReceived_Remote(const engine::ValueMap& extras, E_NOTIFICATION_ORIGIN origin);

    static std::vector<S_RECEIVED_NOTIFICATION>& getNotificationListReference() { return s_rArrNotificationList; }

private:
    static inline std::vector<S_RECEIVED_NOTIFICATION> s_rArrNotificationList;
};

} // namespace game
