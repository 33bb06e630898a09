/*
 * Maps the dialog heroine's moods and outcomes to animations, and picks among variants where
 * several exist. Callers either ask for an exact kind or let the two random getters choose, one
 * for falling asleep and one for idling in a given mood.
 */
#include "animations/heroine/Spine_InfoWinLooseGirl.h"

namespace game {

namespace {

using enum E_SPINE_ANIM_INFOWINLOOSE_GIRL;

constexpr AnimationRow kAnimations[] = {
    {eCheeringFromLose, "wren cheering from lose"},
    {eCheeringFromIdle, "wren cheering from sad and happy"},
    {eCheeringFromWin, "wren cheering from win"},
    {eGoToSleep1, "wren go to sleep v.1 slower"},
    {eGoToSleep2, "wren go to sleep v.2 slower"},
    {eGoToSleep3, "wren go to sleep v.3 slower"},
    {eHappyIdle1, "wren happy idle v.1"},
    {eHappyIdle2, "wren happy idle v.2"},
    {eLose, "wren lose"},
    {eLoseIdle, "wren lose idle"},
    {eSadIdle1, "wren sad idle v.1"},
    {eSadIdle2, "wren sad idle v.2"},
    {eWin, "wren win"},
    {eWinIdle, "wren win idle"},
};

} // namespace

Spine_InfoWinLooseGirl::Spine_InfoWinLooseGirl()
    : SkeletonClass({.name = "wren level info win lose", .animations = kAnimations, .zOrder = 0})
{
}

S_SPINE_ANIM Spine_InfoWinLooseGirl::getRandomGoSleepAnim() const
{
    // The ends are the values 30 and 32, with eGoToSleep2 at 31 between them, so all three
    // variants lie in the range.
    return drawAnimation(eGoToSleep1, eGoToSleep3);
}

S_SPINE_ANIM Spine_InfoWinLooseGirl::getRandomIdlepAnim(E_WREN_MOOD mood) const
{
    // A mood and its alternate share one pair of idles: eSad and eSadAlternate both draw from
    // values 90 to 91.
    switch (mood) {
    case E_WREN_MOOD::eSad:
    case E_WREN_MOOD::eSadAlternate: return drawAnimation(eSadIdle1, eSadIdle2);
    case E_WREN_MOOD::eHappy:
    case E_WREN_MOOD::eHappyAlternate: return drawAnimation(eHappyIdle1, eHappyIdle2);
    // Any other mood gets a fixed happy idle without a draw, so the caller receives an idle kind
    // for every input.
    default: return getAnimByType(eHappyIdle1);
    }
}

} // namespace game
