/*
 * Runs the battle: it brings the level's monsters on and off the scene, gathers and deals damage,
 * and drives the figures through their state machines. The level and the stage have to be set
 * before preloadAssets(), which hangs the heroine, the fear overlay and the hidden health bar on
 * the scene. spawnNextEnemy() then sends the present monster off and places the next;
 * onEnemyWalkedOnScreen() completes the arrival and moves _encounterIndex on. _currentEncounter
 * holds a monster's data and _enemySkeleton its figure, and the battle goes on with the data alone
 * if the figure is missing.
 */
#include "level/battle/Manager_Encounter.h"

#include "animations/Spine_Animation.h"
#include "animations/assets/CacheHelper.h"
#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/enums/LevelEnums.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Encounter.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_Spawn.h"
#include "data/profile/Data_UserStateJewel.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/battle/CharacterFSM.h"
#include "level/battle/EnemyFSM.h"
#include "level/battle/FearEffect.h"
#include "level/battle/HealthBar.h"
#include "level/battle/IEncounterDelegate.h"
#include "level/quest/Manager_Quest.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {

using namespace engine;

namespace {

// The coin's flight from the monster to the heroine.
constexpr const char* kGoldPicture = "currency_gold_tile.png";
constexpr float kGoldScale = 0.9f;
constexpr float kGoldLabelSize = 24.0f;
constexpr float kGoldRise = 60.0f;
/// The coin lands this far above the heroine's feet, half-way between the two.
constexpr float kGoldLandingRise = 10.0f;
constexpr float kGoldFlightSeconds = 0.5f;
constexpr float kGoldNearControlShare = 0.75f;
constexpr float kGoldFarControlShare = 0.25f;
constexpr float kGoldNearControlRise = 90.0f;
constexpr float kGoldFarControlRise = 80.0f;
constexpr float kGoldBounce = 30.0f;
constexpr float kGoldBounceSeconds = 0.2f;
constexpr float kGoldFloat = 100.0f;
constexpr float kGoldFloatSeconds = 2.0f;

/// The last monster of an endless level has a double, and the two take turns.
constexpr int kFiguresOfTheLastMonster = 2;

Manager_Level* currentLevel()
{
    return CMain::getInstance()->managerLevel.get();
}

/// Without a level's goals, as outside a level, the battle goes on.
bool goalsInPlay()
{
    const Manager_Level* level = currentLevel();
    if (!level || !level->managerQuest)
        return true;
    return level->managerQuest->questGetCurrentState() == E_QUEST_STATE::ePlaying;
}

/// Takes a cached figure off the screen with everything that a level hung on it.
void detachSkeleton(Spine_Animation* skeleton)
{
    // The listener captures a state of the figure's machine, which may be gone already, so it is
    // removed before anything else is touched. The figure belongs to a cache and is used again,
    // hence the removal without clean-up and the separate reset at the end.
    skeleton->setCompleteListener({});
    skeleton->removeAnimationListeners();
    skeleton->boneUnfollowAll();
    skeleton->stopAllActions();
    skeleton->removeFromParent(/*cleanup=*/false);
    skeleton->cleanup(E_SPINE_CLEANUP::eSpineCleanupAll);
}

// Passed to _damage in the constructor, which thereby learns the player's jewels without reaching
// for the profile itself.
std::vector<JewelDamage> actingJewelsOfThePlayer(E_GAME_TILE colour, E_GAME_ENCOUNTER monster)
{
    std::vector<JewelDamage> jewels;
    for (const Data_UserStateJewel* jewel : Logic_Rerirav::getJewelsForAttack({colour}, monster))
        jewels.push_back({.jewelId = jewel->getJewelCFG().id, .extraDamage = jewel->getExtraDamage()});
    return jewels;
}

} // namespace

Manager_Encounter* Manager_Encounter::running()
{
    // Null outside a level, so callers have to check.
    const auto& level = CMain::getInstance()->managerLevel;
    return level ? level->managerEncounter.get() : nullptr;
}

Manager_Encounter::Manager_Encounter() : _damage(actingJewelsOfThePlayer)
{
    NotificationHelper::getInstance()->registerNotification(this);
}

