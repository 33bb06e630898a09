#pragma once

#include "engine/base/Value.h"

#include <string>

namespace game {

// The tags under which local notifications are scheduled and cancelled.
inline constexpr int C_LOCAL_NOTIFY_LIFE = 1;
inline constexpr int C_LOCAL_NOTIFY_LIFE_ADS = 2;
inline constexpr int C_LOCAL_NOTIFY_UPGRADE_READY = 3;
inline constexpr int C_LOCAL_NOTIFY_UPGRADE_DONE = 4;
inline constexpr int C_LOCAL_NOTIFY_TURN_ADS = 5;
inline constexpr int C_LOCAL_NOTIFY_RETENTION = 6;
inline constexpr int C_LOCAL_NOTIFY_NIGHTLY_CH = 7;
inline constexpr int C_LOCAL_NOTIFY_TOKEN_ADS = 8;
inline constexpr int C_LOCAL_NOTIFY_GOLD_MINE = 9;

// The extra that says what to do when the app is opened from a notification.
inline const std::string C_LOCAL_NOTIFY_ACTION_KEY = "NotifyAction";
inline constexpr int C_LOCAL_NOTIFY_ACTION_OPEN_SHOP = 1;

inline const engine::ValueMap kNoNotificationExtras;

} // namespace game
