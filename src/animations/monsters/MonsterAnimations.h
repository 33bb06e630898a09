/*
 * Numbers the animation kinds in blocks of ten, grouped by moment of battle. BattleMonster takes
 * one of these enumerations as its Kind and draws between two members, so the kinds of one draw
 * need consecutive numbers. The aliases at the end give each monster its enumeration.
 */
#pragma once

namespace game {

// The animation kinds of the battle monsters. Monsters that number theirs alike share an enumeration; each has only
// the kinds of its table in MonsterTables.cpp.

// clang-format off
enum class UsualAnimations : int {
    eAttack1 = 1, eAttack2 = 2, eAttack1Big = 3, eAttack2Big = 4,
    // eWalk1 and eEnter2 are both 11, so a table can hold only one of them: the mummy's has
    // eEnter2, while the goat-thing's, scorpion's and troll's have eWalk1.
    eEnter1 = 10, eEnter2 = 11, eWalk1 = 11,
    eEscape1 = 20, eEscape2 = 21, eEscape3 = 22,
    eHardHit = 30,
    eIdle1 = 40, eIdle2 = 41, eIdle3 = 42,
    eLightHit1 = 50, eLightHit2 = 51, eLightHit3 = 52,
    eWin1 = 60, eWin2 = 61,
    eEnterThrow1 = 80, eEnterThrow2 = 81,
    eFinalAttack = 90,
};

enum class WaspAnimations : int {
    // eAttack1Big follows eAttack2 directly, so the snake's draw from 1 to 3 has no hole.
    eAttack1 = 1, eAttack2 = 2, eAttack1Big = 3,
    eEscape1 = 10, eEscape2 = 11,
    eHardHit = 20,
    eIdle1 = 30, eIdle2 = 31,
    eLightHit1 = 40, eLightHit2 = 41, eLightHit3 = 42,
    eEnter1 = 50, eWalk1 = 51,
    eWin1 = 60, eWin2 = 61,
    eEnterThrow1 = 80,
    eFinalAttack = 90,
};

enum class E_SPINE_ANIM_SPIDER : int {
    eAttack1 = 1, eAttack2 = 2, eAttack3 = 3,
    eEscape1 = 10, eEscape2 = 11,
    eHardHit = 20,
    eLightHit1 = 30, eLightHit2 = 31, eLightHit3 = 32,
    eIdle1 = 40, eIdle2 = 41,
    // The entrance comes last here, at 52; for the boogieman 50 is the entrance and 51 the walk.
    eWalk1 = 50, eWalk2 = 51, eEnter1 = 52,
    eWin1 = 60, eWin2 = 61,
    eEnterThrow1 = 80,
    eFinalAttack = 90,
};

enum class E_SPINE_ANIM_BOOGIEMAN : int {
    eAttack1 = 1, eAttack2 = 2,
    eEscape1 = 10, eEscape2 = 11,
    eHardHit = 20,
    eLightHit1 = 30, eLightHit2 = 31, eLightHit3 = 32,
    eIdle1 = 40, eIdle2 = 41,
    eEnter1 = 50, eWalk1 = 51,
    eWin1 = 60, eWin2 = 61,
    eEnterThrow1 = 80,
    eFinalAttack = 90,
};

enum class E_SPINE_ANIM_VULTURE : int {
    eAttack1 = 1, eAttack2 = 2,
    eEnter1 = 10, eEnter2 = 11,
    eEscape1 = 20, eEscape2 = 21,
    eHardHit = 30,
    eIdle1 = 40, eIdle2 = 41,
    // 51 is unused, so a draw from 50 to 53 could land on no kind.
    eLightHit1 = 50, eLightHit2 = 52, eLightHit3 = 53,
    eWin1 = 60, eWin2 = 61,
    eEnterThrow1 = 80, eEnterThrow2 = 81,
    eFinalAttack = 90,
};
// clang-format on

using E_SPINE_ANIM_WASP = WaspAnimations;
using E_SPINE_ANIM_SNAKE = WaspAnimations;
using E_SPINE_ANIM_WOLF = WaspAnimations;
using E_SPINE_ANIM_GOAT_THING = UsualAnimations;
using E_SPINE_ANIM_MUMMY = UsualAnimations;
using E_SPINE_ANIM_SCORPION = UsualAnimations;
using E_SPINE_ANIM_TROLL = UsualAnimations;
using E_SPINE_ANIM_SHARK = UsualAnimations;
using E_SPINE_ANIM_JELLYFISH = UsualAnimations;
using E_SPINE_ANIM_MERFOLK = UsualAnimations;
using E_SPINE_ANIM_CLOWN = UsualAnimations;
using E_SPINE_ANIM_SIR_STEAMALOT = UsualAnimations;
using E_SPINE_ANIM_DR_UBERSTAIN = UsualAnimations;
using E_SPINE_ANIM_MIA = UsualAnimations;

} // namespace game
