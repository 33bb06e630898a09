/*
 * Decides in one go, within stateStart(), whether the board has something to destroy or has come
 * to rest. Gears are looked for first, and the search for matches runs only when none is
 * collected; either find leads to the destroy state. A board at rest resets the cascade index and
 * moves on to the respawn in the bonus phase, or else to the encounter.
 */
#include "level/turn/GameState_GridCheck.h"

#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"

namespace game {

GameState_GridCheck::GameState_GridCheck(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eGridCheck, delegate)
{
    setStateNext(E_GAME_STATE_TYPE::eEncounter);
}

void GameState_GridCheck::stateStart()
{
    GameState::stateStart();
    if (collectGears()) {
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
        stateEnd();
        return;
    }

    _managerGrid->hightLightTiles();
    if (!_managerGrid->getHighlightedTiles().matched.empty()) {
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
        _managerGrid->setLastGridCheckFoundMatches(true);
    } else {
        _managerGrid->setCascadeIndex(0);
        const bool bonusPhase = _managerQuest->questGetCurrentState() == E_QUEST_STATE::eWonBonusPhase;
        setStateNext(bonusPhase ? E_GAME_STATE_TYPE::eRespawn : E_GAME_STATE_TYPE::eEncounter);
        _managerGrid->setLastGridCheckFoundMatches(false);
    }
    stateEnd();
}

bool GameState_GridCheck::collectGears()
{
    TileSet& queued = _managerGrid->getGridState().highlighted.matched;
    bool collected = false;
    for (int x = 0; x < _managerGrid->getWidth(); ++x) {
        // Row 0 is the bottom. With gears at 0 and 1, a plain tile at 2 and a gear at 3, the lower
        // two are queued and the top one is held up.
        for (int y = _managerGrid->getHeight() - 1; y >= 0; --y) {
            GameObject_Tile* cell = _managerGrid->getTile(x, y);
            if (cell->isGear() && checkOrCollectGear(x, cell)) {
                queued.insert(cell);
                collected = true;
            }
        }
    }
    return collected;
}

bool GameState_GridCheck::checkOrCollectGear(int column, GameObject_Tile* gear) const
{
    for (int y = 0; y < gear->getY(); ++y) {
        const GameObject_Tile* below = _managerGrid->getTile(column, y);
        if (!below->isGear() && below->getObjectType() != E_GAME_OBJECT_TYPE::eNoTile)
            return false;
    }
    return true;
}

} // namespace game
