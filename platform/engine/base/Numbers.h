#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

/// Drops the fraction. A value beyond the range of Integer gives the nearest end of it, and a NaN gives 0.
template <class Integer>
Integer truncateTo(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

// A result beyond the range of int gives the nearest end of it.
inline int saturatingAdd(int a, int b)
{
    return truncateTo<int>(static_cast<double>(a) + b);
}
inline int saturatingSubtract(int a, int b)
{
    return truncateTo<int>(static_cast<double>(a) - b);
}

// The number that a text starts with, after any white space and one sign, or 0. The process's locale plays no role.
long long parseInteger(std::string_view text);
double parseReal(std::string_view text);

// The shortest text that reads back as exactly this value.
std::string realToText(float value);
std::string realToText(double value);

} // namespace engine
