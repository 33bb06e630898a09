#pragma once

#include "core/utils/Vec2I.h"
#include "level/board/GridState.h"

#include <functional>
#include <optional>
#include <vector>

namespace game {

class Data_LevelDetail;
class GameGrid;
class GameHiddenObject;
class IGridDelegate;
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

/// From a cell to its neighbour on that side.
constexpr Vec2I stepTowards(E_SIDE side)
{
    return {(side == E_SIDE::eRight) - (side == E_SIDE::eLeft), (side == E_SIDE::eAbove) - (side == E_SIDE::eBelow)};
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

    // The drag and its matches.
    // PENDING: sliding (the drag, its return, showing the teleport-edge sprites), and their state.
    // PENDING: matching (matchExists, hightLightTiles, the power-area cache, the connection strips and their sound).
    S_GRID_STATE& getGridState() { return _gridState; }
    void setReturnDelegate(IGridDelegate* delegate) { _returnDelegate = delegate; }
    bool getLastGridCheckFoundMatches() const { return _lastGridCheckFoundMatches; }
    void setLastGridCheckFoundMatches(bool found) { _lastGridCheckFoundMatches = found; }

private:
    void initTilesFromCurrentDefinition_CreateTiles();
    Cells initTilesFromCurrentDefinition_SpawnRandoms();
    void initTilesFromCurrentDefinition_CreateHiddenObjects();
    void dealAgainWithAMove(const Cells& dealt);
    void createHiddenObjects(std::vector<Data_LevelHiddenObject> goals);
    bool placeHiddenObject(E_GAME_OBJECT_TYPE type, int columns, int rows, bool turned);
    bool canHideObjectAt(const RectI& block) const;
    int countStones(const RectI& block) const;
    bool isMatched(GameObject_Tile* cell) const { return _gridState.highlighted.matched.contains(cell); }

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
    IGridDelegate* _returnDelegate = nullptr;
    float _maxSlideStep = 0.0f;
    int _gearCount = 0;
    S_GRID_STATE _gridState;
    std::optional<S_TUTORIAL_GRIDBOX> _tutorialHint;
};

} // namespace game
