#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "level/battle/BattleAnimations.h"

#include <list>
#include <set>

namespace game {

class Manager_Encounter;

/// The order of the heroine's and the monster's animations in a fight: what she charges and casts waits its turn,
/// the monster reacts a moment after her cast begins, and its throws wait for what came before. Each side plays one
/// queued animation at a time, until its figure reports the end. It plays them on the figures of its battle.
class BattleAnimationQueue {
public:
    explicit BattleAnimationQueue(Manager_Encounter& battle) : _battle(battle) {}
    BattleAnimationQueue(const BattleAnimationQueue&) = delete;
    BattleAnimationQueue& operator=(const BattleAnimationQueue&) = delete;

    // Asking for animations; `enemyTag` is the node tag of the monster that the entry belongs to.
    /// The heroine casts the runes of the colours, and the monster reacts, heavily about one time in ten.
    void addPlayerAttack(const std::set<E_GAME_TILE>& colours, int enemyTag);
    void addPlayerCharge();
    void addEnemyThrow(int enemyTag);
    /// Starts the next animation of a side; unless forced, only when that side is free.
    void check(bool force, E_MONSTER_SIDE side);

    // What the figures report.
    void onPlayerEnded();
    void onEnemyEnded();
    /// The moment after the heroine's cast has come, and the monster's reaction starts.
    void onDelayedEnemy();

    // Letting go.
    /// Keeps only a pending attack of the heroine, and frees the monster.
    void clear();
    /// Forgets every waiting animation, at the end of a level.
    void empty();

    // What waits, and who is busy.
    bool isPlayerBusy() const { return _playerBusy; }
    bool isEnemyBusy() const { return _enemyBusy; }
    const std::list<CHARACTER_ANIM>& getPlayerQueue() const { return _playerQueue; }
    const std::list<ENEMY_ANIM>& getEnemyQueue() const { return _enemyQueue; }
    const std::list<ENEMY_ANIM>& getDelayedEnemyQueue() const { return _delayedEnemyQueue; }

private:
    void startNextEnemyAnimation();
    void startNextPlayerAnimation();
    void showRunes(const std::set<E_GAME_TILE>& colours) const;
    /// The monster that an entry belongs to is still the one on the screen.
    bool isCurrentEnemyTag(int tag) const;

    Manager_Encounter& _battle;
    std::list<CHARACTER_ANIM> _playerQueue;
    std::list<ENEMY_ANIM> _enemyQueue;
    /// Reactions that wait out the moment after the heroine's cast.
    std::list<ENEMY_ANIM> _delayedEnemyQueue;
    bool _playerBusy = false;
    bool _enemyBusy = false;
};

} // namespace game
