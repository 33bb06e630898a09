#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "map/MapCulling.h"

#include <cstddef>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace game {

class Scene_Map;
class Spine_AnimationCulled;

/// Leaves out of each frame what lies more than a screen beyond the part of a map that shows: its level buttons,
/// parts, particles, gates, crates and the decorations that loop where they stand, looked at only near the screen
/// and only when the map has moved, and whatever else its content holds, which may move, in every frame. Skeletons
/// that wander cull themselves.
class MapContentCulling {
public:
    explicit MapContentCulling(const Scene_Map& map) : _map(map) {}
    MapContentCulling(const MapContentCulling&) = delete;
    MapContentCulling& operator=(const MapContentCulling&) = delete;

    /// A decoration that loops where it stands.
    void addStandingDecoration(Spine_AnimationCulled* decoration);
    /// The content may have changed without a change of its count; it is sorted again before the next frame.
    void contentChanged() { _sortedContentCount = 0; }
    /// Before each drawn frame.
    void cull();

private:
    void sortContent();

    const Scene_Map& _map;
    /// The visible part of the map for which what stands still was last culled.
    engine::Rect _culledFor;
    MapCulling _fixtures;
    std::vector<engine::RefPtr<Spine_AnimationCulled>> _standingDecorations;
    std::vector<engine::RefPtr<engine::Node>> _movingContent;
    // The content that the culling was sorted for; 0 sorts it again.
    std::size_t _sortedContentCount = 0;
    std::size_t _sortedButtonCount = 0;
};

} // namespace game
