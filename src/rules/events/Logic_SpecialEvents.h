#pragma once

#include "rules/events/ISpecialEvent.h"

#include <ctime>
#include <map>
#include <memory>

namespace game {

/// Owns the special events and answers the screens' questions about them.
class Logic_SpecialEvents {
public:
    void init();
    void reset();

    // Runs.
    /// The only question that also starts a run when one is due.
    bool isEventPeriod(const SPECIAL_EVENT_ID& id);
    /// The seconds left; 0 when no run is going.
    std::time_t getEventsTimer(const SPECIAL_EVENT_ID& id);
    bool isEventCompleted(const SPECIAL_EVENT_ID& id) const;

    // The levels of the current run. An index must be below getLevelCount().
    int getLevelCount(const SPECIAL_EVENT_ID& id) const;
    int getLevelVariant(const SPECIAL_EVENT_ID& id) const;
    Data_Level* getLevelData(const SPECIAL_EVENT_ID& id, unsigned index) const;
    S_USER_LEVEL_STATE& getLevelState(const SPECIAL_EVENT_ID& id, unsigned index);
    /// Records a finished level.
    void setLevelState(const SPECIAL_EVENT_ID& id, unsigned index, const S_USER_LEVEL_STATE& state);

    // For the debug screen.
    void debugSetLastLevel(const SPECIAL_EVENT_ID& id);
    void debugSetNextEvent(const SPECIAL_EVENT_ID& id);

private:
    std::map<SPECIAL_EVENT_ID, std::unique_ptr<ISpecialEvent>> _events;
};

} // namespace game
