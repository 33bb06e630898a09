#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A container as large as the screen, anchored at its bottom-left corner at the origin, for a layer of content that is
/// shown, moved and cleared as one.
class NodeGrid : public Node {
public:
    static NodeGrid* create();
    NodeGrid();
};

} // namespace engine
