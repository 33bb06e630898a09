#pragma once

#include "core/utils/Vec2I.h"
#include "level/board/GridState.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

class Data_LevelDetail;
class GameGrid;
class GameHiddenObject;
class IGridDelegate;
class Manager_Quest;
class SpriteFadeAnimation;
struct Data_LevelHiddenObject;
struct RectI;

/// The classes of cell that a search may return, as bits. A cell needs the bit of every class that it is in.
enum class E_GAME_TILE_KIND : int {
    eNil = 0,
    ePlain = 0x01,
    eGoo = 0x02,
    eIce = 0x04,
    eTeleport = 0x08,
    eStone = 0x10,
    eBomb = 0x20,
    eAll = 0x3f,
};

constexpr E_GAME_TILE_KIND operator|(E_GAME_TILE_KIND a, E_GAME_TILE_KIND b)
{
    return static_cast<E_GAME_TILE_KIND>(toInt(a) | toInt(b));
}

/// The board of a level: the level's grid inside a ring of cells without tiles. Row 0 is at the bottom, and every list
/// of cells runs column by column, bottom to top.
class Manager_Grid {
public:
    using Cells = std::vector<GameObject_Tile*>;

    /// The board of the level that is being played; there must be one.
    static Manager_Grid& current();

    Manager_Grid();
    ~Manager_Grid();

    // Building, in this order.
    /// Refuses, with a line in the log, a level that lacks its grid or goals or misstates the grid's size.
    [[nodiscard]] bool initWithLevelDetail(Data_LevelDetail* detail);
    /// The view is not held, and its grid size must be set.
    void setGameGrid(GameGrid* view) { _view = view; }
    void initTilesFromCurrentDefinition();

    // Cells. The sizes include the ring.
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    /// Null off the board.
    GameObject_Tile* getTile(int x, int y) const;
    Cells getColumn(int x) const;
    /// Every column, from x = 0.
    std::vector<Cells> getColumns() const;
    Cells getRow(int y) const;
    Cells getTilesWhere(const std::function<bool(GameObject_Tile*)>& wanted) const;
    /// Whether the position is inside the ring.
    bool isPosInBounds(const S_GRID_POS& position) const;

    // Searches; each appends to `out`.
    void getTilesOfType(Cells& out, const std::vector<E_GAME_TILE>& types, E_GAME_TILE_KIND kind,
                        bool includeMatched) const;
    void getTilesOfPropertyType(Cells& out, const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched) const;
    /// Unmatched plain colours and bombs; all of `out` is then shuffled.
    void getListOfPossibleSpawnPlaces(Cells& out, E_GAME_TILE_KIND kind) const;

    // Possible moves, each a group of cells that one slide would line up.
    void updateListOfPossibleCombination();
    const std::vector<Cells>& getPossibleMoves() const { return _possibleMoves; }

    // Changing cells.
    void tileSpawnWithType(GameObject_Tile* cell, E_GAME_TILE type, bool playSound, bool cascading, bool noGear);
    void tileSpawnWithObjectType(GameObject_Tile* cell, E_GAME_OBJECT_TYPE object, bool playSound);
    /// While set, all kinds of new random tile are equally likely.
    bool getUseDefaultTileSpawnProbability() const { return _useDefaultTileSpawnProbability; }
    void setUseDefaultTileSpawnProbability(bool use) { _useDefaultTileSpawnProbability = use; }

    // Teleports and gears.
    void updateTeleports();
    /// The last cell of the run of teleport cells that goes on from `cell` to that side, round the board's edge.
    GameObject_Tile* findTeleport(GameObject_Tile* cell, E_SIDE side) const;
    void addTeleportToCache();
    int getGearCount() const { return _gearCount; }
    void onGearAdded() { ++_gearCount; }
    void onGearRemoved() { --_gearCount; }

    // Hidden objects. One is unobstructed when no stone is left on it.
    const std::vector<engine::RefPtr<GameHiddenObject>>& getHiddenObjects() const { return _hiddenObjects; }
    GameHiddenObject* getUnobstructedHiddenObject(int x, int y) const;
    void getUnobstructedHiddenObjects(std::vector<GameHiddenObject*>& out) const;
    bool isUnobstructedHiddenObject(GameHiddenObject* object) const;
    void removeHiddenObject(GameHiddenObject* object);

