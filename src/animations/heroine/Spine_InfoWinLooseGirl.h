/*
 * Declares the dialog heroine's kinds along with getters that choose a variant, so that callers
 * need not know how many variants exist.
 */
#pragma once

#include "animations/Spine_Animation.h"

namespace game {

// Variants of one action take consecutive values, such as 30, 31 and 32 for going to sleep,
// because the random getters pass only the ends of a range. A kind put between them would fall
// inside the draw.
enum class E_SPINE_ANIM_INFOWINLOOSE_GIRL : int {
    eCheeringFromLose = 1,
    eCheeringFromIdle = 10,
    eCheeringFromWin = 20,
    eGoToSleep1 = 30,
    eGoToSleep2 = 31,
    eGoToSleep3 = 32,
    eHappyIdle1 = 60,
    eHappyIdle2 = 61,
    eLose = 70,
    eLoseIdle = 80,
    eSadIdle1 = 90,
    eSadIdle2 = 91,
    eWin = 100,
    eWinIdle = 110,
};

/// The heroine on the level information, win and lose dialog.
class Spine_InfoWinLooseGirl
    : public SkeletonClass<E_SPINE_ANIMATION::eGirlInfoWinLoose, E_SPINE_ANIM_INFOWINLOOSE_GIRL> {
public:
    Spine_InfoWinLooseGirl();

    S_SPINE_ANIM getRandomGoSleepAnim() const;
    S_SPINE_ANIM getRandomIdlepAnim(E_WREN_MOOD mood) const;
};

} // namespace game
