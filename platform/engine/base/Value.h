#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// A dynamically typed value, as found in property lists and event payloads. It keeps the kind it was given; the
/// `as…` readers convert loosely between numbers, truth values and texts, and give 0, false or empty where no
/// conversion makes sense.
class Value {
public:
    enum class Type { eNone, eInteger, eUnsigned, eFloat, eDouble, eBool, eString, eVector, eMap };

    Value() = default;
    Value(int value) : _data(value) {}
    Value(unsigned value) : _data(value) {}
    Value(float value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(bool value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(ValueVector value) : _data(std::move(value)) {}
    Value(ValueMap value) : _data(std::move(value)) {}
    /// Any other pointer would silently become a truth value.
    Value(const void*) = delete;

    Type getType() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return getType() == Type::eNone; }
    bool operator==(const Value& other) const;

    // Loose readers.
    int asInt() const;
    unsigned asUnsigned() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // Access for changing a container in place; a value of another kind first becomes an empty container.
    ValueVector& editValueVector();
    ValueMap& editValueMap();

private:
    std::variant<std::monostate, int, unsigned, float, double, bool, std::string, ValueVector, ValueMap> _data;
};

/// The entry of a map, or a value of no kind when the key is absent.
const Value& valueAt(const ValueMap& map, const std::string& key);

} // namespace engine
