/*
 * Maps the popup companion's poses to animation names and draws one of two jewel-giving variants
 * on request. Most rows share one draw order, while the jewel-giving, idle and chest rows leave it
 * to the skeleton's default.
 */
#include "animations/heroine/Spine_Duv_Popup.h"

namespace game {

namespace {

using enum E_SPINE_ANIM_DUV_POPUP;

// Applies per row, not to the whole skeleton, so a new pose that belongs behind the frame has to
// name it.
constexpr int kBehindFrame = -1;

// The two upgrade rows write out a time scale of 1 only because the listed flag comes after it and
// fields are filled by position.
constexpr AnimationRow kAnimations[] = {
    {eAbout, "duv about", "", kBehindFrame},
    {eCurrencyExchange, "duv currency exchange", "", kBehindFrame},
    {eGivingJewel1, "duv giving jewel v.1", "Duv_Giving_Jewel_v1"},
    {eGivingJewel2, "duv giving jewel v.2", "Duv_Giving_Jewel_v2"},
    {eIdle, "duv idle"},
    {eLivesFew, "duv lives few", "", kBehindFrame},
    {eLivesFull, "duv lives full", "", kBehindFrame},
    {eLostExplanation, "duv lost explanation", "", kBehindFrame},
    {eOutOfMoves, "duv out of moves", "", kBehindFrame},
    {ePause, "duv pause", "", kBehindFrame},
    {ePlayWithFriends, "duv play with friends", "", kBehindFrame},
    {eSettings, "duv settings", "", kBehindFrame},
    {eDiamondShop, "duv diamond shop", "", kBehindFrame},
    {eJewelShop, "duv jewel shop", "", kBehindFrame},
    {eDreamIsSaved, "duv dream is saved", "", kBehindFrame},
    {eRateUs, "duv rate as", "", kBehindFrame},
    {eFirstLossOfLives, "duv first loss of lives", "", kBehindFrame},
    {eUpgradePossible, "duv upgrade possible", "", kBehindFrame, /*timeScale=*/1.0f, /*listed=*/false},
    {eUpgradeReady, "duv upgrade ready", "", kBehindFrame, /*timeScale=*/1.0f, /*listed=*/false},
    {eChestOpening, "duv chest opening"},
    {eMailbox, "duv mailbox", "", kBehindFrame},
};

} // namespace

Spine_Duv_Popup::Spine_Duv_Popup() : SkeletonClass({"duv jewel popup", kAnimations}) {}

S_SPINE_ANIM Spine_Duv_Popup::getRandomJewelGivingAnim() const
{
    // The arguments are the first and last kind of the draw, with the adjacent values 1 and 2, so
    // no other pose lies between them.
    return drawAnimation(eGivingJewel1, eGivingJewel2);
}

} // namespace game
