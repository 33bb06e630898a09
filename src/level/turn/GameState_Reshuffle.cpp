/*
 * Replaces the movable tiles in two waves: all fly off the screen, get new types, and fly back to
 * their own cells. stateStart fetches the plan of new types first, and an empty plan ends the game
 * instead. _pending counts the running flights of the current wave; the last one out starts the
 * way in, and the last one in ends the state. The grid's stencil is off for as long as tiles are
 * in flight.
 */
#include "level/turn/GameState_Reshuffle.h"

#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Director.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

// The waits are drawn at random up to these limits, so the tiles leave and return slightly apart.
// With the flight, one way out takes 0.8 to 1.1 seconds and one way in 0.9 to 1.2.
constexpr float kOutMaxDelaySeconds = 0.1f;
constexpr float kInMinDelaySeconds = 0.1f;
constexpr float kInMaxDelaySeconds = 0.2f;
constexpr float kFlightMinSeconds = 0.8f;
constexpr float kFlightMaxSeconds = 1.0f;

} // namespace

GameState_Reshuffle::GameState_Reshuffle(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eReshuffle, delegate)
{
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
}

bool GameState_Reshuffle::isValidTileForReshuffle(const GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    return isPlainColour(tile->getTileType()) &&
           (object == E_GAME_OBJECT_TYPE::eNil || isGoo(object) || isStone(object));
}

void GameState_Reshuffle::stateStart()
{
    GameState::stateStart();
    _pending = 0;
    _plan = LogicManager::getInstance()->grid->getReshuffleTiles_MidGame();
    if (_plan.empty()) {
        _managerQuest->looseNoPossibleMoves();
        setStateNext(E_GAME_STATE_TYPE::eEndGame);
        stateEnd();
        return;
    }

    // Set again on each start, because an earlier run may have left the end of the game as the
    // next state.
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    _moving = _managerGrid->getTilesWhere(isValidTileForReshuffle);
    for (GameObject_Tile* tile : _moving)
        animateTileMoveOut(tile);
    _managerQuest->showReshuffleMessage();
    // Without a single flight no callback would ever come, so the state has to end here.
    if (_pending > 0)
        _managerGrid->getGameGrid()->setEnabledStencil(false);
    else
        stateEnd();
}

void GameState_Reshuffle::animateTileMoveOut(GameObject_Tile* tile)
{
    GameTile* layer = tile->getTileLayer();
    Node* parent = layer->getParent();
    if (!parent)
        return;
    const float cell = _managerGrid->getGameGrid()->getCellSize();
    // The middle column leaves to the left: with 7 columns, 4 to 6 go right and 0 to 3 go left.
    const bool rightHalf = tile->getX() > _managerGrid->getWidth() / 2;
    const float screenWidth = Director::getInstance()->getWinSize().width;
    // The screen's edge is known in world space, so the goal is worked out there and turned back
    // into the parent's space for the move. It lies one cell beyond the edge.
    const Vec2 start = parent->convertToWorldSpace(layer->getPosition());
    const Vec2 target(rightHalf ? screenWidth + cell : -cell, start.y + MathUtils::getRandomFloat(-cell, cell));
    ++_pending;
    layer->runAction(Sequence::create(
        DelayTime::create(MathUtils::getRandomFloat(0.0f, kOutMaxDelaySeconds)),
        Ease::in(Curve::eExponential, MoveTo::create(MathUtils::getRandomFloat(kFlightMinSeconds, kFlightMaxSeconds),
                                                     parent->convertToNodeSpace(target))),
        CallFunc::create([this] { onAfterTileHide(); })));
}

void GameState_Reshuffle::onAfterTileHide()
{
    // Three tiles count 3, 2, 1, 0, and the last arrival alone goes on. A call with nothing
    // pending is ignored.
    if (_pending == 0 || --_pending > 0)
        return;
    for (GameObject_Tile* tile : _moving) {
        // The plan is searched by cell. A movable tile that it does not mention gets a random
        // type.
        const auto planned = std::ranges::find(_plan, tile, &S_SPAWN::cell);
        animateTileMoveIn(tile, planned != _plan.end() ? planned->kind : E_GAME_TILE::eRandom);
    }
    if (_pending == 0)
        onAfterTileSpawn();
}

void GameState_Reshuffle::animateTileMoveIn(GameObject_Tile* tile, E_GAME_TILE type)
{
    // The type changes while the layer is still off the screen, so the player sees the new tile
    // come in.
    _managerGrid->tileSpawnWithType(tile, type, /*playSound=*/true, /*cascading=*/false, /*noGear=*/true);
    tile->setFallingDown(false);
    ++_pending;
    tile->getTileLayer()->runAction(Sequence::create(
        DelayTime::create(MathUtils::getRandomFloat(kInMinDelaySeconds, kInMaxDelaySeconds)),
        Ease::out(Curve::eExponential,
                  MoveTo::create(MathUtils::getRandomFloat(kFlightMinSeconds, kFlightMaxSeconds), tile->getCentre())),
        CallFunc::create([this] { onAfterTileSpawn(); })));
}

void GameState_Reshuffle::onAfterTileSpawn()
{
    // A count that is already zero passes through, which serves the direct call made when no tile
    // flew in.
    if (_pending > 0 && --_pending > 0)
        return;
    _plan.clear();
    _moving.clear();
    _managerGrid->getGameGrid()->setEnabledStencil(true);
    stateEnd();
}

} // namespace game
