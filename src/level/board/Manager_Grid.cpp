/*
 * Finds cells, changes what they hold and ties the board to its view. The cells sit in one list,
 * and getTile() is the checked way into it: getColumn() and getRow() walk until it gives null, and
 * findTeleport() takes the same null as the board's edge. The two spawn methods write to a cell
 * and, when its new content calls for it, relink the teleports through updateTeleports(). That
 * path needs the view to be set, because the view receives the stencil and the spare edge sprites.
 * The lists handed out hold plain pointers; the board itself keeps the cells alive.
 */
#include "level/board/Manager_Grid.h"

#include "core/CMain.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/MathUtils.h"
#include "engine/base/Assert.h"
#include "engine/base/Random.h"
#include "level/Manager_Level.h"
#include "level/board/GameGrid.h"
#include "level/board/GameTile.h"
#include "level/quest/Manager_Quest.h"
#include "rules/LogicManager.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

/// Keeps a hinted line clear of its neighbours.
constexpr float kHintInset = 1.0f;

const Logic_Grid& rules()
{
    return *LogicManager::getInstance()->grid;
}

// A cell passes only if `allowed` has the bit of each class that the cell is in. A bomb in ice is
// in two classes, so eBomb alone rejects it and eBomb | eIce lets it through; a bomb without an
// object needs eBomb | ePlain.
bool isAllowed(const GameObject_Tile& cell, E_GAME_TILE_KIND allowed)
{
    using enum E_GAME_TILE_KIND;
    const auto bars = [allowed](E_GAME_TILE_KIND kind, bool isOfKind) {
        return isOfKind && (toInt(allowed) & toInt(kind)) == 0;
    };
    const E_GAME_OBJECT_TYPE object = cell.getObjectType();
    return !(bars(ePlain, object == E_GAME_OBJECT_TYPE::eNil) || bars(eGoo, isGoo(object)) ||
             bars(eIce, isIce(object)) || bars(eTeleport, cell.isTeleport()) || bars(eStone, isStone(object)) ||
             bars(eBomb, isBomb(cell.getTileType())));
}

std::size_t countTeleports(const Manager_Grid::Cells& line)
{
    return static_cast<std::size_t>(std::ranges::count_if(line, &GameObject_Tile::isTeleport));
}

} // namespace

Manager_Grid& Manager_Grid::current()
{
    // Only the level's play asks for the board: the rules that read it run inside a level.
    const auto& level = CMain::getInstance()->managerLevel;
    WREN_ASSERT(level && level->managerGrid);
    return *level->managerGrid;
}

Manager_Grid::Manager_Grid() = default;

Manager_Grid::~Manager_Grid()
{
    // A waiting action would keep its cell alive, and call back into a level that is gone.
    for (GameObject_Tile* cell : _cells)
        cell->stopAllActions();
    // A level left in the middle of a drag must not take the strips' loop with it.
    if (_connectionSoundId != 0)
        Manager_Sound::getInstance()->soundStop(_connectionSoundId, /*fade=*/false);
}

GameObject_Tile* Manager_Grid::getTile(int x, int y) const
{
    if (!MathUtils::isInBounds(x, y, _width, _height))
        return nullptr;
    // Cells lie column after column: on a board 11 high, x = 2 and y = 3 give 2 * 11 + 3 = 25.
    const int index = x * _height + y;
    // The sizes are set before the cells are created, so the list can be shorter than they
    // promise; a cell that is not there yet counts as off the board.
    return index < std::ssize(_cells) ? _cells[index].get() : nullptr;
}

Manager_Grid::Cells Manager_Grid::getColumn(int x) const
{
    Cells column;
    // The number of cells found so far is the next y, and the null above the top row ends the
    // loop. An x off the board gives an empty list.
    while (GameObject_Tile* cell = getTile(x, static_cast<int>(column.size())))
        column.push_back(cell);
    return column;
}

std::vector<Manager_Grid::Cells> Manager_Grid::getColumns() const
{
    std::vector<Cells> columns;
    columns.reserve(static_cast<std::size_t>(_width));
    for (int x = 0; x < _width; ++x)
        columns.push_back(getColumn(x));
    return columns;
}

Manager_Grid::Cells Manager_Grid::getRow(int y) const
{
    Cells row;
    while (GameObject_Tile* cell = getTile(static_cast<int>(row.size()), y))
        row.push_back(cell);
    return row;
}

Manager_Grid::Cells Manager_Grid::getTilesWhere(const std::function<bool(GameObject_Tile*)>& wanted) const
{
    Cells found;
    std::copy_if(_cells.begin(), _cells.end(), std::back_inserter(found), wanted);
    return found;
}

