/*
 * Converts the texts of A/B values into the types that the properties hold.
 */
#include "rules/tuning/ABTestProperty.h"

#include "engine/base/Numbers.h"

namespace game {

template <>
int StandardFromStringConverter<int>::operator()(const std::string& text) const
{
    return static_cast<int>(engine::parseInteger(text));
}

template <>
bool StandardFromStringConverter<bool>::operator()(const std::string& text) const
{
    // The match is exact, so "TRUE" and "1 " read as false.
    return text == "1" || text == "true";
}

template <>
std::string StandardFromStringConverter<std::string>::operator()(const std::string& text) const
{
    return text;
}

float thousandthsFromString(const std::string& text)
{
    // The text goes through the int converter first, so a fraction in it is dropped: "12.5" gives
    // 12 and then 0.012.
    constexpr float kThousand = 1000.0f;
    return static_cast<float>(StandardFromStringConverter<int>()(text)) / kThousand;
}

} // namespace game
