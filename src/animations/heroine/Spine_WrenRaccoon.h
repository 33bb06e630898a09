/*
 * Ties one skeleton type to its own set of animation numbers and declares getters that each hand
 * back a single S_SPINE_ANIM for a situation such as idling, attacking or losing.
 */
#pragma once

#include "animations/Spine_Animation.h"

namespace game {

// After the attacks, each kind starts at a multiple of ten and its variants follow without gaps,
// as in 80, 81 and 82; eIdleFightReady at 73 comes straight after the idles.
enum class E_SPINE_ANIM_WREN_RACCOON : int {
    eAttack1 = 1,
    eAttack2 = 2,
    eAttack3 = 3,
    eAttack4 = 4,
    eAttack5 = 5,
    eBored1 = 10,
    eBored2 = 11,
    eBored3 = 12,
    eCharge = 20,
    eDefend1 = 30,
    eDefend2 = 31,
    eDefend3 = 32,
    eEnterIdle = 40,
    eEnterIntro = 50,
    eEnter1 = 60,
    eEnter2 = 61,
    eIdle1 = 70,
    eIdle2 = 71,
    eIdle3 = 72,
    eIdleFightReady = 73,
    eLose1 = 80,
    eLose2 = 81,
    eLose3 = 82,
    eWaving = 90,
    eWin1 = 100,
    eWin2 = 101,
    eWin3 = 102,
    eForgeStart = 110,
    eForgeIdle = 120,
    eForgeDone = 130,
    eDefeat1 = 140,
    eDefeat2 = 141,
    eDefeat3 = 142,
};

/// The player's side of a battle, and the raccoon at the jewel forge.
class Spine_WrenRaccoon : public SkeletonClass<E_SPINE_ANIMATION::eWrenRacoon, E_SPINE_ANIM_WREN_RACCOON> {
public:
    Spine_WrenRaccoon();

    // This and the next override virtual methods of a base, so a call through that base lands
    // here.
    S_SPINE_ANIM getRandomIdleAnim() const override;
    S_SPINE_ANIM getRandomAttackAnim(bool heavy) const override;
    S_SPINE_ANIM getRandomDefendAnim() const;
    S_SPINE_ANIM getRandomChargeAnim() const;
    S_SPINE_ANIM getRandomBoredAnim() const;
    S_SPINE_ANIM getRandomWinAnim() const;
    S_SPINE_ANIM getRandomLosAnim() const;
    S_SPINE_ANIM getRandomSpawnAnim() const;
    S_SPINE_ANIM getRandomDefeatAnimation() const;
};

} // namespace game
