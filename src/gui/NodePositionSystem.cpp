/*
 * Places a node beside another by adding up how far each reaches from its own position towards the
 * other. The positions are used as they stand, so both nodes need the same parent or parents with
 * matching coordinates.
 */
#include "gui/NodePositionSystem.h"

#include "engine/scene/Node.h"

namespace game {

using namespace engine;

namespace {

/// How far a node reaches from its position on each side.
struct Reach {
    float left, right, down, up;
};

// A node 100 wide at scale 0.5 with anchor x 0.25 reaches 12.5 to the left and 37.5 to the right.
Reach getReach(const Node* node)
{
    const float width = node->getContentSize().width * node->getScaleX();
    const float height = node->getContentSize().height * node->getScaleY();
    const Vec2 anchor = node->getAnchorPoint();
    return {anchor.x * width, (1 - anchor.x) * width, anchor.y * height, (1 - anchor.y) * height};
}

} // namespace

void NodePositionSystem::nodeNearToAnother(Node* node, const Node* other, E_SIDE side, float gap)
{
    const Reach own = getReach(node);
    const Reach others = getReach(other);
    Vec2 position = other->getPosition();
    switch (side) {
    case E_SIDE::eLeft: position.x -= others.left + own.right + gap; break;
    case E_SIDE::eRight: position.x += others.right + own.left + gap; break;
    case E_SIDE::eAbove: position.y += others.up + own.down + gap; break;
    case E_SIDE::eBelow: position.y -= others.down + own.up + gap; break;
    default: break;
    }
    node->setPosition(position);
}

} // namespace game
