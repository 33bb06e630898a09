#include "core/device/NotificationCollector.h"

#include "core/events/NotificationHelper.h"

namespace game {

void NotificationCollector::onNotificationReceived_Local(const engine::ValueMap& extras, E_NOTIFICATION_ORIGIN origin)
{
    s_rArrNotificationList.push_back({extras, origin});
    NotificationHelper::getInstance()->onNotificationCollertorUpdate();
}

void NotificationCollector::onNotificationReceived_Remote(const engine::ValueMap& extras, E_NOTIFICATION_ORIGIN origin)
{
    onNotificationReceived_Local(extras, origin);
}

} // namespace game
