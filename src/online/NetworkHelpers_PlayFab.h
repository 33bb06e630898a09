#pragma once

#include "data/JsonFwd.h"

#include <string>

namespace game {

/// Helpers for the JSON that the game exchanges with the backend and keeps in its files.
class NetworkHelpers_PlayFab {
public:
    /// Compact text, with the keys in the order in which they were added.
    static std::string getJSONString(const JsonValue& value);
};

} // namespace game
