/*
 * Loads and saves the heroine's mood and works out how much gold has built up. init() reads the
 * stored state first, because both the sad check and getSoftAmount() measure from _lastCareTime. A
 * changed mood stays in memory until serializeToDisk() runs.
 */
#include "rules/mood/Manager_PetCare.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kLastCareTimeKey = "Manager_PetCare_LastCareTime";
constexpr const char* kMoodKey = "Manager_PetCare_LastMood";
constexpr const char* kInitializedKey = "Manager_PetCare_Initialized";

constexpr int kOpenEnd = -1;

// Takes the first range that holds the level, so the order matters if ranges overlap. A range from
// 10 with an end of -1 holds level 10 and all above it; a level in no range gives 0.
int getFullAmount(const S_CFG_PET_CARE& config, int level)
{
    const auto range = std::ranges::find_if(config.ranges, [level](const S_CFG_PET_CARE_RANGE& candidate) {
        return candidate.from <= level && (candidate.to >= level || candidate.to == kOpenEnd);
    });
    return range != config.ranges.end() ? range->amount : 0;
}

} // namespace

void Manager_PetCare::init()
{
    deserializeFromDisk();
    // Only overrides the loaded mood; before the sad time has passed, the stored one stands.
    if (Clock::now() - _lastCareTime >= gameConfig().getPetCare().sadTimeInSec)
        _mood = E_WREN_MOOD::eSad;
}

void Manager_PetCare::reset()
{
    // Clears just the flag, so the next load takes the current time as the last care. Saving
    // before that load would set the flag again and keep the old time.
    UserDefault::getInstance()->setBoolForKey(kInitializedKey, false);
}

void Manager_PetCare::deserializeFromDisk()
{
    UserDefault* store = UserDefault::getInstance();
    const bool initialized = store->getBoolForKey(kInitializedKey);
    const std::time_t now = Clock::now();
    _lastCareTime = initialized ? loadStoredTime(kLastCareTimeKey) : now;
    constexpr SaveRange kMoods{toInt(E_WREN_MOOD::eNil), toInt(E_WREN_MOOD::eHappyAlternate)};
    _mood = static_cast<E_WREN_MOOD>(store->getStateForKey(kMoodKey, toInt(E_WREN_MOOD::eSad), kMoods));
    // The heroine grows sad the configured time after the last care, so a last care ahead of now puts that off.
    const bool setAhead = liesBeyondItsWait(_lastCareTime, std::chrono::seconds(0), now);
    if (setAhead) {
        logSetByAClockAhead(format("The last care \"%s\"", kLastCareTimeKey), _lastCareTime, {}, now);
        _lastCareTime = now;
    }
    // Writes the new start time at once, so that the next launch counts from it too.
    if (!initialized || setAhead)
        serializeToDisk();
}

void Manager_PetCare::serializeToDisk() const
{
    UserDefault* store = UserDefault::getInstance();
    storeTime(kLastCareTimeKey, _lastCareTime);
    store->setIntegerForKey(kMoodKey, toInt(_mood));
    store->setBoolForKey(kInitializedKey, true);
}

int Manager_PetCare::getSoftAmount() const
{
    const S_CFG_PET_CARE& config = gameConfig().getPetCare();
    const auto elapsed = static_cast<float>(Clock::now() - _lastCareTime);
    const auto recharge = static_cast<float>(config.rechargeTimeInSec);
    // A recharge time of 0 gives the full amount and avoids a division by zero. Otherwise, with a
    // full amount of 200 and a recharge of 3600 seconds, 900 seconds give a ratio of 0.25 and 50
    // gold; the clamp stops the growth at 200.
    const float ratio = config.rechargeTimeInSec == 0 ? 1.0f : std::clamp(elapsed / recharge, 0.0f, 1.0f);
    return static_cast<int>(static_cast<float>(getFullAmount(config, getReachedLevel())) * ratio);
}

} // namespace game
