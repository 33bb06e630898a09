#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

namespace game {

/// Aids for development: marks for time measurements, and frames that show where a node lies.
class ProfilerHelper {
public:
    ProfilerHelper() = delete;

    // The marks are silent in this build.
    static void profileStart(bool) {}
    static void profileNextLap(const std::string&) {}
    static void profileStop(const std::string&) {}

    // A node has one frame at most.
    /// Around the node's content.
    static void debugNodeRect(engine::Node* node, const engine::Color4F& color);
    /// A white frame centred on `position`.
    static void debugNodeRect(engine::Node* node, const engine::Vec2& position, const engine::Size& size);
    static void debugNodeRectRemove(engine::Node* node);
};

} // namespace game
