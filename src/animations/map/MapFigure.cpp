/*
 * Keeps the data of the map's decorations and creatures in one table and answers two lookups by
 * skeleton type. The MapFigure constructor calls both before its base is built: the definition
 * goes on to the skeleton, the culling box to the layer that tests visibility. Both searches use
 * the same key, so the two answers come from one row. The table is constant and lives as long as
 * the program, which lets the answers refer to its texts and lists.
 */
#include "animations/map/MapFigure.h"

#include "core/utils/Lookup.h"

#include <initializer_list>

namespace game {

using namespace engine;

namespace {

using enum CullingBox;
using enum E_SPINE_ANIMATION;

/// All map figures number their animations alike.
enum MapAnimation { eMain = 1, eSecond = 2 };

// Serves as the default of a row and is written out only where a z-order has to follow it.
constexpr Size kUsualSize(100.0f, 100.0f);
// Given to single animations, unlike the next two, which rows set for the whole figure.
constexpr int kRaisedZOrder = 2;
constexpr int kHangingZOrder = 4;
// Lies above the raised and hanging orders; the bat and the eagle use it.
constexpr int kFlyingZOrder = 10;

// Rows are filled by position, so the order of the fields matters, and a row can leave out only
// fields at its end. Desert 2 names kUsualSize just to reach the z-order behind it.
struct MapFigureRow {
    // Must be unique. The skeleton's name would not do as a key, since bat, eagle and scarabeus
    // share one.
    E_SPINE_ANIMATION key;
    std::string_view skeleton;
    // For a creature that waits for a place in sight, eFixed has a further effect: if it still
    // stands at the origin and its record has a single position, it is moved there before its box
    // is first taken.
    CullingBox box;
    // Refers to its elements without owning them. Written as braces inside the static table, they
    // live as long as the table does; a list taken from a temporary would dangle.
    std::initializer_list<AnimationRow> animations;
    // Left out, it means 100 by 100; std::nullopt means that the figure has no size of its own to
    // pass on, as for the bat and the eagle.
    std::optional<Size> contentSize = kUsualSize;
    int zOrder = C_GAME_ZORDER_SPINE_BACK;
};

// clang-format off
const MapFigureRow kFigures[] = {
    // Decorations.
    {eMapForestPart1,    "forest_01",    eFixed,       {{eMain, "forest map part 1"}}, Size(30, 45)},
    {eMapForestPart2,    "forest_02",    eFixed,       {{eMain, "forest map part 2"}}, Size(70, 70)},
    {eMapForestPart3,    "forest_03",    eFollowsPose, {{eMain, "forest map part 3"}}},
    {eMapForestPart4,    "forest_04",    eFixed,       {{eMain, "forest map part 4"}}, Size(30, 30)},
    {eMapForestPart5,    "forest_05",    eFixed,       {{eMain, "forest map part 5"}}},
    {eMapForestPart6,    "forest_06",    eFixed,       {{eMain, "forest map part 6"}}, Size(35, 50)},
    {eMapMountainsPart1, "mountains_01", eFixed,       {{eMain, "tusk"}}, Size(85, 70)},
    {eMapMountainsPart2, "mountains_02", eFixed,       {{eMain, "glow"}}},
    {eMapDesertPart1,    "desert_01",    eFollowsPose, {{eMain, "flag"}}, Size(10, 10)},
    {eMapDesertPart2,    "desert_02",    eFollowsPose, {{eMain, "dreamcatcher"}}, kUsualSize, kHangingZOrder},
    {eMapDesertPart3,    "desert_03",    eFollowsPose, {{eMain, "umbrella"}}},
    {eMapSea01,          "sea_01",       eFixed,       {{eMain, "lower fishes swiming"}}},
    {eMapSea02,          "sea_02",       eFixed,       {{eMain, "boat animations"}}},
    {eMapSea03,          "sea_03",       eFixed,       {{eMain, "rope movement"}, {eSecond, "rope touch"}}},
    {eMapSea04,          "sea_04",       eFixed,       {{eMain, "upper fishes swiming"}}},
    {eMapSea05,          "sea_05",       eFixed,       {{eMain, "rope movement"}, {eSecond, "rope touch"}}},
    {eMapCircus01,       "circus_01",    eFixed,       {{eMain, "clown gate"}}},
    {eMapCircus02,       "circus_02",    eFixed,       {{eMain, "strongman", "", kRaisedZOrder}}},
    {eMapCircus03,       "circus_03",    eFixed,       {{eMain, "tentacles"}}},
    {eMapCircus04,       "circus_04",    eFixed,       {{eMain, "tent", "", kRaisedZOrder}}},
    {eMapCircus05,       "circus_05",    eFixed,       {{eMain, "targets"}}},
    {eMapCircus06,       "circus_06",    eFixed,       {{eMain, "crow"}}},
    {eMapClockwork01,    "clockwork_01", eFixed,       {{eMain, "factory"}}},
    {eMapClockwork02,    "clockwork_02", eFixed,       {{eMain, "big ben"}}},
    {eMapClockwork03,    "clockwork_03", eFixed,       {{eMain, "planetarium"}}},
    {eMapClockwork04,    "clockwork_04", eFixed,       {{eMain, "gears"}}},
    {eMapClockwork05,    "clockwork_05", eFixed,       {{eMain, "zeppelin"}}},
    {eMapScience01,      "science_01",   eFixed,       {{eMain, "math"}}},
    {eMapScience02,      "science_02",   eFixed,       {{eMain, "flowers compas bee"}}},
    {eMapScience03,      "science_03",   eFixed,       {{eMain, "dna monsters"}}},
    {eMapScience04,      "science_04",   eFixed,       {{eMain, "rat mixing"}}},
    {eMapScience05,      "science_05",   eFixed,       {{eMain, "owl with rats"}}},

    // Creatures.
    {eMapCreatureGoatThing,               "map goat-thing",      eFixed,       {{eMain, "map goat-thing"}}},
    {eMapCreatureScorpion,                "map scorpion",        eFollowsPose, {{eMain, "map scorpion"}}},
    {eMapCreatureSmallCreaturesBat,       "map small creatures", eFollowsPose,
        {{eMain, "bat"}}, std::nullopt, kFlyingZOrder},
    {eMapCreatureSmallCreaturesEagle,     "map small creatures", eFollowsPose,
        {{eMain, "eagle"}}, std::nullopt, kFlyingZOrder},
    {eMapCreatureSmallCreaturesScarabeus, "map small creatures", eFollowsPose, {{eMain, "scarabeus"}}},
    {eMapCreatureSnake,                   "map snake",           eFollowsPose, {{eMain, "snake motion v.4"}}},
    {eMapCreatureSpider,                  "map spider",          eFollowsPose, {{eMain, "map spider"}}},
    {eMapCreatureTroll,                   "map troll",           eFixed,       {{eMain, "map troll"}}},
    {eMapCreatureVulture,                 "map vulture",         eFixed,       {{eMain, "map vulture"}}},
    {eMapCreatureWasp,                    "map wasp",            eFollowsPose, {{eMain, "map wasp"}}},
    {eMapCreatureWolf,                    "map wolf",            eFollowsPose, {{eMain, "map wolf"}}},
    {eMapCreatureMummy,                   "map_mummy",           eFixed,       {{eMain, "map mummy"}}},
    {eMapCreatureYetiHand,                "map yety hand",       eFixed,
        {{eMain, "hand movement v.1"}, {eSecond, "hand movement v.2"}}},
};
// clang-format on

} // namespace

// For eMapDesertPart2 this gives "desert_02", one animation, z-order 4 and 100 by 100; for the
// bat, z-order 10 and no content size.
SkeletonDefinition getMapFigureDefinition(E_SPINE_ANIMATION type)
{
    // The result is used without a test, so each type that a MapFigure is made for needs a row in
    // the table.
    const MapFigureRow& row = *findRow(kFigures, type);
    // Designated initialisers must follow the order in which SkeletonDefinition declares its
    // members, which is why the z-order precedes the size here but not in the row.
    return {.name = row.skeleton, .animations = row.animations, .zOrder = row.zOrder, .contentSize = row.contentSize};
}

// Kept apart from the definition because the plain skeleton takes no culling box; only
// Spine_AnimationCulled does.
CullingBox getMapFigureBox(E_SPINE_ANIMATION type)
{
    return findRow(kFigures, type)->box;
}

} // namespace game
