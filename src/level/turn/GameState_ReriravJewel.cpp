/*
 * Turns a tap on the board into the use of the active booster. onTouchBegan finds the cell,
 * activateBonus checks the tutorial's tile and hands over to the booster's own method, and pay
 * takes one from the stock after success. _acceptingTap shuts out further taps once a booster is
 * used, while _running tells delayed endings whether the state is still alive. Each booster picks
 * its own next state: a grid check, a reshuffle or the destruction of tiles.
 */
#include "level/turn/GameState_ReriravJewel.h"

#include "core/translators/EnumTranslators.h"
#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/input/Touch.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

bool isBareCell(const GameObject_Tile* tile)
{
    return tile->getObjectType() == E_GAME_OBJECT_TYPE::eNil;
}

/// A plain colour or a bomb on a cell that holds nothing else.
bool takesPowerTile(const GameObject_Tile* tile)
{
    const E_GAME_TILE type = tile->getTileType();
    return (isPlainColour(type) || isBomb(type)) && isBareCell(tile);
}

bool takesHammer(const GameObject_Tile* tile)
{
    // The parts have different demands: colours, power tiles, bombs and flasks need a bare cell,
    // while currency tiles, black tiles and tiles with a teleport can be hit whatever object lies
    // there. Gears and cells without a tile are refused before that.
    const E_GAME_TILE type = tile->getTileType();
    if (type == E_GAME_TILE::eNil || tile->isGear())
        return false;
    const bool matching = isPlainColour(type) || isPowerTile(type) || isBomb(type) || type == E_GAME_TILE::eFlask;
    return (matching && isBareCell(tile)) || isCurrencyTile(type) || type == E_GAME_TILE::eBlack ||
           tile->hasTeleportObject();
}

} // namespace

GameState_ReriravJewel::GameState_ReriravJewel(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eReriravJewel, delegate)
{
    _jewelsEnabled = true;
}

void GameState_ReriravJewel::stateStart()
{
    _acceptingTap = true;
    _running = true;
    GameState::stateStart();
}

void GameState_ReriravJewel::stateEnd()
{
    // Cleared first, so a delayed ending that fires later finds the state over and does nothing.
    _running = false;
    _managerJewels->setActiveBonus(E_BONUS_TYPE::eNil);
    GameState::stateEnd();
}

bool GameState_ReriravJewel::onTouchBegan(Touch* touch, Event*)
{
    const GameGrid* view = _managerGrid->getGameGrid();
    // The board's rectangle is given in the grid view's own space, so the touch is converted
    // before the test. The cell lookup below takes the unconverted location.
    if (!_acceptingTap || !view ||
        !_managerGrid->getGridRect(/*forTutorial=*/true).contains(view->convertToNodeSpace(touch->getLocation())))
        return false;
    const S_GRID_POS cell = _managerGrid->getGridPosForLoc(touch->getLocation());
    if (!_managerGrid->isPosInBounds(cell))
        return false;
    if (GameObject_Tile* tile = _managerGrid->getTile(cell.x, cell.y))
        activateBonus(tile);
    return false;
}

bool GameState_ReriravJewel::activateBonus(GameObject_Tile* tile)
{
    const bool inTutorial = tutorials().JewelActive_isActive();
    if (inTutorial) {
        const S_CFG_TUTORIAL_JEWEL_ACTIVE* booster = tutorials().getCurrentTutorial();
        // The tutorial accepts a tap on its configured tile and no other. A missing tutorial entry
        // refuses the tap as well.
        if (!booster || booster->inGameTile != S_GRID_POS{tile->getX(), tile->getY()})
            return false;
    }

    // Kept in a local because stateEnd resets the active booster, and some of the branches below
    // end the state before pay needs the value.
    const E_BONUS_TYPE bonus = _managerJewels->getActiveBonus();
    switch (bonus) {
    case E_BONUS_TYPE::eSpawnPower:
        if (!spawnPowerTile(tile, inTutorial))
            return false;
        break;
    case E_BONUS_TYPE::eReshuffle:
        _acceptingTap = false;
        setStateNext(E_GAME_STATE_TYPE::eReshuffle);
        stateEnd();
        break;
    case E_BONUS_TYPE::eHammer:
        if (!swingHammer(tile))
            return false;
        break;
    // The super power tile is a booster that no tap applies.
    case E_BONUS_TYPE::eSpawnSuperPower:
    case E_BONUS_TYPE::eNil: return false;
    }
    // Refused taps have returned by now, so nothing is charged for them. A hammer is paid for at
    // the tap, before its delayed blow lands.
    pay(bonus, inTutorial);
    return true;
}

