/*
 * Runs one event's timed series of levels and keeps its progress in the key-value settings, under
 * keys that start with the event's prefix. loadData() has to come first: it restores the times,
 * lets the subclass supply configuration and levels, and builds the level states that the other
 * methods index. isAvailable() then drives the runs, starting the first one or moving on to the
 * next variant when its time has come. Within a run, finishedLevel() advances the current level,
 * from which checkLevelData() derives what is locked, open or passed. Storage is split in two:
 * saveRun() writes the times and variant, saveLevels() the progress.
 */
#include "rules/events/ISpecialEvent.h"

#include "data/levels/Data_Level.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace game {

using namespace engine;
using enum E_MAP_ITEM_STATE;

namespace {

constexpr const char* kTimerEndKey = "_timer_end";
constexpr const char* kNextEventKey = "_next_time_event";
constexpr const char* kFinishedKey = "_finished";
constexpr const char* kVariantKey = "_level_variant";
constexpr const char* kCurrentLevelKey = "_actual_level";
constexpr const char* kStateField = "state";
constexpr const char* kScoreField = "score";

constexpr int kFirstVariant = 1;
/// Each variant has this many level numbers in the pack, however many of them a run uses.
constexpr int kLevelsPerVariant = 10;

} // namespace

ISpecialEvent::ISpecialEvent(const SPECIAL_EVENT_ID& id, std::string keyPrefix)
    : _keyPrefix(std::move(keyPrefix)), _id(id)
{
}

ISpecialEvent::~ISpecialEvent() = default;

std::string ISpecialEvent::levelKey(int index, const char* field) const
{
    // Level 2 with the field "state" gives the prefix followed by "_level_2_state".
    return format("%s_level_%d_%s", _keyPrefix.c_str(), index, field);
}

void ISpecialEvent::loadData()
{
    UserDefault* store = UserDefault::getInstance();
    _timerEnd = loadStoredTime(_keyPrefix + kTimerEndKey);
    _nextEventTime = loadStoredTime(_keyPrefix + kNextEventKey);
    // Has to run before the reads below, because the level and variant counts limit which stored
    // values are accepted.
    loadEventData();
    // A level or variant that the event does not have starts the event afresh.
    constexpr SaveRange kStates{toInt(eLocked), toInt(eThreeStars)};
    constexpr SaveRange kScores{0, INT_MAX};
    // With three levels the accepted range is 0 to 2; with none it shrinks to 0 alone instead of
    // ending at -1.
    _currentLevel = store->getStateForKey(_keyPrefix + kCurrentLevelKey, 0, {0, std::max(_levelCount - 1, 0)});
    _levelVariant = store->getStateForKey(_keyPrefix + kVariantKey, kFirstVariant,
                                          {kFirstVariant, std::max(_variantCount, kFirstVariant)});
    _finished = store->getBoolForKey(_keyPrefix + kFinishedKey);

    // setupNextEvent() loads again on the same object, so without this the states would pile up
    // behind the old ones.
    _levelStates.clear();
    for (int i = 0; i < _levelCount; ++i) {
        const int state = store->getStateForKey(levelKey(i, kStateField), toInt(eLocked), kStates);
        _levelStates.push_back(
            {static_cast<E_MAP_ITEM_STATE>(state), store->getIntegerForKey(levelKey(i, kScoreField), 0, kScores)});
    }
    // Saving the run writes its variant too, so the stored one must be read first.
    reworkTimesSetAhead();
    moveLevelsIntoVariant();
}

// A stored time further ahead than the longest wait cannot belong to a run that began by now, so
// the run is timed again from now. Levels, scores and variant stay as they are, which is why only
// saveRun() follows.
void ISpecialEvent::reworkTimesSetAhead()
{
    const std::time_t now = Clock::now();
    const std::time_t furthest = std::max(_timerEnd, _nextEventTime);
    if (_levelCount <= 0 || !liesBeyondItsWait(furthest, getLongestWait(), now))
        return;
    logSetByAClockAhead(format("The run of the event \"%s\"", _keyPrefix.c_str()), furthest, getLongestWait(), now);
    setupTimerAfterEvent(now);
    saveRun();
}

// Counts from the first variant's numbers, so it must run once on levels that loadEventData() has
// just made. In variant 2, level 3 becomes 3 + 10 * (2 - 1) = 13, while setLevelGoldMine() still
// receives 3.
void ISpecialEvent::moveLevelsIntoVariant()
{
    for (Data_Level* level : _levels) {
        const int index = level->getLevel();
        level->changeLevel(index + kLevelsPerVariant * (_levelVariant - kFirstVariant));
        level->setLevelGoldMine(index);
    }
}

void ISpecialEvent::saveData() const
{
    saveRun();
    saveLevels();
}

