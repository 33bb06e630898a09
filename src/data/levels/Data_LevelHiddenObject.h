#pragma once

#include "core/enums/BoardEnums.h"
#include "core/utils/Vec2I.h"

#include <cstdint>

namespace game {

/// The goal of finding hidden objects of one size.
struct Data_LevelHiddenObject {
    E_GAME_OBJECT_TYPE type = E_GAME_OBJECT_TYPE::eNoCell;
    std::uint16_t count = 0;

    /// Width and height in cells; (0, 0) for a type that is no hidden object.
    Vec2I getSize() const;
};

} // namespace game
