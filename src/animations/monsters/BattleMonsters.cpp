/*
 * Replaces the usual BattleMonster choices for six monsters whose animation sets or habits differ.
 * A choice is either drawn between a first and a last kind or fetched by its kind, and some depend
 * on the monster's size or on the world.
 */
#include "animations/monsters/BattleMonsters.h"

#include "core/utils/MathUtils.h"

#include <iterator>

namespace game {

namespace {

constexpr int kDesertWorld = 2;

} // namespace

S_SPINE_ANIM Spine_Wasp::getRandomIdleAnim() const
{
    // The wasp's table has no row for eIdle2, so the usual range would reach a kind it lacks.
    // Equal bounds leave one result.
    return drawAnimation(E_SPINE_ANIM_WASP::eIdle1, E_SPINE_ANIM_WASP::eIdle1);
}

S_SPINE_ANIM Spine_Wasp::getRandomVictoryAnim() const
{
    return drawAnimation(E_SPINE_ANIM_WASP::eWin1, E_SPINE_ANIM_WASP::eWin1);
}

S_SPINE_ANIM Spine_Spider::getRandomAttackAnim(bool) const
{
    return drawAnimation(E_SPINE_ANIM_SPIDER::eAttack1, E_SPINE_ANIM_SPIDER::eAttack3);
}

S_SPINE_ANIM Spine_Snake::getRandomAttackAnim(bool) const
{
    using enum E_SPINE_ANIM_SNAKE;
    const S_SPINE_ANIM attack = drawAnimation(eAttack1, eAttack1Big);
    const bool grown = getMonsterSize() == E_MONSTER_SIZE::eMonsterSizeNormal;
    // The draw spans 1 to 3. At the normal size a 1 becomes 3, while 2 and 3 stay; at other sizes
    // the draw stands.
    return grown && attack.animationType == toInt(eAttack1) ? getAnimByType(eAttack1Big) : attack;
}

S_SPINE_ANIM Spine_Mummy::getRandomVictoryAnim() const
{
    return drawAnimation(E_SPINE_ANIM_MUMMY::eWin1, E_SPINE_ANIM_MUMMY::eWin1);
}

S_SPINE_ANIM Spine_Mummy::getRandomWalkAnim(int world) const
{
    using enum E_SPINE_ANIM_MUMMY;
    // World 2 draws from 10 to 11; any other world gets 11.
    return world == kDesertWorld ? drawAnimation(eEnter1, eEnter2) : getAnimByType(eEnter2);
}

S_SPINE_ANIM Spine_Mummy::getRandomWalkWithThrowAnim(int world) const
{
    using enum E_SPINE_ANIM_MUMMY;
    return world == kDesertWorld ? drawAnimation(eEnterThrow1, eEnterThrow2) : getAnimByType(eEnterThrow2);
}

S_SPINE_ANIM Spine_Troll::getRandomIdleAnim() const
{
    return drawAnimation(E_SPINE_ANIM_TROLL::eIdle1, E_SPINE_ANIM_TROLL::eIdle3);
}

S_SPINE_ANIM Spine_Troll::getRandomEscapeAnim() const
{
    using enum E_SPINE_ANIM_TROLL;
    const bool small = getMonsterSize() == E_MONSTER_SIZE::eMonsterSizeSmall;
    return small ? getAnimByType(eEscape1) : drawAnimation(eEscape1, eEscape2);
}

S_SPINE_ANIM Spine_Vulture::getRandomHitLightAnim() const
{
    using enum E_SPINE_ANIM_VULTURE;
    constexpr E_SPINE_ANIM_VULTURE kHits[] = {eLightHit1, eLightHit2, eLightHit3};
    // The numbers are 50, 52 and 53, so the draw is over list positions 0 to 2 instead.
    return getAnimByType(kHits[MathUtils::getRandomUint(0, std::size(kHits) - 1)]);
}

S_SPINE_ANIM Spine_Vulture::getRandomWalkAnim(int) const
{
    return drawAnimation(E_SPINE_ANIM_VULTURE::eEnter1, E_SPINE_ANIM_VULTURE::eEnter2);
}

S_SPINE_ANIM Spine_Vulture::getRandomWalkWithThrowAnim(int) const
{
    return drawAnimation(E_SPINE_ANIM_VULTURE::eEnterThrow1, E_SPINE_ANIM_VULTURE::eEnterThrow2);
}

} // namespace game