Manager_Encounter::~Manager_Encounter()
{
    cleanupEncounter();
}

void Manager_Encounter::initWithLevelDetail(Data_LevelDetail* level)
{
    _levelDetail = level;
    if (!level)
        return;
    const Data_Worlds* worlds = CMain::getInstance()->getWorldDefinition(level->getWorldType());
    if (!worlds)
        return;
    const auto& parts = worlds->getArrWorlds();
    const int world = level->getWorld();
    // A world that the definition does not have leaves both positions as they were.
    if (world < 0 || world >= std::ssize(parts))
        return;
    const Data_World& part = *parts[world];
    // These are fractions, turned into scene positions only when asked for by getWorldPosPlayer()
    // and getWorldPosEnemy(). The stage may therefore be set after the level.
    _playerPosition = {part.getPlayerPosX(), part.getPlayerPosY()};
    _enemyPosition = {part.getEnemyPosX(), part.getEnemyPosY()};
}

void Manager_Encounter::setScene(Scene_Game* scene)
{
    if (!scene) {
        setStage(nullptr, nullptr, {}, 1.0f);
        return;
    }
    // The function keeps a plain pointer to the scene, so the scene must be alive whenever a
    // position is asked for.
    setStage(
        scene, scene->getSceneObjects(), [scene](Vec2 fraction) { return scene->getPosForMultiplier(fraction); },
        scene->getBackScale());
}

void Manager_Encounter::setStage(Node* scene, IControllerSceneObjects* sceneObjects,
                                 std::function<Vec2(Vec2)> positionOfFraction, float backScale)
{
    _scene = scene;
    _sceneObjects = sceneObjects;
    _positionOfFraction = std::move(positionOfFraction);
    _backScale = backScale;
}

void Manager_Encounter::preloadAssets()
{
    // Everything below becomes a child of the scene, so the stage must be set first.
    if (!_scene)
        return;
    _playerSkeleton = CacheHelper::getInstance()->getRaccoon();
    if (_playerSkeleton) {
        // The cached figure may still hang on an earlier scene, and a node can have only one
        // parent.
        _playerSkeleton->removeFromParent(/*cleanup=*/false);
        _playerSkeleton->setScale(_backScale * _playerSkeleton->getScaleRatio());
        _playerSkeleton->setPosition(getWorldPosPlayer());
        _playerSkeleton->update(0.0f);
        _playerMachine = std::make_unique<CharacterFSM>(_playerSkeleton);
        _scene->addChild(_playerSkeleton, C_GAME_ZORDER_SPINE_BACK);
    }

    _fearEffect = FearEffect::create();
    if (_fearEffect) {
        // Waits unseen; showFear() turns it visible and fades it in.
        _fearEffect->setVisible(false);
        _fearEffect->setOpacity(kTransparent);
        _scene->addChild(_fearEffect, C_GAME_ZORDER_FADE);
    }

    Data_Encounter* first =
        _levelDetail && !_levelDetail->encounters.empty() ? _levelDetail->encounters.front().get() : nullptr;
    // Built with the first monster but kept hidden until showArrivedEnemyOnBar() fills it for a
    // monster that has come.
    _healthBar = HealthBar::createWithEncounter(first);
    if (_healthBar) {
        _healthBar->setOpacity(kTransparent);
        _healthBar->setVisible(false);
        // Replaces the centre anchor that the bar gives itself; startEnemyEntrance() reckons its
        // position from the right edge.
        _healthBar->setAnchorPoint(kAnchorRight);
        _scene->addChild(_healthBar, C_GAME_ZORDER_FOREGROUND);
    }
}

