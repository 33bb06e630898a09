#pragma once

#include "animations/SkeletonDefinition.h"
#include "core/enums/SkeletonEnums.h"

namespace game {

/// What sets one battle monster apart from the others.
struct MonsterDefinition {
    E_SPINE_ANIMATION key{};
    /// Its scale ratio is for a size that is neither small nor normal.
    SkeletonDefinition skeleton;
    float smallScale = 1.0f;
    float normalScale = 1.0f;
};

/// `type` must be that of a battle monster.
const MonsterDefinition& getMonsterDefinition(E_SPINE_ANIMATION type);

} // namespace game
