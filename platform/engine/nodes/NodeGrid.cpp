/*
 * Makes a node that takes the director's window size once, in its constructor.
 */
#include "engine/nodes/NodeGrid.h"

#include "engine/scene/Director.h"

namespace engine {

NodeGrid* NodeGrid::create()
{
    return makeAutoreleased<NodeGrid>();
}

NodeGrid::NodeGrid()
{
    setAnchorPoint(kAnchorBottomLeft);
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
