/*
 * Slides one row or column with the finger and brings it to rest afterwards. A drag starts by
 * fixing the line and its state, then offsets move the tile layers, and tiles change cells
 * whenever the line passes half a cell. Teleport cells stay put: tiles pass through them, with a
 * copy shown at the exit. Releasing the line sets a remaining distance, which the per-frame update
 * then covers in a fixed time. The offset and the last floor and rounded indices must always be
 * shifted together.
 */
#include "core/sound/Manager_Sound.h"
#include "engine/actions/Action.h"
#include "gui/ActionShake.h"
#include "level/board/GameGrid.h"
#include "level/board/GameTile.h"
#include "level/board/IGridDelegate.h"
#include "level/board/Manager_Grid.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float kReturnSeconds = 0.3f;
/// A smaller step is no move, unless it is the one that must end a slide.
constexpr float kNoMove = 0.0001f;

// Lets shakeIce see whether a shake is still running.
constexpr int kIceShakeTag = 1000;
constexpr float kIceShakeSeconds = 0.2f;
constexpr float kIceShakeInCells = 0.05f;

const std::string kEdgePattern = "line_%d.png";
constexpr unsigned kEdgeFrames = 3;
constexpr float kEdgeFadeSeconds = 0.075f;

/// Half a cell rounds away from zero.
int roundIndex(float index)
{
    return static_cast<int>(std::lround(index));
}

// The offset counts from the cell's centre in half cells, so 1 is the cell's border.
struct EdgePose {
    float rotation = 0.0f;
    Vec2 offsetInHalfCells;
};

/// The edge sprite of a teleport cell faces the free cell on that side of it; unturned, it stands on the left edge.
EdgePose edgePoseFor(E_SIDE side)
{
    // The side is the direction in which a tile enters the teleport. Moving left, it meets the
    // right edge, hence +1 in x.
    switch (side) {
    case E_SIDE::eLeft: return {180.0f, {1.0f, 0.0f}};
    case E_SIDE::eAbove: return {270.0f, {0.0f, -1.0f}};
    case E_SIDE::eBelow: return {90.0f, {0.0f, 1.0f}};
    default: return {0.0f, {-1.0f, 0.0f}};
    }
}

} // namespace

Manager_Grid::Cells Manager_Grid::getDraggedLine() const
{
    return _gridState.axis == E_SCROLL_DIRECTION::eHorizontal ? getRow(_gridState.y) : getColumn(_gridState.x);
}

// Teleports keep their place while the rest of the line slides past them.
bool Manager_Grid::isMovable(const GameObject_Tile* cell) const
{
    return !cell->isTeleport() && isPosInBounds({cell->getX(), cell->getY()});
}

Manager_Grid::Cells Manager_Grid::getMovableCells() const
{
    Cells movable = getDraggedLine();
    std::erase_if(movable, [this](const GameObject_Tile* cell) { return !isMovable(cell); });
    return movable;
}

// Tells whether the line can slide. Axis and start are stored before any check, and
// choosePowerCell reads them later. One ice cell anywhere in the line blocks it and shakes the ice
// instead.
bool Manager_Grid::startMoveForDirection(Vec2 screenPoint, E_SCROLL_DIRECTION axis)
{
    const S_GRID_POS touched = getGridPosForLoc(screenPoint);
    _dragAxis = axis;
    _dragStart = touched;
    if (!isPosInBounds(touched))
        return false;
    const Cells line = axis == E_SCROLL_DIRECTION::eHorizontal ? getRow(touched.y) : getColumn(touched.x);
    // A line with nothing that can move would loop by no distance at all.
    if (std::ranges::none_of(line, [this](const GameObject_Tile* cell) { return isMovable(cell); }))
        return false;

    _dragInProgress = true;
    if (_tutorialHint) {
        // The whole board is recorded, not just the line, because runs can include tiles outside
        // it. moveToHightLightedArr compares these positions with the hint.
        for (GameObject_Tile* cell : _cells)
            cell->getTileLayer()->dragStart = {cell->getX(), cell->getY()};
    }
    _gridState.start(touched.x, touched.y, axis);

    Cells ice = line;
    std::erase_if(ice, [](const GameObject_Tile* cell) { return !isIce(cell->getObjectType()); });
    if (!ice.empty()) {
        shakeIce(ice);
        return false;
    }

    if (axis == E_SCROLL_DIRECTION::eHorizontal)
        showTeleportSrpites(touched.y, 0, _width, axis);
    else
        showTeleportSrpites(touched.x, 0, _height, axis);
    return true;
}

void Manager_Grid::shakeIce(const Cells& ice)
{
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eIceBlocked, /*force=*/false, /*loop=*/false, 1.0f);
    // The sound plays on every try, but a running shake is not joined by a second one.
    if (_view->getActionByTag(kIceShakeTag))
        return;
    std::vector<Node*> objects;
    for (const GameObject_Tile* cell : ice)
        objects.push_back(cell->getObjectLayer());
    const float strength = kIceShakeInCells * _view->getCellSize();
    _view->runAction(tagged(kIceShakeTag, ActionShake::create(kIceShakeSeconds, {strength, strength}, objects)));
}

