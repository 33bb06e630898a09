#pragma once

#include "engine/scene/Node.h"

#include <algorithm>

namespace game {

// Shorthands for laying out nodes. Sizes are unscaled.

inline float widthOf(const engine::Node* node)
{
    return node->getContentSize().width;
}

inline float heightOf(const engine::Node* node)
{
    return node->getContentSize().height;
}

template <class... Nodes>
float tallestOf(const Nodes&... nodes)
{
    return std::max({heightOf(nodes)...});
}

/// Puts the node's `anchor` point at `position`.
inline void placeAt(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position)
{
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

} // namespace game
