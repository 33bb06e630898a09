/*
 * Works out where the cells lie and puts their layers into the scene. setGridSize has to come
 * first, because addTile, addHiddenObject and the mask squares take their sizes and centres from
 * it. Tile and copy layers normally hang under an inverted clipping node, which hides them over
 * the squares of the stencil, while gears and object layers are direct children of the grid. The
 * layers belong to their cells, so moving one between parents does not free it.
 */
#include "level/board/GameGrid.h"

#include "core/constants/ZOrders.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/ClippingNode.h"
#include "level/board/GameHiddenObject.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

/// The largest grid and a thin margin.
constexpr float kCellsAcross = 9.1f;
// Tiles are larger than their cells: with a cell of 100 a tile is 120 and reaches 10 past each
// edge.
constexpr float kTileToCell = 1.2f;
constexpr float kLiftInCells = 1.5f;
constexpr int kStencilSquareZ = 100;

int zOrderOf(E_TILE_Z_ORDER order)
{
    switch (order) {
    case E_TILE_Z_ORDER::eUnder: return C_GAME_ZORDER_TILE_UNDER;
    case E_TILE_Z_ORDER::eAbove: return C_GAME_ZORDER_TILE_ABOVE;
    default: return C_GAME_ZORDER_TILE_NORMAL;
    }
}

} // namespace

GameGrid* GameGrid::createWithSize(const Size& size)
{
    return makeWith<GameGrid>(&GameGrid::initWithSize, size);
}

bool GameGrid::initWithSize(const Size& size)
{
    setContentSize(size);
    _stencil = Node::create();
    _stencil->setContentSize(size);
    _clippingNode = ClippingNode::create(_stencil);
    _clippingNode->setContentSize(size);
    // Inverted, so tiles are drawn outside the stencil's squares and vanish over them.
    _clippingNode->setInverted(true);
    addChild(_clippingNode, C_GAME_ZORDER_TILE_NORMAL);
    return true;
}

void GameGrid::setGridSize(int columns, int rows)
{
    const Size& size = getContentSize();
    _cellSize = std::floor(std::min(size.width, size.height) / kCellsAcross);
    _tileSize = _cellSize * kTileToCell;

    const Size board(static_cast<float>(columns) * _cellSize, static_cast<float>(rows) * _cellSize);
    // Centred across, and one cell above the centre in height, since the lift of 1.5 cells loses
    // half a cell in the second term. For a view of 920 x 1200 with 7 columns and 8 rows, the cell
    // is 101, the board 707 x 808 and the origin (106, 297).
    const Vec2 origin(std::floor((size.width - board.width) / 2.0f),
                      std::floor(kLiftInCells * _cellSize + (size.height - board.height - _cellSize) / 2.0f));
    _boardRect = Rect(origin, board);
}

Vec2 GameGrid::getCellCentre(int x, int y) const
{
    return getBlockCentre(x, y, 1, 1);
}

void GameGrid::addTile(GameObject_Tile* cell)
{
    cell->initSizeAndPos(_tileSize, _cellSize, getCellCentre(cell->getX(), cell->getY()));
    if (cell->isGear())
        addTileToNonStencil(cell);
    else
        addTileToStencil(cell);

    GameTile* objectLayer = cell->getObjectLayer();
    objectLayer->setZOrderDelegate(this);
    // The layer may have got its order before it had a delegate to tell, so it is placed by hand
    // once.
    onTileZOrderChanged(objectLayer, objectLayer->getTileZOrder());

    const E_GAME_OBJECT_TYPE object = cell->getObjectType();
    if (object != E_GAME_OBJECT_TYPE::eNoCell && object != E_GAME_OBJECT_TYPE::eNoTile)
        addGridSprite(cell->getGridBackground());
}

void GameGrid::addTileToNonStencil(GameObject_Tile* cell)
{
    for (GameTile* layer : {cell->getTileLayer(), cell->getCopyLayer()})
        onTileZOrderChanged(layer, layer->getTileZOrder());
}

void GameGrid::addTileToStencil(GameObject_Tile* cell)
{
    for (GameTile* layer : {cell->getTileLayer(), cell->getCopyLayer()}) {
        // Without cleanup, so that a change of parent does not end the layer's running actions.
        layer->removeFromParent(/*cleanup=*/false);
        _clippingNode->addChild(layer);
    }
}

void GameGrid::onTileZOrderChanged(GameTile* layer, E_TILE_Z_ORDER order)
{
    layer->removeFromParent(/*cleanup=*/false);
    // The new parent is the grid itself, so a layer that was in the clipping node leaves the mask
    // here.
    addChild(layer, zOrderOf(order));
}

void GameGrid::setGridTeleportStencil(const std::vector<GameObject_Tile*>& cells)
{
    // Each call replaces the former squares; an empty list leaves none.
    _stencil->removeAllChildren();
    for (const GameObject_Tile* cell : cells) {
        Sprite* square = Sprite::createWithSpriteFrameName("empty_pixel_white.png");
        GlobalMethods::sizeToFitWidth(square, _cellSize);
        // The centre is set by addTile, so the cells must have been added before.
        square->setPosition(cell->getCentre());
        _stencil->addChild(square, kStencilSquareZ);
    }
}

void GameGrid::setEnabledStencil(bool enabled)
{
    _stencil->setVisible(enabled);
}

void GameGrid::addChildToClippingNode(Node* node, int z)
{
    _clippingNode->addChild(node, z);
}

void GameGrid::addGridSprite(Sprite* sprite)
{
    addChild(sprite, C_GAME_ZORDER_TILE_UNDER);
}

void GameGrid::addHiddenObject(GameHiddenObject* object)
{
    const RectI& cells = object->getCells();
    object->setSizeAndPos(_tileSize, getBlockCentre(cells.x, cells.y, cells.width, cells.height));
    // One step below the grid backgrounds, which addGridSprite puts at C_GAME_ZORDER_TILE_UNDER.
    addChild(object, C_GAME_ZORDER_TILE_UNDER - 1);
}

void GameGrid::removeHiddenObject(GameHiddenObject* object)
{
    removeChild(object);
}

Vec2 GameGrid::getBlockCentre(int x, int y, int columns, int rows) const
{
    const auto middle = [this](int first, int count) {
        // Counts from 1, as index 0 is the outer ring. With a cell of 100, a block that starts at
        // 2 and spans 3 has its middle at 100 * (1 + 1.5) = 250 from the board's origin.
        return _cellSize * (static_cast<float>(first - 1) + static_cast<float>(count) / 2.0f);
    };
    return _boardRect.origin + Vec2(middle(x, columns), middle(y, rows));
}

} // namespace game
