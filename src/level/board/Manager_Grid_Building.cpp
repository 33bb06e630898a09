/*
 * Turns a level's definition into a board ready for play, in two stages with the view set between
 * them. initWithLevelDetail() refuses a definition that the later steps could not index or hold,
 * and takes the sizes from it. initTilesFromCurrentDefinition() then creates the cells, fills the
 * random ones, and deals those again if no move was found. Only after that are the tiles reported
 * to the goals and given to the view, so nothing that was dealt away is counted.
 */
#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "core/utils/MathUtils.h"
#include "data/levels/Data_Grid.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_LevelTile.h"
#include "data/levels/Data_Quest.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// The ring adds a cell at both ends of a line.
constexpr int kRingCells = 2;
// Less than half a cell, so one step can change a rounded cell index by one at most.
constexpr float kMaxSlideStepInCells = 0.4f;

/// Beyond these a level is refused: more could not be shown or played, and the searches of the board would take long.
constexpr int kMaxTurns = 99;
constexpr int kMaxMonsters = 99;
constexpr std::size_t kMaxEncounters = 99;

// Creating the tiles indexes the cells by the stated sizes, so a missing or short row would be
// read past its end. Each row is checked, not just the first.
bool fitsItsCells(const Data_Grid& grid)
{
    return std::ssize(grid.cells) == grid.getRows() &&
           std::ranges::all_of(grid.cells, [&](const auto& row) { return std::ssize(row) == grid.getCols(); });
}

// The limits apply to the level's own grid; the ring comes on top of them.
bool fitsTheBoard(const Data_Grid& grid)
{
    return grid.getRows() > 0 && grid.getCols() > 0 && grid.getRows() <= C_GAME_CONFIG_MAX_ROWS &&
           grid.getCols() <= C_GAME_CONFIG_MAX_COLS;
}

/// Null for a level that can be played.
const char* findFault(const Data_LevelDetail* detail)
{
    // The order counts: each pointer is tested before anything is read through it, and the first
    // fault found is the one reported.
    if (!detail)
        return "its file could not be loaded";
    const Data_Grid* grid = detail->getGrid();
    const Data_Quest* goals = detail->getQuest();
    if (!grid)
        return "it has no grid";
    if (!goals)
        return "it has no goals";
    if (!fitsTheBoard(*grid))
        return "its board is empty or has more rows or columns than the game can show";
    if (!fitsItsCells(*grid))
        return "its \"R\" and \"C\" do not fit its cells";
    // The limits themselves are allowed: 99 turns pass and 100 are refused.
    if (!goals->countsFitTheirFields() || goals->getTurns() > kMaxTurns || goals->getMonsters() > kMaxMonsters ||
        detail->encounters.size() > kMaxEncounters)
        return "its turns, monsters or goals are beyond what a level can hold";
    return nullptr;
}

} // namespace

bool Manager_Grid::initWithLevelDetail(Data_LevelDetail* detail)
{
    // A refusal leaves the board's members as they were. Without a definition there is no file
    // name, so the log line gets a substitute word.
    if (const char* fault = findFault(detail)) {
        log("The level %s cannot be played: %s", detail ? detail->getFileName().c_str() : "chosen", fault);
        return false;
    }
    // Only the pointer is kept, and the tiles are read through it later, so the definition must
    // outlive the building of the board.
    _detail = detail;
    // A level of 9 columns gives a board 11 wide, with its own cells at x = 1 to 9.
    _width = detail->getGrid()->getCols() + kRingCells;
    _height = detail->getGrid()->getRows() + kRingCells;
    return true;
}

