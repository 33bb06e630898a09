/*
 * Reads typed members of JSON objects with a fallback for a wrong type, and builds objects through
 * chained calls.
 */
#include "data/ContentJson.h"

namespace game::content {

int getInt(const JsonValue& object, std::string_view key, int fallback)
{
    const JsonValue& value = getMember(object, key);
    return value.IsInt() ? value.GetInt() : fallback;
}

unsigned getUnsigned(const JsonValue& object, std::string_view key)
{
    const JsonValue& value = getMember(object, key);
    // A negative integer goes through getInt and wraps, so -1 reads as 4294967295; a value of
    // another type gives 0.
    return value.IsUint() ? value.GetUint() : static_cast<unsigned>(getInt(object, key));
}

bool getBool(const JsonValue& object, std::string_view key, bool fallback)
{
    const JsonValue& value = getMember(object, key);
    return value.IsBool() ? value.GetBool() : fallback;
}

ObjectWriter& ObjectWriter::add(const char* key, JsonValue value)
{
    // AddMember moves `value` into the object.
    _object.AddMember(rapidjson::StringRef(key), value, _allocator);
    return *this;
}

ObjectWriter& ObjectWriter::add(const char* key, const std::string& text)
{
    // The text is copied into the allocator's memory, so the caller's string may go away
    // afterwards.
    return add(key, JsonValue(text.data(), static_cast<rapidjson::SizeType>(text.size()), _allocator));
}

} // namespace game::content
