/*
 * Holds fixed values for a debug start and the ordered list of skeletons for the viewer, all known
 * at compile time. The start values are plain integers with no tie to an enumerator, so
 * renumbering an enum silently changes what they select. The list is built by a lambda called on
 * the spot, which keeps the unqualified enumerator names out of the namespace; the array takes its
 * length from the entries, so adding one needs no count.
 */
#pragma once

#include "core/enums/SkeletonEnums.h"

#include <array>

namespace game {

// The scene, level and tutorial states of a debug start.
inline constexpr int C_DEBUG_ACCESS_SCENE = 1;
inline constexpr int C_DEBUG_ACCESS_LEVEL = 149;
// The tutorial states are separate numbers, so the same value need not mean the same step in two
// tutorials.
inline constexpr int C_DEBUG_TUTORIAL_PASSIVE = 6;
inline constexpr int C_DEBUG_TUTORIAL_MAGIC_BOX = 5;
// The hammer and the spawn power each have a state of their own, just as the start-up checks them
// one after the other.
inline constexpr int C_DEBUG_TUTORIAL_ACTIVE_HAMMER = 0;
inline constexpr int C_DEBUG_TUTORIAL_ACTIVE_SPAWN_POWER = 1;

/// The skeletons that the skeleton viewer steps through.
inline constexpr auto C_DEBUG_SPINE_LIST = [] {
    using enum E_SPINE_ANIMATION;
    // clang-format off
    return std::array{
        eMia, eDrUberstain, eSirSteamalot, eClown, eGirlInfoWinLoose, eSnake, eSpider, eWasp, eBoogieman, eWolf,
        eVulture, eTroll, eScorpion, eMummy, eGoatThing, eMapDesertPart1, eMapDesertPart2, eMapDesertPart3,
        eMapMountainsPart1, eMapMountainsPart2, eMapForestPart1, eMapForestPart2, eMapForestPart3, eMapForestPart4,
        eMagicBox, eTutorialBlackTile, eTutorialCollectTile, eTutorialGoo, eTutorialIce, eTutorialPowerTile,
        eTutorialRepealMonster, eReriravEffects, eWrenRacoon, eDuvPopup, eWinEvenets, eStarEffect,
        eTutorialJewelPassive, eTutorialJewelActive, eChest, eMapCreatureGoatThing, eMapCreatureScorpion,
        eMapCreatureSmallCreaturesBat, eMapCreatureSmallCreaturesEagle, eMapCreatureSmallCreaturesScarabeus,
        eMapCreatureSpider, eMapCreatureTroll, eMapCreatureVulture, eMapCreatureWasp, eMapCreatureWolf,
        eMapCreatureMummy, eMapCreatureYetiHand, eLoadingIndicator, eShark, eJellyfish, eMerfolk, eMapSea01,
        eMapSea02, eMapSea03, eMapSea04, eMapSea05, eGoldenMine, eMapForestPart5, eMapForestPart6, eMapCircus01,
        eMapCircus02, eMapCircus03, eMapCircus04, eMapCircus05, eMapCircus06, eTutorialClock, eMapClockwork01,
        eMapClockwork02, eMapClockwork03, eMapClockwork04, eMapClockwork05, eMapScience01, eMapScience02,
        eMapScience03, eMapScience04, eMapScience05,
    };
    // clang-format on
}();

} // namespace game
