#include "rules/prompts/PromptFile.h"

#include "core/device/PlatformUtils.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"
#include "online/NetworkHelpers_PlayFab.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kValueKey = "Value";

} // namespace

JsonDocument readPromptFile(const std::string& name)
{
    SaveReader file(PlatformUtils::getDocumnetFolder() + name);
    const std::string text = file.textAt(kValueKey);
    JsonDocument content = json::parse(text);
    if (!text.empty() && content.HasParseError())
        file.repair(kValueKey, "the prompt's record is no JSON; it starts afresh");
    return content;
}

void writePromptFile(const std::string& name, const JsonValue& content)
{
    const ValueMap file = {{kValueKey, Value(NetworkHelpers_PlayFab::getJSONString(content))}};
    PropertyList::write(PlatformUtils::getDocumnetFolder() + name, Value(file));
}

} // namespace game
