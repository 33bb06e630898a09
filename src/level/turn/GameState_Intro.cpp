/*
 * Stages the opening of a level as a chain of callbacks. stateStart() gathers the goal tiles and
 * spawns the monster; the skeleton's events then hang the tiles on its bone and later send them
 * flying to their cells, and each landing strikes its tile off _tilesToThrow. update() waits until
 * that list is empty and the monster and the goal indicators are ready, then ends the state. Where
 * nothing is thrown, showTilesInPlace() empties the list instead, so that the wait can still
 * finish.
 */
#include "level/turn/GameState_Intro.h"

#include "animations/Spine_Animation.h"
#include "core/constants/GameConstants.h"
#include "core/enums/BattleEnums.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/effects/ThrowTrail.h"
#include "level/quest/Manager_Quest.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using namespace engine;

namespace {

// The skeleton's events during an entrance with a throw.
constexpr const char* kEventThrow = "throw";
constexpr const char* kEventStart = "start";
constexpr const char* kEventStartScaling = "start scaling";

// Carried in the monster's hand.
constexpr float kCarriedScale = 0.25f;
constexpr float kGrowSeconds = 0.4f;
/// This monster holds what it carries behind itself.
constexpr E_GAME_ENCOUNTER kCarriesBehind = E_GAME_ENCOUNTER::eGoatThing;

// The flight to the cell.
constexpr int kFlightZRaise = 15;
constexpr int kTrailZRaise = 14;
constexpr float kFlightSeconds = 1.5f;
constexpr float kShrinkBackSeconds = 0.6f;
constexpr float kMostSidewaysBend = 100.0f;

} // namespace

GameState_Intro::GameState_Intro(IGameStateDelegate* delegate, IControllerSceneObjects* sceneObjects)
    : GameState(E_GAME_STATE_TYPE::eIntro, delegate), _sceneObjects(sceneObjects)
{
}

GameState_Intro::~GameState_Intro()
{
    stopListening(this, nullptr);
    // The listener's lambda holds this state's pointer, so it must not outlive the state.
    if (_thrower)
        _thrower->setEventListener(nullptr);
}

void GameState_Intro::stateStart()
{
    _running = true;
    _carried = false;
    GameState::stateStart();
    // Set before the spawn, so that the throw callback already finds its receiver.
    _managerEncounter->setDelegate(this);
    _tilesToThrow.clear();
    _managerQuest->getQuestTilesForThrow(_tilesToThrow, _managerGrid->getColumns());
    if (_tilesToThrow.empty()) {
        _managerEncounter->spawnNextEnemy(/*withThrow=*/false);
    } else {
        // Off while tiles travel in from outside the board; the last landing, showTilesInPlace()
        // or stateEnd() turns it on again.
        _managerGrid->getGameGrid()->setEnabledStencil(false);
        _managerEncounter->spawnNextEnemy(/*withThrow=*/true);
    }
    // No monster came in (none listed, or the level is over already): nothing carries the goal tiles.
    if (_running && !_managerEncounter->getCurrentEncounter())
        showTilesInPlace();
}

bool GameState_Intro::checkState() const
{
    const bool monsterReady = !_managerEncounter->getCurrentEncounter() ||
                              (_managerEncounter->isPlayerSpawned() && _managerEncounter->isEnemyPrepared());
    return monsterReady && _tilesToThrow.empty() && _managerQuest->isAllQuestIndicatorsAnimated();
}

void GameState_Intro::update(float)
{
    if (!_running)
        return;
    // A monster that came in without throwing anything leaves the goal tiles where they lie.
    if (!_carried && !_tilesToThrow.empty() && _managerEncounter->isEnemyPrepared())
        showTilesInPlace();
    if (!checkState())
        return;
    if (_managerEncounter->getCurrentEncounter())
        _managerEncounter->showFear(/*strong=*/true);
    stateEnd();
}

void GameState_Intro::stateEnd()
{
    if (!_running)
        return;
    _running = false;
    // Another object may have become the delegate meanwhile; that one is left in place.
    if (_managerEncounter->getDelegate() == this)
        _managerEncounter->setDelegate(nullptr);
    for (const S_Intro_TileThrowInfo& info : _throws) {
        if (info.skeleton)
            info.skeleton->boneUnfollow(info.view);
    }
    if (_thrower)
        std::exchange(_thrower, nullptr)->setEventListener(nullptr);
    _throws.clear();
    _tilesToThrow.clear();
    _managerGrid->getGameGrid()->setEnabledStencil(true);
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    GameState::stateEnd();
}

void GameState_Intro::onEncounterThrowStarted(Spine_Animation* skeleton, const std::string& bone)
{
    if (!_running || !skeleton)
        return;
    // Kept so that stateEnd() and the destructor can detach the listener, even if the skeleton has
    // left the scene by then.
    _thrower = skeleton;
    skeleton->setEventListener([this, skeleton, bone](const skeleton::TrackEntry&, const skeleton::Event& event) {
        if (!_running)
            return;
        if (event.name == kEventThrow)
            removeThrownTilesFromAnimation();
        else if (event.name == kEventStart || event.name == kEventStartScaling)
            addThrowTilesAnimation(skeleton, bone);
    });
}

void GameState_Intro::addThrowTilesAnimation(Spine_Animation* skeleton, const std::string& bone)
{
    // Either start event may come, or both; the first one does the work.
    if (_carried)
        return;
    _carried = true;
    // A cell may qualify twice, with its tile and its object; each then travels as an entry of its
    // own.
    for (GameObject_Tile* tile : _tilesToThrow) {
        if (_managerQuest->isQuestTileForThrow(tile))
            addThrowTileAnimation(tile, tile->getTileLayer(), /*isObject=*/false, skeleton, bone);
        if (_managerQuest->isQuestTilePropertyForThrow(tile))
            addThrowTileAnimation(tile, tile->getObjectLayer(), /*isObject=*/true, skeleton, bone);
    }
}

