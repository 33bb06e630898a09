#include "data/levels/Data_Quest.h"

#include "data/ContentJson.h"

namespace game {

using namespace content;

namespace {

constexpr struct {
    const char* key;
    E_GAME_OBJECT_TYPE type;
} kHiddenObjectKeys[] = {
    {"H11", E_GAME_OBJECT_TYPE::eHidden1},
    {"H12", E_GAME_OBJECT_TYPE::eHidden2},
    {"H22", E_GAME_OBJECT_TYPE::eHidden3},
    {"H23", E_GAME_OBJECT_TYPE::eHidden4},
};

} // namespace

bool Data_Quest::initWithJSONValue(const JsonValue& value)
{
    if (value.IsNull())
        return false;

    const auto count = [&](const char* key) { return static_cast<std::int16_t>(getInt(value, key)); };
    _black = getBool(value, "B") ? kNoFixedCount : count("B");
    _turns = static_cast<std::uint16_t>(getInt(value, "TU"));
    _monsters = static_cast<std::uint16_t>(getInt(value, "M"));
    _score = getUnsigned(value, "S");
    _ice = count("I");
    _goo = count("G");
    _delivery = count("D");
    _destroyableTeleport = count("DT");
    _bombs = count("BB");
    _gears = count("GR");
    _flasks = count("F");

    for (const auto& [key, type] : kHiddenObjectKeys) {
        if (const JsonValue& hidden = getMember(value, key); hidden.IsInt())
            hiddenObjects.push_back({type, static_cast<std::uint16_t>(hidden.GetInt())});
    }
    tileGoals = readRecords<Data_QuestTile>(getMember(value, "T"));
    return true;
}

JsonValue Data_Quest::getJSONValue(JsonAllocator& allocator) const
{
    ObjectWriter goals(allocator);
    goals.add("B", _black).add("TU", _turns).add("M", _monsters).add("S", _score);
    goals.add("I", _ice).add("G", _goo).add("D", _delivery).add("DT", _destroyableTeleport);
    goals.add("BB", _bombs).add("GR", _gears).add("F", _flasks);

    for (const Data_LevelHiddenObject& hidden : hiddenObjects) {
        for (const auto& [key, type] : kHiddenObjectKeys) {
            if (type == hidden.type)
                goals.add(key, hidden.count);
        }
    }
    return goals.add("T", writeRecords(tileGoals, allocator)).finish();
}

unsigned Data_Quest::getTotalHiddenObjectsCount() const
{
    unsigned total = 0;
    for (const Data_LevelHiddenObject& hidden : hiddenObjects)
        total += hidden.count;
    return total;
}

} // namespace game
