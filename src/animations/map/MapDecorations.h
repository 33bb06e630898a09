/*
 * Defines the scenery of the world map as combinations of a skeleton type and an enum of animation
 * numbers, all on top of the culled skeleton, which skips drawing off screen and holds looped
 * animations still there. Names, sizes and z-orders are not here: the MapFigure constructor
 * fetches them from the table in MapFigure.cpp by skeleton type. A piece therefore needs its enum
 * and alias here and its row there, and the numbers in both must agree. Two pieces also answer a
 * touch, through a class that adds one override.
 */
#pragma once

#include "animations/map/MapFigure.h"

namespace game {

/// A silent piece of scenery that plays in a loop for as long as the map is up.
template <E_SPINE_ANIMATION Type, class Kind>
using MapDecoration = MapFigure<Type, Kind, Spine_AnimationCulled>;

/// A decoration with a second animation for when it is touched.
template <E_SPINE_ANIMATION Type, class Kind>
class TouchableDecoration : public MapDecoration<Type, Kind> {
public:
    // Only hands the touch animation over and returns true to say that `out` was filled; starting
    // it is left to the caller. The main animation still comes from the inherited getMapAnimation.
    bool getMapAnimationTouch(S_SPINE_ANIM& out) const override
    {
        // The base depends on the template's parameters, so without `this->` the compiler would
        // not look for getAnimByType there. A Kind that lacks eTouch fails to compile once this
        // method is instantiated.
        out = this->getAnimByType(Kind::eTouch);
        return true;
    }
};

// clang-format off
enum class E_SPINE_ANIM_MAP_FOREST_1 : int { eMain = 1 };
// The values are scoped enums, so those of two pieces do not convert into each other although both
// are 1. The number counts within one piece only and finds its animation in that piece's row.
enum class E_SPINE_ANIM_MAP_FOREST_2 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_FOREST_3 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_FOREST_4 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_FOREST_5 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_FOREST_6 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_MOUNTAINS1 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_MOUNTAINS2 : int { eMain = 1 };
// The three desert pieces and forest 3 are the decorations whose rows say eFollowsPose, so a
// visibility test measures them again unless they are frozen. The others keep their first box, and
// one that is moved afterwards needs resetBoundingBox to be measured at its new place.
enum class E_SPINE_ANIM_MAP_DESERT1 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_DESERT2 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_DESERT3 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SEA1 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SEA2 : int { eMain = 1 };
// The table lists "rope touch" under 2, so eTouch must keep that value. The enum alone does not
// make a piece answer a touch: its alias must also use TouchableDecoration, as those of sea 3 and
// sea 5 do.
enum class E_SPINE_ANIM_MAP_SEA3 : int { eMain = 1, eTouch = 2 };
enum class E_SPINE_ANIM_MAP_SEA4 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SEA5 : int { eMain = 1, eTouch = 2 };
// Circus 2 and circus 4 have their z-order of 2 on the animation's row, while the figure itself
// keeps the default one.
enum class E_SPINE_ANIM_MAP_CIRCUS_01 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CIRCUS_02 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CIRCUS_03 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CIRCUS_04 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CIRCUS_05 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CIRCUS_06 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CLOCKWORK_01 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CLOCKWORK_02 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CLOCKWORK_03 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CLOCKWORK_04 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_CLOCKWORK_05 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SCIENCE_01 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SCIENCE_02 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SCIENCE_03 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SCIENCE_04 : int { eMain = 1 };
enum class E_SPINE_ANIM_MAP_SCIENCE_05 : int { eMain = 1 };
// clang-format on

using Spine_Map_Forest1 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart1, E_SPINE_ANIM_MAP_FOREST_1>;
using Spine_Map_Forest2 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart2, E_SPINE_ANIM_MAP_FOREST_2>;
using Spine_Map_Forest3 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart3, E_SPINE_ANIM_MAP_FOREST_3>;
using Spine_Map_Forest4 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart4, E_SPINE_ANIM_MAP_FOREST_4>;
using Spine_Map_Forest5 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart5, E_SPINE_ANIM_MAP_FOREST_5>;
using Spine_Map_Forest6 = MapDecoration<E_SPINE_ANIMATION::eMapForestPart6, E_SPINE_ANIM_MAP_FOREST_6>;
using Spine_Map_Mountains1 = MapDecoration<E_SPINE_ANIMATION::eMapMountainsPart1, E_SPINE_ANIM_MAP_MOUNTAINS1>;
using Spine_Map_Mountains2 = MapDecoration<E_SPINE_ANIMATION::eMapMountainsPart2, E_SPINE_ANIM_MAP_MOUNTAINS2>;
using Spine_Map_Desert1 = MapDecoration<E_SPINE_ANIMATION::eMapDesertPart1, E_SPINE_ANIM_MAP_DESERT1>;
using Spine_Map_Desert2 = MapDecoration<E_SPINE_ANIMATION::eMapDesertPart2, E_SPINE_ANIM_MAP_DESERT2>;
using Spine_Map_Desert3 = MapDecoration<E_SPINE_ANIMATION::eMapDesertPart3, E_SPINE_ANIM_MAP_DESERT3>;
using Spine_Map_Sea1 = MapDecoration<E_SPINE_ANIMATION::eMapSea01, E_SPINE_ANIM_MAP_SEA1>;
using Spine_Map_Sea2 = MapDecoration<E_SPINE_ANIMATION::eMapSea02, E_SPINE_ANIM_MAP_SEA2>;
using Spine_Map_Sea3 = TouchableDecoration<E_SPINE_ANIMATION::eMapSea03, E_SPINE_ANIM_MAP_SEA3>;
using Spine_Map_Sea4 = MapDecoration<E_SPINE_ANIMATION::eMapSea04, E_SPINE_ANIM_MAP_SEA4>;
using Spine_Map_Sea5 = TouchableDecoration<E_SPINE_ANIMATION::eMapSea05, E_SPINE_ANIM_MAP_SEA5>;
using Spine_Map_Circus_01 = MapDecoration<E_SPINE_ANIMATION::eMapCircus01, E_SPINE_ANIM_MAP_CIRCUS_01>;
using Spine_Map_Circus_02 = MapDecoration<E_SPINE_ANIMATION::eMapCircus02, E_SPINE_ANIM_MAP_CIRCUS_02>;
using Spine_Map_Circus_03 = MapDecoration<E_SPINE_ANIMATION::eMapCircus03, E_SPINE_ANIM_MAP_CIRCUS_03>;
using Spine_Map_Circus_04 = MapDecoration<E_SPINE_ANIMATION::eMapCircus04, E_SPINE_ANIM_MAP_CIRCUS_04>;
using Spine_Map_Circus_05 = MapDecoration<E_SPINE_ANIMATION::eMapCircus05, E_SPINE_ANIM_MAP_CIRCUS_05>;
using Spine_Map_Circus_06 = MapDecoration<E_SPINE_ANIMATION::eMapCircus06, E_SPINE_ANIM_MAP_CIRCUS_06>;
using Spine_Map_Clockwork_01 = MapDecoration<E_SPINE_ANIMATION::eMapClockwork01, E_SPINE_ANIM_MAP_CLOCKWORK_01>;
using Spine_Map_Clockwork_02 = MapDecoration<E_SPINE_ANIMATION::eMapClockwork02, E_SPINE_ANIM_MAP_CLOCKWORK_02>;
using Spine_Map_Clockwork_03 = MapDecoration<E_SPINE_ANIMATION::eMapClockwork03, E_SPINE_ANIM_MAP_CLOCKWORK_03>;
using Spine_Map_Clockwork_04 = MapDecoration<E_SPINE_ANIMATION::eMapClockwork04, E_SPINE_ANIM_MAP_CLOCKWORK_04>;
using Spine_Map_Clockwork_05 = MapDecoration<E_SPINE_ANIMATION::eMapClockwork05, E_SPINE_ANIM_MAP_CLOCKWORK_05>;
using Spine_Map_Science_01 = MapDecoration<E_SPINE_ANIMATION::eMapScience01, E_SPINE_ANIM_MAP_SCIENCE_01>;
using Spine_Map_Science_02 = MapDecoration<E_SPINE_ANIMATION::eMapScience02, E_SPINE_ANIM_MAP_SCIENCE_02>;
using Spine_Map_Science_03 = MapDecoration<E_SPINE_ANIMATION::eMapScience03, E_SPINE_ANIM_MAP_SCIENCE_03>;
using Spine_Map_Science_04 = MapDecoration<E_SPINE_ANIMATION::eMapScience04, E_SPINE_ANIM_MAP_SCIENCE_04>;
using Spine_Map_Science_05 = MapDecoration<E_SPINE_ANIMATION::eMapScience05, E_SPINE_ANIM_MAP_SCIENCE_05>;

} // namespace game
