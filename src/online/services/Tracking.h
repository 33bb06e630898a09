#pragma once

#include "core/enums/EconomyEnums.h"
#include "engine/base/Singleton.h"

#include <map>

namespace game {

/// Builds the analytics events of a level and of payments, and hands them to the device.
// PENDING: the native tracker, the events "level_start", "level_end", "payment_virtual" and
// "special_offer_interaction", and the losing streaks; until then nothing is sent.
class Tracking : public engine::Singleton<Tracking> {
public:
    // A level. The start clears what the previous level recorded.
    void trackLevel_Start()
    {
        _scoreAtGoalCompletion = 0;
        _movesLeftAtGoalCompletion = 0;
        _bonusesUsed.clear();
    }
    void trackLevel_End() {}

    /// Recorded once per level, when all goals are first found done.
    void setGoalCompletion(int movesLeft, int score)
    {
        _movesLeftAtGoalCompletion = movesLeft;
        _scoreAtGoalCompletion = score;
    }
    void addBonusUsed(E_BONUS_TYPE bonus) { ++_bonusesUsed[bonus]; }

private:
    friend class engine::Singleton<Tracking>;
    Tracking() = default;

    int _scoreAtGoalCompletion = 0;
    int _movesLeftAtGoalCompletion = 0;
    std::map<E_BONUS_TYPE, int> _bonusesUsed;
};

} // namespace game
