/*
 * Holds the animation table of the raccoon and wren pair and answers requests for a random
 * animation by purpose, such as attack, defence or defeat. Each getter names the first and last
 * kind of its group and leaves the choice to drawAnimation, so callers never deal with variant
 * numbers. The groups depend on the order of the enumerators: a new variant belongs between the
 * ends of its group, or the getter's last kind must be moved to it.
 */
#include "animations/heroine/Spine_WrenRaccoon.h"

namespace game {

namespace {

using enum E_SPINE_ANIM_WREN_RACCOON;

// One step below the grid. It is the skeleton's own order, so rows that name no other order are
// meant for this layer.
constexpr int kBattleZOrder = C_GAME_ZORDER_GRID - 1;
// One step below the popups and used by all four entrance rows, so the pair changes layer between
// entering and fighting.
constexpr int kEntranceZOrder = C_GAME_ZORDER_POPUP - 1;

// The charge row repeats the battle order only to reach the time scale behind it. At 1.4 the
// animation runs faster, so 1.4 seconds of it pass in one second. The forge rows use the order
// C_GAME_ZORDER_SPINE_BACK instead, as they belong to the jewel screen and not to a battle.
constexpr AnimationRow kAnimations[] = {
    {eAttack1, "raccoon attack v.1 quicker", "RaccoonAttackV1Quicker_01"},
    {eAttack2, "raccoon attack v.2 quicker", "RaccoonAttackV2Quicker_01"},
    {eAttack3, "raccoon attack v.3 quicker", "RaccoonAttackV3Quicker_01"},
    {eAttack4, "raccoon attack v.4 quicker", "RaccoonAttackV4Quicker_01"},
    {eAttack5, "raccoon attack v.5 quicker", "RaccoonAttackV5Quicker_01"},
    {eBored1, "raccoon bored v.1"},
    {eBored2, "raccoon bored v.2", "RaccoonBoredV2_01"},
    {eBored3, "raccoon bored v.3", "RaccoonBoredV3_01"},
    {eCharge, "raccoon charge quicker", "Energy_StoneToGlove_01", kBattleZOrder, /*timeScale=*/1.4f},
    {eDefend1, "raccoon defend v.1", "RaccoonDefendV1_01"},
    {eDefend2, "raccoon defend v.2", "RaccoonDefendV2_01"},
    {eDefend3, "raccoon defend v.3", "RaccoonDefendV3_01"},
    {eEnterIdle, "raccoon enter the scene idle", "", kEntranceZOrder},
    {eEnterIntro, "raccoon enter the scene intro", "Duv_Appear_Entrance_01", kEntranceZOrder},
    {eEnter1, "raccoon enter the scene v.1", "RaccoonEnterTheSceneV1_01", kEntranceZOrder},
    {eEnter2, "raccoon enter the scene v.2", "RaccoonEnterTheSceneV2_01", kEntranceZOrder},
    {eIdle1, "raccoon idle v.1"},
    {eIdle2, "raccoon idle v.2", "RaccoonIdleV2_01"},
    {eIdle3, "raccoon idle v.3", "RaccoonIdleV3_01"},
    {eIdleFightReady, "raccoon idle v.4 (fight ready)", "RaccoonIdleV4FightReady_01"},
    {eLose1, "raccoon los v.1", "RaccoonLoseV1_01"},
    {eLose2, "raccoon los v.2", "RaccoonLoseV2_01"},
    {eLose3, "raccoon los v.3", "RaccoonLoseV3_01"},
    {eWaving, "raccoon waving", "RaccoonWaving_01"},
    {eWin1, "raccoon win v.1", "Raccoon_Cheer_v1"},
    {eWin2, "raccoon win v.2", "Raccoon_Cheer_v2"},
    {eWin3, "raccoon win v.3", "Raccoon_Cheer_v3"},
    {eForgeDone, "raccoon jewel screen done v.1", "Duv_Forge_Done", C_GAME_ZORDER_SPINE_BACK},
    {eForgeIdle, "raccoon jewel screen idle v.1", "Duv_Forge_Idle", C_GAME_ZORDER_SPINE_BACK},
    {eForgeStart, "raccoon jewel screen start v.1", "Duv_Forge_Start", C_GAME_ZORDER_SPINE_BACK},
    {eDefeat1, "raccoon los monster attack v.1", "Raccoon_Los_Monster_Attack_v1"},
    {eDefeat2, "raccoon los monster attack v.2", "Raccoon_Los_Monster_Attack_v2"},
    {eDefeat3, "raccoon los monster attack v.3", "Raccoon_Los_Monster_Attack_v3"},
};

} // namespace

Spine_WrenRaccoon::Spine_WrenRaccoon()
    : SkeletonClass(
          {.name = "raccoon and wren", .animations = kAnimations, .zOrder = kBattleZOrder, .scaleRatio = 0.75f})
{
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomIdleAnim() const
{
    // The fight-ready idle closes the range as its fourth variant, so it can turn up in ordinary
    // idling too.
    return drawAnimation(eIdle1, eIdleFightReady);
}

// The flag is unnamed and ignored: true and false lead to the same draw among the attacks.
S_SPINE_ANIM Spine_WrenRaccoon::getRandomAttackAnim(bool) const
{
    return drawAnimation(eAttack1, eAttack5);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomDefendAnim() const
{
    return drawAnimation(eDefend1, eDefend3);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomChargeAnim() const
{
    // Both ends are the same kind, so the range holds a single candidate. A second charge variant
    // would only need a new last kind here.
    return drawAnimation(eCharge, eCharge);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomBoredAnim() const
{
    return drawAnimation(eBored1, eBored3);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomWinAnim() const
{
    return drawAnimation(eWin1, eWin3);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomLosAnim() const
{
    return drawAnimation(eLose1, eLose3);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomSpawnAnim() const
{
    // The ends are the two numbered entrances; eEnterIntro and eEnterIdle are not named here and
    // are asked for by kind.
    return drawAnimation(eEnter1, eEnter2);
}

S_SPINE_ANIM Spine_WrenRaccoon::getRandomDefeatAnimation() const
{
    // This group is separate from the eLose animations of getRandomLosAnim: these show the pair
    // beaten by a monster's attack.
    return drawAnimation(eDefeat1, eDefeat3);
}

} // namespace game
