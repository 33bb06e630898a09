/*
 * Look-ups that miss fall back step by step: asMembers() and asArray() turn a value of the wrong
 * type into an empty span, and getMember() turns a missing key into a shared null. The get
 * functions pass what getMember() finds to the matching as function, where the conversion rules
 * live. Spans and references point into the caller's document, which has to outlive them.
 */
#include "engine/io/Json.h"

#include "engine/base/Numbers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace engine::json {

namespace {

/// Deeper nesting counts as damage, because writing and comparing a value recurse into it.
constexpr int kMaxDepth = 256;

// True when some value lies more than `depth` levels below this one. The test of `depth` comes
// first and bounds this recursion too: starting from 256, a value 257 levels down gets -1 and ends
// the descent.
bool isDeeperThan(const rapidjson::Value& value, int depth)
{
    const auto isTooDeep = [depth](const rapidjson::Value& inner) { return isDeeperThan(inner, depth - 1); };
    return depth < 0 || std::ranges::any_of(asArray(value), isTooDeep) ||
           std::ranges::any_of(asMembers(value), isTooDeep, &rapidjson::Value::Member::value);
}

} // namespace

rapidjson::Document parse(std::string_view text)
{
    // Parsing without recursion keeps deep nesting from exhausting the stack.
    rapidjson::Document document;
    // A default string_view has a null data(), so empty text is passed as a literal.
    document.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    // Parsing empty text gives the null document with its error set. That one is not nested, so
    // the call recurs only once.
    if (isDeeperThan(document, kMaxDepth))
        return parse("");
    return document;
}

std::string serialize(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

bool has(const rapidjson::Value& object, std::string_view key)
{
    return !getMember(object, key).IsNull();
}

const rapidjson::Value& getMember(const rapidjson::Value& object, std::string_view key)
{
    static const rapidjson::Value null;
    // The first of duplicate keys wins: {"a":1,"a":2} gives 1 for "a".
    for (const auto& member : asMembers(object)) {
        if (std::string_view(member.name.GetString(), member.name.GetStringLength()) == key)
            return member.value;
    }
    return null;
}

int getInt(const rapidjson::Value& object, std::string_view key, int fallback)
{
    return asInt(getMember(object, key), fallback);
}

std::int64_t getInt64(const rapidjson::Value& object, std::string_view key, std::int64_t fallback)
{
    return asInt64(getMember(object, key), fallback);
}

float getFloat(const rapidjson::Value& object, std::string_view key, float fallback)
{
    return asFloat(getMember(object, key), fallback);
}

double getDouble(const rapidjson::Value& object, std::string_view key, double fallback)
{
    return asDouble(getMember(object, key), fallback);
}

bool getBool(const rapidjson::Value& object, std::string_view key, bool fallback)
{
    return asBool(getMember(object, key), fallback);
}

std::string getString(const rapidjson::Value& object, std::string_view key, std::string_view fallback)
{
    return asString(getMember(object, key), fallback);
}

std::span<const rapidjson::Value> getArray(const rapidjson::Value& object, std::string_view key)
{
    return asArray(getMember(object, key));
}

int asInt(const rapidjson::Value& value, int fallback)
{
    return value.IsNumber() ? truncateTo<int>(value.GetDouble()) : fallback;
}

std::int64_t asInt64(const rapidjson::Value& value, std::int64_t fallback)
{
    // A double has 53 significant bits: by way of one, 9007199254740993 would read as
    // 9007199254740992.
    if (value.IsInt64())
        return value.GetInt64();
    return value.IsNumber() ? truncateTo<std::int64_t>(value.GetDouble()) : fallback;
}

float asFloat(const rapidjson::Value& value, float fallback)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped before the cast, because casting a double beyond the range of float is undefined;
    // 1e39 gives the largest float.
    return static_cast<float>(std::clamp(asDouble(value, fallback), -kLargest, kLargest));
}

double asDouble(const rapidjson::Value& value, double fallback)
{
    // The parser reads a number beyond the range of a double as infinite, which no writer can put back into JSON.
    constexpr double kLargest = std::numeric_limits<double>::max();
    return value.IsNumber() ? std::clamp(value.GetDouble(), -kLargest, kLargest) : fallback;
}

bool asBool(const rapidjson::Value& value, bool fallback)
{
    // The fallback serves null alone: even with a fallback of true, 1 or "true" gives false.
    return value.IsNull() ? fallback : value.IsTrue();
}

std::string asString(const rapidjson::Value& value, std::string_view fallback)
{
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string(fallback);
}

std::span<const rapidjson::Value> asArray(const rapidjson::Value& value)
{
    if (!value.IsArray())
        return {};
    return {value.Begin(), value.Size()};
}

std::span<const rapidjson::Value::Member> asMembers(const rapidjson::Value& value)
{
    // An empty object has no first member whose address could be taken.
    if (!value.IsObject() || value.ObjectEmpty())
        return {};
    return {&*value.MemberBegin(), value.MemberCount()};
}

} // namespace engine::json
