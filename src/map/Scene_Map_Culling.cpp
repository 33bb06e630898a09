#include "map/Scene_Map.h"

#include "animations/Spine_Animation.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "map/widgets/MapButton.h"

namespace game {

using namespace engine;

namespace {

/// What lies this far beyond the screen, in screen heights, is still drawn: flares, stars and the particles that
/// drift away from their emitters reach that far.
constexpr float kCullingMarginScreens = 1.0f;

} // namespace

void Scene_Map::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    cullMapContent();
    Scene_Basic::visit(renderer, parentTransform, parentMoved);
}

void Scene_Map::cullMapContent()
{
    // A whole world's parts and buttons would otherwise be walked in every frame, although a screen shows a few.
    if (!_scrollLayer || !_mapContent)
        return;
    const Rect visible = getScrollLayerVisibleRect();
    const float margin = visible.size.height * kCullingMarginScreens;
    const float lowest = visible.minY() - margin;
    const float highest = visible.maxY() + margin;
    const auto isFar = [&](float bottom, float top) {
        return top * _mapScale < lowest || bottom * _mapScale > highest;
    };

    // The buttons stand still, so they need a look only when the map has moved.
    if (visible != _culledFor) {
        _culledFor = visible;
        for (MapButton* button : _levelButtons) {
            const Rect box = button->getBoundingBox();
            button->setOffScreen(isFar(box.minY(), box.maxY()));
        }
    }
    // Skeletons leave themselves out while they are off screen, and hold still then.
    for (const RefPtr<Node>& child : _mapContent->getChildren()) {
        if (child == _levelBatch || child == _levelMenu || dynamic_cast<Spine_Animation*>(child.get()))
            continue;
        const Rect box = child->getBoundingBox();
        child->setCulled(isFar(box.minY(), box.maxY()));
    }
}

} // namespace game
