/*
 * Gives a level its place on a map and keeps the loaded definition in step with its number, world
 * and forced path. Creation from a map entry and copying both fill the placing fields first and
 * then call reload, which picks the file and replaces the detail. The change methods end in the
 * same reload.
 */
#include "data/levels/Data_Level.h"

#include "data/ContentValues.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/levels/Data_LevelDetail.h"

namespace game {

using namespace content;
using namespace engine;

Data_Level* Data_Level::createWithValueMap(const ValueMap& map, int world, E_LEVEL_WORLD_TYPE worldType)
{
    return makeWith<Data_Level>(&Data_Level::initWithValueMap, map, world, worldType);
}

bool Data_Level::initWithValueMap(const ValueMap& map, int world, E_LEVEL_WORLD_TYPE worldType)
{
    if (!hasKeys(map, {"Level", "MapPosX", "MapPosY"}))
        return false;

    _world = world;
    _level = numberToIndex(map.at("Level").asInt());
    _mapPosX = map.at("MapPosX").asFloat();
    _mapPosY = map.at("MapPosY").asFloat();
    _worldType = worldType;
    // Comes last because the file depends on the level and world type set above. A definition that
    // fails to load does not fail the init.
    reload();
    return true;
}

// The copy loads a detail of its own instead of sharing this one. Index 4 with a levelOffset of
// 100 becomes index 104, whose file is looked up under number 105.
Data_Level* Data_Level::createDeepCopyWithOffset(float offsetY, int levelOffset, int world,
                                                 E_LEVEL_WORLD_TYPE worldType) const
{
    auto* copy = makeAutoreleased<Data_Level>();
    copy->_world = world;
    copy->_level = _level + levelOffset;
    copy->_mapPosX = _mapPosX;
    copy->_mapPosY = _mapPosY + offsetY;
    copy->_worldType = worldType;
    copy->_isNightlyLevel = _isNightlyLevel;
    copy->reload();
    return copy;
}

void Data_Level::changePosition(const Vec2& position)
{
    _mapPosX = position.x;
    _mapPosY = position.y;
}

void Data_Level::setLevelDetail(Data_LevelDetail* detail)
{
    _levelDetail = detail;
}

std::string Data_Level::getLevelFile(int variant) const
{
    if (!_forcedFile.empty())
        return _forcedFile;

    const int number = _level + 1;
    const int installedVariant = Manager_AssetHandler::getInstance()->getVariantForLevel(number, variant, _worldType);
    return Manager_AssetHandler::getLevelFileName(number, installedVariant);
}

void Data_Level::changeWorld(int world)
{
    _world = world;
    reload();
}

void Data_Level::changeLevel(int level)
{
    _level = level;
    reload();
}

void Data_Level::setCmdForcedLevel(const std::string& path)
{
    _forcedFile = path;
    reload();
}

void Data_Level::reload()
{
    const bool pathIsFull = !_forcedFile.empty();
    // Replaces the old detail even when loading fails, so a stale definition never stays behind.
    // Edits made to the old detail but not saved are gone from this level.
    setLevelDetail(Data_LevelDetail::createWithFile(getLevelFile(kPlayedVariant), static_cast<unsigned>(_world),
                                                    pathIsFull, _worldType));
}

} // namespace game
