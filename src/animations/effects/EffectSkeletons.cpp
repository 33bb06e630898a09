/*
 * Defines eight effect skeletons purely as data: a constant table ties each kind of animation to
 * its name, and the matching constructor hands the skeleton's name, that table and sometimes a
 * draw order to SkeletonClass. No class here adds behaviour of its own, so lookup and playing rest
 * on the shared base. A new animation needs an enumerator in the header and a row in the table.
 * The tables sit at namespace scope, so they outlive every skeleton built from them.
 */
#include "animations/effects/EffectSkeletons.h"

namespace game {

namespace {

using Burst = E_SPINE_ANIM_MAGICBOX_EFFECTS;
constexpr AnimationRow kBurstAnimations[] = {
    {Burst::eDiamond, "diamond effect"},   {Burst::eGold, "gold effect"},
    {Burst::eRecharge, "recharge effect"}, {Burst::eToken, "token effect"},
    {Burst::eHammer, "hammer effect"},     {Burst::ePowerTile, "power tile effect rotate"},
};

using Mechanism = E_SPINE_ANIM_MAGICBOX_MECHANISM;
// Rows need not follow the enum: eRun has the value 2 but stands at index 0. The kind inside a row
// identifies it, so an enum value must not serve as an index.
constexpr AnimationRow kMechanismAnimations[] = {
    {Mechanism::eRun, "mechanismus anim", "MagicBox_Mechanism_01"},
    {Mechanism::eIdle, "mechanismus idle"},
};

using JewelEffect = E_SPINE_ANIM_RERIRAV_EFFECTS;
// Fields are filled by position, so the sound's place must be written out before a draw order can
// be given. eCharge and eJewelGlow carry orders of their own, apart from the one the constructor
// sets for the skeleton.
constexpr AnimationRow kJewelEffectAnimations[] = {
    {JewelEffect::eCharge, "charge effect", "", C_GAME_ZORDER_TILE_UNDER},
    {JewelEffect::eHammerPulse, "hammer active puls"},
    {JewelEffect::eHammerHitLeft, "hammer hit left", "Hammer_01"},
    {JewelEffect::eHammerHitRight, "hammer hit right", "Hammer_01"},
    {JewelEffect::ePowerTilePulse, "power tile active puls"},
    {JewelEffect::eReshufflePulse, "reshiffle active puls"},
    {JewelEffect::eSuperPowerPulse, "super power active puls"},
    {JewelEffect::eJewelGlow, "jewel effect", "", C_GAME_ZORDER_SPINE_BACK - 1},
};

using Banner = E_SPINE_ANIM_WIN_EVENTS;
// The two eDreamPrize rows are equal, so a lookup by kind gives the same result whichever one it
// meets.
constexpr AnimationRow kBannerAnimations[] = {
    {Banner::eBrilliant, "Brilliant", "Cheer_Brilliant_01"},
    {Banner::eDreamy, "Dreamy", "Cheer_Dreamy_01"},
    {Banner::eFantastic, "Fantastic", "Cheer_Fantastic_01"},
    {Banner::eMagicBurst, "Magic burst", "MagicBurst_Text_Appear_01"},
    {Banner::eSuperb, "Superb", "Cheer_Superb_01"},
    {Banner::eReshuffle, "Reshuffle", "Reshuffle_01"},
    {Banner::eNoPossibleMoves, "No possible moves"},
    {Banner::eOops, "Oops"},
    {Banner::eDreamPrize, "Dream Prize"},
    {Banner::eDreamPrize, "Dream Prize"}, // The debug viewer shows it twice.
};

using Smoke = E_SPINE_ANIM_MAGICBOX_SMOKE;
constexpr AnimationRow kSmokeAnimations[] = {
    {Smoke::eStart, "smoke start"},
    {Smoke::eIdle, "smoke idle"},
    {Smoke::eEnd, "smoke end"},
};

using Chest = E_SPINE_ANIM_CHEST;
constexpr AnimationRow kChestAnimations[] = {
    {Chest::eIdle1, "chest idle v.1"},
    {Chest::eIdle2, "chest idle v.2"},
    {Chest::eOpen, "chest open v.1", "Chest_Open_v1"},
};

using Spinner = E_SPINE_LOADING_INDICATOR;
constexpr AnimationRow kSpinnerAnimations[] = {
    {Spinner::eSpin, "loading_indicator"},
};

using Mine = E_SPINE_GOLDEN_MINE;
constexpr AnimationRow kMineAnimations[] = {
    {Mine::eMine, "golden_mine_animation"},
    {Mine::eButton, "golden_mine_button"},
};

} // namespace

Spine_MagicBoxEffects::Spine_MagicBoxEffects() : SkeletonClass({"magic box effects", kBurstAnimations}) {}

Spine_MagicBoxMechanism::Spine_MagicBoxMechanism()
    : SkeletonClass({"magic box mechanismus", kMechanismAnimations, C_GAME_ZORDER_SPINE_BACK - 1})
{
}

Spine_ReriravEffects::Spine_ReriravEffects()
    : SkeletonClass({"in-game effects", kJewelEffectAnimations, C_GAME_ZORDER_TILE_ABOVE})
{
}

Spine_Win_Events::Spine_Win_Events() : SkeletonClass({"win events", kBannerAnimations, C_GAME_ZORDER_TILE_ABOVE}) {}

// The order is one step lower than the mechanism's, which keeps the two layers apart on the same
// screen.
Spine_MagicBox_Smoke::Spine_MagicBox_Smoke()
    : SkeletonClass({"magic box smoke", kSmokeAnimations, C_GAME_ZORDER_SPINE_BACK - 2})
{
}

Spine_Chest::Spine_Chest() : SkeletonClass({"chest", kChestAnimations}) {}

Spine_LoadingIndicator::Spine_LoadingIndicator() : SkeletonClass({"loading indicator", kSpinnerAnimations}) {}

Spine_GoldenMine::Spine_GoldenMine() : SkeletonClass({"gold_mine", kMineAnimations}) {}

} // namespace game
