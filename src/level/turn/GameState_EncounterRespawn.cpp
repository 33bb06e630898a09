/*
 * Puts the queued spawns on the board at once and then lets their views fly in from the monster,
 * so the flights are for show and the board is already changed while they run. The walk over the
 * queue picks cells from one shared list, and each started flight raises a counter that its
 * landing lowers. The last landing ends the state; when nothing took off, the state ends within
 * its own start. Both exits lead to the grid check.
 */
#include "level/turn/GameState_EncounterRespawn.h"

#include "data/levels/Data_Spawn.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/effects/ThrowTrail.h"
#include "level/quest/Manager_Quest.h"
#include "level/tutorials/Manager_MiniTutorials.h"

namespace game {

using namespace engine;

namespace {

/// A flying view rises this far above the board.
constexpr int kThrowZRaise = 5;
// The move and the growth share this time, so a view reaches its full size just as it lands.
constexpr float kThrowSeconds = 1.0f;

/// A throw names an object, or with 0 or -1 none, and then it throws a tile.
bool isObjectThrow(E_GAME_OBJECT_TYPE property)
{
    return property != E_GAME_OBJECT_TYPE::eNil && property != E_GAME_OBJECT_TYPE::eNoCell;
}

} // namespace

// The scene objects may be null, and then the trails are not registered for pause.
GameState_EncounterRespawn::GameState_EncounterRespawn(IGameStateDelegate* delegate,
                                                       IControllerSceneObjects* sceneObjects)
    : GameState(E_GAME_STATE_TYPE::eEncounterRespawn, delegate), _sceneObjects(sceneObjects)
{
}

void GameState_EncounterRespawn::stateStart()
{
    GameState::stateStart();
    _pendingThrows = 0;
    throwSpawns();
    // Spawns that found no room or were over their threshold are dropped here too, so they don't
    // pile up for a later turn.
    _managerEncounter->getThrowQueue().clear();
    if (_pendingThrows > 0) {
        // Stays off while views are in flight; the last landing turns it on again. With no flights
        // it is not touched.
        _managerGrid->getGameGrid()->setEnabledStencil(false);
        return;
    }
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    stateEnd();
}

void GameState_EncounterRespawn::throwSpawns()
{
    using enum E_GAME_TILE;
    // One list serves the whole queue and every throw takes a cell off it, so two throws can't
    // land in the same cell. When it runs dry, the remaining throws are skipped.
    Manager_Grid::Cells places;
    _managerGrid->getListOfPossibleSpawnPlaces(places, E_GAME_TILE_KIND::ePlain);
    // The queue may be changed by what the throws set off, so walk a copy.
    const std::vector<Data_Spawn*> queue = _managerEncounter->getThrowQueue();
    for (Data_Spawn* spawn : queue) {
        const E_GAME_OBJECT_TYPE property = spawn->getProperty();
        const bool object = isObjectThrow(property);
        Manager_Grid::Cells existing;
        // Bombs of all five colours count towards a bomb's threshold, because the colour is drawn
        // anew at the throw. Any other tile counts its own type alone, and an object its own
        // property.
        if (object)
            _managerGrid->getTilesOfPropertyType(existing, {property}, /*includeMatched=*/true);
        else if (isBomb(spawn->getTile()))
            _managerGrid->getTilesOfType(existing, {ePinkBomb, eGreenBomb, eBlueBomb, eYellowBomb, eOrangeBomb},
                                         E_GAME_TILE_KIND::eAll, /*includeMatched=*/true);
        else
            _managerGrid->getTilesOfType(existing, {spawn->getTile()}, E_GAME_TILE_KIND::eAll,
                                         /*includeMatched=*/true);
        // Leaving here at or above the threshold also keeps the unsigned subtraction below from
        // wrapping round. With an amount of 3, a threshold of 5 and 4 already there, min(3, 1)
        // throws one.
        if (existing.size() >= spawn->getTreshold())
            continue;

        std::size_t count = std::min<std::size_t>(spawn->getAmount(), spawn->getTreshold() - existing.size());
        for (; count > 0 && !places.empty(); --count) {
            GameObject_Tile* place = places.back();
            places.pop_back();
            if (object) {
                // This kind of object needs the cell's tile taken away first; other objects are
                // added with the tile left as it is.
                if (isDestroyableTeleport(property)) {
                    place->setTileForRespawn();
                    place->setTileType(eNil, /*atInit=*/false);
                }
                _managerGrid->tileSpawnWithObjectType(place, property, /*playSound=*/true);
            } else {
                place->setTileForRespawn();
                // Drawn inside the loop and before the type is read below, so several bombs from
                // one spawn can differ in colour.
                if (isBomb(spawn->getTile()))
                    spawn->randomizeBomb();
                _managerGrid->tileSpawnWithType(place, spawn->getTile(), /*playSound=*/true, /*cascading=*/false,
                                                /*noGear=*/false);
                place->setFallingDown(false);
                place->setTileRespawned();
                place->setBombTurnCount(spawn->getBombTurnCount(), /*animate=*/true);
            }
            animateTileSpawn(place, object ? property : E_GAME_OBJECT_TYPE::eNil);
        }
    }
}

// Flies the layer that holds the new piece, the object layer for an object and the tile layer
// otherwise. A view without a parent is left where it is and not counted, so it can't hold the
// state open.
void GameState_EncounterRespawn::animateTileSpawn(GameObject_Tile* tile, E_GAME_OBJECT_TYPE property)
{
    GameTile* view = isObjectThrow(property) ? tile->getObjectLayer() : tile->getTileLayer();
    Node* parent = view->getParent();
    if (!parent)
        return;
    ++_pendingThrows;
    // The landing callback keeps its own copy of this, whose counted reference holds the view
    // alive until then.
    const S_ER_TileThrowInfo info{tile, view, parent, view->getLocalZOrder()};
    _throws[view] = info;
    // Raised before the trail is made, since the trail takes its order from the view: a view at 3
    // flies at 8 with its trail at 7.
    view->setLocalZOrder(info.previousZOrder + kThrowZRaise);
    MotionStreakWithHeadAndTail* streak = createMotionStreakEffect(tile, view);

    const float normal = normalScaleOf(view);
    Node* scene = _managerQuest->getScene();
    // The view's position is relative to its parent, so the throwing point is converted to that
    // space. Without a scene the view starts at its own cell and merely grows there.
    const Vec2 from =
        scene ? convertBetween(scene, _managerEncounter->getWorldPosEnemyThrowBone(), parent) : tile->getCentre();
    view->setVisible(true);
    view->setScale(0.0f);
    view->setPosition(from);
    view->runAction(
        Sequence::create(Ease::out(Curve::eExponential, Spawn::create(MoveTo::create(kThrowSeconds, tile->getCentre()),
                                                                      ScaleTo::create(kThrowSeconds, normal))),
                         CallFunc::create([this, info, streak] { onSpawnFinished(info, streak); })));
}

// Gives null when there is no trail for the tile, and the landing allows for that. The trail joins
// the view's own parent, just beneath it.
MotionStreakWithHeadAndTail* GameState_EncounterRespawn::createMotionStreakEffect(GameObject_Tile* tile, Node* view)
{
    MotionStreakWithHeadAndTail* streak = createThrowTrail(tile, /*tileFlies=*/view == tile->getTileLayer());
    if (!streak)
        return nullptr;
    streak->setFollowNode(view);
    view->getParent()->addChild(streak, view->getLocalZOrder() - 1);
    if (_sceneObjects)
        _sceneObjects->registerObjectForPause(streak);
    return streak;
}

void GameState_EncounterRespawn::onSpawnFinished(const S_ER_TileThrowInfo& info, MotionStreakWithHeadAndTail* streak)
{
    info.view->setLocalZOrder(info.previousZOrder);
    info.view->setPosition(info.tile->getCentre());
    // The info passed in is the callback's copy, not the map's entry, so it stays valid after
    // this.
    _throws.erase(info.view.get());
    if (streak) {
        // The trail lets go of the view and leaves the pause list before it is removed, as the
        // removal may free it.
        streak->setFollowNode(nullptr);
        if (_sceneObjects)
            _sceneObjects->unregisterObjectForPause(streak);
        streak->removeFromParent();
    }
    // Testing for zero first keeps the unsigned counter from wrapping to 65535. With three in
    // flight, the first two landings return here and the third goes on.
    if (_pendingThrows == 0 || --_pendingThrows > 0)
        return;
    _managerGrid->getGameGrid()->setEnabledStencil(true);
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    stateEnd();
}

// Reached from both exits, so the tutorials hear of the current monster even when nothing was
// thrown.
void GameState_EncounterRespawn::stateEnd()
{
    GameState::stateEnd();
    if (_managerMiniTutorials)
        _managerMiniTutorials->onEnemyAppeared(
            static_cast<E_GAME_ENCOUNTER>(_managerEncounter->getCurrentEncounterType()));
}

} // namespace game
