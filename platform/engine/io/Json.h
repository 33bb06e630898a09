#pragma once

#include <cstdint>
#include <rapidjson/document.h>
#include <span>
#include <string>
#include <string_view>

/// Readers for JSON that may hold anything: none of them asserts. A key that is absent or null, a value of the wrong
/// type and a parent that is no object all give the default. Reals read as integers lose their fraction, and a number
/// beyond the range of its type reads as the nearest end of that range.
namespace engine::json {

using Allocator = rapidjson::Document::AllocatorType;

// Text. A document that fails to parse is null, with HasParseError() set.
rapidjson::Document parse(std::string_view text);
std::string serialize(const rapidjson::Value& value);

// The members of an object.
/// True when the key is there and not null.
bool has(const rapidjson::Value& object, std::string_view key);
/// A null value when the key is absent, so that look-ups can be chained.
const rapidjson::Value& getMember(const rapidjson::Value& object, std::string_view key);
int getInt(const rapidjson::Value& object, std::string_view key, int fallback = 0);
std::int64_t getInt64(const rapidjson::Value& object, std::string_view key, std::int64_t fallback = 0);
float getFloat(const rapidjson::Value& object, std::string_view key, float fallback = 0.0f);
double getDouble(const rapidjson::Value& object, std::string_view key, double fallback = 0.0);
/// Of the values other than null, only `true` is true.
bool getBool(const rapidjson::Value& object, std::string_view key, bool fallback = false);
std::string getString(const rapidjson::Value& object, std::string_view key, std::string_view fallback = {});
std::span<const rapidjson::Value> getArray(const rapidjson::Value& object, std::string_view key);

// A value by itself, such as an element of an array.
int asInt(const rapidjson::Value& value, int fallback = 0);
std::int64_t asInt64(const rapidjson::Value& value, std::int64_t fallback = 0);
float asFloat(const rapidjson::Value& value, float fallback = 0.0f);
double asDouble(const rapidjson::Value& value, double fallback = 0.0);
bool asBool(const rapidjson::Value& value, bool fallback = false);
std::string asString(const rapidjson::Value& value, std::string_view fallback = {});
std::span<const rapidjson::Value> asArray(const rapidjson::Value& value);
/// The members in file order, each with `name` and `value`.
std::span<const rapidjson::Value::Member> asMembers(const rapidjson::Value& value);

} // namespace engine::json
