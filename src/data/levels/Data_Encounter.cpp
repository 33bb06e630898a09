/*
 * Reads, writes and restarts one monster encounter with its weaknesses and spawns. After
 * initWithJSONValue, updateWithPreviousEncounter sets the current hit points and restarts the
 * spawns; copySpawns can then carry over spawn progress from another encounter.
 */
#include "data/levels/Data_Encounter.h"

#include "data/ContentJson.h"

#include <algorithm>

namespace game {

using namespace content;

bool Data_Encounter::initWithJSONValue(const JsonValue& value)
{
    // On null the encounter is left unchanged.
    if (value.IsNull())
        return false;

    _type = getEnum(value, "T", E_GAME_ENCOUNTER::eNil);
    _hitPoints = getUnsigned(value, "H");
    _monsterSize = getEnum(value, "Z", E_MONSTER_SIZE::eMonsterSizeNormal);
    _weaknesses = readRecords<Data_Weakness>(getMember(value, "W"));
    // A stable sort keeps weaknesses that compare equal in file order.
    std::ranges::stable_sort(_weaknesses, weaknesCompare);
    spawns = readRecords<Data_Spawn>(getMember(value, "S"));
    return true;
}

JsonValue Data_Encounter::getJSONValue(JsonAllocator& allocator) const
{
    ObjectWriter encounter(allocator);
    // The keys must match those in initWithJSONValue. Current hit points are not saved.
    encounter.add("T", _type).add("H", _hitPoints).add("Z", _monsterSize);
    encounter.add("W", writeRecords(_weaknesses, allocator)).add("S", writeRecords(spawns, allocator));
    return encounter.finish();
}

void Data_Encounter::updateWithPreviousEncounter(const Data_Encounter* /*previous*/)
{
    _currentHitPoints = _hitPoints;
    generateSpawns();
}

void Data_Encounter::generateSpawns()
{
    for (Data_Spawn* spawn : spawns)
        spawn->restart();
}

void Data_Encounter::copySpawns(const Data_Encounter* other)
{
    // Spawns without a counterpart keep their own progress; with several, the first counts. The
    // other encounter must not be null.
    for (Data_Spawn* spawn : spawns) {
        const auto match =
            std::ranges::find_if(other->spawns, [&](const Data_Spawn* theirs) { return spawn->isSameThrow(*theirs); });
        if (match == other->spawns.end())
            continue;
        spawn->setLastProcessed((*match)->getLastProcessed());
        spawn->setNextToProcess((*match)->getNextToProcess());
    }
}

} // namespace game
