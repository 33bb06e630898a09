/*
 * Declares the demonstrations as thin classes over one template. Demonstration takes the
 * skeleton's type and an enum of animations, and answers getTutorialAnimation() with that enum's
 * eDemonstration. A further demonstration therefore needs an enum with that member, a struct that
 * names both, and a constructor that passes the skeleton's name and its table.
 */
#pragma once

#include "animations/Spine_Animation.h"

namespace game {

/// A short showing of one feature of the board: a skeleton whose only animation is its tutorial.
template <E_SPINE_ANIMATION Type, class Kind>
class Demonstration : public SkeletonClass<Type, Kind> {
public:
    // The base depends on the template's parameters, so without "this->" the compiler would not
    // look for getAnimByType() in it. A Kind that lacks eDemonstration does not compile here.
    S_SPINE_ANIM getTutorialAnimation() const override { return this->getAnimByType(Kind::eDemonstration); }

protected:
    using SkeletonClass<Type, Kind>::SkeletonClass;
};

// The demonstrations, one to a feature of the board.

enum class E_SPINE_ANIM_TUTORIAL_BLACKTILE : int { eDemonstration = 1 };
// As a struct it inherits publicly, so it can be used wherever its skeleton base is expected. Its
// enum is scoped and its own: though the enums here share the value 1, a kind of one demonstration
// cannot be passed by mistake to another.
struct Spine_Tutorial_BlackTile
    : Demonstration<E_SPINE_ANIMATION::eTutorialBlackTile, E_SPINE_ANIM_TUTORIAL_BLACKTILE> {
    Spine_Tutorial_BlackTile();
};

enum class E_SPINE_ANIM_TUTORIAL_COLLECT_TILE : int { eDemonstration = 1 };
struct Spine_Tutorial_CollectTile
    : Demonstration<E_SPINE_ANIMATION::eTutorialCollectTile, E_SPINE_ANIM_TUTORIAL_COLLECT_TILE> {
    Spine_Tutorial_CollectTile();
};

enum class E_SPINE_ANIM_TUTORIAL_GOO : int { eDemonstration = 1 };
struct Spine_Tutorial_Goo : Demonstration<E_SPINE_ANIMATION::eTutorialGoo, E_SPINE_ANIM_TUTORIAL_GOO> {
    Spine_Tutorial_Goo();
};

enum class E_SPINE_ANIM_TUTORIAL_ICE : int { eDemonstration = 1 };
struct Spine_Tutorial_Ice : Demonstration<E_SPINE_ANIMATION::eTutorialIce, E_SPINE_ANIM_TUTORIAL_ICE> {
    Spine_Tutorial_Ice();
};

enum class E_SPINE_ANIM_TUTORIAL_POWER_TILE : int { eDemonstration = 1 };
struct Spine_Tutorial_PowerTile
    : Demonstration<E_SPINE_ANIMATION::eTutorialPowerTile, E_SPINE_ANIM_TUTORIAL_POWER_TILE> {
    Spine_Tutorial_PowerTile();
};

enum class E_SPINE_ANIM_TUTORIAL_REPEAL_MONSTER : int { eDemonstration = 1 };
struct Spine_Tutorial_RepealMonster
    : Demonstration<E_SPINE_ANIMATION::eTutorialRepealMonster, E_SPINE_ANIM_TUTORIAL_REPEAL_MONSTER> {
    Spine_Tutorial_RepealMonster();
};

enum class E_SPINE_ANIM_TUTORIAL_TELEPORT : int { eDemonstration = 1 };
struct Spine_Tutorial_Teleport : Demonstration<E_SPINE_ANIMATION::eTutorialTeleport, E_SPINE_ANIM_TUTORIAL_TELEPORT> {
    Spine_Tutorial_Teleport();
};

enum class E_SPINE_ANIM_TUTORIAL_PASSIVE_JEWEL : int { eDemonstration = 1 };
struct Spine_Tutorial_Passive_Jewel
    : Demonstration<E_SPINE_ANIMATION::eTutorialJewelPassive, E_SPINE_ANIM_TUTORIAL_PASSIVE_JEWEL> {
    Spine_Tutorial_Passive_Jewel();
};

enum class E_SPINE_ANIM_CLOCK : int { eDemonstration = 1 };
struct Spine_Tutorial_Clock : Demonstration<E_SPINE_ANIMATION::eTutorialClock, E_SPINE_ANIM_CLOCK> {
    Spine_Tutorial_Clock();
};

} // namespace game
