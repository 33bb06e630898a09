/*
 * Supplies the magic-box heroine's animation table to SkeletonClass and adds no logic of its own.
 * Callers choose the exact kind, including the one that fits the mood she is leaving.
 */
#include "animations/heroine/Spine_Magic_Box.h"

namespace game {

namespace {

using enum E_SPINE_ANIM_MAGIC_BOX;

// Scared and win animations come in pairs by starting mood, happy or sad, and both rows of a pair
// name the same sound; a change of sound has to be made in both.
constexpr AnimationRow kAnimations[] = {
    {eCheeringFromHappy1, "wren cheering from happy to happy"},
    {eCheeringFromHappy2, "wren cheering from happy to happy v.2"},
    {eCheeringFromSad1, "wren cheering from sad to happy"},
    {eCheeringFromSad2, "wren cheering from sad to happy v.2"},
    {eHappyRotation, "wren happy  rotation"},
    {eSadRotation, "wren sad rotation"},
    {eScaredFromHappy, "wren scared from happy", "MagicBox_WrenScaredBoogieman_01"},
    {eScaredFromSad, "wren scared from sad", "MagicBox_WrenScaredBoogieman_01"},
    {eWinFromHappy, "wren win from happy", "MagicBox_WrenWin_01"},
    {eWinFromSad, "wren win from sad", "MagicBox_WrenWin_01"},
    {eWinIdle, "wren win idle"},
    {eRateUsPopup, "rate as popup"},
    {eJewelScreenIdle, "wren jewel screen idle", "Wren_JewelScreen_Idle"},
    {eJewelScreenUpdate, "wren jewel screen update", "Wren_JewelScreen_Update"},
    {eJewelScreenWaiting, "wren jewel screen waiting", "Wren_JewelScreen_Waiting_02"},
};

} // namespace

// Only the name and the table are given, so draw order and scale stay at the base's defaults.
Spine_Magic_Box::Spine_Magic_Box() : SkeletonClass({"wren magic box", kAnimations}) {}

} // namespace game