void ISpecialEvent::saveRun() const
{
    storeTime(_keyPrefix + kTimerEndKey, _timerEnd);
    storeTime(_keyPrefix + kNextEventKey, _nextEventTime);
    UserDefault::getInstance()->setIntegerForKey(_keyPrefix + kVariantKey, _levelVariant);
}

void ISpecialEvent::saveLevels() const
{
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey(_keyPrefix + kFinishedKey, _finished);
    store->setIntegerForKey(_keyPrefix + kCurrentLevelKey, _currentLevel);
    for (int i = 0; i < _levelCount; ++i) {
        store->setIntegerForKey(levelKey(i, kStateField), toInt(_levelStates[i].state));
        store->setIntegerForKey(levelKey(i, kScoreField), _levelStates[i].score);
    }
}

void ISpecialEvent::reset()
{
    _availableFromLevel = 0;
    _activeDuration = {};
    _nextAttemptDelay = {};
    // A next time of 0 is what makes isAvailable() treat the following run as the first one.
    _timerEnd = 0;
    _nextEventTime = 0;
    _levelVariant = kFirstVariant;
    saveRun();
    resetLevels();
}

void ISpecialEvent::resetLevels()
{
    restartAt(0);
}

// The current level must be set before checkLevelData(), which works out every state from it. The
// times are left alone, so a running event goes on with fresh levels.
void ISpecialEvent::restartAt(int level)
{
    _finished = false;
    _currentLevel = level;
    std::ranges::fill(_levelStates, S_USER_LEVEL_STATE{});
    checkLevelData();
    saveLevels();
}

bool ISpecialEvent::isAvailable()
{
    if (_levelCount <= 0 || getReachedLevel() < _availableFromLevel)
        return false;

    const std::time_t now = Clock::now();
    // The first run keeps the present variant; later ones go through setupNextEvent(), which moves
    // to the next.
    if (_nextEventTime == 0) {
        resetLevels();
        setupTimerAfterEvent(now);
        saveData();
        return true;
    }

    checkLevelData();
    if (isEventPeriod())
        return true;
    if (_nextEventTime >= now)
        return false;
    setupNextEvent(now);
    return true;
}

bool ISpecialEvent::isEventPeriod()
{
    return getEventRemainingTime() > 0;
}

// Also clears an end time that has passed, in memory only. A finished run yields 0 before its time
// is up, but keeps its end time.
std::time_t ISpecialEvent::getEventRemainingTime()
{
    if (_levelCount <= 0 || _finished || _timerEnd == 0)
        return 0;
    const std::time_t remaining = _timerEnd - Clock::now();
    if (remaining > 0)
        return remaining;
    _timerEnd = 0;
    return 0;
}

void ISpecialEvent::setupNextEvent(std::time_t start)
{
    if (_levelCount <= 0)
        return;
    resetLevels();
    setupTimerAfterEvent(start);
    // With four variants the runs go 1, 2, 3, 4 and then 1 again.
    _levelVariant = _levelVariant < _variantCount ? _levelVariant + 1 : kFirstVariant;
    saveData();
    // Builds the levels of the new variant. It reads everything back from the settings, so saving
    // must come first, and references obtained from getLevelState() do not survive it.
    loadData();
}

void ISpecialEvent::finishedLevel(unsigned index, E_MAP_ITEM_STATE state, int score)
{
    S_USER_LEVEL_STATE& best = getLevelState(index);
    // Replaying an earlier level can improve its result but does not move the run on.
    if (std::cmp_equal(index, _currentLevel))
        openNextLevel();
    best = best.bestWith({state, score});
    saveData();
}

void ISpecialEvent::openNextLevel()
{
    // On the last level the index stays put, so it remains valid for the state list.
    if (_currentLevel + 1 >= _levelCount) {
        setFinished();
        return;
    }
    ++_currentLevel;
    getLevelState(_currentLevel).state = eOpen;
}

// Relies on the enum running from locked through open to the stars, so that std::max() only ever
// raises a state and earned stars are kept. With level 1 of three current, level 0 has at least
// one star and level 2 is locked.
void ISpecialEvent::checkLevelData()
{
    for (int i = 0; i < _levelCount; ++i) {
        E_MAP_ITEM_STATE& state = _levelStates[i].state;
        if (i < _currentLevel)
            state = std::max(state, eOneStar);
        else if (i > _currentLevel)
            state = eLocked;
        else if (i + 1 == _levelCount)
            state = std::max(state, eOpen); // The last level stays the current one after it is won.
        else
            state = eOpen;
    }
}

void ISpecialEvent::debugSetLastLevel()
{
    restartAt(std::max(_levelCount - 1, 0));
}

void ISpecialEvent::debugSetNextEvent()
{
    setupNextEvent(Clock::now());
}

} // namespace game