// With a step limit of 20 and a delta of 50, clampOnly moves 20 and drops the rest, while the
// other way moves 20, 20 and 10. The limit must not be negative, since std::clamp needs its low
// bound below the high one.
void Manager_Grid::moveByOffset(float delta, bool clampOnly, bool forced)
{
    if (clampOnly)
        moveByOffsetInternal(std::clamp(delta, -_maxSlideStep, _maxSlideStep), forced);
    else
        moveInSteps(delta, forced);
}

// Long moves are cut up because moveByOffsetInternal hands a tile on by one cell at most, however
// large the delta is.
void Manager_Grid::moveInSteps(float delta, bool lastForced)
{
    // A step of zero would never shrink the delta and the loop would not end.
    if (_maxSlideStep > 0.0f) {
        while (std::fabs(delta) > _maxSlideStep) {
            const float step = std::copysign(_maxSlideStep, delta);
            moveByOffsetInternal(step, /*forced=*/false);
            delta -= step;
        }
    }
    moveByOffsetInternal(delta, lastForced);
}

// Moves the line by one step. A forced step runs even with a delta of 0, so that the end of a
// slide is still processed.
void Manager_Grid::moveByOffsetInternal(float delta, bool forced)
{
    if (std::fabs(delta) <= kNoMove && !forced)
        return;

    S_GRID_STATE& state = _gridState;
    state.offset += delta;
    const bool row = state.axis == E_SCROLL_DIRECTION::eHorizontal;
    const E_SIDE direction =
        row ? (delta >= 0.0f ? E_SIDE::eRight : E_SIDE::eLeft) : (delta >= 0.0f ? E_SIDE::eAbove : E_SIDE::eBelow);
    // The floor changes when the line passes a cell's centre, the rounded index halfway to the
    // next. With 60-wide cells, an offset of 35 gives floor 0 and rounded 1; -10 gives -1 and 0.
    const float index = state.offset / _view->getCellSize();
    const int floorIndex = static_cast<int>(std::floor(index));
    const int roundedIndex = roundIndex(index);
    const bool cellChange = floorIndex != state.lastFloorIndex || forced;
    const bool indexChange = roundedIndex != state.lastRoundIndex;
    if (cellChange)
        _teleportEdgesInUse = 0;

    const Vec2 move = row ? Vec2(delta, 0.0f) : Vec2(0.0f, delta);
    // Receivers are only collected in the loop and take their tiles after it. Taking them at once
    // would change cells that the loop still has to read as sources.
    Cells receivers;
    for (GameObject_Tile* cell : getMovableCells()) {
        if (indexChange) {
            if (cell->isCopyShown())
                cell->swapLayerPositions();
            if (GameObject_Tile* receiver = processIndexChange(cell, direction))
                receivers.push_back(receiver);
        }
        if (cellChange) {
            cell->cleanup();
            processTeleport(cell, direction);
        }
        for (GameTile* layer : {cell->getTileLayer(), cell->getCopyLayer()})
            layer->setPosition(layer->getPosition() + move);
    }
    for (GameObject_Tile* receiver : receivers)
        receiver->takeIncoming();

    if (cellChange)
        state.lastFloorIndex = floorIndex;
    if (indexChange) {
        state.lastRoundIndex = roundedIndex;
        // Called after the hand-over, so the delegate finds the tiles in their new cells.
        if (_returnDelegate)
            _returnDelegate->onGridIndexChange();
    }
    state.direction = direction;
    updateConnectionLightning();
}

// Finds the cell that takes over this cell's tile. Sliding right from column 3 into a teleport at
// 4 whose exit is at 8, the tile goes to column 9. Without an exit, or a cell beyond it, there is
// no receiver.
GameObject_Tile* Manager_Grid::processIndexChange(GameObject_Tile* cell, E_SIDE side)
{
    const Vec2I step = stepTowards(side);
    GameObject_Tile* receiver = getTile(cell->getX() + step.x, cell->getY() + step.y);
    if (receiver && receiver->isTeleport()) {
        const GameObject_Tile* exit = receiver->getTeleportExit(side);
        receiver = exit ? getTile(exit->getX() + step.x, exit->getY() + step.y) : nullptr;
    }
    if (receiver)
        receiver->setIncomingFrom(*cell, /*crossed=*/receiver->isTeleport());
    return receiver;
}

void Manager_Grid::processTeleport(GameObject_Tile* cell, E_SIDE side)
{
    // Hidden first, so a cell that no longer faces a teleport loses its copy.
    cell->hideTileCopy();
    const Vec2I step = stepTowards(side);
    const GameObject_Tile* next = getTile(cell->getX() + step.x, cell->getY() + step.y);
    if (!next || !next->isTeleport())
        return;
    const GameObject_Tile* exit = next->getTeleportExit(side);
    if (!exit)
        return;
    // The copy is as far from the exit's centre as the tile is from its own: a tile 12 to the
    // right puts the copy 12 to the right of the exit.
    const Vec2 displacement = cell->getTileLayer()->getPosition() - cell->getCentre();
    cell->showTileCopy();
    cell->getCopyLayer()->setPosition(exit->getCentre() + displacement);
}