void Manager_Encounter::cleanupEncounter()
{
    _enemyTagCounter = 0;
    // The machines go before the figures, because their states hold plain pointers to the
    // skeletons and may still use them while being destroyed.
    _playerMachine.reset();
    _enemyMachine.reset();
    _leavingEnemyMachine.reset();
    if (_playerSkeleton)
        detachSkeleton(_playerSkeleton);
    for (Spine_Animation* monster : {_enemySkeleton.get(), _leavingEnemySkeleton.get()}) {
        if (monster)
            detachSkeleton(monster);
    }
    _playerSkeleton = nullptr;
    _enemySkeleton = nullptr;
    _leavingEnemySkeleton = nullptr;

    _levelDetail = nullptr;
    _currentEncounter = nullptr;
    _barShowsCurrent = false;
    _delegate = nullptr;
    _animations.empty();

    _effects.removeAll();
    if (_fearEffect) {
        _fearEffect->stopAllActions();
        _fearEffect->removeFromParent();
        _fearEffect = nullptr;
    }
    if (_healthBar) {
        _healthBar->stopAllActions();
        _healthBar->removeFromParent();
        _healthBar = nullptr;
    }
    // The queue points at spawns that the encounters own, so it must not outlast the level.
    _throwQueue.clear();
    _scene = nullptr;
    _sceneObjects = nullptr;
}

void Manager_Encounter::spawnNextEnemy(bool withThrow)
{
    if (_delegate)
        _delegate->onEncounterDidStarted();
    // The throw applies only to an empty scene: after a monster has been sent off, the next one
    // enters without it.
    if (_enemySkeleton)
        moveEnemyOutOfScene();
    else
        moveEnemyOnScene(withThrow);
}

void Manager_Encounter::moveEnemyOutOfScene(E_ENCOUNTER_STATE)
{
    clearAnimations();
    // A monster that is still running off makes room for the one that runs off now.
    removeLeavingEnemy();
    // The old monster moves into slots of its own, so that it can run off while the next one
    // already enters; update() serves both machines.
    _leavingEnemySkeleton = std::move(_enemySkeleton);
    _leavingEnemyMachine = std::move(_enemyMachine);
    _enemySkeleton = nullptr;
    if (_leavingEnemyMachine)
        _leavingEnemyMachine->transitionTo(EnemyStateID::eLose);
    moveEnemyOnScene(/*withThrow=*/false);
}

void Manager_Encounter::moveEnemyOnScene(bool withThrow)
{
    const int count = _levelDetail ? static_cast<int>(_levelDetail->encounters.size()) : 0;
    // With three encounters, index 3 is past the end unless the last one repeats for ever. An
    // empty or absent level is always used up, and testing the count first keeps a null
    // _levelDetail from being read.
    const bool usedUp = _encounterIndex >= count && (count == 0 || !_levelDetail->getInfiniteLastEncounter());
    if (!goalsInPlay() || usedUp) {
        _currentEncounter = nullptr;
        if (_delegate)
            _delegate->onEncounterDidFinished();
        return;
    }

    // Stays false until setEnemyPrepared(), so that onSpawnAnimationEnded() queues no attack for a
    // monster that is still walking in.
    _enemyReady = false;
    takeNextEncounter();
    // Must follow takeNextEncounter(), which may turn the index back to the other figure of the
    // last monster.
    placeEnemy(CacheHelper::getInstance()->getEncounter(_encounterIndex));
    checkHPBarVisibility();
    startEnemyEntrance(withThrow);
    _newMonsterEntered = true;
    if (_delegate)
        _delegate->onEncounterDidSpawnMonser(_currentEncounter);
    // pause() reached only the figures that were there at the time, so one that is placed during a
    // pause is stopped here.
    if (_paused && _enemySkeleton)
        _enemySkeleton->pause();
    // A monster whose figure could not be loaded arrives at once, so that the level goes on.
    if (!_enemySkeleton)
        onEnemyWalkedOnScreen();
}

void Manager_Encounter::takeNextEncounter()
{
    const int count = static_cast<int>(_levelDetail->encounters.size());
    // With the last monster coming back for ever, its two figures take turns.
    if (_encounterIndex > count)
        _encounterIndex -= kFiguresOfTheLastMonster;
    Data_Encounter* next = _levelDetail->encounters[std::min(_encounterIndex, count - 1)].get();
    // Needs the previous monster, hence before _currentEncounter is replaced. For the first
    // monster that is null.
    next->updateWithPreviousEncounter(_currentEncounter);
    _currentEncounter = next;
    // The bar stays with the monster that runs off; the new one brings its own when it has come.
    _barShowsCurrent = false;
    // Damage carried over is dealt once the new monster is current. As _barShowsCurrent is already
    // false, damageStop() leaves the bar alone, and the loss is shown on arrival.
    if (_damage.takeUpCarried())
        damageStop(/*apply=*/true);
}

