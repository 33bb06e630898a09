#pragma once

#include "animations/Spine_Animation.h"

namespace game {

enum class E_SPINE_ANIM_STAR_EFFECTS : int {
    eMagicBoxTutorial = 1,
    eStarComing = 2,
    eStarIdle = 3,
    eTokenCreation = 4,
};

/// The win screen's stars, the making of a token and the magic-box tutorial.
class Spine_Star_Effects : public SkeletonClass<E_SPINE_ANIMATION::eStarEffect, E_SPINE_ANIM_STAR_EFFECTS> {
public:
    Spine_Star_Effects();

    using SkeletonClass::getAnimByType;
    /// Each of the three stars, counted from 0, comes with a sound of its own.
    S_SPINE_ANIM getAnimByType(E_SPINE_ANIM_STAR_EFFECTS kind, int star) const;
    S_SPINE_ANIM getTutorialAnimation() const override;
};

} // namespace game
