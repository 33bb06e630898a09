#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace game {

/// A point of the running level's board view in the space of `node`; unchanged without a board view or a node.
engine::Vec2 boardPointInScene(engine::Vec2 boardPoint, const engine::Node* node);

/// The side of a cell of the running level's board view; 0 without one.
float boardCellSize();

} // namespace game
