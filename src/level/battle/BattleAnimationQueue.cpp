/*
 * Runs the two sides of a fight from a waiting list each. The add methods append entries and call
 * check, which starts the next one if the side is free or the call is forced; a figure's report of
 * its end then forces the next start, and an empty list sends the figure back to idle. A monster's
 * reaction takes a longer way: it waits blocked in the monster's list until a cast starts, moves
 * to the delayed list, and is played by onDelayedEnemy when a timer runs out. The busy flags are
 * only raised for states that the figure's machine accepts or for a reaction under way.
 */
#include "level/battle/BattleAnimationQueue.h"

#include "animations/Spine_Animation.h"
#include "core/constants/GameConstants.h"
#include "core/constants/ZOrders.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Director.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/battle/Manager_Encounter.h"
#include "level/effects/RuneIconEffect.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// The monster's reaction follows the heroine's attack after this long.
constexpr float kReactionDelaySeconds = 0.8f;
/// Out of 100: at most this draw makes the monster's reaction a heavy one.
constexpr float kChanceMax = 100.0f;

/// The runes of an attack flare up here, in shares of the screen.
constexpr Vec2 kRunePlace{0.5f, 0.8f};

// A missing scene, or one without an area, is replaced by the window, so the runes never collapse
// into the corner.
Size sizeOf(const Node* scene)
{
    const Size own = scene ? scene->getContentSize() : Size();
    return own.width > 0 && own.height > 0 ? own : Director::getInstance()->getWinSize();
}

} // namespace

void BattleAnimationQueue::addPlayerAttack(const std::set<E_GAME_TILE>& colours, int enemyTag)
{
    _playerQueue.push_back(
        {.colours = colours, .state = CharacterStateID::eCasting, .withMonsterReaction = true, .hold = false});
    // The draw is made when the attack is queued, so the kind of reaction is settled before the
    // cast starts.
    const bool heavy = MathUtils::getRandomFloat(0.0f, kChanceMax) <= C_INGAME_BEHAVIOUR_PLAYER_POWER_ATTACK_CHANGE;
    _enemyQueue.push_back({.state = heavy ? EnemyStateID::eDamageHeavy : EnemyStateID::eDamage,
                           .tag = enemyTag,
                           .withPlayer = false,
                           .waitForPlayer = true});
    // Comes after both entries are queued: the cast may start within this call and looks for its
    // reaction at once.
    check(/*force=*/false, E_MONSTER_SIDE::ePlayer);
}

void BattleAnimationQueue::addPlayerCharge()
{
    // No colours and no reaction are set, so a charge shows no runes and leaves the monster alone.
    _playerQueue.push_back({.state = CharacterStateID::eCharge});
    check(/*force=*/false, E_MONSTER_SIDE::ePlayer);
}

void BattleAnimationQueue::addEnemyThrow(int enemyTag)
{
    _enemyQueue.push_back({.state = EnemyStateID::eThrow, .tag = enemyTag});
    // Forced, so a busy monster does not hold the throw back. What starts is still the front of
    // the list: entries queued earlier go first, and a reaction waiting for the heroine blocks it.
    check(/*force=*/true, E_MONSTER_SIDE::eEnemy);
}

void BattleAnimationQueue::check(bool force, E_MONSTER_SIDE side)
{
    if (side == E_MONSTER_SIDE::ePlayer && (force || !_playerBusy))
        startNextPlayerAnimation();
    else if (side == E_MONSTER_SIDE::eEnemy && (force || !_enemyBusy))
        startNextEnemyAnimation();
}

void BattleAnimationQueue::startNextEnemyAnimation()
{
    Spine_Animation* monster = _battle.getEnemySkeleton();
    EnemyFSM* machine = _battle.getEnemyMachine();
    if (_enemyQueue.empty()) {
        if (monster && machine && !machine->isInState(EnemyStateID::eIdle))
            machine->transitionTo(EnemyStateID::eIdle);
        return;
    }
    // A copy, because the entry is removed from the list before its last use.
    const ENEMY_ANIM entry = _enemyQueue.front();
    // The entry stays at the front and holds back all behind it, until startNextPlayerAnimation
    // moves it away.
    if (entry.waitForPlayer)
        return;
    // Removed before the monster is checked, so an entry for a monster that has left cannot block
    // the list.
    _enemyQueue.pop_front();
    if (isCurrentEnemyTag(entry.tag) && machine && machine->transitionTo(entry.state))
        _enemyBusy = true;
    if (entry.withPlayer && !_playerQueue.empty()) {
        const CHARACTER_ANIM player = _playerQueue.front();
        _playerQueue.pop_front();
        if (CharacterFSM* heroine = _battle.getPlayerMachine(); heroine && heroine->transitionTo(player.state))
            _playerBusy = true;
    }
    if (entry.state == EnemyStateID::eThrow) {
        Spine_Animation* thrower = _battle.getEnemySkeleton();
        if (IEncounterDelegate* delegate = _battle.getDelegate(); delegate && thrower)
            delegate->onEncounterThrowStarted(thrower, thrower->getThrowBone());
        // A reaction still waiting would break into the throw; its timer then finds the list empty
        // and does nothing.
        _delayedEnemyQueue.clear();
    }
}

