/*
 * Sizes a new node from the director's window size, which is read once, in the constructor.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create()
{
    return makeAutoreleased<Layer>();
}

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    Node::setAnchorPoint(kAnchorCenter);
    Node::setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
