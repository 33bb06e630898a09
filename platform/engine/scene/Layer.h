#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts as large as the window and is positioned by its bottom-left corner, while it scales and turns
/// about its middle.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

} // namespace engine
