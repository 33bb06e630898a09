#pragma once

#include "engine/base/Value.h"

#include <string>
#include <vector>

// What a test can see and do on the Java side of the device. Each function needs startJava().

namespace support {

/// A local notification that waits on the device.
struct ScheduledNotification {
    int delay = 0;
    std::string text;
    int tag = 0;
    engine::ValueMap extras;

    bool operator==(const ScheduledNotification&) const = default;
};

/// What the game asked of the device since this was last called, such as "initPush(true)".
std::vector<std::string> takeDeviceCalls();
/// The notifications that are scheduled and not cancelled, oldest first.
std::vector<ScheduledNotification> getScheduledNotifications();

void setJavaProperty(const std::string& name, const std::string& value);
void setDeviceLanguage(const std::string& code);
/// Makes one survey available; showing it pays the diamonds in the next frame.
void offerSurvey(int diamonds);
/// Hands the game a tapped notification's extras in the next frame, as one map or entry by entry.
void openFromNotification(const engine::ValueMap& extras, bool oneByOne = false);

/// Runs the callbacks that Java has posted to the engine's thread, as the launcher does before each frame.
void runJavaCallbacks();

} // namespace support
