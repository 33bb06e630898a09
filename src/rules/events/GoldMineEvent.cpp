/*
 * Sets up the gold mine event: its levels, its durations and the wait for the next round. Loading
 * copies the configured limits into the event and builds its levels from scratch. When a round is
 * over, the timer runs to the next local midnight, and a local notification is scheduled for some
 * hours after it.
 */
#include "rules/events/GoldMineEvent.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "data/levels/Data_Level.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

namespace game {

using namespace engine;

namespace {

/// The levels take turns in the looks of this many worlds.
constexpr int kWorldCount = 6;
constexpr std::chrono::seconds kReminderAfterMidnight = std::chrono::hours(8);
/// The next local midnight is at most a day away, and a change of daylight saving moves it by up to two hours.
constexpr std::chrono::seconds kUntilMidnightAtMost = std::chrono::hours(24 + 2);

Data_Level* createLevel(int index)
{
    const ValueMap entry = {
        {"Level", Value(index + 1)},
        {"LevelGoldMine", Value(index + 1)},
        {"MapPosX", Value(0)},
        {"MapPosY", Value(0)},
    };
    // Level numbers start at 1 but worlds at 0, so index 7 becomes level 8 in the looks of world
    // 1.
    return Data_Level::createWithValueMap(entry, index % kWorldCount, E_LEVEL_WORLD_TYPE::eGoldMine);
}

} // namespace

GoldMineEvent::GoldMineEvent() : ISpecialEvent(SPECIAL_EVENT_ID::eGoldMine, "Logic_GoldMineEvent_Data") {}

void GoldMineEvent::setupTimerAfterEvent(const std::time_t& start)
{
    const std::time_t midnight = getNextMidnight(start);
    _timerEnd = midnight;
    _nextEventTime = midnight;

    // The old reminder goes first, so that repeated calls do not pile up notifications. The delay
    // counts from `start`: at 22:00 it is 2 hours to midnight plus 8, or 36000 seconds on an
    // ordinary night.
    PlatformUtils::unscheduleLocalNotificationsWithTag(C_LOCAL_NOTIFY_GOLD_MINE);
    PlatformUtils::scheduleLocalNotification(static_cast<int>(midnight + kReminderAfterMidnight.count() - start),
                                             GameText::getTranslation("Notifications.ID_TXT_MINE_LIMITED_TIME"),
                                             C_LOCAL_NOTIFY_GOLD_MINE);
}

std::chrono::seconds GoldMineEvent::getLongestWait() const
{
    return kUntilMidnightAtMost;
}

void GoldMineEvent::loadEventData()
{
    const S_CFG_GOLD_MINE_EVENT& config = gameConfig().getGoldMineEvent();
    _availableFromLevel = config.availableFromLevel;
    _activeDuration = std::chrono::hours(config.activeDuration);
    _nextAttemptDelay = std::chrono::hours(config.nextAttemptTime);
    _levelCount = config.levelCount;
    _variantCount = config.levelVariationsCount;

    // Without this, loading a second time would append the levels again.
    _levels.clear();
    for (int index = 0; index < _levelCount; ++index)
        _levels.emplace_back(createLevel(index));
}

} // namespace game
