/*
 * Turns a JSON value into text through the engine's serializer.
 */
#include "online/NetworkHelpers_PlayFab.h"

#include "engine/io/Json.h"

namespace game {

std::string NetworkHelpers_PlayFab::getJSONString(const JsonValue& value)
{
    return engine::json::serialize(value);
}

} // namespace game
