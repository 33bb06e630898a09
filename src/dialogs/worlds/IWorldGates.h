#pragma once

#include "core/enums/WorldEnums.h"

namespace game {

/// What the new-world dialog asks of the map that opened it: to take the player to the world it announced.
class IWorldGates {
public:
    virtual ~IWorldGates() = default;

    /// Flies to the world's gate, fades to white and travels.
    virtual void scrollToAndOpenGate(E_LEVEL_WORLD_TYPE world) = 0;
};

} // namespace game
