#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace game {

class Data_Level;
class Data_LevelDetail;
class Manager_Grid;

/// Holds the level that is being played, or is about to be, and the managers that play it.
class Manager_Level {
public:
    Manager_Level();
    ~Manager_Level();

    // Choosing the level.
    void loadDataForLevel(Data_Level* level, int unusedVariant = 1);
    void loadDataForNightlyLevel();

    /// Null until a level has been chosen.
    Data_Level* getCurrentLevel() const { return _currentLevel; }
    /// Null as well when the level's file could not be loaded.
    Data_LevelDetail* getCurrentLevelDetail() const;

    // Playing it.
    /// Replaces the per-level managers with fresh ones for the current level.
    void start();
    /// Drops the per-level managers, all but the particles.
    void end();

    /// Null outside a level, and after start() for a level that cannot be played.
    std::unique_ptr<Manager_Grid> managerGrid;

private:
    void rebuildGoals();

    engine::RefPtr<Data_Level> _currentLevel;
    /// Stands for the nightly challenge, which is on no map.
    engine::RefPtr<Data_Level> _nightlyLevel;
    // PENDING: the per-level managers (encounter, quest, particle, mini tutorials, jewels).
};

} // namespace game
