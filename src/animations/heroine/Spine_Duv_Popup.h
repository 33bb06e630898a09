/*
 * Gives each popup pose a typed kind, which the table in the source file turns into an animation,
 * so callers never handle animation names.
 */
#pragma once

#include "animations/Spine_Animation.h"

namespace game {

// The jewel-giving variants must stay neighbours, as getRandomJewelGivingAnim passes them as the
// two ends of a range. The single poses start at 10, which leaves room for further variants from 3
// on.
enum class E_SPINE_ANIM_DUV_POPUP : int {
    eGivingJewel1 = 1,
    eGivingJewel2 = 2,
    eIdle = 10,
    eAbout = 11,
    eCurrencyExchange = 12,
    eLivesFew = 13,
    eLivesFull = 14,
    eLostExplanation = 15,
    eOutOfMoves = 16,
    ePause = 17,
    ePlayWithFriends = 18,
    eSettings = 19,
    eDiamondShop = 20,
    eJewelShop = 21,
    eDreamIsSaved = 22,
    eRateUs = 23,
    eFirstLossOfLives = 24,
    eUpgradePossible = 25,
    eUpgradeReady = 26,
    eChestOpening = 27,
    eMailbox = 28,
};

/// The companion in the frame of the popups, with a pose for each.
class Spine_Duv_Popup : public SkeletonClass<E_SPINE_ANIMATION::eDuvPopup, E_SPINE_ANIM_DUV_POPUP> {
public:
    Spine_Duv_Popup();

    S_SPINE_ANIM getRandomJewelGivingAnim() const;
};

} // namespace game
