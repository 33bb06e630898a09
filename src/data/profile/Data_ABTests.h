#pragma once

#include "data/profile/Data_ABTestDDifficulty.h"
#include "engine/base/Singleton.h"

#include <memory>

namespace game {

/// Holds the player's stored A/B-test assignment, which outlasts a reset of the game.
class Data_ABTests : public engine::Singleton<Data_ABTests> {
public:
    /// Null before the first load; a load replaces it.
    Data_ABTestDDifficulty* getABTestDDifficulty() const { return _difficulty.get(); }
    void setABTestDDifficulty(std::unique_ptr<Data_ABTestDDifficulty> record) { _difficulty = std::move(record); }

    void deserializeFromFile();
    void serializeToDisk() const;
    /// Goes back to what was saved last.
    void reset();

private:
    std::unique_ptr<Data_ABTestDDifficulty> _difficulty;
};

} // namespace game
