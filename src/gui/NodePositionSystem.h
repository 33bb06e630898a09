#pragma once

#include "core/enums/LayoutEnums.h"

namespace engine {
class Node;
}

namespace game {

/// Places nodes beside each other, taking their scales into account.
class NodePositionSystem {
public:
    NodePositionSystem() = delete;

    /// Leaves `gap` between the facing edges; on the other axis the node takes the other's position.
    static void nodeNearToAnother(engine::Node* node, const engine::Node* other, E_SIDE side, float gap);
};

} // namespace game
