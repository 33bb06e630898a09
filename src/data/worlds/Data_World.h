#pragma once

#include "core/enums/WorldEnums.h"
#include "data/levels/Data_Level.h"
#include "data/worlds/Data_WorldBackground.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>
#include <vector>

namespace game {

/// One chapter of a map: its levels, and the setting in which they are played.
class Data_World : public engine::Ref {
public:
    static Data_World* createWithValueMap(const engine::ValueMap& map, E_LEVEL_WORLD_TYPE worldType);
    bool initWithValueMap(const engine::ValueMap& map, E_LEVEL_WORLD_TYPE worldType);
    /// The copy has levels of its own and shares the background.
    Data_World* createDeepCopyWithOffset(float offsetY, int levelOffset, int world, E_LEVEL_WORLD_TYPE worldType) const;

    // On the map.
    /// Counted from 0.
    int getWorld() const { return _world; }
    const std::string& getMusicMap() const { return _musicMap; }
    const std::vector<engine::RefPtr<Data_Level>>& getArrLevels() const { return _levels; }

    // On the level screen; the positions are fractions of the background picture.
    const std::vector<std::string>& getArrMusic() const { return _music; }
    /// The sprite sheets to load before a level.
    const std::vector<std::string>& getrArrCache() const { return _cache; }
    float getPlayerPosX() const { return _playerPosX; }
    float getPlayerPosY() const { return _playerPosY; }
    float getEnemyPosX() const { return _enemyPosX; }
    float getEnemyPosY() const { return _enemyPosY; }
    Data_WorldBackground* getBackground() const { return _background; }

private:
    int _world = 0;
    std::string _musicMap;
    std::vector<engine::RefPtr<Data_Level>> _levels;
    std::vector<std::string> _music;
    std::vector<std::string> _cache;
    float _playerPosX = 0.0f;
    float _playerPosY = 0.0f;
    float _enemyPosX = 0.0f;
    float _enemyPosY = 0.0f;
    engine::RefPtr<Data_WorldBackground> _background;
};

} // namespace game