// On a board 9 wide, x from 1 to 7 passes, while 0 and 8 belong to the ring.
bool Manager_Grid::isPosInBounds(const S_GRID_POS& position) const
{
    return position.x > 0 && position.x < _width - 1 && position.y > 0 && position.y < _height - 1;
}

// The matched cells are those in the current grid state, so leaving them out has an effect only
// once a search for matches has filled that set.
void Manager_Grid::getTilesOfType(Cells& out, const std::vector<E_GAME_TILE>& types, E_GAME_TILE_KIND kind,
                                  bool includeMatched) const
{
    for (GameObject_Tile* cell : _cells) {
        if (std::ranges::count(types, cell->getTileType()) > 0 && isAllowed(*cell, kind) &&
            (includeMatched || !isMatched(cell)))
            out.push_back(cell);
    }
}

void Manager_Grid::getTilesOfPropertyType(Cells& out, const std::vector<E_GAME_OBJECT_TYPE>& objects,
                                          bool includeMatched) const
{
    for (GameObject_Tile* cell : _cells) {
        if (std::ranges::count(objects, cell->getObjectType()) > 0 && (includeMatched || !isMatched(cell)))
            out.push_back(cell);
    }
}

void Manager_Grid::getListOfPossibleSpawnPlaces(Cells& out, E_GAME_TILE_KIND kind) const
{
    using enum E_GAME_TILE;
    getTilesOfType(out,
                   {ePink, eGreen, eBlue, eYellow, eOrange, ePinkBomb, eGreenBomb, eBlueBomb, eYellowBomb, eOrangeBomb},
                   kind, /*includeMatched=*/false);
    std::mt19937 generator(Random::deviceSeed());
    // A Fisher-Yates shuffle: each place swaps with itself or a later one. The test adds to i
    // instead of subtracting from the size, because an unsigned 0 - 1 would wrap and let an empty
    // list in.
    for (std::size_t i = 0; i + 1 < out.size(); ++i)
        std::swap(out[i], out[std::uniform_int_distribution<std::size_t>(i, out.size() - 1)(generator)]);
}

void Manager_Grid::updateListOfPossibleCombination()
{
    // All four searches below write to this one list, so the moves of the previous board must go
    // first.
    _possibleMoves.clear();
    for (const bool columns : {true, false})
        rules().getListOfPossibleCombination_CrossingTeleport(_possibleMoves, columns, Logic_Grid::kMatchLength,
                                                              /*breakOnOther=*/true);
    for (const bool columns : {true, false})
        rules().getListOfPossibleCombination_DiffDirection(_possibleMoves, columns);
}

void Manager_Grid::tileSpawnWithType(GameObject_Tile* cell, E_GAME_TILE type, bool playSound, bool cascading,
                                     bool noGear)
{
    // The random kind has to be settled before the comparison below; otherwise a draw that repeats
    // the cell's present tile would count as a change and play the sound.
    if (type == E_GAME_TILE::eRandom)
        type = rules().getRandomTile(cell, /*atLevelStart=*/false, _useDefaultTileSpawnProbability, cascading, noGear);
    const bool changed = type != cell->getTileType();
    cell->setTileType(type, /*atInit=*/false);
    // Asked after the new tile is in place, so it is the arrival of a gear that relinks the
    // teleports.
    if (cell->isGear())
        updateTeleports();
    // The goals hear of the spawn even when the tile's type stays the same.
    if (Manager_Quest* goals = CMain::getInstance()->managerLevel->managerQuest.get())
        goals->questSpawnedTile(cell, /*animated=*/true);
    if (playSound && changed)
        cell->soundPlayCreation(/*forObject=*/false);
}

void Manager_Grid::tileSpawnWithObjectType(GameObject_Tile* cell, E_GAME_OBJECT_TYPE object, bool playSound)
{
    const bool changed = object != cell->getObjectType();
    cell->setObjectType(object, /*atInit=*/false);
    if (cell->isTeleport() || cell->isGear())
        updateTeleports();
    if (playSound && changed)
        cell->soundPlayCreation(/*forObject=*/true);
}

void Manager_Grid::updateTeleports()
{
    const Cells teleports = getTilesWhere(&GameObject_Tile::isTeleport);
    // Each teleport cell learns the far end of its run on all four sides. With no teleport
    // neighbour on a side, that end is the cell itself.
    for (GameObject_Tile* cell : teleports)
        cell->initTeleport(findTeleport(cell, E_SIDE::eLeft), findTeleport(cell, E_SIDE::eRight),
                           findTeleport(cell, E_SIDE::eAbove), findTeleport(cell, E_SIDE::eBelow));
    _view->setGridTeleportStencil(teleports);

    std::size_t edges = countTeleports(getRow(_height - 1));
    for (int x = 0; x < _width; ++x)
        edges = std::max(edges, 2 * countTeleports(getColumn(x)));
    // A column counts two edges for each teleport cell, so one with three such cells asks for at
    // least six sprites. The cache only grows: a later call that needs fewer adds nothing and
    // removes nothing.
    while (_teleportEdges.size() < edges)
        addTeleportToCache();
}

