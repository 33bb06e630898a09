/*
 * Starts the battle's animations along three routes. Attacks, charges and throws go into the
 * animation queue, which plays them in order and moves on when a figure's end is reported back
 * here. Fear, boredom, waving, the entrances and the end of the game bypass that queue and switch
 * the heroine's or the monster's state machine at once. Beams, jewels and damage numbers are
 * handed to the effects object.
 */
#include "animations/Spine_Animation.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/enums/SoundEnums.h"
#include "core/sound/Manager_Sound.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/FearEffect.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/battle/Manager_Encounter.h"

namespace game {

using namespace engine;

namespace {

// How long after the end animation began the turn hears of it.
constexpr float kWonReportSeconds = 4.0f;
constexpr float kLostReportSeconds = 2.5f;

} // namespace

void Manager_Encounter::addAttackPlayerToQueue(const std::set<E_GAME_TILE>& colours)
{
    // Without a monster on the screen nothing is queued. The tag passed along is that of the
    // monster present at this moment, not of one that arrives later.
    if (_enemySkeleton)
        _animations.addPlayerAttack(colours, _enemySkeleton->getTag());
}

void Manager_Encounter::addChargePlayerToQueue()
{
    if (_enemySkeleton)
        _animations.addPlayerCharge();
}

void Manager_Encounter::scheduleThrowAnim()
{
    if (_enemySkeleton)
        _animations.addEnemyThrow(_enemySkeleton->getTag());
}

void Manager_Encounter::checkAnimQueue(bool force, E_MONSTER_SIDE side)
{
    _animations.check(force, side);
}

void Manager_Encounter::onManagedCharacterEnded()
{
    _animations.onPlayerEnded();
}

void Manager_Encounter::onManagedEnemyEnded()
{
    _animations.onEnemyEnded();
}

void Manager_Encounter::onEnemyDelayedAnimation()
{
    _animations.onDelayedEnemy();
}

void Manager_Encounter::clearAnimations()
{
    _animations.clear();
}

void Manager_Encounter::playerTransitionTo(CharacterStateID id)
{
    // A missing machine makes the request a no-op, so callers need no check of their own.
    if (_playerMachine)
        _playerMachine->transitionTo(id);
}

void Manager_Encounter::enemyTransitionTo(EnemyStateID id)
{
    if (_enemyMachine)
        _enemyMachine->transitionTo(id);
}

void Manager_Encounter::addAttackEnemyToQueue(bool power)
{
    // This check covers the heroine too: with no monster she does not go into her fear state
    // either.
    if (!_enemySkeleton)
        return;
    playerTransitionTo(CharacterStateID::eFear);
    enemyTransitionTo(power ? EnemyStateID::eAttackHeavy : EnemyStateID::eAttack);
}

void Manager_Encounter::addBoringAnimationPlayerToQueue()
{
    playerTransitionTo(CharacterStateID::eBoring);
}

void Manager_Encounter::tutorialRaccoonWaves()
{
    playerTransitionTo(CharacterStateID::eWave);
}

void Manager_Encounter::spawnPlayer_WalkOnScreen()
{
    playerTransitionTo(CharacterStateID::eEntrance);
}

void Manager_Encounter::spawnPlayer_SpawnDuv()
{
    playerTransitionTo(CharacterStateID::eSpawn);
}

void Manager_Encounter::showEndGameAnimation(E_END_GAME_ANIMATION kind)
{
    using enum E_END_GAME_ANIMATION;
    if (kind == eWon || kind == eLost) {
        // The delegate is looked up when the delay ends, so the report reaches whichever turn
        // state is listening then, or nobody if it is null.
        auto report = [this] {
            if (_delegate)
                _delegate->onEncounterDidFinishEndGameAnimation();
        };
        // Without the heroine's figure the screen keeps the time instead.
        Node* clock = _playerSkeleton ? static_cast<Node*>(_playerSkeleton.get()) : _scene;
        // A win reports after 4 seconds and a loss after 2.5. With neither figure nor screen to
        // run the delay, the report comes immediately, before the figures below change state.
        if (clock)
            clock->runAction(Sequence::create(DelayTime::create(kind == eWon ? kWonReportSeconds : kLostReportSeconds),
                                              CallFunc::create(report)));
        else
            report();
    }
    // The figures react only to the first call, but the report above is scheduled before this
    // check. So eBonus followed by eWon plays the winning animation once, at eBonus, and still
    // reports 4 seconds after eWon.
    if (_endAnimationShown)
        return;
    _endAnimationShown = true;
    clearAnimations();
    // Any kind other than eWon and eBonus puts the heroine into her losing state, while the
    // monster celebrates only on eLost.
    playerTransitionTo(kind == eWon || kind == eBonus ? CharacterStateID::eWin : CharacterStateID::eLose);
    if (kind == eLost && _enemySkeleton)
        enemyTransitionTo(EnemyStateID::eWin);
}

void Manager_Encounter::showFear(bool strong)
{
    // The thunder depends on the strength alone and sounds even when there is no overlay to show.
    if (strong)
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eThunder);
    if (_fearEffect)
        _fearEffect->showFear(strong);
}

bool Manager_Encounter::addChargeTileAnim(GameObject_Tile* tile, GameObject_Tile* target)
{
    return _effects.sendCharge(tile, target);
}

void Manager_Encounter::launchMotionStreakEffect_Duv(GameObject_Tile* tile, Vec2 target)
{
    _effects.launchBeamToCompanion(tile, target);
}

void Manager_Encounter::launchMotionStreakEffect_Tile(GameObject_Tile* tile, Vec2 target)
{
    _effects.launchBeamToTile(tile, target);
}

void Manager_Encounter::addChargeJewelsAnim(const std::set<E_GAME_TILE>& colours)
{
    _effects.launchJewels(colours);
}

void Manager_Encounter::showTileDmgNumbers()
{
    _effects.showDamageNumbers();
}

} // namespace game
