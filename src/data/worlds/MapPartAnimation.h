#pragma once

#include "core/enums/SkeletonEnums.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace game {

/// A decoration of a map: a skeleton, the places where it shows and the rhythm in which it plays.
struct S_MAP_PART_ANIMATION {
    static constexpr int kNoMapPart = -1;

    E_SPINE_ANIMATION type{};
    std::vector<engine::Vec2> positions;
    float scale = 1.0f;
    // Seconds between two plays, and of one play.
    float minLoopAnimationDelay = 0.0f;
    float maxLoopAnimationDelay = 0.0f;
    float minAnimationDuration = 0.0f;
    float maxAnimationDuration = 0.0f;
    // Indexes of the map parts that bound it.
    int mapPartTop = kNoMapPart;
    int mapPartBottom = kNoMapPart;
    bool rotateAnimation = true;
    bool randomAnimation = false;

    S_MAP_PART_ANIMATION createDeepCopyWithOffset(float offsetY) const
    {
        S_MAP_PART_ANIMATION copy = *this;
        for (engine::Vec2& position : copy.positions)
            position.y += offsetY;
        return copy;
    }
};

} // namespace game
