/*
 * Defines the creature types of the world map by combining a skeleton type, an enum of animation
 * numbers and a way of behaving. The behaviour comes from the base that the two alias templates
 * pick, and the rest from the table in MapFigure.cpp, which the MapFigure constructor looks up by
 * skeleton type. Only the yeti hand needs a class of its own, since it overrides two steps of that
 * shared path.
 */
#pragma once

#include "animations/map/MapFigure.h"
#include "animations/map/Spine_AnimationMapFlyOver.h"

namespace game {

// Appears at one of its record's positions in sight, plays once without looping, then hides until
// the next wait is over.
template <E_SPINE_ANIMATION Type, class Kind>
using AmbientCreature = MapFigure<Type, Kind, Spine_AnimationMap>;
// Loops its animation while a move carries it across the screen, and is hidden when the move ends.
// Culling is off for it, so its box is measured anew at each request.
template <E_SPINE_ANIMATION Type, class Kind>
using FlyingCreature = MapFigure<Type, Kind, Spine_AnimationMapFlyOver>;

// clang-format off
enum class E_SPINE_ANIM_MAP_CREATURES_GOAT_THING : int { eMain = 1 };
// MapFigure::getMapAnimation names Kind::eMain, so an enum without it does not compile there.
enum class E_SPINE_ANIM_MAP_CREATURES_SCORPION : int { eMain = 1 };
// Bat, eagle and scarabeus share one skeleton name in the table, so eMain stands for a different
// animation of that skeleton in each of the three.
enum class E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_BAT : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_EAGLE : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_SCARABEUS : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_SNAKE : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_SPIDER : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_TROLL : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_VULTURE : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_WASP : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_WOLF : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CREATURES_MUMMY : int { eMain = 1 };
// The value 2 is the number under which the table lists the second hand movement.
enum class E_SPINE_ANIM_MAP_CREATURES_YETI_HAND : int { eMain = 1, eSecond = 2 };
// clang-format on

using Spine_MapCreatures_GoatThing =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureGoatThing, E_SPINE_ANIM_MAP_CREATURES_GOAT_THING>;
using Spine_MapCreatures_Scorpion =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureScorpion, E_SPINE_ANIM_MAP_CREATURES_SCORPION>;
using Spine_MapCreatures_SmallCreaturesBat =
    FlyingCreature<E_SPINE_ANIMATION::eMapCreatureSmallCreaturesBat, E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_BAT>;
using Spine_MapCreatures_SmallCreaturesEagle = FlyingCreature<E_SPINE_ANIMATION::eMapCreatureSmallCreaturesEagle,
                                                              E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_EAGLE>;
using Spine_MapCreatures_SmallCreaturesScarabeus =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureSmallCreaturesScarabeus,
                    E_SPINE_ANIM_MAP_CREATURES_SMALL_CREATURES_SCARABEUS>;
using Spine_MapCreatures_Snake =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureSnake, E_SPINE_ANIM_MAP_CREATURES_SNAKE>;
using Spine_MapCreatures_Spider =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureSpider, E_SPINE_ANIM_MAP_CREATURES_SPIDER>;
using Spine_MapCreatures_Troll =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureTroll, E_SPINE_ANIM_MAP_CREATURES_TROLL>;
using Spine_MapCreatures_Vulture =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureVulture, E_SPINE_ANIM_MAP_CREATURES_VULTURE>;
using Spine_MapCreatures_Wasp = AmbientCreature<E_SPINE_ANIMATION::eMapCreatureWasp, E_SPINE_ANIM_MAP_CREATURES_WASP>;
using Spine_MapCreatures_Wolf = AmbientCreature<E_SPINE_ANIMATION::eMapCreatureWolf, E_SPINE_ANIM_MAP_CREATURES_WOLF>;
using Spine_MapCreatures_Mummy =
    AmbientCreature<E_SPINE_ANIMATION::eMapCreatureMummy, E_SPINE_ANIM_MAP_CREATURES_MUMMY>;

/// The creature that has two animations to choose from, and a plain square for a box.
class Spine_MapCreatures_YetiHand
    : public AmbientCreature<E_SPINE_ANIMATION::eMapCreatureYetiHand, E_SPINE_ANIM_MAP_CREATURES_YETI_HAND> {
public:
    // Asked for at the start of each play, so the hand may move differently each time it appears.
    S_SPINE_ANIM getMapAnimation() const override;

private:
    // Reached through getBoundingBox. The table marks the hand eFixed, so the square is normally
    // taken once and stays where the hand stood at that moment.
    engine::Rect measureBoundingBox() const override;
};

} // namespace game