    // The view.
    GameGrid* getGameGrid() const { return _view; }
    /// A point off the board gives a position that is not in bounds.
    S_GRID_POS getGridPosForLoc(engine::Vec2 screenPoint) const;
    /// In the view's space: the board, or the one line that a tutorial hint allows.
    engine::Rect getGridRect(bool forTutorial) const;
    void addElementToGrid(engine::Node* node, int z);
    void setEnabledFade(bool dark, bool animated);
    void stopAllActionOnTiles();
    void pause();
    void resume();

    // The move that a tutorial forces.
    void setTutorialGridHint(const S_TUTORIAL_GRIDBOX& box) { _tutorialHint = box; }
    void setTutorialGridHintDisabled() { _tutorialHint.reset(); }
    const std::optional<S_TUTORIAL_GRIDBOX>& getTutorialGridHint() const { return _tutorialHint; }

    // Sliding a row or column. The cells stay; their tiles and the tiles' layers travel from cell to cell.
    /// Whether the line under the point may slide along the axis; a line with ice shakes it instead.
    bool startMoveForDirection(engine::Vec2 screenPoint, E_SCROLL_DIRECTION axis);
    /// With `clampOnly` at most one step of the largest size, else the whole way in such steps.
    void moveByOffset(float delta, bool clampOnly, bool forced);
    void moveByOffsetInternal(float delta, bool forced);
    /// Starts the line on its way to where the mode puts it; update() then moves it there.
    void stopMoving(E_GAME_GRID_RETURN mode);
    /// One frame of the line's way back.
    void update(float deltaSeconds);
    bool isMoving() const { return _dragInProgress; }
    /// The axis and cell of the last drag that began, even if it was refused.
    E_SCROLL_DIRECTION getDragAxis() const { return _dragAxis; }
    const S_GRID_POS& getDragStart() const { return _dragStart; }
    /// Hands the cell's tile to the next cell that way, past any teleport cells, and gives that cell.
    GameObject_Tile* processIndexChange(GameObject_Tile* cell, E_SIDE side);
    /// Shows the tile's copy where it comes out of the teleport cells ahead.
    void processTeleport(GameObject_Tile* cell, E_SIDE side);
    /// Lights the edges of the teleport cells of line number `line` from `from` up to `to`.
    void showTeleportSrpites(int line, int from, int to, E_SCROLL_DIRECTION axis);
    void showTeleportSrpite(GameObject_Tile* cell, E_SIDE side);
    void hideAllTeleportSprites();
    unsigned getTeleportSpritesInUse() const { return _teleportEdgesInUse; }
    const std::vector<engine::RefPtr<SpriteFadeAnimation>>& getTeleportSprites() const { return _teleportEdges; }
    void setReturnDelegate(IGridDelegate* delegate) { _returnDelegate = delegate; }

    // Matches: what the board as it lies would destroy.
    S_GRID_STATE& getGridState() { return _gridState; }
    const S_HIGHLIGHTED_TILES& getHighlightedTiles() const { return _gridState.highlighted; }
    /// Whether any line holds a run, without marking it.
    bool matchExists() const;
    /// Finds the runs and what their power tiles hit, highlights them and joins their tiles with strips.
    void hightLightTiles();
    using GroupIndices = std::map<GameObject_Tile*, int, BoardOrder>;
    void moveToHightLightedArr(Cells& run, bool vertical, GroupIndices& groupOf);
    /// Adds what a power tile hits, and what the power tiles among those hit, to the tiles hit by power.
    void calcPoweTileAndAffectedPowerTiles(GameObject_Tile* tile, TileSet& visited);
    /// The cells that a power tile hits, worked out once for the destroy pass; an orange one looks again every time.
    const Cells& getPowerArea(GameObject_Tile* powerTile);
    void clearPowerAreas() { _powerAreas.clear(); }
    using PowerAreas = std::map<GameObject_Tile*, Cells, BoardOrder>;
    PowerAreas& getPowerAreaCache() { return _powerAreas; }
    void updateConnectionLightning();
    void clearConnection();
    const std::vector<S_CONNECTION_LIGHTING>& getConnections() const { return _connections; }
    bool getLastGridCheckFoundMatches() const { return _lastGridCheckFoundMatches; }
    void setLastGridCheckFoundMatches(bool found) { _lastGridCheckFoundMatches = found; }

