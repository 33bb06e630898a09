/*
 * Sets the renderer's scissor around the drawing of a node and what it holds. visit() saves the
 * scissor in force, narrows it, draws, and puts the saved one back, so nested nodes undo their
 * changes in reverse order.
 */
#include "gui/scrolling/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

ScissorNode* ScissorNode::create()
{
    return makeAutoreleased<ScissorNode>();
}

ScissorNode::ScissorNode()
{
    setAnchorPoint(kAnchorCenter);
    scheduleUpdate();
}

Rect ScissorNode::getViewRect() const
{
    const Vec2 origin = convertToWorldSpace({});
    Transform toWindow{.tx = origin.x, .ty = origin.y};
    // With no other scaling, a node scaled 0.5 under a parent scaled 2 keeps its plain size: 0.5 *
    // 2 = 1.
    for (const Node* node = this; node; node = node->getParent()) {
        toWindow.a *= node->getScaleX();
        toWindow.d *= node->getScaleY();
    }
    return toWindow.apply(Rect({}, getContentSize()));
}

void ScissorNode::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    // Read once, so that a switch flipped during drawing cannot part beforeDraw() from
    // afterDraw().
    const bool clips = _scissorsEnabled && isVisible();
    if (clips)
        beforeDraw(renderer);
    Node::visit(renderer, parentTransform, parentMoved);
    if (clips)
        afterDraw(renderer);
}

void ScissorNode::beforeDraw(Renderer& renderer)
{
    const Rect view = getViewRect();
    _parentScissor = renderer.getScissor();
    if (!_parentScissor)
        renderer.setScissor(view);
    else if (view.intersects(*_parentScissor))
        renderer.setScissor(view.intersection(*_parentScissor));
}

void ScissorNode::afterDraw(Renderer& renderer) const
{
    renderer.setScissor(_parentScissor);
}

} // namespace game
