/*
 * Decides when to ask for push permission from the time and number of earlier requests, both kept
 * in a file. init() has to load them first, because a count of 0 makes a request due at once.
 * showRequest() records and saves the request in the same call that allows it, so it should be
 * called only when the dialog can follow.
 */
#include "rules/prompts/Logic_PushNotificationRequest.h"

#include "core/constants/TimeUnits.h"
#include "core/device/GlobalSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "rules/prompts/PromptFile.h"
#include "rules/time/TimeUtils.h"

#include <chrono>
#include <climits>
#include <cstdint>

namespace game {

using namespace engine;

namespace {

constexpr const char* kFileName = "PushNotificationRequest.plist";
constexpr const char* kTimeKey = "request_last_time";
constexpr const char* kCountKey = "request_count";

constexpr SaveRange kTimes{0, kLastStoredTime};
// The upper end keeps the count within an int, so the cast in init() loses nothing.
constexpr SaveRange kCounts{0, INT_MAX};

constexpr std::chrono::days kFirstPause{1};
constexpr std::chrono::days kLaterPause{7};

} // namespace

void Logic_PushNotificationRequest::init()
{
    PromptRecord file(kFileName);
    _lastRequestTime = file.numberAt(kTimeKey, _lastRequestTime, kTimes);
    _requestCount = static_cast<int>(file.numberAt(kCountKey, _requestCount, kCounts));
    // The next request waits its pause after the last one, so a last one ahead of now puts it off beyond its pause.
    const std::time_t now = Clock::now();
    const bool setAhead = liesBeyondItsWait(_lastRequestTime, std::chrono::seconds(0), now);
    if (setAhead) {
        logSetByAClockAhead(format("The last push request of \"%s\"", kFileName), _lastRequestTime, {}, now);
        // Moving the time back to now makes the full pause run from this start.
        _lastRequestTime = now;
    }
    if (file.hasRepairs() || setAhead)
        save();
}

void Logic_PushNotificationRequest::reset()
{
    _lastRequestTime = 0;
    _requestCount = 0;
    save();
}

bool Logic_PushNotificationRequest::showRequest()
{
    const GlobalSettings* settings = GlobalSettings::getInstance();
    const std::time_t now = Clock::now();
    // Both flags are needed to stop the requests; an opt-in that did not come from asking the user
    // does not.
    if ((settings->pushOptIn && settings->pushAskedByUser) || !isDue(now))
        return false;
    _lastRequestTime = now;
    ++_requestCount;
    save();
    return true;
}

bool Logic_PushNotificationRequest::isDue(std::time_t now) const
{
    const std::chrono::seconds elapsed(now - _lastRequestTime);
    // The comparison is strict: after the first request, 86400 seconds are not enough but 86401
    // are. From the second request on, the limit is 604800 seconds.
    return _requestCount == 0 || elapsed > (_requestCount == 1 ? kFirstPause : kLaterPause);
}

void Logic_PushNotificationRequest::save() const
{
    JsonDocument file(rapidjson::kObjectType);
    // The cast gives RapidJSON a fixed integer type, whatever time_t is on the platform.
    file.AddMember(rapidjson::StringRef(kTimeKey), static_cast<std::int64_t>(_lastRequestTime), file.GetAllocator());
    file.AddMember(rapidjson::StringRef(kCountKey), _requestCount, file.GetAllocator());
    writePromptFile(kFileName, file);
}

} // namespace game
