/*
 * Follows one drag from the first touch to the resting line: beginTouch notes the start,
 * chooseAxis fixes row or column, the board slides with the finger, and release sends the line
 * back or snaps it. The board then reports through the grid callbacks, and onGridStopReturnin
 * picks the next state. The highlighted matches on the board are the shared result: they preview
 * damage during the slide, choose between back and snap, and decide whether a turn is used.
 */
#include "level/turn/GameState_Moving.h"

#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "engine/input/Touch.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"

#include <cmath>

namespace game {

using namespace engine;

GameState_Moving::GameState_Moving(IGameStateDelegate* delegate) : GameState(E_GAME_STATE_TYPE::eMoving, delegate)
{
    if (_managerGrid)
        _managerGrid->setReturnDelegate(this);
}

GameState_Moving::~GameState_Moving()
{
    // The level may have dropped its board before the screen drops its states.
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    // The stored board pointer is only compared with the level's current board before it is used,
    // because it may point to a board that is already gone.
    if (_managerGrid && level && level->managerGrid.get() == _managerGrid)
        _managerGrid->setReturnDelegate(nullptr);
}

void GameState_Moving::stateStart()
{
    // The state object is used again for later moves, so what the last drag left behind is reset
    // before the base class starts the state.
    _phase = Phase::eWaitingForTouch;
    _animating = false;
    GameState::stateStart();
    if (_managerMiniTutorials)
        _managerMiniTutorials->onMoveStateStarted();
}

void GameState_Moving::stateEnd()
{
    // Read before the base class ends the state, so the answer cannot depend on what that does. A
    // move that leads to destruction keeps the damage label, and one that leads elsewhere clears
    // it.
    const bool destroying = getStateNext() == E_GAME_STATE_TYPE::eDestroy;
    GameState::stateEnd();
    _managerEncounter->healthBarHideDmg(!destroying);
}

void GameState_Moving::update(float dt)
{
    // While the finger drags, moveByOffset places the line directly. The board needs frame updates
    // from here just for the way back or the snap after release.
    if (_animating)
        _managerGrid->update(dt);
}

bool GameState_Moving::onTouchBegan(Touch* touch, Event*)
{
    if (_phase == Phase::eWaitingForTouch) {
        beginTouch(touch->getLocation());
        return true;
    }
    // Another touch before the axis is chosen is accepted but leaves the start point alone. While
    // the line slides or returns, new touches are refused.
    return _phase == Phase::eNoAxisYet;
}

void GameState_Moving::beginTouch(Vec2 location)
{
    _touchStart = location;
    _phase = Phase::eNoAxisYet;
    _axis = E_SCROLL_DIRECTION::eNil;
}

void GameState_Moving::onTouchMoved(Touch* touch, Event*)
{
    // A finger may move without a touch having begun in this phase, for example when it was
    // already down as the state started. The drag then counts from here.
    if (_phase == Phase::eWaitingForTouch) {
        beginTouch(touch->getLocation());
        return;
    }
    if (_phase == Phase::eNoAxisYet) {
        if (!chooseAxis(touch->getLocation()))
            return;
        // A line that the board refuses to move ends the state without using a turn.
        if (!_managerGrid->startMoveForDirection(touch->getLocation(), _axis)) {
            setStateNext(E_GAME_STATE_TYPE::eIdle);
            stateEnd();
            return;
        }
        // The code runs on from here, so the movement that settled the axis already shifts the
        // line.
        _phase = Phase::eSliding;
    }
    if (_phase != Phase::eSliding)
        return;
    // This is the step since the last touch event, not the distance from the start, so the offsets
    // add up on the board.
    const Vec2 delta = touch->getDelta();
    _managerGrid->moveByOffset(_axis == E_SCROLL_DIRECTION::eHorizontal ? delta.x : delta.y, /*clampOnly=*/true,
                               /*forced=*/false);
}

bool GameState_Moving::chooseAxis(Vec2 location)
{
    // The distance must exceed the threshold, not just reach it. When both axes pass it in the
    // same event, the row wins, because it is tested first below.
    const bool alongRow = std::abs(location.x - _touchStart.x) > C_GAME_CONFIG_MOVING_TRESHOLD;
    const bool alongColumn = std::abs(location.y - _touchStart.y) > C_GAME_CONFIG_MOVING_TRESHOLD;
    const auto& hint = _managerGrid->getTutorialGridHint();
    if (hint) {
        // The configuration's "vertical" hint is the one that drags a row. Only the allowed axis counts, so that the
        // finger may still turn towards it.
        const bool allowed = hint->gridVertical ? alongRow : alongColumn;
        if (!allowed)
            return false;
        _axis = hint->gridVertical ? E_SCROLL_DIRECTION::eHorizontal : E_SCROLL_DIRECTION::eVertical;
        return true;
    }
    if (alongRow)
        _axis = E_SCROLL_DIRECTION::eHorizontal;
    else if (alongColumn)
        _axis = E_SCROLL_DIRECTION::eVertical;
    return _axis != E_SCROLL_DIRECTION::eNil;
}

void GameState_Moving::onTouchEnded(Touch*, Event*)
{
    release();
}

void GameState_Moving::onTouchCancelled(Touch*, Event*)
{
    release();
}

void GameState_Moving::release()
{
    switch (_phase) {
    case Phase::eWaitingForTouch:
    // No line has moved, so there is no return to wait for and the end of the slide is reported by
    // hand. With nothing highlighted that leads to idle.
    case Phase::eNoAxisYet: onGridStopReturnin(); return;
    case Phase::eSliding:
        // The state does not end here. It waits for the board to call onGridStopReturnin once the
        // line has come to rest.
        _managerGrid->stopMoving(_managerGrid->getHighlightedTiles().matched.empty() ? E_GAME_GRID_RETURN::eBack
                                                                                     : E_GAME_GRID_RETURN::eSnap);
        return;
    case Phase::eReturning:
        // The line is on its way already and reports when it is there.
        return;
    }
}

void GameState_Moving::onGridStartReturning()
{
    _animating = true;
    _phase = Phase::eReturning;
}

void GameState_Moving::onGridStopReturnin()
{
    _animating = false;
    _phase = Phase::eWaitingForTouch;
    if (_managerGrid->getHighlightedTiles().matched.empty()) {
        setStateNext(E_GAME_STATE_TYPE::eIdle);
    } else {
        // Must be set before stateEnd, which reads it to decide whether the damage label stays.
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
        useTurn();
    }
    stateEnd();
}

void GameState_Moving::useTurn()
{
    _managerQuest->questRemoveTurn();
    _managerGrid->setCountBombsDownThisTurn(true);
    // A new turn: black tiles may spread again, and the first refill may cascade again.
    _managerGrid->setBlackChangedThisTurn(false);
    if (_delegate)
        _delegate->setRefilledThisTurn(false);
    _managerEncounter->spawnNextEnemyTile();
}

void GameState_Moving::onGridIndexChange()
{
    // Called when the sliding line reaches another position: matches are found anew and their
    // damage is shown as a preview.
    _managerGrid->hightLightTiles();
    const S_HIGHLIGHTED_TILES& found = _managerGrid->getHighlightedTiles();
    // Joining both sets counts a tile once even if it is matched and also hit by a power tile.
    TileSet hit = found.matched;
    hit.insert(found.hitByPower.begin(), found.hitByPower.end());
    if (hit.empty()) {
        _managerEncounter->healthBarHideDmg(/*clearLabel=*/true);
        return;
    }
    _managerEncounter->damageStart();
    for (const GameObject_Tile* tile : hit)
        _managerEncounter->damageAdd(tile->getTileType());
    // The sum is taken without applying it, since the player may still drag on and lose this
    // match.
    if (const unsigned damage = _managerEncounter->damageStop(/*apply=*/false); damage > 0)
        _managerEncounter->healthBarShowDmg(damage);
}

} // namespace game
