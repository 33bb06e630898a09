#include "rules/prompts/PromptFile.h"

#include "core/device/PlatformUtils.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kValueKey = "Value";

/// A member as a value of a save, for the save's checks. Of an array or an object only the kind is kept, since no
/// member of a record holds one.
Value valueOf(const JsonValue& member)
{
    if (member.IsBool())
        return member.GetBool();
    if (member.IsInt())
        return member.GetInt();
    if (member.IsUint())
        return member.GetUint();
    if (member.IsNumber())
        return member.GetDouble();
    if (member.IsString())
        return json::asString(member);
    if (member.IsArray())
        return ValueVector{};
    if (member.IsObject())
        return ValueMap{};
    return {};
}

/// The name of a member in the log.
std::string where(const std::string& member)
{
    return std::string(kValueKey) + "/" + member;
}

} // namespace

PromptRecord::PromptRecord(const std::string& name) : _file(PlatformUtils::getDocumnetFolder() + name)
{
    const std::string text = _file.textAt(kValueKey);
    if (text.empty())
        return;
    const JsonDocument content = json::parse(text);
    if (content.HasParseError() || !content.IsObject()) {
        _file.repair(kValueKey, "the prompt's record is no JSON object; it starts afresh");
        return;
    }
    for (const auto& member : json::asMembers(content))
        _members[json::asString(member.name)] = valueOf(member.value);
}

bool PromptRecord::truthAt(const std::string& member, bool fallback)
{
    return _file.truth(valueAt(_members, member), where(member), fallback);
}

long long PromptRecord::numberAt(const std::string& member, long long fallback, SaveRange range)
{
    return _file.wholeNumber(valueAt(_members, member), where(member), fallback, range);
}

void writePromptFile(const std::string& name, const JsonValue& content)
{
    const ValueMap file = {{kValueKey, Value(NetworkHelpers_PlayFab::getJSONString(content))}};
    PropertyList::save(PlatformUtils::getDocumnetFolder() + name, Value(file));
}

} // namespace game
