#pragma once

namespace game {

class GameObject_Tile;
class MotionStreakWithHeadAndTail;

/// The trail behind what a monster throws to a cell: the beam of the cell's object, or, when a tile flies and its
/// object has none, the tile's own beam in grey. Null without a picture. The caller makes it follow the flying view.
MotionStreakWithHeadAndTail* createThrowTrail(const GameObject_Tile* tile, bool tileFlies);

} // namespace game
