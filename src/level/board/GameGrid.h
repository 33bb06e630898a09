#pragma once

#include "engine/scene/Node.h"
#include "level/board/ITileZOrderDelegate.h"

#include <vector>

namespace engine {
class ClippingNode;
class Sprite;
} // namespace engine

namespace game {

class GameHiddenObject;
class GameObject_Tile;

/// The node that draws the board. It knows where the cells lie, and masks the tiles that pass over teleport cells.
class GameGrid : public engine::Node, public ITileZOrderDelegate {
public:
    static GameGrid* createWithSize(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    // Metrics.
    /// The size of the level's grid, without the outer ring.
    void setGridSize(int columns, int rows);
    float getCellSize() const { return _cellSize; }
    float getTileSize() const { return _tileSize; }
    /// Covers the cells inside the ring.
    const engine::Rect& getBoardRect() const { return _boardRect; }
    engine::Vec2 getCellCentre(int x, int y) const;

    // The layers of the cells.
    void addTile(GameObject_Tile* cell);
    /// Takes the cell's tile out of the masking, as a standing gear must be.
    void addTileToNonStencil(GameObject_Tile* cell);
    void addTileToStencil(GameObject_Tile* cell);
    void onTileZOrderChanged(GameTile* layer, E_TILE_Z_ORDER order) override;

    // The mask.
    void setGridTeleportStencil(const std::vector<GameObject_Tile*>& cells);
    void setEnabledStencil(bool enabled);
    /// A square over every teleport cell.
    const engine::Node* getStencil() const { return _stencil; }
    void addChildToClippingNode(engine::Node* node, int z);

    // What lies under the tiles.
    void addGridSprite(engine::Sprite* sprite);
    void addHiddenObject(GameHiddenObject* object);
    void removeHiddenObject(GameHiddenObject* object);

private:
    engine::Vec2 getBlockCentre(int x, int y, int columns, int rows) const;

    float _cellSize = 0.0f;
    float _tileSize = 0.0f;
    engine::Rect _boardRect;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    engine::RefPtr<engine::Node> _stencil;
};

} // namespace game