// Marks the borders between teleports and ordinary cells from `from` up to but not including `to`.
// A teleport between two free cells gets two edges, one beside another teleport or the board's end
// gets none there.
void Manager_Grid::showTeleportSrpites(int line, int from, int to, E_SCROLL_DIRECTION axis)
{
    const bool row = axis == E_SCROLL_DIRECTION::eHorizontal;
    const auto cellAt = [&](int i) { return row ? getTile(i, line) : getTile(line, i); };
    for (int i = from; i < to; ++i) {
        GameObject_Tile* cell = cellAt(i);
        if (!cell || !cell->isTeleport())
            continue;
        // Before is to the left of a row's cell and above a column's.
        const GameObject_Tile* before = cellAt(row ? i - 1 : i + 1);
        const GameObject_Tile* after = cellAt(row ? i + 1 : i - 1);
        if (before && !before->isTeleport())
            showTeleportSrpite(cell, row ? E_SIDE::eRight : E_SIDE::eBelow);
        if (after && !after->isTeleport())
            showTeleportSrpite(cell, row ? E_SIDE::eLeft : E_SIDE::eAbove);
    }
}

void Manager_Grid::showTeleportSrpite(GameObject_Tile* cell, E_SIDE side)
{
    // Edge sprites are pooled: the counter is the next one to hand out, and the pool grows only
    // when it is used up.
    if (_teleportEdgesInUse >= _teleportEdges.size())
        addTeleportToCache();
    SpriteFadeAnimation* edge = _teleportEdges[_teleportEdgesInUse++];
    edge->animationStartWithSpeed(kEdgePattern, kEdgeFrames, kEdgeFadeSeconds, E_ANIMATION_ROTATION::eNil);
    edge->setVisible(true);
    const EdgePose pose = edgePoseFor(side);
    edge->setRotation(pose.rotation);
    edge->setPosition(cell->getCentre() + pose.offsetInHalfCells * (_view->getCellSize() / 2.0f));
}

void Manager_Grid::hideAllTeleportSprites()
{
    for (SpriteFadeAnimation* edge : _teleportEdges) {
        edge->setVisible(false);
        edge->animationStop();
    }
    _teleportEdgesInUse = 0;
}

// Sets how far the line still has to go; update does the moving. eSnap heads for the nearest cell,
// eBack for the start.
void Manager_Grid::stopMoving(E_GAME_GRID_RETURN mode)
{
    _dragInProgress = false;
    S_GRID_STATE& state = _gridState;
    const float cellSize = _view->getCellSize();
    // The indices shift by as many cells as the offset, or the next step would see a cell change
    // that never took place.
    const auto keepCells = [&state](int cells) {
        state.lastFloorIndex -= cells;
        state.lastRoundIndex -= cells;
    };
    if (mode == E_GAME_GRID_RETURN::eSnap) {
        // With 60-wide cells, an offset of 100 rounds to 2 cells and becomes -20, so the line goes
        // on by 20.
        const int cells = roundIndex(state.offset / cellSize);
        state.offset -= static_cast<float>(cells) * cellSize;
        keepCells(cells);
    } else if (mode == E_GAME_GRID_RETURN::eBack) {
        const int movable = static_cast<int>(getMovableCells().size());
        // After as many cells as it has movable ones, the line looks as it did at first, so full
        // loops need no undoing. Five cells of 60 loop at 300: an offset of 640 leaves 40 to go
        // back.
        const float loop = static_cast<float>(movable) * cellSize;
        if (loop > 0.0f && std::fabs(state.offset) > loop) {
            const int loops = static_cast<int>(std::trunc(state.offset / loop));
            state.offset -= static_cast<float>(loops) * loop;
            keepCells(loops * movable);
        }
    }
    _returnElapsed = 0.0f;
    _returnApplied = 0.0f;
    _returnTotal = -state.offset;
    if (_returnDelegate)
        _returnDelegate->onGridStartReturning();
}

void Manager_Grid::update(float deltaSeconds)
{
    _returnElapsed += deltaSeconds;
    const float progress = _returnElapsed / kReturnSeconds;
    const float target = progress * _returnTotal;
    if (progress < 1.0f) {
        // Moving by the difference from what was already applied ties the line to elapsed time,
        // not to the frame rate.
        moveInSteps(target - _returnApplied, /*lastForced=*/false);
        _returnApplied = target;
        return;
    }

    // Covers exactly what is left, however late the frame comes, and is forced so that the final
    // cells are processed even if nothing is left.
    moveInSteps(_returnTotal - _returnApplied, /*lastForced=*/true);
    hideAllTeleportSprites();
    // Many small steps leave the tiles a hair off their cells.
    for (GameObject_Tile* cell : getMovableCells())
        cell->getTileLayer()->setPosition(cell->getCentre());
    for (GameObject_Tile* cell : _cells)
        cell->cleanup();
    _returnApplied = target;
    if (_returnDelegate)
        _returnDelegate->onGridStopReturnin();
}

} // namespace game