void Manager_Encounter::startEnemyEntrance(bool withThrow)
{
    if (_enemySkeleton)
        _enemyMachine = std::make_unique<EnemyFSM>(_enemySkeleton);
    if (_healthBar) {
        const Vec2 monster = getWorldPosEnemy();
        const Size bar = _healthBar->getContentSize();
        // The bar is anchored at its right edge, so half its width is added to centre it: a
        // monster at x 300 and a bar 72 wide put that edge at 336 and the left one at 264.
        _healthBar->setPosition(monster.x + bar.width / 2, monster.y - bar.height / 2 - C_GUI_DEFAULT_IN_OFFSET);
    }
    if (!_enemySkeleton)
        return;
    if (withThrow) {
        // The entrance state is entered first, so the listener is told of the throw when the
        // figure has already begun it.
        _enemyMachine->transitionTo(EnemyStateID::eEntranceThrow);
        if (_delegate)
            _delegate->onEncounterThrowStarted(_enemySkeleton, _enemySkeleton->getThrowBone());
    } else {
        _enemyMachine->transitionTo(EnemyStateID::eEntrance);
    }
    // Applies the entrance's first pose without letting time pass, before the figure joins the
    // scene and can be drawn.
    _enemySkeleton->update(0.0f);
    // Each figure placed gets the next number as its tag, which keeps the new monster's tag apart
    // from that of one still running off.
    if (_scene)
        _scene->addChild(_enemySkeleton, C_GAME_ZORDER_SPINE_BACK, ++_enemyTagCounter);
}

void Manager_Encounter::placeEnemy(Spine_Animation* skeleton)
{
    _enemySkeleton = skeleton;
    if (!skeleton)
        return;
    // The figure may still be on the screen from an earlier round of the same monster.
    detachSkeleton(skeleton);
    // The scene's scale times the figure's own ratio: 0.8 and 1.5 give 1.2.
    skeleton->setScale(_backScale * skeleton->getScaleRatio());
}

void Manager_Encounter::removeLeavingEnemy()
{
    if (!_leavingEnemySkeleton)
        return;
    // The machine goes first: its states still speak to the figure as they go.
    _leavingEnemyMachine.reset();
    // The local reference keeps the figure alive to the end of the method, while the member is
    // emptied before the figure leaves the scene.
    const RefPtr<Spine_Animation> leaving = std::move(_leavingEnemySkeleton);
    _leavingEnemySkeleton = nullptr;
    leaving->setCompleteListener({});
    leaving->removeFromParent(/*cleanup=*/true);
}

void Manager_Encounter::removeEnemyAfterWin()
{
    if (!_enemySkeleton)
        return;
    // A monster beaten with hit points left is brought to 0 on the bar and in its data. This has
    // to happen before the next line of the battle, as takeNextEncounter() hands this encounter on
    // to the following one.
    if (_currentEncounter && _currentEncounter->getCurrentHitPoints() != 0 && _healthBar) {
        _healthBar->updateHP(0);
        _currentEncounter->setCurrentHitPoints(0);
    }
    moveEnemyOutOfScene();
}

void Manager_Encounter::onEnemyEntranceStatic()
{
    if (_enemySkeleton)
        _enemySkeleton->setPosition(getWorldPosEnemy());
}

void Manager_Encounter::onEnemyWalkedOnScreen()
{
    if (Manager_Level* level = currentLevel(); level && level->managerMiniTutorials) {
        const E_GAME_ENCOUNTER type = _currentEncounter ? _currentEncounter->getType() : E_GAME_ENCOUNTER::eNil;
        level->managerMiniTutorials->onEnemyAppeared(type);
    }
    setEnemyPrepared();
    // Raised only on arrival, so during the entrance the index still names the monster that is
    // walking in. It comes before the report, so that a listener which asks for the next monster
    // at once does not get the same one again.
    ++_encounterIndex;
    if (_delegate)
        _delegate->onEncounterDidFinished();
}

