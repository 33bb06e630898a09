#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
namespace engine {
class Label;
} // namespace engine

namespace game {

/// The points that a tile earned, rising over the board in the tile's colour; the label removes itself.
struct ScorePopup {
    /// Null without the font. `rise` is how far the number climbs.
    static engine::Label* create(engine::Vec2 position, engine::Color3B colour, unsigned points, float rise);
};

} // namespace game
