#include "map/Scene_Map.h"

namespace game {

using namespace engine;

bool Scene_Map::onTouchBegan(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
    return false;
}

void Scene_Map::onTouchMoved(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
}

void Scene_Map::onTouchEnded(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
}

void Scene_Map::onTouchCancelled(engine::Touch*, engine::Event*)
{
    // PENDING: being written.
}

void Scene_Map::isTouchEnabled(bool enabled)
{
    // PENDING: being written.
    Scene_Basic::isTouchEnabled(enabled);
}

void Scene_Map::onScrollZoomLayerDidScroll(ScrollZoomLayer*, const engine::Vec2&)
{
    // PENDING: being written.
}

void Scene_Map::scrollMapToPosition(float, float, float)
{
    // PENDING: being written.
}

void Scene_Map::updateTweenAction(float, const std::string&)
{
    // PENDING: being written.
}

void Scene_Map::scrollToUpGate()
{
    // PENDING: being written.
}

void Scene_Map::scrollToDownGate()
{
    // PENDING: being written.
}

engine::Rect Scene_Map::getScrollLayerVisibleRect() const
{
    // PENDING: being written.
    return {};
}

void Scene_Map::scrollToAndOpenGate(E_LEVEL_WORLD_TYPE)
{
    // PENDING: being written.
}

void Scene_Map::openParallelWord(E_LEVEL_WORLD_TYPE)
{
    // PENDING: being written.
}

void Scene_Map::whiteFadeIn(std::function<void()>)
{
    // PENDING: being written.
}

void Scene_Map::whiteFadeOut(std::function<void()>)
{
    // PENDING: being written.
}

void Scene_Map::onButtonBackPressed()
{
    // PENDING: being written.
}

} // namespace game
