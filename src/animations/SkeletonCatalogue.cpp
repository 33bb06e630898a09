/*
 * Builds the skeleton node for an animation type or for a battle encounter. Two constant tables do
 * the work: one leads from an encounter to a type, the other from a type to a function that makes
 * and initialises the matching class. createAnimationWithEncounter() goes through both,
 * createAnimationWithType() through the second alone, and a value without a row ends as a null
 * pointer. A new skeleton class therefore needs a row in the catalogue before it can be made here,
 * and a new monster needs one in each table.
 */
#include "animations/Spine_Animation.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/effects/Spine_Star_Effects.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "animations/heroine/Spine_InfoWinLooseGirl.h"
#include "animations/heroine/Spine_Magic_Box.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "animations/map/MapCreatures.h"
#include "animations/map/MapDecorations.h"
#include "animations/monsters/BattleMonsters.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "animations/tutorial/TutorialSkeletons.h"
#include "core/utils/Lookup.h"

namespace game {

namespace {

using Factory = Spine_Animation* (*)(E_MONSTER_SIZE size);

// Makes the row of one class. Its kType serves both as the key and as the type handed to
// initWithWithType(), so the two cannot disagree, and Spine_Animation::create() can cast the
// result to the class without a check. The lambda captures nothing, which is what lets it convert
// to the plain function pointer that the table holds.
template <class Skeleton>
constexpr LookupRow<E_SPINE_ANIMATION, Factory> row()
{
    return {Skeleton::kType, [](E_MONSTER_SIZE size) -> Spine_Animation* {
                return engine::makeWith<Skeleton>(&Skeleton::initWithWithType, Skeleton::kType, size);
            }};
}

// A creature's map figure and battle figure are separate classes with a row each, such as
// Spine_MapCreatures_Wolf and Spine_Wolf. The encounters in kMonsters lead to the battle ones.
constexpr LookupRow<E_SPINE_ANIMATION, Factory> kCatalogue[] = {
    // The heroine and her companion.
    row<Spine_InfoWinLooseGirl>(),
    row<Spine_Magic_Box>(),
    row<Spine_WrenRaccoon>(),
    row<Spine_Duv_Popup>(),

    // Effects.
    row<Spine_MagicBoxEffects>(),
    row<Spine_MagicBoxMechanism>(),
    row<Spine_ReriravEffects>(),
    row<Spine_Win_Events>(),
    row<Spine_Star_Effects>(),
    row<Spine_MagicBox_Smoke>(),
    row<Spine_Chest>(),
    row<Spine_LoadingIndicator>(),
    row<Spine_GoldenMine>(),

    // Tutorials.
    row<Spine_Tutorial_BlackTile>(),
    row<Spine_Tutorial_CollectTile>(),
    row<Spine_Tutorial_Goo>(),
    row<Spine_Tutorial_Ice>(),
    row<Spine_Tutorial_PowerTile>(),
    row<Spine_Tutorial_RepealMonster>(),
    row<Spine_Tutorial_Teleport>(),
    row<Spine_Tutorial_Passive_Jewel>(),
    row<Spine_Tutorial_Active_Jewel>(),
    row<Spine_Tutorial_Clock>(),

    // Map decorations.
    row<Spine_Map_Desert1>(),
    row<Spine_Map_Desert2>(),
    row<Spine_Map_Desert3>(),
    row<Spine_Map_Mountains1>(),
    row<Spine_Map_Mountains2>(),
    row<Spine_Map_Forest1>(),
    row<Spine_Map_Forest2>(),
    row<Spine_Map_Forest3>(),
    row<Spine_Map_Forest4>(),
    row<Spine_Map_Sea1>(),
    row<Spine_Map_Sea2>(),
    row<Spine_Map_Sea3>(),
    row<Spine_Map_Sea4>(),
    row<Spine_Map_Sea5>(),
    row<Spine_Map_Forest5>(),
    row<Spine_Map_Forest6>(),
    row<Spine_Map_Circus_01>(),
    row<Spine_Map_Circus_02>(),
    row<Spine_Map_Circus_03>(),
    row<Spine_Map_Circus_04>(),
    row<Spine_Map_Circus_05>(),
    row<Spine_Map_Circus_06>(),
    row<Spine_Map_Clockwork_01>(),
    row<Spine_Map_Clockwork_02>(),
    row<Spine_Map_Clockwork_03>(),
    row<Spine_Map_Clockwork_04>(),
    row<Spine_Map_Clockwork_05>(),
    row<Spine_Map_Science_01>(),
    row<Spine_Map_Science_02>(),
    row<Spine_Map_Science_03>(),
    row<Spine_Map_Science_04>(),
    row<Spine_Map_Science_05>(),

    // Map creatures.
    row<Spine_MapCreatures_GoatThing>(),
    row<Spine_MapCreatures_Scorpion>(),
    row<Spine_MapCreatures_SmallCreaturesBat>(),
    row<Spine_MapCreatures_SmallCreaturesEagle>(),
    row<Spine_MapCreatures_SmallCreaturesScarabeus>(),
    row<Spine_MapCreatures_Snake>(),
    row<Spine_MapCreatures_Spider>(),
    row<Spine_MapCreatures_Troll>(),
    row<Spine_MapCreatures_Vulture>(),
    row<Spine_MapCreatures_Wasp>(),
    row<Spine_MapCreatures_Wolf>(),
    row<Spine_MapCreatures_Mummy>(),
    row<Spine_MapCreatures_YetiHand>(),

    // Battle monsters.
    row<Spine_Snake>(),
    row<Spine_Spider>(),
    row<Spine_Wasp>(),
    row<Spine_Boogieman>(),
    row<Spine_Wolf>(),
    row<Spine_Vulture>(),
    row<Spine_Troll>(),
    row<Spine_Scorpion>(),
    row<Spine_Mummy>(),
    row<Spine_GoatThing>(),
    row<Spine_Shark>(),
    row<Spine_Jellyfish>(),
    row<Spine_Merfolk>(),
    row<Spine_Clown>(),
    row<Spine_SirSteamalot>(),
    row<Spine_DrUberstain>(),
    row<Spine_Mia>(),
};

// Each type named here also has a row in kCatalogue. Without that row the encounter would get a
// null figure, which CacheHelper::loadMonsters() passes over silently.
constexpr LookupRow<E_GAME_ENCOUNTER, E_SPINE_ANIMATION> kMonsters[] = {
    {E_GAME_ENCOUNTER::eBoogieman, Spine_Boogieman::kType},
    {E_GAME_ENCOUNTER::eSpider, Spine_Spider::kType},
    {E_GAME_ENCOUNTER::eWolf, Spine_Wolf::kType},
    {E_GAME_ENCOUNTER::eWasp, Spine_Wasp::kType},
    {E_GAME_ENCOUNTER::eVulture, Spine_Vulture::kType},
    {E_GAME_ENCOUNTER::eGoatThing, Spine_GoatThing::kType},
    {E_GAME_ENCOUNTER::eTroll, Spine_Troll::kType},
    {E_GAME_ENCOUNTER::eSnake, Spine_Snake::kType},
    {E_GAME_ENCOUNTER::eScorpion, Spine_Scorpion::kType},
    {E_GAME_ENCOUNTER::eMummy, Spine_Mummy::kType},
    {E_GAME_ENCOUNTER::eShark, Spine_Shark::kType},
    {E_GAME_ENCOUNTER::eJellyfish, Spine_Jellyfish::kType},
    {E_GAME_ENCOUNTER::eMerfolk, Spine_Merfolk::kType},
    {E_GAME_ENCOUNTER::eClown, Spine_Clown::kType},
    {E_GAME_ENCOUNTER::eSirSteamalot, Spine_SirSteamalot::kType},
    {E_GAME_ENCOUNTER::eDrUberstain, Spine_DrUberstain::kType},
    {E_GAME_ENCOUNTER::eMia, Spine_Mia::kType},
};

} // namespace

// A type without a row yields a null factory, so callers must test the result unless they know
// that the type is listed. The size goes through unchanged; initWithWithType() is what turns the
// big size into the normal one.
Spine_Animation* Spine_Animation::createAnimationWithType(E_SPINE_ANIMATION type, E_MONSTER_SIZE size)
{
    const Factory factory = lookUp(kCatalogue, type);
    return factory ? factory(size) : nullptr;
}

Spine_Animation* Spine_Animation::createAnimationWithEncounter(E_GAME_ENCOUNTER encounter, E_MONSTER_SIZE size)
{
    // An encounter without a row falls back to eNil, for which the look-up by type gives null, so
    // one null test covers both misses.
    return createAnimationWithType(lookUp(kMonsters, encounter, E_SPINE_ANIMATION::eNil), size);
}

} // namespace game
