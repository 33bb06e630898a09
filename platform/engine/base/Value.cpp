/*
 * Reads and edits the one variant that a Value holds. The number and text readers visit it with
 * ToNumber and ToText, which choose the conversion by the stored kind, while the container readers
 * ask for exactly one kind. Of the methods here, only the two edit methods can replace what is
 * held.
 */
#include "engine/base/Value.h"

#include "engine/base/Numbers.h"

#include <type_traits>

namespace engine {
namespace {

template <class Number>
struct ToNumber {
    template <class Stored>
    Number operator()(const Stored& stored) const
    {
        constexpr bool kWhole = std::is_integral_v<Number>;
        // A plain cast of a fraction that is out of range for the whole type would be undefined,
        // so this case goes through truncateTo.
        if constexpr (std::is_floating_point_v<Stored> && kWhole)
            return truncateTo<Number>(stored);
        else if constexpr (std::is_arithmetic_v<Stored>)
            return static_cast<Number>(stored);
        else if constexpr (std::is_same_v<Stored, std::string>)
            return kWhole ? static_cast<Number>(parseInteger(stored)) : static_cast<Number>(parseReal(stored));
        else
            return 0;
    }
};

struct ToText {
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(unsigned number) const { return std::to_string(number); }
    std::string operator()(float number) const { return realToText(number); }
    std::string operator()(double number) const { return realToText(number); }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(const std::string& text) const { return text; }
    // Takes the empty value and both containers. A kind added to the variant without an overload
    // of its own would land here too and read as empty text.
    std::string operator()(const auto&) const { return {}; }
};

template <class Container>
const Container& heldOrEmpty(const auto& data)
{
    static const Container empty;
    const auto* held = std::get_if<Container>(&data);
    return held ? *held : empty;
}

template <class Container>
Container& heldOrNew(auto& data)
{
    auto* held = std::get_if<Container>(&data);
    // emplace destroys what was held, so asking a text for its vector loses the text.
    return held ? *held : data.template emplace<Container>();
}

} // namespace

bool Value::operator==(const Value& other) const
{
    // The kinds must match too: an integer 1 and a double 1.0 are unequal.
    return _data == other._data;
}

int Value::asInt() const
{
    return std::visit(ToNumber<int>(), _data);
}

unsigned Value::asUnsigned() const
{
    return std::visit(ToNumber<unsigned>(), _data);
}

float Value::asFloat() const
{
    return std::visit(ToNumber<float>(), _data);
}

double Value::asDouble() const
{
    return std::visit(ToNumber<double>(), _data);
}

bool Value::asBool() const
{
    // Text is judged by its spelling, not as a number: "0" is false, but "0.0" and "False" are
    // true.
    if (const auto* text = std::get_if<std::string>(&_data))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0.0;
}

std::string Value::asString() const
{
    return std::visit(ToText(), _data);
}

const ValueVector& Value::asValueVector() const
{
    return heldOrEmpty<ValueVector>(_data);
}

const ValueMap& Value::asValueMap() const
{
    return heldOrEmpty<ValueMap>(_data);
}

ValueVector& Value::editValueVector()
{
    return heldOrNew<ValueVector>(_data);
}

ValueMap& Value::editValueMap()
{
    return heldOrNew<ValueMap>(_data);
}

const Value& valueAt(const ValueMap& map, const std::string& key)
{
    static const Value none;
    // find adds no entry for an absent key, as operator[] would.
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : none;
}

} // namespace engine
