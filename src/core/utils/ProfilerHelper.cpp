/*
 * Puts a debug rectangle on a node as a child with a fixed tag. Both debugNodeRect overloads go
 * through replaceFrame, which first removes the child with that tag, so repeated calls don't pile
 * up.
 */
#include "core/utils/ProfilerHelper.h"

#include "engine/nodes/DrawNode.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFrameTag = 666;
constexpr int kFrameZOrder = 666;
constexpr Color4F kWhiteFrame{1.0f, 1.0f, 1.0f, 1.0f};

DrawNode* replaceFrame(Node* node, Size size, const Color4F& color)
{
    ProfilerHelper::debugNodeRectRemove(node);
    DrawNode* frame = DrawNode::create();
    frame->drawRect(Vec2(), size.toVec2(), color);
    node->addChild(frame, kFrameZOrder, kFrameTag);
    return frame;
}

} // namespace

void ProfilerHelper::debugNodeRect(Node* node, const Color4F& color)
{
    replaceFrame(node, node->getContentSize(), color);
}

void ProfilerHelper::debugNodeRect(Node* node, const Vec2& position, const Size& size)
{
    DrawNode* frame = replaceFrame(node, size, kWhiteFrame);
    // The centre anchor is a fraction of the content size, so the size is needed to centre the
    // rectangle on `position`.
    frame->setContentSize(size);
    frame->setAnchorPoint(kAnchorCenter);
    frame->setPosition(position);
}

void ProfilerHelper::debugNodeRectRemove(Node* node)
{
    node->removeChildByTag(kFrameTag);
}

} // namespace game