void GameState_Intro::addThrowTileAnimation(GameObject_Tile* tile, Node* view, bool isObject, Spine_Animation* skeleton,
                                            const std::string& bone)
{
    Node* carrier = skeleton->getParent();
    auto* layer = static_cast<GameTile*>(view);
    // Skips a view without a parent to return to, and one that is already being carried.
    if (!carrier || !view->getParent() || std::ranges::find(_throws, view, [](const S_Intro_TileThrowInfo& info) {
                                              return info.view.get();
                                          }) != _throws.end())
        return;
    layer->stopActionByTag(C_ANIM_TAG_GAME_TILE_FADE);
    layer->setEnabledFade(/*dark=*/false, /*animated=*/false);
    layer->setVisibilityLogic(true);
    // Taken before the view is moved, since its parent, depth and scale are needed to bring it
    // back.
    const S_Intro_TileThrowInfo info{
        tile, view, view->getParent(), view->getLocalZOrder(), skeleton, normalScaleOf(layer), isObject};
    _throws.push_back(info);
    if (isObject && _sceneObjects)
        _sceneObjects->registerObjectForPause(view);

    const bool behind = _managerEncounter->getCurrentEncounterType() == toInt(kCarriesBehind);
    // The entry in _throws holds a reference, so the view outlives the moment without a parent;
    // without cleanup its actions are kept.
    view->removeFromParent(/*cleanup=*/false);
    carrier->addChild(view, skeleton->getLocalZOrder() + (behind ? -1 : 1));
    view->setScale(0.0f);
    view->runAction(Ease::out(Curve::eSine, ScaleTo::create(kGrowSeconds, kCarriedScale)));
    skeleton->boneFollow(view, bone);
}

void GameState_Intro::removeThrownTilesFromAnimation()
{
    // The map is emptied before the flights begin, so work on what it held.
    const std::vector<S_Intro_TileThrowInfo> throws = std::exchange(_throws, {});
    for (const S_Intro_TileThrowInfo& info : throws) {
        Node* view = info.view;
        info.skeleton->boneUnfollow(view);
        // Must come before the removal: the position is relative to the monster's parent, and is
        // converted here so that the flight starts where the tile is seen.
        const Vec2 start = convertBetween(view->getParent(), view->getPosition(), info.previousParent);
        view->removeFromParent(/*cleanup=*/false);
        info.previousParent->addChild(view, info.previousZOrder + kFlightZRaise);
        view->setPosition(start);

        const Vec2 end = info.tile->getCentre();
        const Vec2 middle = (start + end) * 0.5f;
        // A vector at right angles to the flight. From (0, 0) to (300, 400) it is (-400, 300), of
        // length 500; a random bend of 50 scales it to (-40, 30), and the middle (150, 200)
        // becomes the control point (110, 230).
        Vec2 across(-(end.y - start.y), end.x - start.x);
        if (const float length = std::hypot(across.x, across.y); length > 0.0f)
            across = across * (MathUtils::getRandomFloat(-kMostSidewaysBend, kMostSidewaysBend) / length);
        const BezierPath path{start, middle + across, end};

        MotionStreakWithHeadAndTail* trail = createThrowTrail(info.tile, /*tileFlies=*/!info.isObject);
        if (trail) {
            trail->setFollowNode(view);
            trail->setPosition(start);
            info.previousParent->addChild(trail, info.previousZOrder + kTrailZRaise);
            if (_sceneObjects)
                _sceneObjects->registerObjectForPause(trail);
        }
        // Growth back to normal size ends after 0.6 seconds, but the group lasts as long as the
        // flight, 1.5, and only then does the landing run. The callback keeps its own copy of the
        // entry, as the local list is gone by then.
        view->runAction(
            Sequence::create(Spawn::create(Ease::out(Curve::eExponential, BezierTo::create(kFlightSeconds, path)),
                                           ScaleTo::create(kShrinkBackSeconds, info.normalScale)),
                             CallFunc::create([this, info, trail] { onSpawnFinished(info, trail); })));
    }
}

void GameState_Intro::onSpawnFinished(const S_Intro_TileThrowInfo& info, MotionStreakWithHeadAndTail* streak)
{
    if (info.isObject && _sceneObjects)
        _sceneObjects->unregisterObjectForPause(info.view);
    // Takes off the raise given at the start of the flight: a tile from depth 3 flew at 18 and
    // returns to 3.
    info.view->setLocalZOrder(info.view->getLocalZOrder() - kFlightZRaise);
    if (streak) {
        streak->setFollowNode(nullptr);
        if (_sceneObjects)
            _sceneObjects->unregisterObjectForPause(streak);
        streak->removeFromParent();
    }
    std::erase(_tilesToThrow, info.tile);
    // While others are still in the air the stencil stays off; the last landing reports the
    // monster as prepared, which checkState() waits for.
    if (!_running || !_tilesToThrow.empty())
        return;
    _managerGrid->getGameGrid()->setEnabledStencil(true);
    _managerEncounter->setEnemyPrepared();
}

void GameState_Intro::showTilesInPlace()
{
    for (GameObject_Tile* tile : _tilesToThrow) {
        if (_managerQuest->isQuestTileForThrow(tile))
            tile->getTileLayer()->setVisibilityLogic(true);
        if (_managerQuest->isQuestTilePropertyForThrow(tile))
            tile->getObjectLayer()->setVisibilityLogic(true);
    }
    // An empty list is what checkState() waits for, and it also keeps update() from coming here
    // again.
    _tilesToThrow.clear();
    _managerGrid->getGameGrid()->setEnabledStencil(true);
}

} // namespace game
