#pragma once

#include <rapidjson/fwd.h>

namespace game {

// For headers that only pass JSON along and should not pay for the whole library.
using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;
using JsonAllocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;

} // namespace game