    // What a turn remembers of itself.
    /// Counts the refills of one move that matched again.
    int getCascadeIndex() const { return _cascadeIndex; }
    void setCascadeIndex(int index) { _cascadeIndex = index; }
    /// Black tiles spread only in a turn in which none was destroyed or had spread.
    bool getBlackChangedThisTurn() const { return _blackChangedThisTurn; }
    void setBlackChangedThisTurn(bool changed) { _blackChangedThisTurn = changed; }
    /// Set by a move that used a turn; the bombs then count down.
    bool getCountBombsDownThisTurn() const { return _countBombsDownThisTurn; }
    void setCountBombsDownThisTurn(bool count) { _countBombsDownThisTurn = count; }

private:
    void initTilesFromCurrentDefinition_CreateTiles();
    Cells initTilesFromCurrentDefinition_SpawnRandoms();
    void initTilesFromCurrentDefinition_CreateHiddenObjects();
    /// The monster throws them in when the level opens.
    void hideTilesThrownInAtTheStart(const Manager_Quest& goals);
    void dealAgainWithAMove(const Cells& dealt);
    void createHiddenObjects(std::vector<Data_LevelHiddenObject> goals);
    bool placeHiddenObject(E_GAME_OBJECT_TYPE type, int columns, int rows, bool turned);
    bool canHideObjectAt(const RectI& block) const;
    int countStones(const RectI& block) const;
    bool isMatched(GameObject_Tile* cell) const { return _gridState.highlighted.matched.contains(cell); }
    /// A cell whose tile moves with its line.
    bool isMovable(const GameObject_Tile* cell) const;
    Cells getMovableCells() const;
    Cells getDraggedLine() const;
    void shakeIce(const Cells& ice);
    void moveInSteps(float delta, bool lastForced);
    void addConnection(GameObject_Tile* from, GameObject_Tile* to);
    void closeRunIntoGroups(const Cells& run, bool vertical, GroupIndices& groupOf);
    GameObject_Tile* choosePowerCell(const Cells& run) const;

    bool _lastGridCheckFoundMatches = false;
    bool _useDefaultTileSpawnProbability = false;
    Data_LevelDetail* _detail = nullptr;
    GameGrid* _view = nullptr;
    std::vector<engine::RefPtr<GameObject_Tile>> _cells;
    std::vector<engine::RefPtr<SpriteFadeAnimation>> _teleportEdges;
    std::vector<Cells> _possibleMoves;
    std::vector<engine::RefPtr<GameHiddenObject>> _hiddenObjects;
    int _width = 0;
    int _height = 0;
    unsigned _teleportEdgesInUse = 0;
    IGridDelegate* _returnDelegate = nullptr;
    float _maxSlideStep = 0.0f;
    /// Shared by all connection strips, so that each goes on where the last one ended.
    float _connectionTextureOffset = 0.0f;
    int _gearCount = 0;
    PowerAreas _powerAreas;
    std::vector<S_CONNECTION_LIGHTING> _connections;
    std::vector<S_CONNECTION_LIGHTING> _previousConnections;
    E_SCROLL_DIRECTION _dragAxis = E_SCROLL_DIRECTION::eNil;
    S_GRID_POS _dragStart;
    float _returnElapsed = 0.0f;
    float _returnTotal = 0.0f;
    float _returnApplied = 0.0f;
    S_GRID_STATE _gridState;
    std::optional<S_TUTORIAL_GRIDBOX> _tutorialHint;
    bool _dragInProgress = false;
    unsigned _connectionSoundId = 0;
    int _cascadeIndex = 0;
    bool _blackChangedThisTurn = false;
    bool _countBombsDownThisTurn = false;
};

} // namespace game
