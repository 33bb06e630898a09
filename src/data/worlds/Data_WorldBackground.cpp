/*
 * Fills a chapter's background record from its part of the map definition, refusing it when one of
 * the three keys is absent.
 */
#include "data/worlds/Data_WorldBackground.h"

#include "data/ContentValues.h"

namespace game {

using namespace content;
using namespace engine;

Data_WorldBackground* Data_WorldBackground::createWithValueMap(const ValueMap& map)
{
    return makeWith<Data_WorldBackground>(&Data_WorldBackground::initWithValueMap, map);
}

bool Data_WorldBackground::initWithValueMap(const ValueMap& map)
{
    if (!hasKeys(map, {"Game", "QuestRecap", "Items"}))
        return false;

    _game = map.at("Game").asString();
    _questRecap = map.at("QuestRecap").asString();
    // An item that cannot be read fails the whole background.
    return appendRecords(_items, map.at("Items"));
}

} // namespace game
