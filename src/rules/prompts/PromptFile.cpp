#include "rules/prompts/PromptFile.h"

#include "core/device/PlatformUtils.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "online/NetworkHelpers_PlayFab.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kValueKey = "Value";

} // namespace

JsonDocument readPromptFile(const std::string& name)
{
    ValueMap file = PropertyList::readMap(PlatformUtils::getDocumnetFolder() + name);
    return json::parse(file[kValueKey].asString());
}

void writePromptFile(const std::string& name, const JsonValue& content)
{
    const ValueMap file = {{kValueKey, Value(NetworkHelpers_PlayFab::getJSONString(content))}};
    PropertyList::write(PlatformUtils::getDocumnetFolder() + name, Value(file));
}

} // namespace game
