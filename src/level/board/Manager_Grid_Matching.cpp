/*
 * Finds runs of matching tiles in columns and rows, merges crossing runs into groups and draws a
 * moving strip between neighbours in a run. Each highlight pass rebuilds the result in
 * _gridState.highlighted from nothing: runs are closed into groups first, then power tiles spread
 * their reach. Strips are carried over from the previous pass where the same two tiles still
 * connect. The list of strips also decides whether the looping match sound plays.
 */
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "gui/NodeAnimator.h"
#include "level/board/GameGrid.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/InfiniteProgress.h"
#include "level/turn/GameState_Destroy.h"
#include "rules/board/BoardReading.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <set>

namespace game {

using namespace engine;

namespace {

const std::string kStripPicture = "effects_connection_line.png";
constexpr float kStripSpeed = -50.0f;
constexpr int kStripZ = -1;
constexpr std::size_t kRunLength = Logic_Grid::kMatchLength;
/// Without the finger's line through it, a run's power tile goes to its middle, the later one of two.
constexpr float kMiddleOfRun = 0.5f;

// With eNil, at the start of a line, there is no neighbour to compare with, so the cell matches.
bool matches(const GameObject_Tile* cell, E_GAME_TILE previous)
{
    return previous == E_GAME_TILE::eNil || Logic_Grid::getIsTileTypeMatchable(cell->getTileType(), previous);
}

/// The groups that tiles of the run already belong to, the earliest first.
std::set<int> groupsCrossedBy(const std::vector<GameObject_Tile*>& run, const auto& groupOf)
{
    std::set<int> crossed;
    for (GameObject_Tile* tile : run) {
        if (const auto known = groupOf.find(tile); known != groupOf.end())
            crossed.insert(known->second);
    }
    return crossed;
}

/// A crossing run joins the earliest group it touches, and brings any other that it touches with it.
void joinCrossedGroups(std::vector<S_GROUP_MATCH>& groups, const std::vector<GameObject_Tile*>& run,
                       const std::set<int>& crossed, auto& groupOf)
{
    // Groups are only appended, so the smallest index is the oldest group. The set must not be
    // empty; the caller checks that.
    const int target = *crossed.begin();
    TileSet& joined = groups[static_cast<std::size_t>(target)].tiles;
    for (GameObject_Tile* tile : run) {
        joined.insert(tile);
        groupOf[tile] = target;
    }
    // The target is skipped because clearing it below would wipe the joined group.
    for (const int other : crossed | std::views::drop(1)) {
        TileSet& moved = groups[static_cast<std::size_t>(other)].tiles;
        for (GameObject_Tile* tile : moved) {
            joined.insert(tile);
            groupOf[tile] = target;
        }
        // The emptied group stays in the list, since erasing it would shift the indices held in
        // groupOf. Readers of the groups can therefore meet one without tiles.
        moved.clear();
    }
}

// The angle is negated for the node's rotation: a target straight above gives -90, one to the
// right gives 0.
float degreesFromTo(Vec2 from, Vec2 to)
{
    return -std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

bool Manager_Grid::matchExists() const
{
    for (const bool columns : {true, false}) {
        const int lines = columns ? _width : _height;
        for (int line = 0; line < lines; ++line) {
            std::size_t run = 0;
            E_GAME_TILE previous = E_GAME_TILE::eNil;
            for (const GameObject_Tile* cell : columns ? getColumn(line) : getRow(line)) {
                // A blocked cell sets the run to 0, and the next candidate then starts at 1 even
                // if its type matches, because previous also records the types of blocked cells.
                if (!isMatchingOnMatchingCell(cell))
                    run = 0;
                else if (run > 0 && Logic_Grid::getIsTileTypeMatchable(cell->getTileType(), previous))
                    ++run;
                else
                    run = 1;
                previous = cell->getTileType();
                if (run >= kRunLength)
                    return true;
            }
        }
    }
    return false;
}

void Manager_Grid::hightLightTiles()
{
    S_HIGHLIGHTED_TILES& found = _gridState.highlighted;
    found = {};
    // The old strips are set aside so that addConnection can take back those still needed; what
    // remains afterwards is removed.
    _previousConnections = std::exchange(_connections, {});

    // One map serves both passes, so a row run finds the groups that column runs made and an L or
    // T shape becomes one group.
    GroupIndices groupOf;
    for (const bool columns : {true, false}) {
        const int lines = columns ? _width : _height;
        for (int line = 0; line < lines; ++line) {
            Cells run;
            E_GAME_TILE previous = E_GAME_TILE::eNil;
            for (GameObject_Tile* cell : columns ? getColumn(line) : getRow(line)) {
                // Once is enough: the column pass comes first, and highlights are set only after
                // both passes.
                if (columns)
                    cell->setHighlight(false);
                const bool candidate = isMatchingOnMatchingCell(cell);
                if (!candidate || !matches(cell, previous)) {
                    moveToHightLightedArr(run, /*vertical=*/columns, groupOf);
                }
                if (candidate)
                    run.push_back(cell);
                previous = cell->getTileType();
            }
            // A run that reaches the end of the line has no following cell to close it.
            moveToHightLightedArr(run, /*vertical=*/columns, groupOf);
        }
    }

    // Shared by all matched tiles, so the recursion does not enter a power tile that an earlier
    // one has already spread.
    TileSet visited;
    for (GameObject_Tile* tile : TileSet(found.matched)) {
        tile->setHighlight(true);
        calcPoweTileAndAffectedPowerTiles(tile, visited);
    }

    for (const S_CONNECTION_LIGHTING& left : _previousConnections)
        left.strip->removeFromParent();
    _previousConnections.clear();
    updateConnectionLightning();
}

// Ends a run and empties it for the caller to refill; too short a run leaves no trace. During a
// hinted drag, only tiles that began the drag on a hinted cell count, so a run of four with two
// such tiles shrinks to two and makes no group.
void Manager_Grid::moveToHightLightedArr(Cells& run, bool vertical, GroupIndices& groupOf)
{
    if (run.size() >= kRunLength && _tutorialHint && _dragInProgress) {
        const std::vector<S_GRID_POS>& hinted = _tutorialHint->highlighted;
        std::erase_if(run, [&](const GameObject_Tile* tile) {
            return std::ranges::find(hinted, tile->getTileLayer()->dragStart) == hinted.end();
        });
    }
    if (run.size() >= kRunLength)
        closeRunIntoGroups(run, vertical, groupOf);
    run.clear();
}

// Records a run, which must not be empty. Every run raises runCount, even one that joins an older
// group, so a cross counts two runs but one group.
void Manager_Grid::closeRunIntoGroups(const Cells& run, bool vertical, GroupIndices& groupOf)
{
    S_HIGHLIGHTED_TILES& found = _gridState.highlighted;
    ++found.runCount;

    float lowest = INFINITY;
    float highest = -INFINITY;
    for (std::size_t i = 0; i < run.size(); ++i) {
        found.matched.insert(run[i]);
        const Vec2& centre = run[i]->getCentre();
        lowest = std::min(lowest, vertical ? centre.y : centre.x);
        highest = std::max(highest, vertical ? centre.y : centre.x);
        if (i + 1 < run.size())
            addConnection(run[i], run[i + 1]);
    }

    // A joining run adds only its tiles; the older group keeps its display point and its power
    // tile.
    if (const std::set<int> crossed = groupsCrossedBy(run, groupOf); !crossed.empty()) {
        joinCrossedGroups(found.groups, run, crossed, groupOf);
        return;
    }

    // The point lies half a cell beside the run, at its middle. With 60-wide cells, a column run
    // at x 100 with centres at y 50, 110 and 170 gets (130, 110).
    const float half = _view->getCellSize() / 2.0f;
    const Vec2& along = run.front()->getCentre();
    const float middle = (lowest + highest) / 2.0f;
    GameObject_Tile* power = choosePowerCell(run);
    S_GROUP_MATCH group{
        .displayPoint = vertical ? Vec2(along.x + half, middle) : Vec2(middle, along.y + half),
        .tiles = TileSet(run.begin(), run.end()),
        .powerTilePos = {power->getX(), power->getY()},
        .powerTile = EnumTranslators::E_GAME_TILE_Power(power->getTileType()),
    };
    // Taken before the push, the size is the index that the new group will have.
    const int index = static_cast<int>(found.groups.size());
    for (GameObject_Tile* tile : run)
        groupOf[tile] = index;
    found.groups.push_back(std::move(group));
}

GameObject_Tile* Manager_Grid::choosePowerCell(const Cells& run) const
{
    // The touched cell itself when the run holds it, else the run's cell on the touched line.
    const auto touched = std::ranges::find_if(run, [this](const GameObject_Tile* tile) {
        return tile->getX() == _dragStart.x && tile->getY() == _dragStart.y;
    });
    if (touched != run.end())
        return *touched;
    // After a vertical drag in column 4, a row run over columns 3 to 5 picks column 4. A run lying
    // along the dragged line fits everywhere, so its first tile is taken.
    const auto onLine = std::ranges::find_if(run, [this](const GameObject_Tile* tile) {
        return (_dragAxis == E_SCROLL_DIRECTION::eVertical && tile->getX() == _dragStart.x) ||
               (_dragAxis == E_SCROLL_DIRECTION::eHorizontal && tile->getY() == _dragStart.y);
    });
    if (onLine != run.end())
        return *onLine;
    // The cast drops the fraction: three tiles give index 1, four and five give 2.
    return run[static_cast<std::size_t>(static_cast<float>(run.size()) * kMiddleOfRun)];
}

// Strips are known by their ordered pair of tile layers. A strip kept from the last pass is shown
// at once instead of fading in again, which avoids flicker while the line moves.
void Manager_Grid::addConnection(GameObject_Tile* from, GameObject_Tile* to)
{
    GameTile* start = from->getTileLayer();
    GameTile* end = to->getTileLayer();
    const auto kept = std::ranges::find_if(_previousConnections, [&](const S_CONNECTION_LIGHTING& connection) {
        return connection.from == start && connection.to == end;
    });
    if (kept != _previousConnections.end()) {
        kept->strip->setVisible(true);
        kept->strip->setOpacity(kOpaque);
        _connections.push_back(*kept);
        // The entry has to be copied before this, as erasing invalidates the iterator.
        _previousConnections.erase(kept);
        return;
    }

    InfiniteProgress* strip = InfiniteProgress::createProgress(kStripPicture, _connectionTextureOffset);
    strip->animationStart(kStripSpeed);
    strip->updateStaticOffset();
    strip->corpToSize({_view->getCellSize(), strip->getContentSize().height});
    // The left end is the pivot: updateConnectionLightning puts it on the first tile and turns the
    // strip towards the second.
    strip->setAnchorPoint(kAnchorLeft);
    _view->addChildToClippingNode(strip, kStripZ);
    strip->setOpacity(kTransparent);
    NodeAnimator::nodeFadeIn(strip, nullptr, /*animated=*/true);
    _connections.push_back({strip, start, end});
}

// Highlights what a power tile reaches and follows any power tile found there. A type equal to its
// own powerless form ends the recursion.
void Manager_Grid::calcPoweTileAndAffectedPowerTiles(GameObject_Tile* tile, TileSet& visited)
{
    if (EnumTranslators::E_GAME_TILE_NoPower(tile->getTileType()) == tile->getTileType())
        return;
    // An orange power tile's reach is looked up again, so keep a copy to walk.
    const Cells reach = getPowerArea(tile);
    // Marked before the walk, so two power tiles that reach each other do not recurse forever.
    visited.insert(tile);
    for (GameObject_Tile* hit : reach) {
        hit->setHighlight(true);
        if (!visited.contains(hit))
            calcPoweTileAndAffectedPowerTiles(hit, visited);
        _gridState.highlighted.hitByPower.insert(hit);
    }
}

// Areas are remembered per tile, except for orange ones, which are worked out on each call. The
// result refers into the map, so another call for the same orange tile overwrites it.
const Manager_Grid::Cells& Manager_Grid::getPowerArea(GameObject_Tile* powerTile)
{
    const auto known = _powerAreas.find(powerTile);
    if (known != _powerAreas.end() && powerTile->getTileType() != E_GAME_TILE::eOrangePower)
        return known->second;
    return _powerAreas[powerTile] = GameState_Destroy::getTilesForPower(powerTile, this);
}

void Manager_Grid::updateConnectionLightning()
{
    for (const S_CONNECTION_LIGHTING& connection : _connections) {
        connection.strip->setPosition(connection.from->getPosition());
        connection.strip->setRotation(degreesFromTo(connection.from->getPosition(), connection.to->getPosition()));
    }
    Manager_Sound& sound = *Manager_Sound::getInstance();
    // An id of 0 means silence. The loop starts with the first strip and stops with the last, and
    // resetting the id lets it start again.
    if (!_connections.empty() && _connectionSoundId == 0)
        _connectionSoundId = sound.soundPlay(E_SOUND_TYPE::ePossibleMatchLoop, /*force=*/false, /*loop=*/true, 1.0f);
    else if (_connections.empty() && _connectionSoundId != 0)
        sound.soundStop(std::exchange(_connectionSoundId, 0u), /*fade=*/false);
}

void Manager_Grid::clearConnection()
{
    for (const S_CONNECTION_LIGHTING& connection : _connections)
        connection.strip->removeFromParent();
    _connections.clear();
    // With the list now empty, this call only has the sound left to stop.
    updateConnectionLightning();
}

} // namespace game
