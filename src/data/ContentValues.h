#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

/// Reading the values of content files, above all the dictionaries of a map definition.
namespace game::content {

/// Files count levels and worlds from 1, the game from 0. Absurd numbers are reined in, to leave room for offsets.
constexpr int numberToIndex(int number)
{
    constexpr int kLimit = std::numeric_limits<int>::max() / 2;
    return std::clamp(number, -kLimit, kLimit) - 1;
}

inline bool hasKeys(const engine::ValueMap& map, std::initializer_list<const char*> keys)
{
    return std::ranges::all_of(keys, [&](const char* key) { return map.contains(key); });
}

/// The entry of a dictionary, or `fallback` when there is none.
inline engine::Value valueOr(const engine::ValueMap& map, const char* key, const engine::Value& fallback)
{
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : fallback;
}

/// Appends `Record::createWithValueMap(dictionary, args...)` for each dictionary of an array; false as soon as one is
/// malformed.
template <class Record, class... Args>
bool appendRecords(std::vector<engine::RefPtr<Record>>& records, const engine::Value& array, const Args&... args)
{
    for (const engine::Value& element : array.asValueVector()) {
        Record* record = Record::createWithValueMap(element.asValueMap(), args...);
        if (!record)
            return false;
        records.emplace_back(record);
    }
    return true;
}

} // namespace game::content