void Manager_Grid::initTilesFromCurrentDefinition()
{
    initTilesFromCurrentDefinition_CreateTiles();
    // The cells that were random are remembered here, because once filled they look like those the
    // level fixes, and only they may be dealt again.
    const Cells dealt = initTilesFromCurrentDefinition_SpawnRandoms();
    updateListOfPossibleCombination();
    if (_possibleMoves.empty())
        dealAgainWithAMove(dealt);

    Manager_Quest* goals = CMain::getInstance()->managerLevel->managerQuest.get();
    for (GameObject_Tile* cell : _cells) {
        if (goals)
            goals->questSpawnedTile(cell, /*animated=*/false);
        _view->addTile(cell);
    }
    // Needed even if no gear was dealt, since teleports placed by the level itself have not been
    // linked until now.
    updateTeleports();
    _maxSlideStep = kMaxSlideStepInCells * _view->getCellSize();
    initTilesFromCurrentDefinition_CreateHiddenObjects();
    if (goals)
        hideTilesThrownInAtTheStart(*goals);
}

void Manager_Grid::hideTilesThrownInAtTheStart(const Manager_Quest& goals)
{
    Cells thrown;
    goals.getQuestTilesForThrow(thrown, getColumns());
    for (GameObject_Tile* cell : thrown) {
        // A cell may be thrown in for its tile, its object or both, so each layer is asked about
        // and hidden on its own.
        if (goals.isQuestTileForThrow(cell))
            cell->getTileLayer()->setVisibilityLogic(false);
        if (goals.isQuestTilePropertyForThrow(cell))
            cell->getObjectLayer()->setVisibilityLogic(false);
    }
}

void Manager_Grid::initTilesFromCurrentDefinition_CreateTiles()
{
    // The cells are appended with y running fastest, the order in which getTile() computes its
    // index. Nothing is cleared first, so this may run only once for a board.
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            GameObject_Tile* cell = _cells.emplace_back(makeRef<GameObject_Tile>());
            // The definition lists its rows from the top, while y counts from the bottom. On a
            // board 11 high, y = 1 reads row 8, the last of nine, and y = 9 reads row 0.
            if (isPosInBounds({x, y}))
                cell->init(_detail->getGrid()->cells[_height - kRingCells - y][x - 1], x, y);
            else if (MathUtils::isCornerCoord(x, y, _width, _height))
                cell->init(E_GAME_OBJECT_TYPE::eNoCell, E_GAME_TILE::eNil, x, y);
            else
                cell->init(E_GAME_OBJECT_TYPE::eNoTile, E_GAME_TILE::eNil, x, y);
        }
    }
}

Manager_Grid::Cells Manager_Grid::initTilesFromCurrentDefinition_SpawnRandoms()
{
    const Logic_Grid& rules = *LogicManager::getInstance()->grid;
    Cells waiting = getTilesWhere([](const GameObject_Tile* cell) {
        return cell->getTileType() == E_GAME_TILE::eRandom && cell->getObjectType() != E_GAME_OBJECT_TYPE::eNoCell &&
               !cell->hasTeleportObject();
    });
    for (GameObject_Tile* cell : waiting) {
        cell->setTileType(rules.getRandomTile(cell, /*atLevelStart=*/true, /*equalChances=*/false,
                                              /*cascadeAllowed=*/false, /*noGear=*/false),
                          /*atInit=*/true);
        // The links are brought up to date at once, before the next cell is dealt.
        if (cell->isGear())
            updateTeleports();
    }
    return waiting;
}

void Manager_Grid::dealAgainWithAMove(const Cells& dealt)
{
    const std::vector<S_SPAWN> layout = LogicManager::getInstance()->grid->getReshuffleTiles_LevelInit(dealt);
    // Without a layout the first deal stays as it is.
    if (layout.empty())
        return;
    for (GameObject_Tile* cell : dealt) {
        if (cell->isGear()) // It is dealt away, so it no longer counts.
            onGearRemoved();
        // Cells that the layout names get its kind, and the rest go back to random for the deal
        // below. If it names 5 of 60 cells, the other 55 are drawn anew.
        const auto spawn = std::ranges::find(layout, cell, &S_SPAWN::cell);
        cell->setTileType(spawn == layout.end() ? E_GAME_TILE::eRandom : spawn->kind, /*atInit=*/false);
    }
    initTilesFromCurrentDefinition_SpawnRandoms();
}

} // namespace game
