#pragma once

#include "animations/map/Spine_AnimationMap.h"

namespace game {

/// A creature of the world map whose every play is a slanting flight across the screen. It is never culled.
class Spine_AnimationMapFlyOver : public Spine_AnimationMap {
public:
    void spawnAndPlayAnimation() override;

protected:
    Spine_AnimationMapFlyOver(const SkeletonDefinition& definition, CullingBox box);
};

} // namespace game
