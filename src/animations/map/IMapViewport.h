#pragma once

#include "engine/base/Geometry.h"

namespace game {

/// What the creatures of the world map need to know of the scene that shows them.
class IMapViewport {
public:
    virtual ~IMapViewport() = default;

    /// The part of the map that is on screen, in the space of the map's layer.
    virtual engine::Rect getScrollLayerVisibleRect() const = 0;
};

} // namespace game
