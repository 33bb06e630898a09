#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace game {

/// One line of a small constant table.
template <class Key, class Value = std::string_view>
struct LookupRow {
    Key key;
    Value value;
};

/// The first row with this `key` member, or null.
template <class Row, std::size_t N, class Key>
constexpr const Row* findRow(const Row (&table)[N], const Key& key)
{
    for (const Row& row : table) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

template <class Key, class Value, std::size_t N>
constexpr Value lookUp(const LookupRow<Key, Value> (&table)[N], std::type_identity_t<Key> key,
                       std::type_identity_t<Value> fallback = {})
{
    const auto* row = findRow(table, key);
    return row ? row->value : fallback;
}

} // namespace game
