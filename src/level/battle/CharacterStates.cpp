/*
 * Plays the heroine's animations, with one class for each state. Entering a state picks an
 * animation and plays it; when that ends, onAnimationEnded() plays another in the same state,
 * moves the machine on or does nothing. Fear, casting and charge go back to idle and report to the
 * battle, and spawn does so through a call of its own, while boring and wave return without a
 * report. Entrance stays as it is until a step to spawn comes from elsewhere.
 */
#include "level/battle/CharacterStates.h"

#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/utils/MathUtils.h"
#include "level/battle/Manager_Encounter.h"

namespace game {

namespace {

using enum CharacterStateID;
using enum E_SPINE_CLEANUP;

/// Out of 100: above it the heroine simply loses, otherwise she falls to the monster's attack.
constexpr unsigned kPlainLossAbove = 50;
constexpr unsigned kChanceMin = 1;
constexpr unsigned kChanceMax = 100;

} // namespace

// The state names its own id here and makeState() does not pass it in, so this constant and the
// case that builds the class must agree.
CharacterIdle::CharacterIdle(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eIdle, skeleton, machine)
{
}

void CharacterIdle::playOnEnter()
{
    play(_skeleton->getRandomIdleAnim(), eSpineCleanupNone);
}

// Plays on without a transition. The machine stays in idle, so each step in idle's row remains
// open between two animations.
void CharacterIdle::onAnimationEnded(const skeleton::TrackEntry&)
{
    play(_skeleton->getRandomIdleAnim(), eSpineCleanupClearTracks);
}

CharacterBoring::CharacterBoring(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eBoring, skeleton, machine)
{
}

void CharacterBoring::playOnEnter()
{
    play(_skeleton->getRandomBoredAnim(), eSpineCleanupNone);
}

void CharacterBoring::onAnimationEnded(const skeleton::TrackEntry&)
{
    _machine->transitionTo(eIdle);
}

CharacterFear::CharacterFear(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eFear, skeleton, machine)
{
}

void CharacterFear::playOnEnter()
{
    play(_skeleton->getRandomDefendAnim(), eSpineCleanupNone);
}

void CharacterFear::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

CharacterCasting::CharacterCasting(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eCasting, skeleton, machine)
{
}

void CharacterCasting::playOnEnter()
{
    play(_skeleton->getRandomAttackAnim(/*heavy=*/false), eSpineCleanupNone);
}

void CharacterCasting::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

CharacterWin::CharacterWin(Spine_WrenRaccoon* skeleton, CharacterFSM* machine) : CharacterState(eWin, skeleton, machine)
{
}

void CharacterWin::playOnEnter()
{
    play(_skeleton->getRandomWinAnim(), eSpineCleanupNone);
}

void CharacterWin::onAnimationEnded(const skeleton::TrackEntry&)
{
    _skeleton->replaySound();
    // The row of win in the table is empty and does not list win itself, so the repeat has to be
    // forced. Going through the entry again picks a new win animation.
    _machine->forceTransitionTo(eWin);
}

CharacterLose::CharacterLose(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eLose, skeleton, machine)
{
}

void CharacterLose::playOnEnter()
{
    // A draw of 51 gives the plain loss, a draw of 50 the defeat. It is made once, on entry, and
    // nothing changes the choice afterwards.
    const bool plainLoss = MathUtils::getRandomUint(kChanceMin, kChanceMax) > kPlainLossAbove;
    play(plainLoss ? _skeleton->getRandomLosAnim() : _skeleton->getRandomDefeatAnimation(), eSpineCleanupNone);
}

// She keeps the last pose until the level is left.
void CharacterLose::onAnimationEnded(const skeleton::TrackEntry&) {}

CharacterEntrance::CharacterEntrance(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eEntrance, skeleton, machine)
{
}

void CharacterEntrance::playOnEnter()
{
    play(_skeleton->getAnimByType(E_SPINE_ANIM_WREN_RACCOON::eEnterIntro), eSpineCleanupAll);
}

// Repeats the waiting animation each time it ends and never asks for idle, because the table lets
// entrance go on to spawn alone.
void CharacterEntrance::onAnimationEnded(const skeleton::TrackEntry&)
{
    play(_skeleton->getAnimByType(E_SPINE_ANIM_WREN_RACCOON::eEnterIdle), eSpineCleanupClearTracks);
}

CharacterSpawn::CharacterSpawn(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eSpawn, skeleton, machine)
{
}

void CharacterSpawn::playOnEnter()
{
    play(_skeleton->getRandomSpawnAnim(), eSpineCleanupNone);
}

// Has its own report in place of returnToIdleAndReport(), so the battle can tell the companion's
// arrival from the end of a fear, cast or charge. Idle again comes before the report.
void CharacterSpawn::onAnimationEnded(const skeleton::TrackEntry&)
{
    _machine->transitionTo(eIdle);
    if (Manager_Encounter* battle = encounter())
        battle->onSpawnAnimationEnded();
}

CharacterWave::CharacterWave(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eWave, skeleton, machine)
{
}

void CharacterWave::playOnEnter()
{
    play(_skeleton->getAnimByType(E_SPINE_ANIM_WREN_RACCOON::eWaving), eSpineCleanupClearTracks);
}

// The battle gets no report from a wave, so nothing may wait for one here.
void CharacterWave::onAnimationEnded(const skeleton::TrackEntry&)
{
    _machine->transitionTo(eIdle);
}

CharacterCharge::CharacterCharge(Spine_WrenRaccoon* skeleton, CharacterFSM* machine)
    : CharacterState(eCharge, skeleton, machine)
{
}

void CharacterCharge::playOnEnter()
{
    play(_skeleton->getRandomChargeAnim(), eSpineCleanupNone);
}

void CharacterCharge::onAnimationEnded(const skeleton::TrackEntry&)
{
    returnToIdleAndReport();
}

} // namespace game
