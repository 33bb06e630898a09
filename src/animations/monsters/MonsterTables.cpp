/*
 * Holds the fixed data of the battle monsters: a table of animations for each one, and a list that
 * joins that table to the monster's name, skeleton settings and two scales. getMonsterDefinition
 * is the only way in from outside. BattleMonster calls it with its own Type, hands the skeleton
 * part to its base on construction and reads the scales later from the same definition. The
 * choosers name kinds without looking at these tables, so a table needs a row for each kind its
 * class can draw. The data is constexpr, so it is ready before any static object with a
 * constructor is built.
 */
#include "animations/monsters/MonsterTables.h"

#include "animations/monsters/MonsterAnimations.h"
#include "core/utils/Lookup.h"

namespace game {

namespace {

using enum E_SPINE_ANIMATION;
using Boogieman = E_SPINE_ANIM_BOOGIEMAN;
using Spider = E_SPINE_ANIM_SPIDER;
using Usual = UsualAnimations;
using Vulture = E_SPINE_ANIM_VULTURE;
using Wasp = WaspAnimations;

// clang-format off
constexpr AnimationRow kWasp[] = {
    {Wasp::eAttack1,     "wasp attack v.1",    "Wasp_attack_v1_02"},
    {Wasp::eAttack2,     "wasp attack v.2",    "Wasp_attack_v2_02"},
    {Wasp::eEscape1,     "wasp escape v.1",    "Wasp_escape_v1_02"},
    {Wasp::eEscape2,     "wasp escape v.2",    "Wasp_escape_v2_02"},
    {Wasp::eHardHit,     "wasp hard hit",      "Wasp_hit_hard_02"},
    {Wasp::eLightHit1,   "wasp light hit v.1", "Wasp_hit_light_02"},
    {Wasp::eLightHit2,   "wasp light hit v.2", "Wasp_hit_light_v2"},
    {Wasp::eLightHit3,   "wasp light hit v.3", "Wasp_hit_light_v3"},
    {Wasp::eIdle1,       "wasp idle"},
    {Wasp::eEnter1,      "wasp enter the scene"},
    {Wasp::eWalk1,       "wasp walk(fly)",     "Wasp_enter_02"},
    {Wasp::eWin1,        "wasp win v.1",       "Wasp_Win_v1"},
    {Wasp::eWin2,        "wasp win v.2",       "Wasp_Win_v2"},
    {Wasp::eEnterThrow1, "wasp enter throw"},
    {Wasp::eFinalAttack, "wasp final attack",  "Wasp_Final_Attack"},
};

// Rows made from different enumerations all have the one type AnimationRow, so the compiler
// accepts a kind from the wrong enumeration. Spider and Boogieman agree on most numbers, but 50 is
// eWalk1 here and eEnter1 there: a row copied across needs its prefix changed too. Spine_Spider
// draws its attack from 1 to 3, so all three attack rows are needed.
constexpr AnimationRow kSpider[] = {
    {Spider::eAttack1,     "spider-attack v.1",      "Spider_Attack_v1"},
    {Spider::eAttack2,     "spider-attack v.2",      "Spider_Attack_v2"},
    {Spider::eAttack3,     "spider-attack v.3",      "Spider_Attack_v3"},
    {Spider::eEscape1,     "spider-escape v.1",      "Spider_Escape_v1"},
    {Spider::eEscape2,     "spider-escape v.2",      "Spider_Escape_v2"},
    {Spider::eHardHit,     "spider-hard hit",        "Spider_Hit_Hard"},
    {Spider::eLightHit1,   "spider-light hit v.1",   "Spider_Hit_Light"},
    {Spider::eLightHit2,   "spider-light hit v.2",   "Spider_Hit_Light_v2"},
    {Spider::eLightHit3,   "spider-light hit v.3",   "Spider_Hit_Light_v3"},
    {Spider::eIdle1,       "spider-idle v.1"},
    {Spider::eIdle2,       "spider-idle v.2"},
    {Spider::eWalk1,       "spider-walk v.1"},
    {Spider::eWalk2,       "spider-walk v.2"},
    {Spider::eEnter1,      "spider enter the scene", "Spider_Enter"},
    {Spider::eWin1,        "spider-win v.1",         "Spider_Win_v1"},
    {Spider::eWin2,        "spider-win v.2",         "Spider_Win_v2"},
    {Spider::eEnterThrow1, "spider enter throw"},
    {Spider::eFinalAttack, "spider final attack",    "Spider_Final_Attack"},
};

// Uses the wasp's enumeration and has a row for each of its 17 kinds. The big first attack, number
// 3, stands between 1 and 2, so the place of a row says nothing about its kind. Spine_Snake can
// return 1, 2 or 3 and turns a 1 into a 3 at the normal size, so that size depends on the big row
// for its first attack. Both forms of that attack have the same third column, and so do the
// entrance with a throw and the one without.
constexpr AnimationRow kSnake[] = {
    {Wasp::eAttack1,     "snake attack v.1",      "Snake_Attack_v1"},
    {Wasp::eAttack1Big,  "snake attack v.1 BIG",  "Snake_Attack_v1"},
    {Wasp::eAttack2,     "snake attack v.2",      "Snake_Attack_v2"},
    {Wasp::eEscape1,     "snake escape v.1",      "Snake_Escape_v1"},
    {Wasp::eEscape2,     "snake escape v.2",      "Snake_Escape_v2"},
    {Wasp::eHardHit,     "snake hard hit",        "Snake_Hit_Hard"},
    {Wasp::eLightHit1,   "snake light hit v.1",   "Snake_Hit_Light"},
    {Wasp::eLightHit2,   "snake light hit v.1",   "Snake_Hit_Light_v2"},
    {Wasp::eLightHit3,   "snake light hit v.1",   "Snake_Hit_Light_v3"},
    {Wasp::eIdle1,       "snake idle v.1"},
    {Wasp::eIdle2,       "snake idle v.2"},
    {Wasp::eEnter1,      "snake enter the scene", "Snake_Enter"},
    {Wasp::eWalk1,       "snake slither (walk)"},
    {Wasp::eWin1,        "snake win v.1",         "Snake_Win_v1"},
    {Wasp::eWin2,        "snake win v.2",         "Snake_Win_v2"},
    {Wasp::eEnterThrow1, "snake enter throw",     "Snake_Enter"},
    {Wasp::eFinalAttack, "snake final attack",    "Snake_Final_Attack"},
};

// The usual choosers can return 15 of these 16 kinds; none of them asks for eWalk1, number 51.
// Light hits start at 30 and idles at 40, the reverse of the wasp's blocks. A row written with
// Wasp::eIdle1 would therefore carry 30 and pass for the boogieman's first light hit.
constexpr AnimationRow kBoogieman[] = {
    {Boogieman::eAttack1,     "boogieman attack v.1",      "Boogieman_Attack_v1"},
    {Boogieman::eAttack2,     "boogieman attack v.2",      "Boogieman_Attack_v2"},
    {Boogieman::eEscape1,     "boogieman escape v.1",      "Boogieman_Escape_v1"},
    {Boogieman::eEscape2,     "boogieman escape v.2",      "Boogieman_Escape_v2"},
    {Boogieman::eHardHit,     "boogieman hard hit",        "Boogieman_Hit_Hard"},
    {Boogieman::eLightHit1,   "boogieman light hit v.1",   "Boogieman_Hit_Light_v1"},
    {Boogieman::eLightHit2,   "boogieman light hit v.2",   "Boogieman_Hit_Light_v2"},
    {Boogieman::eLightHit3,   "boogieman light hit v.3",   "Boogieman_Hit_Light_v3"},
    {Boogieman::eIdle1,       "boogieman idle v.1"},
    {Boogieman::eIdle2,       "boogieman idle v.2"},
    {Boogieman::eEnter1,      "boogieman enter the scene", "Boogieman_Enter"},
    {Boogieman::eWalk1,       "boogieman hovering (walking)"},
    {Boogieman::eWin1,        "boogieman win v.1",         "Boogieman_Win_v1"},
    {Boogieman::eWin2,        "boogieman win v.2",         "Boogieman_Win_v2"},
    {Boogieman::eEnterThrow1, "boogieman enter throw",     "Boogieman_Enter"},
    {Boogieman::eFinalAttack, "boogieman final attack",    "Boogieman_Final_Attack"},
};

// Has exactly the fifteen kinds that the choosers of BattleMonster can return, which is the
// smallest set for a monster that overrides none of them. The shared enumeration also offers
// eAttack1Big and eWalk1, but there is no row for either, so a chooser like the snake's, which
// draws up to 3, would need a new row here first.
constexpr AnimationRow kWolf[] = {
    {Wasp::eAttack1,     "wolf attack v.1",      "Wolf_Attack_v1"},
    {Wasp::eAttack2,     "wolf attack v.2",      "Wolf_Attack_v2"},
    {Wasp::eEscape1,     "wolf escape v.1",      "Wolf_Escape_v1"},
    {Wasp::eEscape2,     "wolf escape v.2",      "Wolf_Escape_v2"},
    {Wasp::eHardHit,     "wolf hard hit",        "Wolf_Hit_Hard"},
    {Wasp::eLightHit1,   "wolf light hit v.1",   "Wolf_Hit_Light"},
    {Wasp::eLightHit2,   "wolf light hit v.2",   "Wolf_Hit_Light_v2"},
    {Wasp::eLightHit3,   "wolf light hit v.3",   "Wolf_Hit_Light_v3"},
    {Wasp::eIdle1,       "wolf idle v.1"},
    {Wasp::eIdle2,       "wolf idle v.2"},
    {Wasp::eEnter1,      "wolf enter the scene", "Wolf_Enter"},
    {Wasp::eWin1,        "wolf win v.1",         "Wolf_Win_v1"},
    {Wasp::eWin2,        "wolf win v.2",         "Wolf_Win_v2"},
    {Wasp::eEnterThrow1, "wolf enter throw",     "Wolf_Enter"},
    {Wasp::eFinalAttack, "wolf final attack",    "Wolf_Final_Attack"},
};

// The eWalk1 row has number 11, which is also eEnter2, so a search for a second entrance would
// find the walk. The usual walk chooser does not meet this, because it is fixed to eEnter1, number
// 10. A real second entrance for this monster would first need a number of its own.
constexpr AnimationRow kGoatThing[] = {
    {Usual::eAttack1,     "goat-thing attack v.1",      "Goat_Attack_v1"},
    {Usual::eAttack2,     "goat-thing attack v.2",      "Goat_Attack_v2"},
    {Usual::eEscape1,     "goat-thing escape v.1",      "Goat_Escape_v1"},
    {Usual::eEscape2,     "goat-thing escape v.2",      "Goat_Escape_v2"},
    {Usual::eHardHit,     "goat-thing hard hit",        "Goat_Hit_Hard"},
    {Usual::eLightHit1,   "goat-thing light hit v.1",   "Goat_Hit_Light_v1"},
    {Usual::eLightHit2,   "goat-thing light hit v.2",   "Goat_Hit_Light_v2"},
    {Usual::eLightHit3,   "goat-thing light hit v.3",   "Goat_Hit_Light_v3"},
    {Usual::eIdle1,       "goat-thing idel v.1"},
    {Usual::eIdle2,       "goat-thing idel v.2"},
    {Usual::eEnter1,      "goat-thing enter the scene", "Goat_Enter"},
    {Usual::eWalk1,       "goat-thing walk"},
    {Usual::eWin1,        "goat-thing win v.1",         "Goat_Win_v1"},
    {Usual::eWin2,        "goat-thing win v.2",         "Goat_Win_v2"},
    {Usual::eEnterThrow1, "goat-thing enter throw",     "Goat_Enter"},
    {Usual::eFinalAttack, "goat-thing final attack",    "Goat_Final_Attack"},
};

// Spine_Mummy needs both entrances and both throws. In world 2 it draws 10 or 11, or with a throw
// 80 or 81; in any other world it takes 11 or 81 outright, so the second versions are used
// everywhere. Each throw has the same third column as the entrance of its version. No walk row can
// stand beside eEnter2, because eWalk1 has the same number. eWin2 has a row, but the mummy's
// victory chooser is fixed to eWin1.
constexpr AnimationRow kMummy[] = {
    {Usual::eAttack1,     "mummy attack v.1",          "Mummy_Attack_v1"},
    {Usual::eAttack2,     "mummy attack v.2",          "Mummy_Attack_v2"},
    {Usual::eEscape1,     "mummy escape v.1",          "Mummy_Escape_v1"},
    {Usual::eEscape2,     "mummy escape v.2",          "Mummy_Escape_v2"},
    {Usual::eHardHit,     "mummy hard hit",            "Mummy_Hit_Hard"},
    {Usual::eLightHit1,   "mummy light hit v.1",       "Mummy_Hit_Light"},
    {Usual::eLightHit2,   "mummy light hit v.2",       "Mummy_Hit_Light_v2"},
    {Usual::eLightHit3,   "mummy light hit v.3",       "Mummy_Hit_Light_v3"},
    {Usual::eIdle1,       "mummy idle v.1"},
    {Usual::eIdle2,       "mummy idle v.2"},
    {Usual::eEnter1,      "mummy enter the scene",     "Mummy_Enter"},
    {Usual::eEnter2,      "mummy enter the scene v.2", "Mummy_Enter_v2"},
    {Usual::eWin1,        "mummy win v.1",             "Mummy_Win_v1"},
    {Usual::eWin2,        "mummy win v.2",             "Mummy_Win_v2"},
    {Usual::eEnterThrow1, "mummy enter throw",         "Mummy_Enter"},
    {Usual::eEnterThrow2, "mummy enter throw v.2",     "Mummy_Enter_v2"},
    {Usual::eFinalAttack, "mummy final attack",        "Mummy_Final_Attack"},
};

// The four attacks are listed as 1, 3, 4, 2. Spine_Scorpion is a plain BattleMonster, whose attack
// draw runs from eAttack1 to eAttack2, so it covers 1 and 2 and does not return the big forms at 3
// and 4. Unlike the snake, the scorpion has no step that swaps in a big form by size. Each big
// attack has the same third column as the attack it enlarges.
constexpr AnimationRow kScorpion[] = {
    {Usual::eAttack1,     "scorpion attack v.1",      "Scorpion_Attack_v1"},
    {Usual::eAttack1Big,  "scorpion attack v.1 BIG",  "Scorpion_Attack_v1"},
    {Usual::eAttack2Big,  "scorpion attack v.2 BIG",  "Scorpion_Attack_v2"},
    {Usual::eAttack2,     "scorpion attack v.2",      "Scorpion_Attack_v2"},
    {Usual::eEscape1,     "scorpion escape v.1",      "Scorpion_Escape_v1"},
    {Usual::eEscape2,     "scorpion escape v.2",      "Scorpion_Escape_v2"},
    {Usual::eHardHit,     "scorpion hard hit",        "Scorpion_Hit_Hard"},
    {Usual::eLightHit1,   "scorpion light hit v.1",   "Scorpion_Hit_Light"},
    {Usual::eLightHit2,   "scorpion light hit v.2",   "Scorpion_Hit_Light_v2"},
    {Usual::eLightHit3,   "scorpion light hit v.3",   "Scorpion_Hit_Light_v3"},
    {Usual::eIdle1,       "scorpion idle v.1"},
    {Usual::eIdle2,       "scorpion idle v.2"},
    {Usual::eEnter1,      "scorpion enter the scene", "Scorpion_Enter"},
    {Usual::eWalk1,       "scorpion walk"},
    {Usual::eWin1,        "scorpion win v.1",         "Scorpion_Win_v1"},
    {Usual::eWin2,        "scorpion win v.2",         "Scorpion_Win_v2"},
    {Usual::eEnterThrow1, "scorpion enter throw",     "Scorpion_Enter"},
    {Usual::eFinalAttack, "scorpion final attack",    "Scorpion_Final_Attack"},
};

// The third idle is there for Spine_Troll, which widens the idle draw to 40 to 42. Both escapes
// are needed as well, although a small troll uses only number 20: at any other size the draw runs
// from 20 to 21. The eWalk1 row has number 11, so an eEnter2 row could not be told apart from it.
constexpr AnimationRow kTroll[] = {
    {Usual::eAttack1,     "troll attack v.1",      "Troll_Attack_v1"},
    {Usual::eAttack2,     "troll attack v.2",      "Troll_Attack_v2"},
    {Usual::eEscape1,     "troll escape v.1",      "Troll_Escape_v1"},
    {Usual::eEscape2,     "troll escape v.2",      "Troll_Escape_v2"},
    {Usual::eHardHit,     "troll hard hit",        "Troll_Hit_Hard"},
    {Usual::eLightHit1,   "troll light hit v.1",   "Troll_Hit_Light"},
    {Usual::eLightHit2,   "troll light hit v.2",   "Troll_Hit_Light_v2"},
    {Usual::eLightHit3,   "troll light hit v.3",   "Troll_Hit_Light_v3"},
    {Usual::eIdle1,       "troll idle v.1"},
    {Usual::eIdle2,       "troll idle v.2"},
    {Usual::eIdle3,       "troll idle v.3"},
    {Usual::eEnter1,      "troll enter the scene", "Troll_Enter"},
    {Usual::eWalk1,       "troll walk"},
    {Usual::eWin1,        "troll win v.1",         "Troll_Win_v1"},
    {Usual::eWin2,        "troll win v.2",         "Troll_Win_v2"},
    {Usual::eEnterThrow1, "troll enter throw",     "Troll_Enter"},
    {Usual::eFinalAttack, "troll final attack",    "Troll_Final_Attack"},
};

// The second entrance with a throw is the one row in these tables that sets a fourth column, a
// drawing order; the others leave it at its default. The two throws thus differ in more than their
// names, and the constant must stay with number 81. Spine_Vulture ignores the world, so either
// entrance, 10 or 11, and either throw, 80 or 81, can come up anywhere. Its light hits are 50, 52
// and 53, which is why they are chosen from a list and not from a range.
constexpr AnimationRow kVulture[] = {
    {Vulture::eAttack1,     "vulture attack v.1",          "Vulture_Attack_v1"},
    {Vulture::eAttack2,     "vulture attack v.2",          "Vulture_Attack_v2"},
    {Vulture::eEscape1,     "vulture escape v.1",          "Vulture_Escape_v1"},
    {Vulture::eEscape2,     "vulture escape v.2",          "Vulture_Escape_v2"},
    {Vulture::eHardHit,     "vulture hard hit",            "Vulture_Hit_Hard"},
    {Vulture::eLightHit1,   "vulture light hit v.1",       "Vulture_Hit_Light"},
    {Vulture::eLightHit2,   "vulture light hit v.2",       "Vulture_Hit_Light_v2"},
    {Vulture::eLightHit3,   "vulture light hit v.3",       "Vulture_Hit_Light_v3"},
    {Vulture::eIdle1,       "vulture idle v.1"},
    {Vulture::eIdle2,       "vulture idle v.2"},
    {Vulture::eEnter1,      "vulture enter the scene v.1", "Vulture_Enter_v1"},
    {Vulture::eEnter2,      "vulture enter the scene v.2", "Vulture_Enter_v2"},
    {Vulture::eWin1,        "vulture win v.1",             "Vulture_Win_v1"},
    {Vulture::eWin2,        "vulture win v.2",             "Vulture_Win_v2"},
    {Vulture::eEnterThrow1, "vulture enter throw v.1",     "Vulture_Enter_v1"},
    {Vulture::eEnterThrow2, "vulture enter throw v.2",     "Vulture_Enter_v2", C_GAME_ZORDER_SPINE_FRONT},
    {Vulture::eFinalAttack, "vulture final attack",        "Vulture_Final_Attack"},
};

// Holds the fifteen kinds of the usual choosers and no more. The entrance is called v.1, yet there
// is no row for eEnter2, so a draw between two entrances like the vulture's would need one added.
// The entrance with a throw gives no third column and leaves it at its default, whereas the plain
// entrance sets one.
constexpr AnimationRow kShark[] = {
    {Usual::eAttack1,     "shark attack v.1",          "Shark_Attack_v1"},
    {Usual::eAttack2,     "shark attack v.2",          "Shark_Attack_v2"},
    {Usual::eEscape1,     "shark escape v.1",          "Shark_Escape_v1"},
    {Usual::eEscape2,     "shark escape v.2",          "Shark_Escape_v2"},
    {Usual::eHardHit,     "shark hard hit",            "Shark_Hit_Hard"},
    {Usual::eLightHit1,   "shark light hit v.1",       "Shark_Hit_Light_v1"},
    {Usual::eLightHit2,   "shark light hit v.2",       "Shark_Hit_Light_v2"},
    {Usual::eLightHit3,   "shark light hit v.3",       "Shark_Hit_Light_v3"},
    {Usual::eIdle1,       "shark idle v.1"},
    {Usual::eIdle2,       "shark idle v.2"},
    {Usual::eEnter1,      "shark enter the scene v.1", "Shark_Enter_Scene"},
    {Usual::eWin1,        "shark win v.1",             "Shark_Win_v1"},
    {Usual::eWin2,        "shark win v.2",             "Shark_Win_v2"},
    {Usual::eEnterThrow1, "shark enter throw"},
    {Usual::eFinalAttack, "shark final attack",        "Shark_Final_attack"},
};

// The third column does not follow from the second: compare the prefix in the second escape with
// the one in the first, or the lower case in the entrance. Each string therefore has to be kept as
// a whole and cannot be built from the monster's name. The usual choosers can return every kind
// here. Without eLightHit2, for example, the draw from 50 to 52 would have a hole at 51.
constexpr AnimationRow kJellyfish[] = {
    {Usual::eAttack1,     "jellyfish attack v.1",      "Jellyfish_Attack_v1"},
    {Usual::eAttack2,     "jellyfish attack v.2",      "Jellyfish_Attack_v2"},
    {Usual::eEscape1,     "jellyfish escape v.1",      "Jellyfish_Escape_v1"},
    {Usual::eEscape2,     "jellyfish escape v.2",      "Jelly_escape_v2"},
    {Usual::eHardHit,     "jellyfish hard hit",        "Jellyfish_Hit_Hard"},
    {Usual::eLightHit1,   "jellyfish light hit v.1",   "Jellyfish_Hit_Light_v1"},
    {Usual::eLightHit2,   "jellyfish light hit v.2",   "Jellyfish_Hit_Light_v2"},
    {Usual::eLightHit3,   "jellyfish light hit v.3",   "Jellyfish_Hit_Light_v3"},
    {Usual::eIdle1,       "jellyfish idle v.1"},
    {Usual::eIdle2,       "jellyfish idle v.2"},
    {Usual::eEnter1,      "jellyfish enter the scene", "Jellyfish_enter_scene"},
    {Usual::eWin1,        "jellyfish win v.1",         "Jellyfish_Win_v1"},
    {Usual::eWin2,        "jellyfish win v.2",         "Jellyfish_Win_v2"},
    {Usual::eEnterThrow1, "jellyfish enter throw"},
    {Usual::eFinalAttack, "jellyfish final attack",    "Jellyfish_Final_Attack"},
};

// The second column starts with marfolk in most rows and with merfolk in the two wins, while
// kMonsters names the monster merfolk. Nothing here derives one name from another, so a change to
// one leaves the others as they are. The kinds are the same fifteen that the shark and the
// jellyfish have.
constexpr AnimationRow kMerfolk[] = {
    {Usual::eAttack1,     "marfolk attack v.1",      "Merfolk_Attack_v1"},
    {Usual::eAttack2,     "marfolk attack v.2",      "Merfolk_Attack_v2"},
    {Usual::eEscape1,     "marfolk escape v.1",      "Merfolk_Escape_v1"},
    {Usual::eEscape2,     "marfolk escape v.2",      "Merfolk_Escape_v2"},
    {Usual::eHardHit,     "marfolk hard hit",        "Merfolk_Hit_Hard"},
    {Usual::eLightHit1,   "marfolk light hit v.1",   "Merfolk_Hit_Light_v1"},
    {Usual::eLightHit2,   "marfolk light hit v.2",   "Merfolk_Hit_Light_v2"},
    {Usual::eLightHit3,   "marfolk light hit v.3",   "Merfolk_Hit_Light_v3"},
    {Usual::eIdle1,       "marfolk idle v.1"},
    {Usual::eIdle2,       "marfolk idle v.2"},
    {Usual::eEnter1,      "marfolk enter the scene", "Merfolk_Enter_Scene"},
    {Usual::eWin1,        "merfolk win v.1",         "Merfolk_win_v1"},
    {Usual::eWin2,        "merfolk win v.2",         "Merfolk_Win_v2"},
    {Usual::eEnterThrow1, "marfolk enter throw"},
    {Usual::eFinalAttack, "marfolk final attack",    "Merfolk_Final_Attack"},
};

// Adds a third escape, number 22, to the fifteen usual kinds. Spine_Clown is a plain
// BattleMonster, whose escape draw runs from eEscape1 to eEscape2, so it covers 20 and 21 and
// leaves 22 out. The row can still be asked for by its kind.
constexpr AnimationRow kClown[] = {
    {Usual::eAttack1,     "clown attack v.1",      "Clown_attack_v1"},
    {Usual::eAttack2,     "clown attack v.2",      "Clown_attack_v2"},
    {Usual::eEscape1,     "clown escape v.1",      "Clown_escape_v1"},
    {Usual::eEscape2,     "clown escape v.2",      "Clown_escape_v1"},
    {Usual::eEscape3,     "clown escape v.3",      "Clown_escape_v3"},
    {Usual::eHardHit,     "clown hard hit",        "Clown_hit_hard"},
    {Usual::eLightHit1,   "clown light hit v.1",   "Clown_hit_light_v1"},
    {Usual::eLightHit2,   "clown light hit v.2",   "Clown_hit_light_v2"},
    {Usual::eLightHit3,   "clown light hit v.3",   "Clown_hit_light_v3"},
    {Usual::eIdle1,       "clown idle v.1"},
    {Usual::eIdle2,       "clown idle v.2"},
    {Usual::eEnter1,      "clown enter the scene", "Clown_enter_scene"},
    {Usual::eWin1,        "clown win v.1",         "Clown_win_v1"},
    {Usual::eWin2,        "clown win v.2",         "Clown_win_v2"},
    {Usual::eEnterThrow1, "clown enter throw"},
    {Usual::eFinalAttack, "clown final attack",    "Clown_final_attack"},
};

// Has the same sixteen kinds as the clown, with the third escape again outside the usual draw of
// 20 to 21. There is no walk row: getRandomWalkAnim returns eEnter1, number 10, and needs none.
// The entrance with a throw, number 80, is a row of its own because getRandomWalkWithThrowAnim
// asks for that kind and does not fall back on the plain entrance.
constexpr AnimationRow kSirSteamalot[] = {
    {Usual::eAttack1,     "sir steamalot attack v.1",      "SirSteamalot_Attack_V1"},
    {Usual::eAttack2,     "sir steamalot attack v.2",      "SirSteamalot_Attack_V2"},
    {Usual::eEscape1,     "sir steamalot escape v.1",      "SirSteamalot_Escape_V1"},
    {Usual::eEscape2,     "sir steamalot escape v.2",      "SirSteamalot_Escape_V2"},
    {Usual::eEscape3,     "sir steamalot escape v.3",      "SirSteamalot_Escape_V3"},
    {Usual::eHardHit,     "sir steamalot hard hit",        "SirSteamalot_HardHit_V1"},
    {Usual::eLightHit1,   "sir steamalot light hit v.1",   "SirSteamalot_LightHit_V1"},
    {Usual::eLightHit2,   "sir steamalot light hit v.2",   "SirSteamalot_LightHit_V2"},
    {Usual::eLightHit3,   "sir steamalot light hit v.3",   "SirSteamalot_LightHit_V3"},
    {Usual::eIdle1,       "sir steamalot idle v.1"},
    {Usual::eIdle2,       "sir steamalot idle v.2"},
    {Usual::eEnter1,      "sir steamalot enter the scene", "SirSteamalot_EnterTheScene"},
    {Usual::eWin1,        "sir steamalot win v.1",         "SirSteamalot_Win_V1"},
    {Usual::eWin2,        "sir steamalot win v.2",         "SirSteamalot_Win_V2"},
    {Usual::eEnterThrow1, "sir steamalot enter throw"},
    {Usual::eFinalAttack, "sir steamalot final attack",    "SirSteamalot_FinalAttack"},
};

// To bring the third escape into play, the class would need an override that draws from eEscape1
// to eEscape3, that is 20 to 22, in the way Spine_Troll widens its idles to 40 to 42. The numbers
// are consecutive, so a range is enough and no list like the vulture's is needed.
constexpr AnimationRow kDrUberstain[] = {
    {Usual::eAttack1,     "dr uberstain attack v.1",      "DrUberstain_Attack_V1"},
    {Usual::eAttack2,     "dr uberstain attack v.2",      "DrUberstain_Attack_V2"},
    {Usual::eEscape1,     "dr uberstain escape v.1",      "DrUberstain_Escape_V1"},
    {Usual::eEscape2,     "dr uberstain escape v.2",      "DrUberstain_Escape_V2"},
    {Usual::eEscape3,     "dr uberstain escape v.3",      "DrUberstain_Escape_V3"},
    {Usual::eHardHit,     "dr uberstain hard hit",        "DrUberstain_HardHit_V1"},
    {Usual::eLightHit1,   "dr uberstain light hit v.1",   "DrUberstain_LightHit_V1"},
    {Usual::eLightHit2,   "dr uberstain light hit v.2",   "DrUberstain_LightHit_V2"},
    {Usual::eLightHit3,   "dr uberstain light hit v.3",   "DrUberstain_LightHit_V3"},
    {Usual::eIdle1,       "dr uberstain idle v.1"},
    {Usual::eIdle2,       "dr uberstain idle v.2"},
    {Usual::eEnter1,      "dr uberstain enter the scene", "DrUberstain_EnterTheScene"},
    {Usual::eWin1,        "dr uberstain win v.1",         "DrUberstain_Win_V1"},
    {Usual::eWin2,        "dr uberstain win v.2",         "DrUberstain_Win_V2"},
    {Usual::eEnterThrow1, "dr uberstain enter throw"},
    {Usual::eFinalAttack, "dr uberstain final attack",    "DrUberstain_FinalAttack"},
};

// The code calls this monster Mia, but its data says dark wren, both in these rows and in the name
// that kMonsters gives it. A search for either name alone finds only half of what belongs to it.
// The third column also varies in where it puts an underscore before the version, so each string
// stands for itself.
constexpr AnimationRow kMia[] = {
    {Usual::eAttack1,     "dark wren attack v.1",      "DarkWren_AttackV1"},
    {Usual::eAttack2,     "dark wren attack v.2",      "DarkWren_AttackV2"},
    {Usual::eEscape1,     "dark wren escape v.1",      "DarkWren_EscapeV1"},
    {Usual::eEscape2,     "dark wren escape v.2",      "DarkWren_EscapeV2"},
    {Usual::eEscape3,     "dark wren escape v.3",      "DarkWren_EscapeV3"},
    {Usual::eHardHit,     "dark wren hard hit",        "DarkWren_HardHit"},
    {Usual::eLightHit1,   "dark wren light hit v.1",   "DarkWren_LightHitV1"},
    {Usual::eLightHit2,   "dark wren light hit v.2",   "DarkWren_LightHit_V2"},
    {Usual::eLightHit3,   "dark wren light hit v.3",   "DarkWren_LightHitV3"},
    {Usual::eIdle1,       "dark wren idle v.1"},
    {Usual::eIdle2,       "dark wren idle v.2"},
    {Usual::eEnter1,      "dark wren enter the scene", "DarkWren_EnterTheScene"},
    {Usual::eWin1,        "dark wren win v.1",         "DarkWren_WinV1"},
    {Usual::eWin2,        "dark wren win v.2",         "DarkWren_WinV2"},
    {Usual::eEnterThrow1, "dark wren enter throw"},
    {Usual::eFinalAttack, "dark wren final attack",    "DarkWren_FinalAttack"},
};

// Each row gives the type to look up, the skeleton settings, and the scales for the small and the
// normal size. BattleMonster::getScaleRatio picks one of the two: a troll gets 0.45 when small and
// 0.75 when normal. For any other size it asks Spine_Animation::getScaleRatio instead. The mummy
// is the one monster with equal scales, 0.82, and the only one to set scaleRatio as well; the
// snake alone sets blendSeconds. Named members must keep the order of their declaration, and one
// that is left out takes its default.
constexpr MonsterDefinition kMonsters[] = {
    {eWasp,         {.name = "wasp", .animations = kWasp},                          0.72f, 1.0f},
    {eSpider,       {.name = "spider", .animations = kSpider},                      0.5f,  1.0f},
    {eSnake,        {.name = "snake", .animations = kSnake, .blendSeconds = 0.25f}, 1.0f,  1.21f},
    {eBoogieman,    {.name = "boogieman", .animations = kBoogieman},                0.7f,  0.85f},
    {eWolf,         {.name = "wolf", .animations = kWolf},                          0.74f, 1.0f},
    {eGoatThing,    {.name = "goat-thing", .animations = kGoatThing},               0.7f,  0.8f},
    {eMummy,        {.name = "mummy", .animations = kMummy, .scaleRatio = 0.82f},   0.82f, 0.82f},
    {eScorpion,     {.name = "scorpion", .animations = kScorpion},                  0.7f,  1.0f},
    {eTroll,        {.name = "troll", .animations = kTroll},                        0.45f, 0.75f},
    {eVulture,      {.name = "vulture", .animations = kVulture},                    0.6f,  0.95f},
    {eShark,        {.name = "shark", .animations = kShark},                        0.6f,  0.95f},
    {eJellyfish,    {.name = "jellyfish", .animations = kJellyfish},                0.6f,  0.95f},
    {eMerfolk,      {.name = "merfolk", .animations = kMerfolk},                    0.6f,  0.95f},
    {eClown,        {.name = "clown", .animations = kClown},                        0.6f,  0.95f},
    {eSirSteamalot, {.name = "sir steamalot", .animations = kSirSteamalot},         0.6f,  0.95f},
    {eDrUberstain,  {.name = "dr uberstain", .animations = kDrUberstain},           0.6f,  0.95f},
    {eMia,          {.name = "dark wren", .animations = kMia},                      0.6f,  0.95f},
};
// clang-format on

} // namespace

// BattleMonster passes its template argument as the type, so the value is fixed for each class. A
// new monster therefore needs an animation table and a row in kMonsters before the first object of
// its class is built, since the constructor already reads the skeleton settings through here.
const MonsterDefinition& getMonsterDefinition(E_SPINE_ANIMATION type)
{
    // The result of the search is dereferenced at once, so the type must have a row in kMonsters.
    // Callers get a reference and not a copy; the table has static storage, so a reference into it
    // holds for the whole run.
    return *findRow(kMonsters, type);
}

} // namespace game
