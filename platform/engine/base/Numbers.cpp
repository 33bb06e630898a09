/*
 * Reads the number at the start of a text and writes reals as text, by way of from_chars and
 * to_chars.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

template <class Number>
Number parseLeading(std::string_view text)
{
    // A blank text gives npos, which the minimum turns into removing all of it.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // One sign only: "+-5" has no number.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return 0;
    }
    Number number = 0;
    // On failure `number` keeps its 0, as it does when the value is out of range; "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

template <class Real>
std::string shortestText(Real value)
{
    char text[32];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

} // namespace

long long parseInteger(std::string_view text)
{
    return parseLeading<long long>(text);
}

double parseReal(std::string_view text)
{
    return parseLeading<double>(text);
}

std::string realToText(float value)
{
    return shortestText(value);
}

std::string realToText(double value)
{
    return shortestText(value);
}

} // namespace engine