// The greeting attack needs both figures in place. Whichever arrives second queues it: the monster
// here, or the heroine in onSpawnAnimationEnded(). Each of the two sets its own flag and tests the
// other's.
void Manager_Encounter::setEnemyPrepared()
{
    _enemyReady = true;
    showArrivedEnemyOnBar();
    // A monster that the damage left over from the last one has defeated does not greet the heroine.
    if (_playerReady && getEnemyLife() > 0)
        addAttackEnemyToQueue(/*power=*/false);
    else if (_enemyMachine && !_enemyMachine->isInState(EnemyStateID::eIdle))
        _enemyMachine->transitionTo(EnemyStateID::eIdle);
}

void Manager_Encounter::onSpawnAnimationEnded()
{
    if (_delegate)
        _delegate->onEncounterDidFinished();
    // Set after the report, but before the test below, so that a monster arriving later finds the
    // heroine ready and greets her from setEnemyPrepared().
    _playerReady = true;
    if (_enemyReady && getEnemyLife() > 0)
        addAttackEnemyToQueue(/*power=*/false);
}

void Manager_Encounter::showArrivedEnemyOnBar()
{
    // Fills the bar once for each arrival; takeNextEncounter() clears the flag. A second call
    // would throw the bar back to full hit points.
    if (_barShowsCurrent || !_currentEncounter)
        return;
    _barShowsCurrent = true;
    if (_healthBar) {
        // At its full hit points first, so that the damage it took on its way in runs off the bar where it stands.
        _healthBar->updateWithEncounter(_currentEncounter);
        if (_currentEncounter->getCurrentHitPoints() != _currentEncounter->getHitPoints())
            _healthBar->updateHP(_currentEncounter->getCurrentHitPoints());
    }
    // Comes last because updateHP() stops all the actions of the bar, which would include a fade
    // begun before it.
    checkHPBarVisibility();
}

void Manager_Encounter::onEnemyWalkedOutOfScreen()
{
    // Only the figure that ran off is removed; the next monster may be on the scene by now and is
    // not touched.
    removeLeavingEnemy();
    checkHPBarVisibility();
}

void Manager_Encounter::damageStart()
{
    // Opens a new count for a move; damageAdd() then gathers tile by tile until damageStop().
    _damage.start();
    _effects.forgetTiles();
}

void Manager_Encounter::damageAdd(E_GAME_TILE tile)
{
    _damage.add(tile, _currentEncounter, Data_GameConfig::getInstance()->getCFGOthers().tileDamage);
}

unsigned Manager_Encounter::damageStop(bool apply)
{
    // Without `apply` the sum is only read and nothing is dealt, so it can be asked for while the
    // move is still being made.
    if (!apply)
        return _damage.gathered();
    const unsigned damage = _damage.deal(_currentEncounter);
    // While a new monster walks in, the bar does not stand for it yet. The hit points drop in the
    // data alone, and showArrivedEnemyOnBar() runs the bar down to them later.
    if (damage != 0 && _currentEncounter && _healthBar && _barShowsCurrent)
        _healthBar->updateHP(_currentEncounter->getCurrentHitPoints());
    return damage;
}

unsigned Manager_Encounter::getDamageFromTileType(E_GAME_TILE colour) const
{
    return _damage.ofColour(colour);
}

unsigned Manager_Encounter::getDamageFromJewel(int jewelId) const
{
    return _damage.ofJewel(jewelId);
}

