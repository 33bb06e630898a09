#pragma once

#include "core/enums/WorldEnums.h"

namespace game {

class Data_Worlds;

/// The definitions of the worlds, read once at the start: the main map's from its file, and each parallel world's
/// from the main map's.
class WorldDefinitions {
public:
    /// Reads them anew; a later read replaces what an earlier one gave.
    static void load();
    /// The gold mine and the nightly challenge share the main map's definition. Null for an unknown kind, and before
    /// the first load.
    static Data_Worlds* get(E_LEVEL_WORLD_TYPE kind);
};

} // namespace game
