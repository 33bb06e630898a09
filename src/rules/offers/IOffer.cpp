/*
 * Runs the cycle of period and pause for one offer, with four times kept in the settings under the
 * offer's key prefix. loadData() must come first, since it fills in the lengths and the bought
 * mark that the other methods depend on. isAvailable() starts a period through
 * setupTimerAfterOffer(), and getOfferRemainingTime() closes it once its time is up.
 */
#include "rules/offers/IOffer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace game {
namespace {

constexpr const char* kTimerStartKey = "_timer_start";
constexpr const char* kTimerEndKey = "_timer_end";
constexpr const char* kLastOfferKey = "_last_time_offer";
constexpr const char* kNextOfferKey = "_next_time_offer";

} // namespace

IOffer::IOffer(SPECIAL_OFFER_ID id, std::string keyPrefix) : _keyPrefix(std::move(keyPrefix)), _id(id) {}

void IOffer::loadData()
{
    _timerStart = loadStoredTime(_keyPrefix + kTimerStartKey);
    _timerEnd = loadStoredTime(_keyPrefix + kTimerEndKey);
    _lastOfferTime = loadStoredTime(_keyPrefix + kLastOfferKey);
    _nextOfferTime = loadStoredTime(_keyPrefix + kNextOfferKey);
    loadOfferData();
    // Comes last because it needs the stored times as well as the lengths and bought mark from
    // loadOfferData().
    reworkTimesSetAhead();
}

void IOffer::reworkTimesSetAhead()
{
    const std::time_t now = engine::Clock::now();
    const std::chrono::seconds period(_activeSeconds);
    const std::chrono::seconds periodAndPause(_activeSeconds + _pauseSeconds);
    // _lastOfferTime still holds the end of the period after _timerEnd has been zeroed, so the
    // larger of the two is checked.
    const bool endAhead = liesBeyondItsWait(std::max(_timerEnd, _lastOfferTime), period, now);
    if (_bought || !(endAhead || liesBeyondItsWait(_nextOfferTime, periodAndPause, now)))
        return;
    logSetByAClockAhead(engine::format("The offer \"%s\"", _keyPrefix.c_str()), _nextOfferTime, periodAndPause, now);
    setupTimerAfterOffer(now);
}

void IOffer::saveData() const
{
    storeTime(_keyPrefix + kTimerStartKey, _timerStart);
    storeTime(_keyPrefix + kTimerEndKey, _timerEnd);
    storeTime(_keyPrefix + kLastOfferKey, _lastOfferTime);
    storeTime(_keyPrefix + kNextOfferKey, _nextOfferTime);
}

// Zeroes the configured values too, so loadData() must run before the offer is used again.
void IOffer::reset()
{
    _availableFromLevel = 0;
    _activeSeconds = _pauseSeconds = 0;
    _timerStart = _timerEnd = _lastOfferTime = _nextOfferTime = 0;
    _bought = false;
    saveData();
}

bool IOffer::isAvailable()
{
    if (_bought || getReachedLevel() < _availableFromLevel)
        return false;

    const std::time_t now = engine::Clock::now();
    const bool offeredBefore = _nextOfferTime != 0 || _lastOfferTime != 0;
    // With a start at 1000, 100 active seconds and a pause of 50, the period ends at 1100 and the
    // next can start from 1151 on.
    if (offeredBefore && (isOfferPeriod() || _nextOfferTime >= now))
        return false;
    setupTimerAfterOffer(now);
    return true;
}

void IOffer::setupTimerAfterOffer(const std::time_t& start)
{
    _timerStart = start;
    _timerEnd = _lastOfferTime = start + _activeSeconds;
    _nextOfferTime = _timerEnd + _pauseSeconds;
    saveData();
}

bool IOffer::isOfferPeriod()
{
    return getOfferRemainingTime() > 0;
}

std::time_t IOffer::getOfferRemainingTime()
{
    if (_bought || (_timerStart == 0 && _timerEnd == 0))
        return 0;
    const std::time_t remaining = _timerEnd - engine::Clock::now();
    if (remaining > 0)
        return remaining;
    // Clears the period in memory only. The stored end has passed by then, so after a reload the
    // next query clears it again.
    _timerStart = _timerEnd = 0;
    return 0;
}

} // namespace game
