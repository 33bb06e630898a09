#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace game {

class Data_Level;
class Data_LevelDetail;
class Manager_Encounter;
class Manager_Grid;
class Manager_Jewels;
class Manager_MiniTutorials;
class Manager_Particle;
class Manager_Quest;

/// Holds the level that is being played, or is about to be, and the managers that play it. Every part of the game
/// reaches the running level's managers through the one instance that CMain holds.
class Manager_Level {
public:
    Manager_Level();
    ~Manager_Level();

    // Choosing the level. The holder keeps the level alive, also when its owner lets it go.
    void loadDataForLevel(Data_Level* level, int unusedVariant = 1);
    void loadDataForNightlyLevel();

    /// Null until a level has been chosen.
    Data_Level* getCurrentLevel() const { return _currentLevel; }
    /// Null as well when the level's file could not be loaded.
    Data_LevelDetail* getCurrentLevelDetail() const;

    // Playing it.
    /// Replaces the per-level managers with fresh ones for the current level, in a fixed order: mini tutorials,
    /// battle, board, particles, goals, jewels.
    void start();
    /// Drops the per-level managers, all but the particles, which stay until the next start().
    void end();
    /// Whether start() built a board that can be played.
    bool isPlayable() const { return managerGrid != nullptr; }

    // The per-level managers. Null outside a level; the board is null as well after start() for a level that cannot
    // be played, and the goals exist as soon as a level is chosen.
    std::unique_ptr<Manager_Encounter> managerEncounter;
    std::unique_ptr<Manager_Grid> managerGrid;
    std::unique_ptr<Manager_Quest> managerQuest;
    engine::RefPtr<Manager_Particle> managerParticle;
    std::unique_ptr<Manager_MiniTutorials> managerMiniTutorials;
    std::unique_ptr<Manager_Jewels> managerJewels;

private:
    void rebuildGoals();

    engine::RefPtr<Data_Level> _currentLevel;
    /// Stands for the nightly challenge, which is on no map.
    engine::RefPtr<Data_Level> _nightlyLevel;
};

} // namespace game
