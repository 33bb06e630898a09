#include "map/MapContentCulling.h"

#include "animations/map/Spine_AnimationCulled.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapChest.h"
#include "map/widgets/MapGate.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// What lies this far beyond the screen, in screen heights, is still drawn: flares, stars and the particles that
/// drift away from their emitters reach that far.
constexpr float kCullingMarginScreens = 1.0f;

MapCulling::Fixture fixtureOf(Node* node, std::function<void(bool)> setCulled)
{
    const Rect box = node->getBoundingBox();
    return {box.minY(), box.maxY(), std::move(setCulled)};
}

} // namespace

void MapContentCulling::addStandingDecoration(Spine_AnimationCulled* decoration)
{
    _standingDecorations.emplace_back(decoration);
}

void MapContentCulling::cull()
{
    // A whole world's parts and buttons would otherwise be looked at in every frame, although a screen shows a few.
    const Node* content = _map.getMapContent();
    if (!_map.getScrollLayer() || !content)
        return;
    if (content->getChildren().size() != _sortedContentCount || _map.getLevelButtons().size() != _sortedButtonCount)
        sortContent();

    const Rect visible = _map.getScrollLayerVisibleRect();
    const float margin = visible.size.height * kCullingMarginScreens;
    const float lowest = (visible.minY() - margin) / _map.getMapScale();
    const float highest = (visible.maxY() + margin) / _map.getMapScale();
    // What stands still needs a look only when the map has moved.
    if (visible != _culledFor) {
        _culledFor = visible;
        _fixtures.cullOutside(lowest, highest);
    }
    for (const RefPtr<Node>& child : _movingContent) {
        const Rect box = child->getBoundingBox();
        child->setCulled(box.maxY() < lowest || box.minY() > highest);
    }
}

void MapContentCulling::sortContent()
{
    std::vector<MapCulling::Fixture> fixtures;
    for (const RefPtr<MapButton>& button : _map.getLevelButtons())
        fixtures.push_back(fixtureOf(button, [button](bool culled) { button->setOffScreen(culled); }));

    for (const RefPtr<Spine_AnimationCulled>& decoration : _standingDecorations)
        fixtures.push_back(fixtureOf(decoration, [decoration](bool culled) { decoration->setFarOff(culled); }));

    _movingContent.clear();
    const auto isPart = [this](const Node* node) {
        return std::ranges::any_of(_map.getPartSprites(), [&](const auto& part) { return part.second.get() == node; });
    };
    const Node* content = _map.getMapContent();
    for (const RefPtr<Node>& child : content->getChildren()) {
        // Skeletons leave themselves out while they are off screen, and hold still then.
        if (child == _map.getLevelBatch() || child == _map.getLevelMenu() ||
            dynamic_cast<Spine_Animation*>(child.get()))
            continue;
        Node* node = child.get();
        if (auto* gate = dynamic_cast<MapGate*>(node))
            fixtures.push_back(
                fixtureOf(node, [gate = RefPtr<MapGate>(gate)](bool culled) { gate->setFarOff(culled); }));
        else if (isPart(node) || dynamic_cast<ParticleSystem*>(node) || dynamic_cast<MapChest*>(node))
            fixtures.push_back(fixtureOf(node, [child](bool culled) { child->setCulled(culled); }));
        else
            _movingContent.push_back(child);
    }
    _fixtures.reset(std::move(fixtures));
    _sortedContentCount = content->getChildren().size();
    _sortedButtonCount = _map.getLevelButtons().size();
    _culledFor = {};
}

} // namespace game
