#include "map/Scene_Map.h"

#include "map/widgets/MapButton.h"

namespace game {

using namespace engine;

namespace {

/// Buttons this far beyond the screen, in screen heights, are still drawn: a button's flare and stars reach past it.
constexpr float kCullingMarginScreens = 0.5f;

} // namespace

void Scene_Map::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    cullLevelButtons();
    Scene_Basic::visit(renderer, parentTransform, parentMoved);
}

void Scene_Map::cullLevelButtons()
{
    // A whole world's buttons would otherwise be walked in every frame, although a screen shows a few of them.
    if (!_scrollLayer || _levelButtons.empty())
        return;
    const Rect visible = getScrollLayerVisibleRect();
    if (visible == _culledFor)
        return;
    _culledFor = visible;

    const float margin = visible.size.height * kCullingMarginScreens;
    const float lowest = visible.minY() - margin;
    const float highest = visible.maxY() + margin;
    for (MapButton* button : _levelButtons) {
        const float y = button->getPositionY() * _mapScale;
        button->setOffScreen(y < lowest || y > highest);
    }
}

} // namespace game