GameObject_Tile* Manager_Grid::findTeleport(GameObject_Tile* cell, E_SIDE side) const
{
    const Vec2I step = stepTowards(side);
    // A side without a direction would step on the spot, and from a teleport cell the loop below
    // would never end.
    if (step == Vec2I{})
        return cell;

    // A line of nothing but teleport cells ends at the edge the second time round.
    for (bool wrapped = false;;) {
        GameObject_Tile* next = getTile(cell->getX() + step.x, cell->getY() + step.y);
        // The first step off the board goes on from the opposite edge; the second leaves `next`
        // null and ends the walk. Adding the size before the remainder keeps it from going
        // negative: on a board 9 wide, going left from x = 0 gives (0 - 1 + 9) % 9 = 8.
        if (!next && !std::exchange(wrapped, true))
            next = getTile((cell->getX() + step.x + _width) % _width, (cell->getY() + step.y + _height) % _height);
        if (!next || !next->isTeleport())
            return cell;
        cell = next;
    }
}

void Manager_Grid::addTeleportToCache()
{
    SpriteFadeAnimation* edge = SpriteFadeAnimation::createWithSpriteFrameName("line_1.png");
    edge->setVisible(false);
    _view->addChild(edge, C_GAME_ZORDER_TILE_ABOVE);
    // The list holds its own reference, so an edge stays alive for reuse whatever the view does
    // with its children.
    _teleportEdges.emplace_back(edge);
}

// Distances are measured from the corner of the board's rectangle, where the cell with index 1
// begins. With cells of 80 points, a distance of 100 gives (100 - 40) / 80 = 0.75, rounded to 1,
// and so index 2.
S_GRID_POS Manager_Grid::getGridPosForLoc(Vec2 screenPoint) const
{
    const float cellSize = _view->getCellSize();
    const Vec2 point = _view->convertToNodeSpace(screenPoint) - _view->getBoardRect().origin;
    const auto indexAt = [cellSize](float distance, int count) {
        const auto index = static_cast<int>(std::lround((distance - cellSize / 2.0f) / cellSize));
        // `count` is one past the last index, so isPosInBounds() refuses it. A point before the
        // board must not come out as a small index, and one far beyond it is cut to the same
        // value.
        return index < 0 ? count : std::min(index + 1, count);
    };
    return {indexAt(point.x, _width), indexAt(point.y, _height)};
}

Rect Manager_Grid::getGridRect(bool forTutorial) const
{
    Rect rect = _view->getBoardRect();
    if (!forTutorial || !_tutorialHint)
        return rect;

    const float cellSize = _view->getCellSize();
    // The inset is taken off both sides: a cell of 80 points leaves a strip 78 thick that starts
    // one point in.
    const float thickness = cellSize - 2.0f * kHintInset;
    const S_GRID_POS& hand = _tutorialHint->handFrom;
    // In the game's configuration "vertical" means that a row is dragged.
    if (_tutorialHint->gridVertical) {
        // Positions count the ring, so the first playable row is 1 and lies at the rectangle's
        // origin. With cells of 80 points, row 3 starts 2 * 80 + 1 = 161 points up.
        rect.origin.y += cellSize * static_cast<float>(hand.y - 1) + kHintInset;
        rect.size = Size(cellSize * static_cast<float>(_width), thickness);
    } else {
        rect.origin.x += cellSize * static_cast<float>(hand.x - 1) + kHintInset;
        rect.size = Size(thickness, cellSize * static_cast<float>(_height));
    }
    return rect;
}

void Manager_Grid::addElementToGrid(Node* node, int z)
{
    _view->addChild(node, z);
}

void Manager_Grid::setEnabledFade(bool dark, bool animated)
{
    for (GameObject_Tile* cell : _cells)
        cell->setEnabledFade(dark, animated);
}

void Manager_Grid::stopAllActionOnTiles()
{
    for (GameObject_Tile* cell : _cells)
        cell->stopAllActionsOnTiles();
}

// The cell and its tile layer are paused one by one, and resume() has to wake the same two.
void Manager_Grid::pause()
{
    for (GameObject_Tile* cell : _cells) {
        cell->pause();
        cell->getTileLayer()->pause();
    }
}

void Manager_Grid::resume()
{
    for (GameObject_Tile* cell : _cells) {
        cell->resume();
        cell->getTileLayer()->resume();
    }
}

} // namespace game
