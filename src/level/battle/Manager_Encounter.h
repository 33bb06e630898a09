#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "level/battle/BattleAnimationQueue.h"
#include "level/battle/BattleAnimations.h"
#include "level/battle/BattleDamage.h"
#include "level/battle/BattleEffects.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace game {

class CharacterFSM;
class Data_Encounter;
class Data_LevelDetail;
class Data_Spawn;
class EnemyFSM;
class FearEffect;
class GameObject_Tile;
class HealthBar;
class IControllerSceneObjects;
class IEncounterDelegate;
class Scene_Game;
class Spine_Animation;
class Spine_WrenRaccoon;

/// The battle of one level: the heroine with her companion at her place on the background, the level's monsters
/// coming to theirs one after another, the damage that a move's tiles deal to the current monster, the gold that a
/// defeated one drops, the throws that each monster makes every few turns, and how all of it looks: the queues that
/// order the heroine's and the monster's animations, the beams, runes, jewels and numbers of an attack, the fear
/// overlay and the health bar. The turn states drive it and hear back through their IEncounterDelegate.
class Manager_Encounter : public IGeneralNotification {
public:
    Manager_Encounter();
    ~Manager_Encounter() override;
    Manager_Encounter(const Manager_Encounter&) = delete;
    Manager_Encounter& operator=(const Manager_Encounter&) = delete;

    /// The battle of the level being played; null outside a level.
    static Manager_Encounter* running();

    virtual E_ENCOUNTER_STATE getEncounterState() const { return _encounterState; }
    virtual void setEncounterState(const E_ENCOUNTER_STATE& state) { _encounterState = state; }

    // Setting up and tearing down.
    void initWithLevelDetail(Data_LevelDetail* level);
    /// The level screen, which every battle node is added to.
    void setScene(Scene_Game* scene);
    /// Any node as the screen: `positionOfFraction` turns fractions of the background picture into its coordinates,
    /// and `sceneObjects`, which may be null, pauses what is registered with it.
    void setStage(engine::Node* scene, IControllerSceneObjects* sceneObjects,
                  std::function<engine::Vec2(engine::Vec2)> positionOfFraction, float backScale);
    /// Places the heroine and adds her, the fear overlay and the health bar to the screen.
    void preloadAssets();
    /// Takes everything off the screen and forgets the level. Harmless when repeated.
    void cleanupEncounter();
    void onExit() { cleanupEncounter(); }

    // The monsters one after another.
    /// Sends the current monster away and brings the next; the first one may carry the level's goal tiles.
    void spawnNextEnemy(bool withThrow);
    void moveEnemyOutOfScene(E_ENCOUNTER_STATE /*unused*/ = E_ENCOUNTER_STATE::eNil);
    void moveEnemyOnScene(bool withThrow);
    /// After a won level the monster's bar empties and it runs off.
    void removeEnemyAfterWin();

    // What the animation states report.
    void onEnemyEntranceStatic();
    void onEnemyWalkedOnScreen();
    void onSpawnAnimationEnded();
    void onEnemyWalkedOutOfScreen();
    void setEnemyPrepared();

    // A move's damage, gathered tile by tile and dealt once.
    void damageStart();
    void damageAdd(E_GAME_TILE tile);
    /// The rounded damage. Only with `apply` does it hurt the monster; what a monster cannot take waits for the next.
    unsigned damageStop(bool apply);
    unsigned getDamageFromTileType(E_GAME_TILE colour) const;
    unsigned getDamageFromJewel(int jewelId) const;
    /// Shows the gold flying from the monster to the heroine and gives its amount, which the caller credits.
    int showGoldDrop(unsigned hitPoints);

    // Throws.
    /// Counts a matching move for each of the monster's throws and queues those that are due.
    void spawnNextEnemyTile();
    /// Due at the end of the turn; the turn states read and empty it.
    std::vector<Data_Spawn*>& getThrowQueue() { return _throwQueue; }

    // The animation queues.
    /// The heroine casts the runes of the destroyed colours, and the monster reacts a moment later.
    void addAttackPlayerToQueue(const std::set<E_GAME_TILE>& colours);
    void addChargePlayerToQueue();
    void scheduleThrowAnim();
    /// Starts the next animation of a side; unless forced, only when that side is free.
    void checkAnimQueue(bool force, E_MONSTER_SIDE side);
    void onManagedCharacterEnded();
    void onManagedEnemyEnded();
    void onEnemyDelayedAnimation();
    /// Keeps only a pending attack of the heroine.
    void clearAnimations();

    // Animations that do not wait.
    void addAttackEnemyToQueue(bool power);
    void addBoringAnimationPlayerToQueue();
    void tutorialRaccoonWaves();
    void spawnPlayer_WalkOnScreen();
    void spawnPlayer_SpawnDuv();
    void showEndGameAnimation(E_END_GAME_ANIMATION kind);
    void showFear(bool strong);

    // The effects of an attack.
    /// A destroyed tile sends its energy to `target`, or, without one, to the companion; true when a beam to the
    /// companion was sent, whose landing onBeamEffectFinished() reports.
    bool addChargeTileAnim(GameObject_Tile* tile, GameObject_Tile* target = nullptr);
    void launchMotionStreakEffect_Duv(GameObject_Tile* tile, engine::Vec2 target);
    void launchMotionStreakEffect_Tile(GameObject_Tile* tile, engine::Vec2 target);
    /// A tile that a power tile destroys shows no effect of the battle's own.
    void addTileDestroyedByPowerTileAnim(GameObject_Tile* /*tile*/) {}
    void addChargeJewelsAnim(const std::set<E_GAME_TILE>& colours);
    void showTileDmgNumbers();