int Manager_Encounter::showGoldDrop(unsigned hitPoints)
{
    // The amount is returned even without a scene, so what the caller gets does not depend on the
    // coin being drawn.
    const int gold = BattleDamage::goldFor(hitPoints);
    if (!_scene)
        return gold;

    const Vec2 monster = getWorldPosEnemy();
    const Vec2 player = getWorldPosPlayer();
    Sprite* coin = Sprite::create(kGoldPicture);
    coin->setScale(kGoldScale);
    // Lets the number on the coin fade out together with it.
    coin->setCascadeOpacityEnabled(true);
    Label* label = CMain::getLabelWithFont(std::to_string(gold), kGoldLabelSize);
    label->setAnchorPoint(kAnchorCenter);
    label->setAlignment(TextHAlignment::eCenter);
    label->setPosition(coin->getContentSize().center());
    coin->addChild(label);
    coin->setPosition(monster.x, monster.y + kGoldRise);
    _scene->addChild(coin);

    // With the monster at x 400 and the heroine at (100, 50), the coin lands at (250, 60) and the
    // reach is 150. The control points are then (362.5, 150) and (287.5, 140), which lift the path
    // into an arc.
    const Vec2 landing((monster.x + player.x) / 2, player.y + kGoldLandingRise);
    const float reach = std::abs(landing.x - monster.x);
    const BezierPath flight{.control1 = {landing.x + reach * kGoldNearControlShare, landing.y + kGoldNearControlRise},
                            .control2 = {landing.x + reach * kGoldFarControlShare, landing.y + kGoldFarControlRise},
                            .end = landing};
    // Flight, bounce up, bounce down and float take 0.5 + 0.2 + 0.2 + 2 = 2.9 seconds, after which
    // the coin removes itself; nothing here keeps hold of it.
    coin->runAction(Sequence::create(
        Ease::in(Curve::eSine, BezierTo::create(kGoldFlightSeconds, flight)),
        Ease::inOut(Curve::eSine, MoveTo::create(kGoldBounceSeconds, landing + Vec2(0, kGoldBounce))),
        Ease::inOut(Curve::eSine, MoveTo::create(kGoldBounceSeconds, landing)),
        Spawn::create(Ease::inOut(Curve::eCubic, MoveTo::create(kGoldFloatSeconds, landing + Vec2(0, kGoldFloat))),
                      FadeOut::create(kGoldFloatSeconds)),
        RemoveSelf::create()));
    return gold;
}

void Manager_Encounter::spawnNextEnemyTile()
{
    if (!_currentEncounter)
        return;
    for (const auto& spawn : _currentEncounter->spawns) {
        const unsigned processed = spawn->getLastProcessed() + 1;
        spawn->setLastProcessed(processed);
        // With getNextToProcess() at 3, two calls only count and the third one queues the spawn
        // and starts again from 0. A value of 0 or 1 queues it on every call.
        if (processed < spawn->getNextToProcess())
            continue;
        // A plain pointer: the encounter goes on owning the spawn.
        _throwQueue.push_back(spawn.get());
        spawn->setLastProcessed(0);
        // The next interval is drawn anew each time. Negative bounds are raised to 0 first, as the
        // cast to unsigned would make them huge.
        spawn->setNextToProcess(MathUtils::getRandomUint(static_cast<unsigned>(std::max(spawn->getRangeFrom(), 0)),
                                                         static_cast<unsigned>(std::max(spawn->getRangeTo(), 0))));
    }
}

int Manager_Encounter::getCurrentEncounterType() const
{
    return _currentEncounter ? toInt(_currentEncounter->getType()) : toInt(E_GAME_ENCOUNTER::eNil);
}

unsigned Manager_Encounter::getEnemyLife() const
{
    return _currentEncounter ? _currentEncounter->getCurrentHitPoints() : 0;
}

Vec2 Manager_Encounter::getWorldPosPlayer() const
{
    // Without a stage the stored fractions are returned unchanged.
    return _positionOfFraction ? _positionOfFraction(_playerPosition) : _playerPosition;
}

Vec2 Manager_Encounter::getWorldPosEnemy() const
{
    return _positionOfFraction ? _positionOfFraction(_enemyPosition) : _enemyPosition;
}

Vec2 Manager_Encounter::getWorldPosEnemyThrowBone() const
{
    if (_enemySkeleton) {
        const Vec2 hand = _enemySkeleton->boneGetPosition(_enemySkeleton->getThrowBone());
        // A position of exactly zero is taken as no answer from the bone, and the throw starts
        // from the monster's place instead.
        if (hand != Vec2())
            return hand;
    }
    return getWorldPosEnemy();
}

