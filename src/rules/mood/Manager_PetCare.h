#pragma once

#include "core/enums/BattleEnums.h"

#include <ctime>

namespace game {

/// The heroine's mood, which picks her idle animation before and after a level.
class Manager_PetCare {
public:
    /// Loads the mood, which is sad once the last care lies long enough ago.
    void init();
    void end() const { serializeToDisk(); }
    /// Makes the next init() start afresh.
    void reset();

    void deserializeFromDisk();
    void serializeToDisk() const;

    E_WREN_MOOD getWrenMood() const { return _mood; }
    /// Not saved before end().
    void setWrenMood(E_WREN_MOOD mood, bool /*unused*/ = false) { _mood = mood; }
    /// The gold that has built up since the last care; its limit grows with the player's progress.
    int getSoftAmount() const;

private:
    /// In fact the first start: nothing moves it later.
    std::time_t _lastCareTime = 0;
    E_WREN_MOOD _mood = E_WREN_MOOD::eNil;
};

} // namespace game
