#pragma once

#include "animations/Spine_Animation.h"
#include "animations/monsters/MonsterAnimations.h"
#include "animations/monsters/MonsterTables.h"

namespace game {

/// A monster that the heroine fights: its scale, and the usual choice of animation for each moment of a battle.
template <E_SPINE_ANIMATION Type, class Kind>
class BattleMonster : public SkeletonClass<Type, Kind> {
public:
    BattleMonster() : SkeletonClass<Type, Kind>(getMonsterDefinition(Type).skeleton) {}

    float getScaleRatio() const override
    {
        switch (this->getMonsterSize()) {
        case E_MONSTER_SIZE::eMonsterSizeSmall: return getMonsterDefinition(Type).smallScale;
        case E_MONSTER_SIZE::eMonsterSizeNormal: return getMonsterDefinition(Type).normalScale;
        default: return Spine_Animation::getScaleRatio();
        }
    }

    S_SPINE_ANIM getRandomIdleAnim() const override { return drawAnimation(Kind::eIdle1, Kind::eIdle2); }
    S_SPINE_ANIM getRandomAttackAnim(bool) const override { return drawAnimation(Kind::eAttack1, Kind::eAttack2); }
    S_SPINE_ANIM getRandomFinalAttackAnim() const override { return this->getAnimByType(Kind::eFinalAttack); }
    S_SPINE_ANIM getRandomVictoryAnim() const override { return drawAnimation(Kind::eWin1, Kind::eWin2); }
    S_SPINE_ANIM getRandomHitLightAnim() const override { return drawAnimation(Kind::eLightHit1, Kind::eLightHit3); }
    S_SPINE_ANIM getRandomHitHardAnim() const override { return drawAnimation(Kind::eHardHit, Kind::eHardHit); }
    S_SPINE_ANIM getRandomWalkAnim(int) const override { return this->getAnimByType(Kind::eEnter1); }
    S_SPINE_ANIM getRandomWalkWithThrowAnim(int) const override { return this->getAnimByType(Kind::eEnterThrow1); }
    S_SPINE_ANIM getRandomEscapeAnim() const override { return drawAnimation(Kind::eEscape1, Kind::eEscape2); }

protected:
    using Spine_Animation::drawAnimation;
};

using Spine_Boogieman = BattleMonster<E_SPINE_ANIMATION::eBoogieman, E_SPINE_ANIM_BOOGIEMAN>;
using Spine_Wolf = BattleMonster<E_SPINE_ANIMATION::eWolf, E_SPINE_ANIM_WOLF>;
using Spine_GoatThing = BattleMonster<E_SPINE_ANIMATION::eGoatThing, E_SPINE_ANIM_GOAT_THING>;
using Spine_Scorpion = BattleMonster<E_SPINE_ANIMATION::eScorpion, E_SPINE_ANIM_SCORPION>;
using Spine_Shark = BattleMonster<E_SPINE_ANIMATION::eShark, E_SPINE_ANIM_SHARK>;
using Spine_Jellyfish = BattleMonster<E_SPINE_ANIMATION::eJellyfish, E_SPINE_ANIM_JELLYFISH>;
using Spine_Merfolk = BattleMonster<E_SPINE_ANIMATION::eMerfolk, E_SPINE_ANIM_MERFOLK>;
using Spine_Clown = BattleMonster<E_SPINE_ANIMATION::eClown, E_SPINE_ANIM_CLOWN>;
using Spine_SirSteamalot = BattleMonster<E_SPINE_ANIMATION::eSirSteamalot, E_SPINE_ANIM_SIR_STEAMALOT>;
using Spine_DrUberstain = BattleMonster<E_SPINE_ANIMATION::eDrUberstain, E_SPINE_ANIM_DR_UBERSTAIN>;
using Spine_Mia = BattleMonster<E_SPINE_ANIMATION::eMia, E_SPINE_ANIM_MIA>;

/// Has one idle, and always wins the same way.
class Spine_Wasp : public BattleMonster<E_SPINE_ANIMATION::eWasp, E_SPINE_ANIM_WASP> {
public:
    S_SPINE_ANIM getRandomIdleAnim() const override;
    S_SPINE_ANIM getRandomVictoryAnim() const override;
};

/// Has a third attack.
class Spine_Spider : public BattleMonster<E_SPINE_ANIMATION::eSpider, E_SPINE_ANIM_SPIDER> {
public:
    S_SPINE_ANIM getRandomAttackAnim(bool heavy) const override;
};

/// Has a big form of its first attack, and at the normal size uses only that.
class Spine_Snake : public BattleMonster<E_SPINE_ANIMATION::eSnake, E_SPINE_ANIM_SNAKE> {
public:
    S_SPINE_ANIM getRandomAttackAnim(bool heavy) const override;
};

/// Makes its first entrance only in the desert, and always wins the same way.
class Spine_Mummy : public BattleMonster<E_SPINE_ANIMATION::eMummy, E_SPINE_ANIM_MUMMY> {
public:
    S_SPINE_ANIM getRandomVictoryAnim() const override;
    S_SPINE_ANIM getRandomWalkAnim(int world) const override;
    S_SPINE_ANIM getRandomWalkWithThrowAnim(int world) const override;
};

/// Has a third idle, and when small only one way to flee.
class Spine_Troll : public BattleMonster<E_SPINE_ANIMATION::eTroll, E_SPINE_ANIM_TROLL> {
public:
    S_SPINE_ANIM getRandomIdleAnim() const override;
    S_SPINE_ANIM getRandomEscapeAnim() const override;
};

/// Has two entrances, and a gap in the numbers of its light hits.
class Spine_Vulture : public BattleMonster<E_SPINE_ANIMATION::eVulture, E_SPINE_ANIM_VULTURE> {
public:
    S_SPINE_ANIM getRandomHitLightAnim() const override;
    S_SPINE_ANIM getRandomWalkAnim(int world) const override;
    S_SPINE_ANIM getRandomWalkWithThrowAnim(int world) const override;
};

} // namespace game
