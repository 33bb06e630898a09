#pragma once

#include "core/enums/EconomyEnums.h"
#include "data/profile/ProfileRecords.h"
#include "engine/base/Ref.h"

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace game {

class Data_Level;

/// A short series of extra levels that is open for a limited time, run after run, each with the next set of levels.
/// Its progress belongs to the device and lives in the key-value settings. An event without levels is never available.
class ISpecialEvent {
public:
    ISpecialEvent(const SPECIAL_EVENT_ID& id, std::string keyPrefix);
    virtual ~ISpecialEvent();

    SPECIAL_EVENT_ID getId() const { return _id; }

    // Loading and saving.
    void loadData();
    void saveData() const;
    /// Stores the state of a new player; loadData() makes the event usable again.
    void reset();
    void resetLevels();

    // Runs.
    /// Starts a run when one is due, and tells whether one is going.
    bool isAvailable();
    bool isEventPeriod();
    /// In seconds; 0 when no run is going.
    std::time_t getEventRemainingTime();
    bool isFinished() const { return _finished; }
    void setupNextEvent(std::time_t start);

    // The levels of the current run. An index must be below getLevelCount().
    int getLevelCount() const { return _levelCount; }
    /// Counted from 1.
    int getLevelVariant() const { return _levelVariant; }
    S_USER_LEVEL_STATE& getLevelState(unsigned index) { return _levelStates.at(index); }
    Data_Level* getLevelData(unsigned index) const { return _levels.at(index); }
    /// Keeps the better state and the better score, and moves on when this was the level to play next.
    void finishedLevel(unsigned index, E_MAP_ITEM_STATE state, int score);
    void openNextLevel();
    /// Makes the earlier levels passed, the current one open and the later ones locked.
    void checkLevelData();

    // For the debug screen.
    void debugSetLastLevel();
    void debugSetNextEvent();

protected:
    virtual void setFinished() = 0;
    /// Sets `_timerEnd` and `_nextEventTime` for a run that begins at `start`.
    virtual void setupTimerAfterEvent(const std::time_t& start) = 0;
    /// The furthest ahead of its start that setupTimerAfterEvent() sets either time.
    virtual std::chrono::seconds getLongestWait() const = 0;
    /// Reads the configured members and makes the levels of the first variant.
    virtual void loadEventData() = 0;

    // Configured.
    int _availableFromLevel = 0;
    std::chrono::seconds _activeDuration{};
    std::chrono::seconds _nextAttemptDelay{};
    int _levelCount = 0;
    int _variantCount = 4;
    std::vector<engine::RefPtr<Data_Level>> _levels;

    /// 0 when no run is going.
    std::time_t _timerEnd = 0;
    /// 0 before the first run.
    std::time_t _nextEventTime = 0;
    bool _finished = false;

private:
    std::string levelKey(int index, const char* field) const;
    void reworkTimesSetAhead();
    void saveRun() const;
    void saveLevels() const;
    void restartAt(int level);
    void moveLevelsIntoVariant();

    std::string _keyPrefix;
    SPECIAL_EVENT_ID _id;
    int _levelVariant = 1;
    /// The level to play next.
    int _currentLevel = 0;
    std::vector<S_USER_LEVEL_STATE> _levelStates;
};

} // namespace game
