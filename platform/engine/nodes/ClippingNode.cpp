/*
 * Draws in two passes: the stencil's shape goes to the renderer first, then this node and its
 * children are drawn against it. The stencil is held outside the child list, so each stage event
 * and the cleanup are passed on to it by hand, after the base call on entering and before it on
 * leaving.
 */
#include "engine/nodes/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    return make<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (_stencil == stencil)
        return;
    // A running stencil leaves the stage before its cleanup, and both happen while _stencil still
    // refers to it.
    if (_stencil && isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    if (_stencil)
        _stencil->cleanup();

    _stencil = stencil;
    if (_stencil && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    // A stencil that also has a place in the tree may be running already and must not enter twice.
    if (_stencil && !_stencil->isRunning())
        _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil)
        _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    if (_stencil)
        _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil)
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (_stencil)
        _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    if (!isVisible())
        return;
    const bool moved = updateVisitTransform(parentTransform, parentMoved);

    // The shape pass opens even without a stencil: the empty shape then hides all content, or none
    // when inverted.
    renderer.beginStencilShape(_alphaThreshold);
    // The stencil may be new here, or have a place in the tree as well.
    if (_stencil)
        _stencil->visit(renderer, getVisitTransform(), /*parentMoved=*/true);
    renderer.beginStencilContent(_inverted);
    visitSelfAndChildren(renderer, moved);
    renderer.endStencil();
}

} // namespace engine
