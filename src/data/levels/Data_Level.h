#pragma once

#include "core/enums/WorldEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

namespace game {

class Data_LevelDetail;

/// A level in its place on a map, with the definition loaded from its file.
class Data_Level : public engine::Ref {
public:
    /// The variant of a level's file that the game plays where the pack has it.
    static constexpr int kPlayedVariant = 1;

    /// Null for an entry that lacks "Level", "MapPosX" or "MapPosY".
    static Data_Level* createWithValueMap(const engine::ValueMap& map, int world, E_LEVEL_WORLD_TYPE worldType);
    bool initWithValueMap(const engine::ValueMap& map, int world, E_LEVEL_WORLD_TYPE worldType);
    Data_Level* createDeepCopyWithOffset(float offsetY, int levelOffset, int world, E_LEVEL_WORLD_TYPE worldType) const;

    // Where it stands.
    /// Counted from 0.
    int getLevel() const { return _level; }
    int getWorld() const { return _world; }
    float getMapPosX() const { return _mapPosX; }
    float getMapPosY() const { return _mapPosY; }
    void changePosition(const engine::Vec2& position);
    E_LEVEL_WORLD_TYPE getWorldType() const { return _worldType; }
    void setWorldType(E_LEVEL_WORLD_TYPE worldType) { _worldType = worldType; }
    /// The level's index within a run of the gold-mine event.
    int getLevelGoldMine() const { return _levelGoldMine; }
    void setLevelGoldMine(int levelGoldMine) { _levelGoldMine = levelGoldMine; }
    bool getIsNightlyLevel() const { return _isNightlyLevel; }
    void setIsNightlyLevel(bool isNightlyLevel) { _isNightlyLevel = isNightlyLevel; }

    // Its definition, which is null when the file could not be loaded.
    Data_LevelDetail* getLevelDetail() const { return _levelDetail; }
    void setLevelDetail(Data_LevelDetail* detail);
    /// The name of the variant's file if the installed pack has it, else of the plain one; a forced file beats both.
    std::string getLevelFile(int variant) const;

    // Each of these loads the definition anew.
    void changeWorld(int world);
    void changeLevel(int level);
    /// From now on the definition comes from this full path, whatever the level.
    void setCmdForcedLevel(const std::string& path);

private:
    void reload();

    int _level = 0;
    int _world = 0;
    float _mapPosX = 0.0f;
    float _mapPosY = 0.0f;
    E_LEVEL_WORLD_TYPE _worldType = E_LEVEL_WORLD_TYPE::eMap;
    int _levelGoldMine = 0;
    bool _isNightlyLevel = false;
    std::string _forcedFile;
    engine::RefPtr<Data_LevelDetail> _levelDetail;
};

} // namespace game
