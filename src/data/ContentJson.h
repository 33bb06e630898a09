#pragma once

#include "data/JsonFwd.h"
#include "engine/base/Ref.h"
#include "engine/io/Json.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reading and writing the JSON of level files and of the configuration. Content files hold exact types: a value of
/// another type, even a real where an integer belongs, reads as the key's default. Only a real key takes any number.
namespace game::content {

using engine::json::getArray;
using engine::json::getFloat;
using engine::json::getMember;
using engine::json::getString;
using engine::json::has;

int getInt(const JsonValue& object, std::string_view key, int fallback = 0);
unsigned getUnsigned(const JsonValue& object, std::string_view key);
bool getBool(const JsonValue& object, std::string_view key, bool fallback = false);

template <class Enum>
Enum getEnum(const JsonValue& object, std::string_view key, Enum fallback = Enum{})
{
    return static_cast<Enum>(getInt(object, key, static_cast<int>(fallback)));
}

/// Appends what `read` makes of each element of an array.
template <class T, class Read>
void appendEach(std::vector<T>& list, const JsonValue& array, Read read)
{
    for (const JsonValue& element : engine::json::asArray(array))
        list.push_back(read(element));
}

/// A record that reads itself from the value, or null when it refuses to.
template <class Record>
engine::RefPtr<Record> readRecord(const JsonValue& value)
{
    engine::RefPtr<Record> record = engine::makeRef<Record>();
    if (!record->initWithJSONValue(value))
        record.reset();
    return record;
}

/// One record for each element of an array, leaving out the refused ones.
template <class Record>
std::vector<engine::RefPtr<Record>> readRecords(const JsonValue& array)
{
    std::vector<engine::RefPtr<Record>> records;
    for (const JsonValue& element : engine::json::asArray(array)) {
        if (engine::RefPtr<Record> record = readRecord<Record>(element))
            records.push_back(std::move(record));
    }
    return records;
}

/// An array of what `write` makes of each element of a list.
template <class List, class Write>
JsonValue writeEach(const List& list, JsonAllocator& allocator, Write write)
{
    JsonValue array(rapidjson::kArrayType);
    for (const auto& element : list)
        array.PushBack(write(element), allocator);
    return array;
}

/// An array of records that write themselves.
template <class Record>
JsonValue writeRecords(const std::vector<engine::RefPtr<Record>>& records, JsonAllocator& allocator)
{
    return writeEach(records, allocator, [&](const Record* record) { return record->getJSONValue(allocator); });
}

/// Builds a JSON object member by member. The keys are not copied, so they must be literals.
class ObjectWriter {
public:
    explicit ObjectWriter(JsonAllocator& allocator) : _allocator(allocator) {}

    ObjectWriter& add(const char* key, JsonValue value);
    ObjectWriter& add(const char* key, const std::string& text);

    /// A number, a truth value or an enumerator.
    template <class Scalar>
    requires std::is_arithmetic_v<Scalar> || std::is_enum_v<Scalar> ObjectWriter& add(const char* key, Scalar value)
    {
        if constexpr (std::is_enum_v<Scalar>)
            return add(key, JsonValue(static_cast<int>(value)));
        else
            return add(key, JsonValue(value));
    }

    JsonValue finish() { return std::move(_object); }

private:
    JsonAllocator& _allocator;
    JsonValue _object{rapidjson::kObjectType};
};

} // namespace game::content