void BattleAnimationQueue::startNextPlayerAnimation()
{
    CharacterFSM* heroine = _battle.getPlayerMachine();
    if (_playerQueue.empty()) {
        if (heroine && !heroine->isInState(CharacterStateID::eIdle))
            heroine->transitionTo(CharacterStateID::eIdle);
        return;
    }
    const CHARACTER_ANIM entry = _playerQueue.front();
    // A held entry stays in front and blocks the heroine's list; clear lifts the hold.
    if (entry.hold)
        return;
    _playerQueue.pop_front();
    // A state that refuses the animation is left alone, and must not keep the queue waiting for a report.
    if (heroine && heroine->transitionTo(entry.state))
        _playerBusy = true;
    showRunes(entry.colours);
    Spine_Animation* monster = _battle.getEnemySkeleton();
    if (entry.withMonsterReaction && monster && !_enemyQueue.empty()) {
        _delayedEnemyQueue.push_back(_enemyQueue.front());
        _enemyQueue.pop_front();
        // The monster counts as busy from now on, though it only moves after the delay, so an
        // unforced check cannot slip another animation in between.
        _enemyBusy = true;
        // Each moved reaction gets its own timer, and each timer takes one entry from the front,
        // so the order is kept.
        monster->runAction(
            Sequence::create(DelayTime::create(kReactionDelaySeconds), CallFunc::create([this] { onDelayedEnemy(); })));
    }
}

void BattleAnimationQueue::showRunes(const std::set<E_GAME_TILE>& colours) const
{
    Node* scene = _battle.getStage();
    if (!scene)
        return;
    const Size screen = sizeOf(scene);
    // On a screen of 1000 by 2000 the runes appear at (500, 1600).
    const Vec2 place(screen.width * kRunePlace.x, screen.height * kRunePlace.y);
    for (E_GAME_TILE colour : colours) {
        const std::string rune = EnumTranslators::E_GAME_TILE_Rune(colour);
        const std::string glow = EnumTranslators::E_GAME_TILE_RuneGlow(colour);
        // A colour without both pictures shows no rune.
        if (rune.empty() || glow.empty())
            continue;
        if (RuneIconEffect* effect =
                RuneIconEffect::createWithIcon(rune, glow, place, EnumTranslators::E_GAME_TILE_RuneSound(colour)))
            scene->addChild(effect, C_GAME_ZORDER_RUNE_EFFECT);
    }
}

void BattleAnimationQueue::onDelayedEnemy()
{
    // The list may have been emptied by a throw, clear or empty while the timer ran.
    if (_delayedEnemyQueue.empty())
        return;
    const ENEMY_ANIM entry = _delayedEnemyQueue.front();
    _delayedEnemyQueue.pop_front();
    EnemyFSM* machine = _battle.getEnemyMachine();
    const bool started = isCurrentEnemyTag(entry.tag) && machine && machine->transitionTo(entry.state);
    // A reaction that did not start will not report its end.
    if (!started)
        _enemyBusy = false;
}

void BattleAnimationQueue::onPlayerEnded()
{
    _playerBusy = false;
    // Forced, though the flag is already down; with nothing waiting, this call returns the heroine
    // to idle.
    check(/*force=*/true, E_MONSTER_SIDE::ePlayer);
}

void BattleAnimationQueue::onEnemyEnded()
{
    _enemyBusy = false;
    check(/*force=*/true, E_MONSTER_SIDE::eEnemy);
}

void BattleAnimationQueue::clear()
{
    // Only the first cast survives: charge, cast, charge becomes that one cast. Its reaction goes
    // with the monster's list.
    const auto attack = std::ranges::find(_playerQueue, CharacterStateID::eCasting, &CHARACTER_ANIM::state);
    std::list<CHARACTER_ANIM> kept;
    if (attack != _playerQueue.end()) {
        kept.push_back(*attack);
        // With the hold left on, nothing would start the kept cast.
        kept.back().hold = false;
    }
    _playerQueue = std::move(kept);
    _enemyQueue.clear();
    _delayedEnemyQueue.clear();
    _enemyBusy = false;
}

void BattleAnimationQueue::empty()
{
    _playerQueue.clear();
    _enemyQueue.clear();
    _delayedEnemyQueue.clear();
}

bool BattleAnimationQueue::isCurrentEnemyTag(int tag) const
{
    const Node* scene = _battle.getStage();
    const Spine_Animation* monster = _battle.getEnemySkeleton();
    // Tags can outlive their monster, so the node found by the tag must be the very skeleton now
    // in the fight.
    return scene && monster && scene->getChildByTag(tag) == monster;
}

} // namespace game