    // Questions of the turn states and the screen.
    /// The E_GAME_ENCOUNTER of the current monster, -1 without one.
    int getCurrentEncounterType() const;
    /// Null between monsters and after the last.
    Data_Encounter* getCurrentEncounter() const { return _currentEncounter; }
    unsigned getEnemyLife() const;
    engine::Vec2 getWorldPosPlayer() const;
    engine::Vec2 getWorldPosEnemy() const;
    /// Where the monster's throws leave its hand, in the screen's coordinates.
    engine::Vec2 getWorldPosEnemyThrowBone() const;
    engine::Rect getEnemyRect() const;
    std::vector<engine::RefPtr<engine::Node>> getSpineToShake() const;
    /// Set when a monster is placed on the scene; the idle state clears it.
    bool getNewMonsterEntered() const { return _newMonsterEntered; }
    void setNewMonsterEntered(bool entered) { _newMonsterEntered = entered; }
    /// Once the companion has shown up, for the rest of the level.
    bool isPlayerSpawned() const { return _playerReady; }
    /// From the end of a monster's entrance until the next monster is placed.
    bool isEnemyPrepared() const { return _enemyReady; }
    IEncounterDelegate* getDelegate() const { return _delegate; }
    void setDelegate(IEncounterDelegate* delegate) { _delegate = delegate; }

    // The health bar; nothing happens without one.
    void healthBarVisible(bool visible);
    void healthBarShowDmg(unsigned damage);
    void healthBarHideDmg(bool clearLabel);
    void showWeaknessArrow(bool front);
    void showStrengthArrow(bool front);
    void hideWeaknessOrStrengthArrow();
    /// Shows the bar exactly while the current monster stands at its place.
    void checkHPBarVisibility();

    // Every frame, and while a dialog covers the level.
    void update(float dt);
    void pause();
    void resume();

    // The parts, for the screen and for tests. Any may be null.
    Spine_WrenRaccoon* getPlayerSkeleton() const { return _playerSkeleton; }
    Spine_Animation* getEnemySkeleton() const { return _enemySkeleton; }
    Spine_Animation* getLeavingEnemySkeleton() const { return _leavingEnemySkeleton; }
    CharacterFSM* getPlayerMachine() const { return _playerMachine.get(); }
    EnemyFSM* getEnemyMachine() const { return _enemyMachine.get(); }
    EnemyFSM* getLeavingEnemyMachine() const { return _leavingEnemyMachine.get(); }
    HealthBar* getHealthBar() const { return _healthBar; }
    FearEffect* getFearEffect() const { return _fearEffect; }
    int getEncounterIndex() const { return _encounterIndex; }
    const BattleDamage& getDamage() const { return _damage; }
    const BattleAnimationQueue& getAnimations() const { return _animations; }
    /// The screen that the battle's nodes are on; null before the level screen is set and after the clean-up.
    engine::Node* getStage() const { return _scene; }
    IControllerSceneObjects* getSceneObjects() const { return _sceneObjects; }

private:
    // The monster sequence.
    /// Makes the next encounter the current one and carries over the damage that the last monster did not take.
    void takeNextEncounter();
    void placeEnemy(Spine_Animation* skeleton);
    /// Sets the monster's machine going into its entrance, and puts its skeleton on the screen.
    void startEnemyEntrance(bool withThrow);
    void removeLeavingEnemy();
    /// Fills the health bar for the monster that has come to its place and shows it.
    void showArrivedEnemyOnBar();

    // The animations that do not wait.
    void playerTransitionTo(CharacterStateID id);
    void enemyTransitionTo(EnemyStateID id);

    E_ENCOUNTER_STATE _encounterState = E_ENCOUNTER_STATE::eNil;
    engine::Vec2 _playerPosition;
    engine::Vec2 _enemyPosition;
    // Not owned: the level, the listening turn state, the screen and the monster now fighting.
    Data_LevelDetail* _levelDetail = nullptr;
    IEncounterDelegate* _delegate = nullptr;
    engine::Node* _scene = nullptr;
    IControllerSceneObjects* _sceneObjects = nullptr;
    Data_Encounter* _currentEncounter = nullptr;
    std::function<engine::Vec2(engine::Vec2)> _positionOfFraction;
    float _backScale = 1.0f;
    engine::RefPtr<Spine_WrenRaccoon> _playerSkeleton;
    engine::RefPtr<Spine_Animation> _enemySkeleton;
    engine::RefPtr<Spine_Animation> _leavingEnemySkeleton;
    /// The level's throws, not owned.
    std::vector<Data_Spawn*> _throwQueue;
    BattleAnimationQueue _animations{*this};
    BattleEffects _effects{*this};
    engine::RefPtr<FearEffect> _fearEffect;
    int _encounterIndex = 0;
    engine::RefPtr<HealthBar> _healthBar;
    bool _paused = false;
    int _enemyTagCounter = 0;
    int _savedPlayerZOrder = 0;
    bool _newMonsterEntered = false;
    bool _playerReady = false;
    bool _enemyReady = false;
    /// The bar takes up the current monster once it has come to its place.
    bool _barShowsCurrent = false;
    bool _endAnimationShown = false;
    BattleDamage _damage;
    std::unique_ptr<CharacterFSM> _playerMachine;
    std::unique_ptr<EnemyFSM> _enemyMachine;
    std::unique_ptr<EnemyFSM> _leavingEnemyMachine;
};

} // namespace game
