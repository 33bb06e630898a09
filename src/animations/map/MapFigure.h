#pragma once

#include "animations/map/Spine_AnimationCulled.h"

namespace game {

// What sets the decorations and creatures of the world map apart; `type` must be one of them.
SkeletonDefinition getMapFigureDefinition(E_SPINE_ANIMATION type);
CullingBox getMapFigureBox(E_SPINE_ANIMATION type);

/// A decoration or creature of the world map; `Base` is how it behaves there.
template <E_SPINE_ANIMATION Type, class Kind, class Base>
class MapFigure : public SkeletonClass<Type, Kind, Base> {
public:
    MapFigure() : SkeletonClass<Type, Kind, Base>(getMapFigureDefinition(Type), getMapFigureBox(Type)) {}

    S_SPINE_ANIM getMapAnimation() const override { return this->getAnimByType(Kind::eMain); }
};

} // namespace game
