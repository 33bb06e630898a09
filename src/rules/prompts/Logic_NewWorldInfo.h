#pragma once

#include "core/enums/WorldEnums.h"

#include <map>

namespace game {

/// Announces each parallel world once, when the main map has reached it, unless the player found it first.
class Logic_NewWorldInfo {
public:
    void init();
    void reset();

    bool shouldShow();
    /// The first world not announced yet; the forest when all are.
    E_LEVEL_WORLD_TYPE getWorldToShow() const;
    void setWorldShown(E_LEVEL_WORLD_TYPE world);

private:
    void load();
    void save() const;

    std::map<E_LEVEL_WORLD_TYPE, bool> _shown;
};

} // namespace game
