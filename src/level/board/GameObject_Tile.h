#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace game {

class Data_LevelTile;
class GameTile;

/// One cell of the board: the tile and the object in it, and the layers that draw them, which every setter updates at
/// once. The cell never moves and is never on stage; it is a node so that delayed calls can run on it.
class GameObject_Tile : public engine::Node {
public:
    GameObject_Tile();
    ~GameObject_Tile() override;

    // Setting up.
    void init(const Data_LevelTile* levelTile, int x, int y);
    void init(E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, int x, int y);
    void initSizeAndPos(float tileSize, float cellSize, engine::Vec2 centre);

    // Where it is. Row 0 is the bottom of the outer ring.
    int getX() const { return _x; }
    int getY() const { return _y; }
    /// In the board view.
    const engine::Vec2& getCentre() const { return _centre; }

    // What lies in it.
    E_GAME_TILE getTileType() const { return _tile; }
    void setTileType(E_GAME_TILE tile, bool atInit);
    E_GAME_OBJECT_TYPE getObjectType() const { return _object; }
    void setObjectType(E_GAME_OBJECT_TYPE object, bool atInit);
    int getBombTurnCount() const { return _bombTurnCount; }
    /// Only a bomb takes a count.
    void setBombTurnCount(int turns, bool animate);

    // Refilling.
    void setTileForRespawn();
    void setTileRespawned();
    bool isRespawned() const { return _respawned; }
    void setFallingDown(bool falling);
    bool isFallingDown() const { return _falling; }

    // Teleports: the cells that sliding tiles pass over.
    /// A delivery place holds no tile, so a slide passes over it rather than carry its emptiness along the line.
    bool isTeleport() const
    {
        return hasTeleportObject() || _object == E_GAME_OBJECT_TYPE::eDeliveryPlace ||
               (isGear() && !_falling && _gearBlocks);
    }
    /// The ring, a cell without a tile, or a flower.
    bool hasTeleportObject() const { return _object == E_GAME_OBJECT_TYPE::eNoTile || isDestroyableTeleport(_object); }
    void initTeleport(GameObject_Tile* left, GameObject_Tile* right, GameObject_Tile* up, GameObject_Tile* down);
    /// The last cell of the run of teleport cells that goes on to that side.
    GameObject_Tile* getTeleportExit(E_SIDE side) const;

    // Gears. One that stands is a teleport cell unless that has been disabled.
    bool isGear() const { return _tile == E_GAME_TILE::eGear; }
    void enableTeleport();
    void disableTeleport();
    void onGearDestroyed();

    // The layers. The copy draws the tile where it comes out of a run of teleport cells.
    GameTile* getTileLayer() const { return _tileLayer; }
    GameTile* getCopyLayer() const { return _copyLayer; }
    GameTile* getObjectLayer() const { return _objectLayer; }
    engine::Sprite* getGridBackground() const { return _gridBackground; }
    void showTileCopy();
    void hideTileCopy();
    bool isCopyShown() const { return _copyShown; }
    void updateVisibility();
    void setHighlight(bool highlighted);
    void setEnabledFade(bool dark, bool animated);
    void stopAllActionsOnTiles();

    // Sounds.
    void soundPlayCreation(bool forObject) const;
    void soundPlayDestroy() const;
    void soundPlayActivate() const {}

    // Sliding. A cell is first told what it will receive, and takes it over once every cell of the line has been told.
    /// With `crossed`, the sender's tile layer arrives as the copy and its copy as the tile layer.
    void setIncomingFrom(const GameObject_Tile& sender, bool crossed);
    void takeIncoming();
    /// While the copy is shown, the tile layer and the copy trade places.
    void swapLayerPositions();

    /// Forgets all that a slide left on the cell. Unlike other nodes, it keeps its actions.
    void cleanup() override;

private:
    /// What a slide is about to hand to this cell.
    struct Incoming {
        engine::RefPtr<GameTile> tileLayer;
        engine::RefPtr<GameTile> copyLayer;
        int bombTurnCount = 0;
        E_GAME_TILE tile = E_GAME_TILE::eNil;
        bool copyShown = false;
        bool falling = false;
    };

    struct Exits {
        GameObject_Tile* left = nullptr;
        GameObject_Tile* right = nullptr;
        GameObject_Tile* up = nullptr;
        GameObject_Tile* down = nullptr;
    };

    void onContentChanged(bool atInit);
    /// A gear is drawn even on a teleport object.
    bool objectHidesTile() const { return hasTeleportObject() && !isGear(); }

    engine::RefPtr<GameTile> _tileLayer;
    engine::RefPtr<GameTile> _copyLayer;
    engine::RefPtr<GameTile> _objectLayer;
    engine::RefPtr<engine::Sprite> _gridBackground;
    E_GAME_OBJECT_TYPE _object = E_GAME_OBJECT_TYPE::eNoCell;
    int _bombTurnCount = 0;
    E_GAME_TILE _tile = E_GAME_TILE::eNil;
    bool _copyShown = false;
    bool _falling = false;
    Incoming _incoming;
    int _x = 0;
    int _y = 0;
    bool _respawned = false;
    bool _gearBlocks = true;
    engine::Vec2 _centre;
    Exits _exits;
};

} // namespace game
