#pragma once

#include "core/enums/LevelEnums.h"
#include "core/enums/WorldEnums.h"
#include "core/utils/Vec2I.h"
#include "data/JsonFwd.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_Grid.h"
#include "data/levels/Data_Quest.h"
#include "data/levels/Data_Respawn.h"
#include "data/levels/Data_RespawnOverride.h"
#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

/// The content of one level file: board, goals, refill and monsters.
class Data_LevelDetail : public engine::Ref {
public:
    /// Null when the file is missing or malformed. Unless `pathIsFull`, the path names a file in the installed level
    /// pack of the world type.
    static Data_LevelDetail* createWithFile(const std::string& path, unsigned world, bool pathIsFull,
                                            E_LEVEL_WORLD_TYPE worldType);

    // The file.
    bool initWithFile(const std::string& path, unsigned world, bool pathIsFull, E_LEVEL_WORLD_TYPE worldType);
    /// Overwrites the file that the level was read from; it never creates one.
    bool saveTohFile() const;
    std::string getFileName() const;

    // Which level this is.
    /// Counted from 0.
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getWorld() const { return _world; }
    void setWorld(int world) { _world = world; }
    E_LEVEL_WORLD_TYPE getWorldType() const { return _worldType; }
    void setWorldType(E_LEVEL_WORLD_TYPE worldType) { _worldType = worldType; }
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Scoring.
    int getStar1Score() const { return _star1Score; }
    void setStar1Score(int star1Score) { _star1Score = star1Score; }
    int getStar2Score() const { return _star2Score; }
    void setStar2Score(int star2Score) { _star2Score = star2Score; }
    int getStar3Score() const { return _star3Score; }
    void setStar3Score(int star3Score) { _star3Score = star3Score; }
    /// The gold that one destroyed gold tile earns.
    int getCurrencyScore() const { return _currencyScore; }
    void setCurrencyScore(int currencyScore) { _currencyScore = currencyScore; }
    /// A won level has one star at any score.
    E_MAP_ITEM_STATE getStarsForScore(int score) const;

    // How it plays. A file may lack the goals or the board; they are then null.
    Data_Quest* getQuest() const { return _quest; }
    Data_Grid* getGrid() const { return _grid; }
    bool getInfiniteLastEncounter() const { return _infiniteLastEncounter; }
    void setInfiniteLastEncounter(bool infiniteLastEncounter) { _infiniteLastEncounter = infiniteLastEncounter; }
    int getLevelDifficultyType() const { return _levelDifficultyType; }
    void setLevelDifficultyType(int levelDifficultyType) { _levelDifficultyType = levelDifficultyType; }
    int getFlaskCapacity() const { return _flaskCapacity; }
    void setFlaskCapacity(int flaskCapacity) { _flaskCapacity = flaskCapacity; }
    E_CASCADING_TYPE getCascadingType() const { return _cascadingType; }
    void setCascadingType(E_CASCADING_TYPE cascadingType) { _cascadingType = cascadingType; }
    bool getCascadingOnce() const { return _cascadingOnce; }
    void setCascadingOnce(bool cascadingOnce) { _cascadingOnce = cascadingOnce; }
    std::vector<engine::RefPtr<Data_Respawn>> getRespawnsCopy() const { return respawns; }
    std::vector<engine::RefPtr<Data_Respawn>> getRespawnsDeepCopy() const;

    /// In order of appearance.
    std::vector<engine::RefPtr<Data_Encounter>> encounters;
    std::vector<engine::RefPtr<Data_Respawn>> respawns;
    /// Unlike a board position, a spot has its row in x and its column in y.
    std::vector<Vec2I> gearSpawnSpots;
    std::vector<engine::RefPtr<Data_RespawnOverride>> respawnOverrides;

private:
    void read(const JsonValue& root);
    JsonValue write(JsonAllocator& allocator) const;

    int _level = 0;
    int _world = 0;
    E_LEVEL_WORLD_TYPE _worldType = E_LEVEL_WORLD_TYPE::eMap;
    std::string _name;
    int _star1Score = 0;
    int _star2Score = 0;
    int _star3Score = 0;
    int _currencyScore = 0;
    bool _infiniteLastEncounter = false;
    int _levelDifficultyType = 0;
    int _flaskCapacity = 0;
    E_CASCADING_TYPE _cascadingType = E_CASCADING_TYPE::eNever;
    bool _cascadingOnce = false;
    engine::RefPtr<Data_Quest> _quest;
    engine::RefPtr<Data_Grid> _grid;
    std::string _filePath;
};

} // namespace game
