/*
 * Keeps a cell's tile, object and sliding state in step with the three layers that draw them. The
 * setters store the new value, redraw the layers and end in onContentChanged, which settles
 * visibility and gives gears their special place outside the mask. A slide goes round the setters:
 * setIncomingFrom records what each cell will receive, and takeIncoming then swaps in the layers
 * and state together. Gears also reach out to the current Manager_Grid, for its gear count, its
 * teleports and its GameGrid, so that board must exist before a cell gets one.
 */
#include "level/board/GameObject_Tile.h"

#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_LevelTile.h"
#include "level/board/GameGrid.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"

namespace game {

using namespace engine;

namespace {

constexpr Color3B kBackgroundColour{249, 198, 197};
constexpr std::uint8_t kBackgroundOpacity = 25;
constexpr std::uint8_t kTeleportBackgroundOpacity = 100;
/// Leaves a thin line between two backgrounds.
constexpr float kBackgroundGap = 2.0f;

} // namespace

GameObject_Tile::GameObject_Tile()
    : _tileLayer(GameTile::create(E_TILE_GRAPHICS_TYPE::eTile)),
      _copyLayer(GameTile::create(E_TILE_GRAPHICS_TYPE::eTile)),
      _objectLayer(GameTile::create(E_TILE_GRAPHICS_TYPE::eObject)),
      _gridBackground(Sprite::createWithSpriteFrameName("visible_grid.png"))
{
    _copyLayer->setVisibilityLogic(false);
    _gridBackground->setOpacity(kBackgroundOpacity);
    _gridBackground->setColor(kBackgroundColour);
    // The cell is never on stage, so it has to be marked as running for its delayed calls to go
    // on.
    setRunning(true);
}

GameObject_Tile::~GameObject_Tile()
{
    // Off stage nobody else ends a layer's actions, and they would keep it alive.
    for (GameTile* layer : {_tileLayer, _copyLayer, _objectLayer}) {
        // A layer that is still running is left alone.
        if (!layer->isRunning())
            layer->cleanup();
    }
}

void GameObject_Tile::init(const Data_LevelTile* levelTile, int x, int y)
{
    init(levelTile->getProperty(), levelTile->getTile(), x, y);
    // Comes after the tile is set, because the count is ignored unless the cell already holds a
    // bomb.
    setBombTurnCount(levelTile->getBombTurnCount(), /*animate=*/false);
}

void GameObject_Tile::init(E_GAME_OBJECT_TYPE object, E_GAME_TILE tile, int x, int y)
{
    _x = x;
    _y = y;
    setTileType(tile, /*atInit=*/true);
    setObjectType(object, /*atInit=*/true);
}

void GameObject_Tile::initSizeAndPos(float tileSize, float cellSize, Vec2 centre)
{
    _centre = centre;
    for (GameTile* layer : {_tileLayer, _copyLayer, _objectLayer}) {
        layer->setPosition(centre);
        layer->setCustomSize({tileSize, tileSize});
    }
    const Size& picture = _gridBackground->getContentSize();
    _gridBackground->setPosition(centre);
    _gridBackground->setScale(cellSize / (picture.width + kBackgroundGap),
                              cellSize / (picture.height + kBackgroundGap));
}

void GameObject_Tile::setTileType(E_GAME_TILE tile, bool atInit)
{
    // Setting the same tile again changes nothing, so a gear is not counted twice. Putting another
    // tile over a gear does not lower the count; onGearDestroyed does that.
    if (std::exchange(_tile, tile) == tile)
        return;
    _tileLayer->updateWithTile(tile);
    _copyLayer->updateWithTile(tile);
    if (isGear())
        Manager_Grid::current().onGearAdded();
    onContentChanged(atInit);
}

void GameObject_Tile::setObjectType(E_GAME_OBJECT_TYPE object, bool atInit)
{
    if (std::exchange(_object, object) == object)
        return;
    _objectLayer->updateWithProperty(object);
    onContentChanged(atInit);
}

void GameObject_Tile::setBombTurnCount(int turns, bool)
{
    if (!isBomb(_tile))
        return;
    _bombTurnCount = turns;
    _tileLayer->updateBombTurnCount(turns);
    _copyLayer->updateBombTurnCount(turns);
}

void GameObject_Tile::setTileForRespawn()
{
    _respawned = false;
    setObjectType(E_GAME_OBJECT_TYPE::eNil, /*atInit=*/false);
    setTileType(E_GAME_TILE::eRandom, /*atInit=*/false);
    // Hides both layers until the refill. setTileRespawned brings back the tile layer alone, and
    // even that stays unseen while the tile is eRandom, because updateVisibility clears its
    // texture flag.
    _tileLayer->setVisibilityLogic(false);
    _copyLayer->setVisibilityLogic(false);
}

void GameObject_Tile::setTileRespawned()
{
    _respawned = true;
    _tileLayer->setVisibilityLogic(true);
}

void GameObject_Tile::setFallingDown(bool falling)
{
    _falling = falling;
    updateVisibility();
}

void GameObject_Tile::initTeleport(GameObject_Tile* left, GameObject_Tile* right, GameObject_Tile* up,
                                   GameObject_Tile* down)
{
    _exits = {left, right, up, down};
}

GameObject_Tile* GameObject_Tile::getTeleportExit(E_SIDE side) const
{
    switch (side) {
    case E_SIDE::eLeft: return _exits.left;
    case E_SIDE::eRight: return _exits.right;
    case E_SIDE::eAbove: return _exits.up;
    case E_SIDE::eBelow: return _exits.down;
    default: return nullptr;
    }
}

void GameObject_Tile::enableTeleport()
{
    // Flips only the flag that isTeleport reads. Unlike onGearDestroyed, it does not call
    // updateTeleports, and on a cell without a gear it does nothing.
    if (isGear())
        _gearBlocks = true;
}

void GameObject_Tile::disableTeleport()
{
    if (isGear())
        _gearBlocks = false;
}

void GameObject_Tile::onGearDestroyed()
{
    Manager_Grid& board = Manager_Grid::current();
    board.onGearRemoved();
    // A standing gear was drawn outside the mask; the layers go back under it, so that later tiles
    // are hidden over teleport cells again.
    board.getGameGrid()->addTileToStencil(this);
    board.updateTeleports();
}

void GameObject_Tile::showTileCopy()
{
    _copyLayer->setVisibilityLogic(true);
    _copyLayer->updateWithTile(_tile);
    _copyShown = true;
}

void GameObject_Tile::hideTileCopy()
{
    // While the copy is shown, the tile layer takes over its place before the copy disappears.
    // Clearing the flag in the same step keeps a second call from swapping them back.
    if (std::exchange(_copyShown, false))
        swapLayerPositions();
    _copyLayer->setVisibilityLogic(false);
}

void GameObject_Tile::updateVisibility()
{
    // This decides the texture flag alone; a layer shows only if its logic flag is set too. A gear
    // on an eNoTile cell is drawn, since objectHidesTile lets gears through, but a delivery place
    // hides even a gear.
    const bool showsTile = _tile != E_GAME_TILE::eNil && _tile != E_GAME_TILE::eRandom && !objectHidesTile() &&
                           _object != E_GAME_OBJECT_TYPE::eDeliveryPlace;
    _tileLayer->setVisibilityTexture(showsTile);
    _copyLayer->setVisibilityTexture(showsTile);
    _objectLayer->setVisibilityTexture(_object != E_GAME_OBJECT_TYPE::eNoCell && _object != E_GAME_OBJECT_TYPE::eNil);
}

void GameObject_Tile::setHighlight(bool highlighted)
{
    _tileLayer->setHighlight(highlighted);
    _copyLayer->setHighlight(highlighted);
}

void GameObject_Tile::setEnabledFade(bool dark, bool animated)
{
    for (GameTile* layer : {_tileLayer, _copyLayer, _objectLayer})
        layer->setEnabledFade(dark, animated);
}

void GameObject_Tile::stopAllActionsOnTiles()
{
    // Ends the cell's own delayed calls as well, not just those of its layers.
    stopAllActions();
    unscheduleAllCallbacks();
    for (GameTile* layer : {_tileLayer, _copyLayer, _objectLayer})
        layer->stopAllActionsOnArt();
}

void GameObject_Tile::soundPlayCreation(bool forObject) const
{
    Manager_Sound::getInstance()->soundPlay(EnumTranslators::E_GAME_TILE_CreationSound(forObject, _tile, _object));
}

void GameObject_Tile::soundPlayDestroy() const
{
    Manager_Sound::getInstance()->soundPlay(EnumTranslators::E_GAME_TILE_DestroySound(_tile, _object));
}

void GameObject_Tile::setIncomingFrom(const GameObject_Tile& sender, bool crossed)
{
    // Holds references to the layers, so they live on when the sender takes over its own new ones.
    // In a line A, B, C, cell C must record B's tile before B takes A's, or A's tile would reach
    // both.
    _incoming = {
        .tileLayer = crossed ? sender._copyLayer : sender._tileLayer,
        .copyLayer = crossed ? sender._tileLayer : sender._copyLayer,
        .bombTurnCount = sender._bombTurnCount,
        .tile = sender._tile,
        .copyShown = sender._copyShown,
        .falling = sender._falling,
    };
}

void GameObject_Tile::takeIncoming()
{
    // A cell that was told nothing keeps what it has.
    if (!_incoming.tileLayer)
        return;
    _bombTurnCount = _incoming.bombTurnCount;
    // Written directly rather than through setTileType: the layers arrive already drawn, and a
    // gear that slides must not be counted as a new one. The object and its layer stay with the
    // cell.
    _tile = _incoming.tile;
    _copyShown = _incoming.copyShown;
    _falling = _incoming.falling;
    _tileLayer = std::move(_incoming.tileLayer);
    _copyLayer = std::move(_incoming.copyLayer);
    // Lets go of the record, so a second call has no effect.
    _incoming = {};
}

void GameObject_Tile::swapLayerPositions()
{
    const Vec2 tilePosition = _tileLayer->getPosition();
    _tileLayer->setPosition(_copyLayer->getPosition());
    _copyLayer->setPosition(tilePosition);
}

void GameObject_Tile::cleanup()
{
    _falling = false;
    // Drops a slide that was recorded but not yet taken, so a later takeIncoming finds nothing.
    _incoming = {};
    _copyShown = false;
    _copyLayer->setVisibilityLogic(false);
}

void GameObject_Tile::onContentChanged(bool atInit)
{
    updateVisibility();
    // Teleport cells get the stronger background of 100 instead of 25, but a gear standing on one
    // brings it back to 25.
    _gridBackground->setOpacity(objectHidesTile() ? kTeleportBackgroundOpacity : kBackgroundOpacity);
    if (!isGear())
        return;

    Manager_Grid& board = Manager_Grid::current();
    board.getGameGrid()->addTileToNonStencil(this);
    // During set-up the teleports are not refreshed for each gear. The two flags below need no
    // reset then either, as a new cell starts with the same values.
    if (atInit)
        return;
    // A gear placed in play counts as standing and blocking at once, which isTeleport needs before
    // the board updates its teleports. This also runs when the object under a gear changes.
    _falling = false;
    _gearBlocks = true;
    board.updateTeleports();
}

} // namespace game
