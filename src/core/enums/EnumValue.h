#pragma once

#include <type_traits>

namespace game {

/// The number under which an enumerator is stored in files, payloads and the profile.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value)
{
    return static_cast<int>(value);
}

/// Whether `value` lies from `first` to `last`, both included.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr bool isBetween(Enum value, Enum first, Enum last)
{
    return first <= value && value <= last;
}

} // namespace game
