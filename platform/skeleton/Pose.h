#pragma once

#include "skeleton/SkeletonData.h"

#include <vector>

namespace skeleton {

/// Where every bone stands on its parent, and what every slot shows, at one moment.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotLook> slots;

    void setToSetup(const SkeletonData& data);
    /// The setup pose with everything that the animation keys laid over it.
    void setToAnimation(const SkeletonData& data, const Animation& animation, float time);
    /// Moves the given part of the way towards another pose; pictures change half way.
    void blendTowards(const Pose& other, float weight);
};

} // namespace skeleton