bool GameState_ReriravJewel::spawnPowerTile(GameObject_Tile* tile, bool inTutorial)
{
    if (!takesPowerTile(tile))
        return false;
    _acceptingTap = false;
    // The quest must hear of the old tile while it still lies in the cell; the next spawn replaces
    // its type.
    _managerQuest->questDestroyedTile(tile, /*popup=*/false);
    _managerJewels->showJewelAnimation(E_SPINE_ANIM_RERIRAV_EFFECTS::eCharge, tile->getCentre());
    // A bomb is first reduced to its plain colour, and that colour then gives the matching power
    // tile. A plain tile goes the same way.
    const E_GAME_TILE power =
        EnumTranslators::E_GAME_TILE_Power(EnumTranslators::E_GAME_TILE_NoPowerBomb(tile->getTileType()));
    _managerGrid->tileSpawnWithType(tile, power, /*playSound=*/true, /*cascading=*/false, /*noGear=*/false);
    tile->setTileRespawned();
    if (inTutorial) {
        if (_delegate)
            _delegate->onTutorialJewelActiveHideHand();
        // The tutorial leaves the new tile on view for half a second. Outside it the state ends at
        // once below.
        endLater(kTutorialPowerTileSeconds, E_GAME_STATE_TYPE::eGridCheck, /*powerTileMade=*/true);
        return true;
    }
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    stateEnd();
    return true;
}

bool GameState_ReriravJewel::swingHammer(GameObject_Tile* tile)
{
    if (!takesHammer(tile))
        return false;
    _acceptingTap = false;
    // Integer division puts the middle column in the right half: with 7 columns, 0 to 2 count as
    // left and 3 to 6 as right. The effect is the one named after the opposite side.
    const bool leftHalf = tile->getX() < _managerGrid->getWidth() / 2;
    _managerJewels->showJewelAnimation(leftHalf ? E_SPINE_ANIM_RERIRAV_EFFECTS::eHammerHitRight
                                                : E_SPINE_ANIM_RERIRAV_EFFECTS::eHammerHitLeft,
                                       tile->getCentre());
    Manager_Grid* grid = _managerGrid;
    // The counted reference keeps the tile alive until the delayed blow has used it.
    const RefPtr<GameObject_Tile> target = tile;
    // Marks the tile as matched and lets the board add what a power tile there would hit, so the
    // destroy state finds the whole set ready.
    const auto queue = [grid, target] {
        S_HIGHLIGHTED_TILES& found = grid->getGridState().highlighted;
        found.matched.insert(target);
        TileSet visited;
        grid->calcPoweTileAndAffectedPowerTiles(target, visited);
    };
    if (!_delegate) {
        queue();
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
        stateEnd();
        return true;
    }
    // The tiles are queued when the blow lands, not at the tap, so the board's matches stay
    // unchanged during the swing.
    _delegate->onRunActionAfterDelay(kHammerSeconds, [this, queue] {
        if (!_running)
            return;
        queue();
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
        stateEnd();
    });
    return true;
}

void GameState_ReriravJewel::endLater(float seconds, E_GAME_STATE_TYPE next, bool powerTileMade)
{
    // Shared by the delayed and the immediate ending. Without a delegate there is nothing to run
    // the delay, so it is called straight away.
    const auto end = [this, next, powerTileMade] {
        if (!_running)
            return;
        // The tutorial manager hears of the new tile before the state changes.
        if (powerTileMade)
            _managerMiniTutorials->onPowerStoneCreated();
        setStateNext(next);
        stateEnd();
    };
    if (_delegate)
        _delegate->onRunActionAfterDelay(seconds, end);
    else
        end();
}

void GameState_ReriravJewel::pay(E_BONUS_TYPE bonus, bool inTutorial)
{
    Tracking::getInstance()->addBonusUsed(bonus);
    Data_UserState::getInstance()->getUserData()->drainBonus(bonus, 1);
    // Spawning a power tile has already hidden the hand in its own method, so here the hammer is
    // the one left to do it.
    if (inTutorial && bonus == E_BONUS_TYPE::eHammer && _delegate)
        _delegate->onTutorialJewelActiveHideHand();
}

} // namespace game
