/*
 * Moves a level's turn limit and goals between JSON and compact fields. The 16-bit counts pass
 * through one narrowing helper that records whether they fitted, hidden objects go through a key
 * table used in both directions, and tile goals are nested records.
 */
#include "data/levels/Data_Quest.h"

#include "data/ContentJson.h"

#include <utility>

namespace game {

using namespace content;

namespace {

// The digits in a key agree with the width and height from getSize: "H23" is eHidden4, 2 by 3
// cells.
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

    // The fields are narrower than the file's numbers; a number that does not fit is kept as it falls, and noted.
    const auto narrowed = [&]<class Field>(Field, const char* key) {
        const int number = getInt(value, key);
        // Once false, the flag stays false through the later fields. 70000 turns exceed the 16-bit
        // maximum of 65535, so they are stored as 4464 and clear it.
        _countsFit = _countsFit && std::in_range<Field>(number);
        return static_cast<Field>(number);
    };
    // The zero passed here only selects the field type; its value is not used.
    const auto count = [&](const char* key) { return narrowed(std::int16_t{}, key); };
    // A true under "B" means a goal without a fixed number and is stored as -1; otherwise the key
    // is read as a count.
    _black = getBool(value, "B") ? kNoFixedCount : count("B");
    _turns = narrowed(std::uint16_t{}, "TU");
    _monsters = narrowed(std::uint16_t{}, "M");
    _score = getUnsigned(value, "S");
    _ice = count("I");
    _goo = count("G");
    _delivery = count("D");
    _destroyableTeleport = count("DT");
    _bombs = count("BB");
    _gears = count("GR");
    _flasks = count("F");

    for (const auto& [key, type] : kHiddenObjectKeys) {
        // Only a key that holds an integer makes an entry, so an absent goal adds nothing to the
        // list.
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
        // Finds the key by type, the reverse of the lookup made while reading.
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
