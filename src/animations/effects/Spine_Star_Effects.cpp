/*
 * Describes the star skeleton and varies one animation by star: the table gives each kind a fixed
 * row, and the overload with a star number swaps the sound afterwards.
 */
#include "animations/effects/Spine_Star_Effects.h"

namespace game {

namespace {

using enum E_SPINE_ANIM_STAR_EFFECTS;

constexpr int kStarCount = 3;
// The size is fixed by kStarCount: a fourth name fails to compile until the count is raised, and a
// raised count without a name leaves an empty entry.
constexpr std::string_view kStarSounds[kStarCount] = {
    "Star_Gained_EndScreen_A_01",
    "Star_Gained_EndScreen_B_01",
    "Star_Gained_EndScreen_C_01",
};
constexpr std::string_view kTokenSound = "Star_Creates_Token_Spin_01";

constexpr AnimationRow kAnimations[] = {
    {eMagicBoxTutorial, "magic box tutorial"},
    {eStarComing, "star comming", kStarSounds[0]},
    {eStarIdle, "star idle"},
    {eTokenCreation, "token creation", kTokenSound},
};

} // namespace

Spine_Star_Effects::Spine_Star_Effects() : SkeletonClass({"star effects", kAnimations})
{
    // The B and C sounds stand in no row of the table, so they have to be listed here by hand.
    setSoundsToPreload({kStarSounds[0], kStarSounds[1], kStarSounds[2], kTokenSound});
}

S_SPINE_ANIM Spine_Star_Effects::getAnimByType(E_SPINE_ANIM_STAR_EFFECTS kind, int star) const
{
    S_SPINE_ANIM animation = getAnimByType(kind);
    // Star 0 gets the A sound, 1 the B and 2 the C; a number outside that range, such as -1 or 3,
    // falls to C. Only the local copy changes, so the one-argument overload still gives A.
    if (kind == eStarComing)
        animation.soundName = kStarSounds[star >= 0 && star < kStarCount ? star : kStarCount - 1];
    return animation;
}

S_SPINE_ANIM Spine_Star_Effects::getTutorialAnimation() const
{
    return getAnimByType(eMagicBoxTutorial);
}

} // namespace game
