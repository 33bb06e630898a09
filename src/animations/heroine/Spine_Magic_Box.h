/*
 * Declares the kinds for the magic-box heroine; selection is left entirely to the caller, as the
 * class offers nothing beyond its constructor.
 */
#pragma once

#include "animations/Spine_Animation.h"

namespace game {

// Each action starts at a new ten and a second version takes the next number, as with 10 and 11
// for cheering from happy.
enum class E_SPINE_ANIM_MAGIC_BOX : int {
    eCheeringFromHappy1 = 10,
    eCheeringFromHappy2 = 11,
    eCheeringFromSad1 = 20,
    eCheeringFromSad2 = 21,
    eHappyRotation = 30,
    eSadRotation = 40,
    eScaredFromHappy = 50,
    eScaredFromSad = 60,
    eWinFromHappy = 70,
    eWinFromSad = 80,
    eWinIdle = 90,
    eRateUsPopup = 100,
    eJewelScreenIdle = 110,
    eJewelScreenUpdate = 120,
    eJewelScreenWaiting = 130,
};

/// The heroine on the magic-box and jewel-upgrade screens.
class Spine_Magic_Box : public SkeletonClass<E_SPINE_ANIMATION::eMagicBox, E_SPINE_ANIM_MAGIC_BOX> {
public:
    Spine_Magic_Box();
};

} // namespace game
