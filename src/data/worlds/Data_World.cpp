/*
 * Loads one world with its music, background and levels, and makes shifted copies of a loaded one.
 * The world type is not kept here but passed on to the levels. Loading fails as a whole if a
 * required key, the background or the levels cannot be read.
 */
#include "data/worlds/Data_World.h"

#include "data/ContentValues.h"

namespace game {

using namespace content;
using namespace engine;

namespace {

// Empty entries are dropped, so the result can be shorter than the array.
std::vector<std::string> nonEmptyTexts(const Value& array)
{
    std::vector<std::string> texts;
    for (const Value& element : array.asValueVector()) {
        if (std::string text = element.asString(); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

Data_World* Data_World::createWithValueMap(const ValueMap& map, E_LEVEL_WORLD_TYPE worldType)
{
    return makeWith<Data_World>(&Data_World::initWithValueMap, map, worldType);
}

bool Data_World::initWithValueMap(const ValueMap& map, E_LEVEL_WORLD_TYPE worldType)
{
    if (!hasKeys(map, {"World", "MusicMap", "EnemyPosX", "EnemyPosY", "PlayerPosX", "PlayerPosY", "Levels", "Music",
                       "Cache", "Background"}))
        return false;

    // Has to be set before the levels are read, since appendRecords below receives it.
    _world = numberToIndex(map.at("World").asInt());
    _musicMap = map.at("MusicMap").asString();
    _enemyPosX = map.at("EnemyPosX").asFloat();
    _enemyPosY = map.at("EnemyPosY").asFloat();
    _playerPosX = map.at("PlayerPosX").asFloat();
    _playerPosY = map.at("PlayerPosY").asFloat();
    _music = nonEmptyTexts(map.at("Music"));
    _cache = nonEmptyTexts(map.at("Cache"));
    _background = Data_WorldBackground::createWithValueMap(map.at("Background").asValueMap());
    // Without a background the levels are not read at all.
    return _background && appendRecords(_levels, map.at("Levels"), _world, worldType);
}

// The index comes from `world` and not from this object, and each level gets the same one along
// with both offsets.
Data_World* Data_World::createDeepCopyWithOffset(float offsetY, int levelOffset, int world,
                                                 E_LEVEL_WORLD_TYPE worldType) const
{
    auto* copy = makeAutoreleased<Data_World>();
    copy->_world = world;
    copy->_musicMap = _musicMap;
    copy->_enemyPosX = _enemyPosX;
    copy->_enemyPosY = _enemyPosY;
    copy->_playerPosX = _playerPosX;
    copy->_playerPosY = _playerPosY;
    copy->_music = _music;
    copy->_cache = _cache;
    // The background is shared with the original, so a change to it shows in both; the levels
    // below are copies of their own.
    copy->_background = _background;
    for (const Data_Level* level : _levels)
        copy->_levels.emplace_back(level->createDeepCopyWithOffset(offsetY, levelOffset, world, worldType));
    return copy;
}

} // namespace game
