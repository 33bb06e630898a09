#pragma once

#include "engine/base/Value.h"

#include <string>

namespace game {

/// What customer support is told about the player: the backend id, balances, progress and versions.
struct CRMUserDataCollection {
    /// A line "key: value" for each entry.
    static std::string getStringListOfParams();
    static engine::ValueMap getListOfParams();
};

} // namespace game