Rect Manager_Encounter::getEnemyRect() const
{
    const Size window = Director::getInstance()->getWinSize();
    const float y = getWorldPosEnemy().y;
    // The right half of the window from the monster's position upwards: in a window of 480 by 320
    // with the monster at y 120, it starts at (240, 120) and measures 240 by 200.
    return {window.width / 2, y, window.width / 2, window.height - y};
}

std::vector<RefPtr<Node>> Manager_Encounter::getSpineToShake() const
{
    std::vector<RefPtr<Node>> figures;
    // The casts give the list a single element type. Absent figures are left out, so the result
    // holds no null, and its references keep the figures alive while the caller uses them.
    for (Node* figure : {static_cast<Node*>(_playerSkeleton.get()), static_cast<Node*>(_enemySkeleton.get()),
                         static_cast<Node*>(_leavingEnemySkeleton.get())}) {
        if (figure)
            figures.emplace_back(figure);
    }
    return figures;
}

void Manager_Encounter::healthBarVisible(bool visible)
{
    if (_healthBar)
        NodeAnimator::nodeFade(_healthBar, visible, /*animated=*/true);
}

void Manager_Encounter::healthBarShowDmg(unsigned damage)
{
    if (_healthBar)
        _healthBar->showDmg(damage);
}

void Manager_Encounter::healthBarHideDmg(bool clearLabel)
{
    if (_healthBar)
        _healthBar->hideDmg(clearLabel);
}

void Manager_Encounter::showWeaknessArrow(bool front)
{
    if (_healthBar)
        _healthBar->pointArrowAtWeakness(front);
}

void Manager_Encounter::showStrengthArrow(bool front)
{
    if (_healthBar)
        _healthBar->pointArrowAtStrength(front);
}

void Manager_Encounter::hideWeaknessOrStrengthArrow()
{
    if (_healthBar)
        _healthBar->hideArrow();
}

void Manager_Encounter::checkHPBarVisibility()
{
    // False from takeNextEncounter() until showArrivedEnemyOnBar(), so the bar fades out while a
    // new monster walks in and comes back with its values.
    healthBarVisible(_currentEncounter != nullptr && _barShowsCurrent);
}

void Manager_Encounter::update(float dt)
{
    if (_paused)
        return;
    if (_playerMachine)
        _playerMachine->update(dt);
    if (_enemyMachine)
        _enemyMachine->update(dt);
    // The monster running off needs its own updates, as it no longer sits in _enemyMachine.
    if (_leavingEnemyMachine)
        _leavingEnemyMachine->update(dt);
}

void Manager_Encounter::pause()
{
    _paused = true;
    if (_playerSkeleton) {
        // Saved for resume(), which puts it back. The two calls have to alternate: a second
        // pause() would save the back order set on the next line.
        _savedPlayerZOrder = _playerSkeleton->getLocalZOrder();
        _playerSkeleton->setLocalZOrder(C_GAME_ZORDER_SPINE_BACK);
        _playerSkeleton->pause();
    }
    // The monster that is running off and the fear overlay have to stop too, or they would finish
    // during the pause.
    for (Node* node : {static_cast<Node*>(_enemySkeleton.get()), static_cast<Node*>(_leavingEnemySkeleton.get()),
                       static_cast<Node*>(_fearEffect.get())}) {
        if (node)
            node->pause();
    }
    _effects.pause();
}

void Manager_Encounter::resume()
{
    _paused = false;
    if (_playerSkeleton) {
        _playerSkeleton->setLocalZOrder(_savedPlayerZOrder);
        _savedPlayerZOrder = 0;
        _playerSkeleton->resume();
    }
    // The same nodes as in pause(); a node added to one list belongs in the other, or it would
    // stay stopped.
    for (Node* node : {static_cast<Node*>(_enemySkeleton.get()), static_cast<Node*>(_leavingEnemySkeleton.get()),
                       static_cast<Node*>(_fearEffect.get())}) {
        if (node)
            node->resume();
    }
    _effects.resume();
}

} // namespace game
