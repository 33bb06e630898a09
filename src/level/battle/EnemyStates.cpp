/*
 * Plays a monster's animations, with one class for each state. Entering a state starts an
 * animation, and its end decides what follows. Attacks and hits go back to idle and report that
 * the monster is free; the two entrances go to idle and report that it has walked on. Idle repeats
 * itself, win holds its pose, and lose only tells the battle that the monster has left. The
 * throwing states have to force their way to idle, as their rows in the table are empty.
 */
#include "level/battle/EnemyStates.h"

#include "animations/Spine_Animation.h"
#include "core/utils/MathUtils.h"
#include "level/battle/Manager_Encounter.h"

namespace game {

namespace {

using enum EnemyStateID;
using enum E_SPINE_CLEANUP;

/// Out of 100: above it a winning monster celebrates, otherwise it deals a final blow.
constexpr unsigned kVictoryAbove = 50;
constexpr unsigned kChanceMin = 1;
constexpr unsigned kChanceMax = 100;

} // namespace

EnemyIdle::EnemyIdle(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eIdle, skeleton, machine) {}

void EnemyIdle::playOnEnter()
{
    play(_skeleton->getRandomIdleAnim(), eSpineCleanupNone);
}

// Stays in the same state and picks anew, so the monster can be sent into an attack or a hit at
// any time between two animations.
void EnemyIdle::onAnimationEnded(const skeleton::TrackEntry&)
{
    play(_skeleton->getRandomIdleAnim(), eSpineCleanupClearTracks);
}

EnemyWin::EnemyWin(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eWin, skeleton, machine) {}

void EnemyWin::playOnEnter()
{
    // A draw of 51 celebrates, a draw of 50 deals the final blow.
    const bool celebrates = MathUtils::getRandomUint(kChanceMin, kChanceMax) > kVictoryAbove;
    play(celebrates ? _skeleton->getRandomVictoryAnim() : _skeleton->getRandomFinalAttackAnim(),
         eSpineCleanupClearTracks);
}

// The monster keeps its triumphant pose until the level is left.
void EnemyWin::onAnimationEnded(const skeleton::TrackEntry&) {}

EnemyLose::EnemyLose(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eLose, skeleton, machine) {}

void EnemyLose::playOnEnter()
{
    play(_skeleton->getRandomEscapeAnim(), eSpineCleanupClearTracks);
}

// There is no step to idle: the machine stays in lose, whose row is empty, and what happens next
// is left to the battle.
void EnemyLose::onAnimationEnded(const skeleton::TrackEntry&)
{
    if (Manager_Encounter* battle = encounter())
        battle->onEnemyWalkedOutOfScreen();
}

EnemyAttack::EnemyAttack(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eAttack, skeleton, machine) {}

void EnemyAttack::playOnEnter()
{
    play(_skeleton->getRandomAttackAnim(/*heavy=*/false), eSpineCleanupNone);
}

void EnemyAttack::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

EnemyAttackHeavy::EnemyAttackHeavy(Spine_Animation* skeleton, EnemyFSM* machine)
    : EnemyState(eAttackHeavy, skeleton, machine)
{
}

void EnemyAttackHeavy::playOnEnter()
{
    play(_skeleton->getRandomAttackAnim(/*heavy=*/true), eSpineCleanupNone);
}

void EnemyAttackHeavy::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

EnemyDamage::EnemyDamage(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eDamage, skeleton, machine) {}

void EnemyDamage::playOnEnter()
{
    play(_skeleton->getRandomHitLightAnim(), eSpineCleanupNone);
}

// The report is the same as after an attack. The battle learns that the monster is free, but not
// from this call which animation ended.
void EnemyDamage::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

EnemyDamageHeavy::EnemyDamageHeavy(Spine_Animation* skeleton, EnemyFSM* machine)
    : EnemyState(eDamageHeavy, skeleton, machine)
{
}

void EnemyDamageHeavy::playOnEnter()
{
    play(_skeleton->getRandomHitHardAnim(), eSpineCleanupNone);
}

void EnemyDamageHeavy::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

EnemyThrow::EnemyThrow(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eThrow, skeleton, machine) {}

void EnemyThrow::playOnEnter()
{
    const S_SPINE_ANIM animation = _skeleton->getThrowAnim();
    // A monster that has no throwing animation would otherwise never rest again.
    if (animation.animationName.empty()) {
        // This runs while the throw is still being entered, and it must be forced because throw
        // lists no next state. The return keeps the empty animation from being played over the
        // idle one.
        _machine->forceTransitionTo(eIdle);
        return;
    }
    play(animation, eSpineCleanupNone);
}

// Goes to idle without a report, unlike an attack, so the battle must not count on hearing the end
// of a throw.
void EnemyThrow::onAnimationEnded(const skeleton::TrackEntry&)
{
    _machine->forceTransitionTo(eIdle);
}

EnemyEntrance::EnemyEntrance(Spine_Animation* skeleton, EnemyFSM* machine) : EnemyState(eEntrance, skeleton, machine) {}

void EnemyEntrance::playOnEnter()
{
    play(_skeleton->getRandomWalkAnim(currentWorld()), eSpineCleanupAll);
    // Called at the start of the walk, after the animation was requested; the end of the walk has
    // its own call, onEnemyWalkedOnScreen().
    if (Manager_Encounter* battle = encounter())
        battle->onEnemyEntranceStatic();
}

void EnemyEntrance::onAnimationEnded(const skeleton::TrackEntry&)
{
    // An ordinary step is enough, since entrance lists idle. It precedes the report, so an action
    // that the battle starts in response begins from idle.
    _machine->transitionTo(eIdle);
    if (Manager_Encounter* battle = encounter())
        battle->onEnemyWalkedOnScreen();
}

EnemyEntranceThrow::EnemyEntranceThrow(Spine_Animation* skeleton, EnemyFSM* machine)
    : EnemyState(eEntranceThrow, skeleton, machine)
{
}

// Differs from the plain entrance in its animation and in the forced step at its end; the battle
// gets the same two calls, so it need not know which entrance was used.
void EnemyEntranceThrow::playOnEnter()
{
    play(_skeleton->getRandomWalkWithThrowAnim(currentWorld()), eSpineCleanupAll);
    if (Manager_Encounter* battle = encounter())
        battle->onEnemyEntranceStatic();
}

void EnemyEntranceThrow::onAnimationEnded(const skeleton::TrackEntry&)
{
    // With transitionTo() this step would not be a listed one, as the row of this state is empty.
    _machine->forceTransitionTo(eIdle);
    if (Manager_Encounter* battle = encounter())
        battle->onEnemyWalkedOnScreen();
}

} // namespace game
