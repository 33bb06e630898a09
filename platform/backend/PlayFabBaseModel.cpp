#include "backend/PlayFabBaseModel.h"

#include "engine/io/Json.h"

#include <cmath>

namespace backend {

using namespace engine;

namespace {

/// Anything nested deeper reads as null, so that no answer can exhaust the stack.
constexpr int kMaxDepth = 32;

rapidjson::Value write(const Value& value, json::Allocator& allocator)
{
    rapidjson::Value written;
    switch (value.getType()) {
    case Value::Type::eNone: break;
    case Value::Type::eInteger: written.SetInt(value.asInt()); break;
    case Value::Type::eUnsigned: written.SetUint(value.asUnsigned()); break;
    case Value::Type::eFloat:
    case Value::Type::eDouble:
        if (std::isfinite(value.asDouble()))
            written.SetDouble(value.asDouble());
        break;
    case Value::Type::eBool: written.SetBool(value.asBool()); break;
    case Value::Type::eString: written.SetString(value.asString(), allocator); break;
    case Value::Type::eVector:
        written.SetArray();
        for (const Value& element : value.asValueVector())
            written.PushBack(write(element, allocator), allocator);
        break;
    case Value::Type::eMap:
        written.SetObject();
        for (const auto& [key, member] : value.asValueMap())
            written.AddMember(rapidjson::Value(key, allocator), write(member, allocator), allocator);
        break;
    }
    return written;
}

Value read(const rapidjson::Value& value, int depth)
{
    if (value.IsNull() || depth > kMaxDepth)
        return {};
    if (value.IsBool())
        return value.GetBool();
    if (value.IsInt())
        return value.GetInt();
    if (value.IsNumber())
        return value.GetDouble();
    if (value.IsString())
        return json::asString(value);
    if (value.IsArray()) {
        ValueVector elements;
        for (const rapidjson::Value& element : json::asArray(value))
            elements.push_back(read(element, depth + 1));
        return elements;
    }
    ValueMap members;
    for (const auto& member : json::asMembers(value))
        members[json::asString(member.name)] = read(member.value, depth + 1);
    return members;
}

} // namespace

std::string PlayFabBaseModel::toJSONString(const MultitypeVar& value)
{
    json::Allocator allocator;
    return json::serialize(write(value, allocator));
}

MultitypeVar PlayFabBaseModel::fromJSONString(std::string_view text)
{
    return read(json::parse(text), /*depth=*/0);
}

} // namespace backend
