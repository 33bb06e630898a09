/*
 * Keeps a list of nodes that are paused and resumed together. The list holds a reference to each
 * node, so a registered node stays alive until it is unregistered or the list is emptied, at the
 * latest in the destructor.
 */
#include "gui/scenes/Controller_SceneObjects.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

Controller_SceneObjects::~Controller_SceneObjects()
{
    removeObjects();
}

void Controller_SceneObjects::registerObjectForPause(Node* node)
{
    // Registering twice has no effect, so one unregister is enough.
    if (std::ranges::find(_nodes, node, &RefPtr<Node>::get) == _nodes.end())
        _nodes.emplace_back(node);
}

void Controller_SceneObjects::unregisterObjectForPause(Node* node)
{
    const auto found = std::ranges::find(_nodes, node, &RefPtr<Node>::get);
    if (found == _nodes.end())
        return;
    // Let go only once the list is whole again: the node's destructor may come back here.
    const RefPtr<Node> leaving = std::move(*found);
    _nodes.erase(found);
}

void Controller_SceneObjects::pauseObjects()
{
    for (Node* node : _nodes)
        node->pause();
}

void Controller_SceneObjects::resumeObjects()
{
    for (Node* node : _nodes)
        node->resume();
}

void Controller_SceneObjects::removeObjects()
{
    // The list is emptied first, so a node's destructor that calls back finds nothing to remove.
    for (Node* node : std::exchange(_nodes, {}))
        node->stopAllActions();
}

} // namespace game
