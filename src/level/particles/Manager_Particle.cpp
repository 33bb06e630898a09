/*
 * Turns the destruction of tiles into effects on the board view and into delayed notices for the
 * cells that are hit. Plain tiles get a burst; power tiles get a flash, then one notice per cell
 * in reach, which comes back through onParticleFinished to the delegate. Without a view the
 * pictures are left out, but the notices still run and the counts stay the same.
 */
#include "level/particles/Manager_Particle.h"

#include "animations/assets/CacheHelper.h"
#include "core/CMain.h"
#include "core/constants/ZOrders.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/particles/ParticleSystem.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/effects/PowerTileAnimation.h"
#include "level/particles/IParticleManagerDelegate.h"
#include "level/particles/TileEffect.h"

#include <cstdlib>

namespace game {

using namespace engine;

namespace {

constexpr float kBurstScale = 0.4f;
constexpr float kFlashScale = 2.5f;
/// After the flash of a pink, green or orange power tile.
constexpr float kAreaNoticeSeconds = 0.4f;
/// A row or column power tile's beam and notices travel at this pace.
constexpr float kSecondsPerCell = 0.1f;
// One step under the flash, so a beam comes out from below it.
constexpr int kBeamZ = C_GAME_ZORDER_PARTICLE_ABOVE - 1;

// Scales an effect with the tiles of its layer. With a factor of 0.8 and a ratio of 0.5, pieces
// get 0.4 and a flash 0.4 * 2.5 = 1.
float fitToTile(const GameObject_Tile* tile)
{
    const GameTile* layer = tile->getTileLayer();
    return layer->getScaleFactor() * layer->getSizeRatio();
}

// The level manager has to exist; the encounter may be null, which the caller tests.
Manager_Encounter* battle()
{
    return CMain::getInstance()->managerLevel->managerEncounter.get();
}

} // namespace

Manager_Particle* Manager_Particle::create()
{
    return make<Manager_Particle>();
}

ParticleSystem* Manager_Particle::createParticleWithType(E_PARTICLE_TYPE type)
{
    return ParticleSystem::create(CacheHelper::getInstance()->getParticleDefinition(type));
}

void Manager_Particle::addBurst(GameObject_Tile* tile, E_PARTICLE_TYPE type)
{
    if (!_view)
        return;
    ParticleSystem* burst = createParticleWithType(type);
    burst->setPosition(tile->getCentre());
    burst->setScale(kBurstScale);
    // No pointer to the burst is kept here, so it has to leave the view by itself.
    burst->setAutoRemoveOnFinish(true);
    _view->addChild(burst, C_GAME_ZORDER_PARTICLE_NORMAL);
}

void Manager_Particle::destroyBasicTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eSkullBreak);
}

void Manager_Particle::destroyBlackTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eSkullBreak);
}

void Manager_Particle::destroyIceTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eIceBreak);
}

void Manager_Particle::destroyGearTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eGearBreak);
}

void Manager_Particle::destroyFlaskTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eFlask);
}

void Manager_Particle::destroyGooTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eGooBreak);
}

void Manager_Particle::destroyBombTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eBombBreak);
}

void Manager_Particle::destroyTeleportTile(GameObject_Tile* tile)
{
    addBurst(tile, E_PARTICLE_TYPE::eTeleportDestroy);
}

// A type without an effect, or a missing view, just gives no flash. Otherwise the flash removes
// itself when its animation ends.
void Manager_Particle::addPowerFlash(GameObject_Tile* tile)
{
    TileEffect* flash = TileEffect::getTileEffectFotPowerTile(tile->getTileType());
    if (!flash || !_view)
        return;
    flash->setPosition(tile->getCentre());
    flash->setScale(fitToTile(tile) * kFlashScale);
    _view->addChild(flash, C_GAME_ZORDER_PARTICLE_ABOVE);
    flash->animate();
}

// The count is the size of `reach`: a cell listed twice gets two notices and counts twice, and an
// empty list gives 0.
int Manager_Particle::notifyAll(const Cells& reach, float delay)
{
    for (GameObject_Tile* hit : reach)
        notifyTileAfterDelay(hit, delay);
    return static_cast<int>(reach.size());
}

int Manager_Particle::chargeAndNotifyAll(GameObject_Tile* tile, const Cells& reach)
{
    for (GameObject_Tile* hit : reach) {
        // Only the charge animation depends on a battle; the notice below goes out either way, so
        // the returned count holds.
        if (Manager_Encounter* encounter = battle())
            encounter->addChargeTileAnim(tile, hit);
        notifyTileAfterDelay(hit, kAreaNoticeSeconds);
    }
    return static_cast<int>(reach.size());
}

int Manager_Particle::destroyPinkPowerTile(GameObject_Tile* tile, const Cells& reach)
{
    addPowerFlash(tile);
    return notifyAll(reach, kAreaNoticeSeconds);
}

int Manager_Particle::destroyGreenPowerTile(GameObject_Tile* tile, const Cells& reach)
{
    addPowerFlash(tile);
    return chargeAndNotifyAll(tile, reach);
}

// Works as the green one does, with an extra burst on the tile itself.
int Manager_Particle::destroyRedPowerTile(GameObject_Tile* tile, const Cells& reach)
{
    addPowerFlash(tile);
    const int notices = chargeAndNotifyAll(tile, reach);
    addBurst(tile, E_PARTICLE_TYPE::eOrangePowerTile);
    return notices;
}

int Manager_Particle::destroyBluePowerTile(GameObject_Tile* tile, const Cells& reach)
{
    return destroyLinePowerTile(tile, reach, /*alongRow=*/true);
}

int Manager_Particle::destroyYellowPowerTile(GameObject_Tile* tile, const Cells& reach)
{
    return destroyLinePowerTile(tile, reach, /*alongRow=*/false);
}

// Notices spread from the tile in both directions at once, and each beam is given the time of its
// last cell. With the tile at x = 3 and hits at 1, 2, 4, 5 and 6, the notices come after 0.2, 0.1,
// 0.1, 0.2 and 0.3 s; the left beam takes 0.2 s and the right one 0.3 s.
int Manager_Particle::destroyLinePowerTile(GameObject_Tile* tile, const Cells& reach, bool alongRow)
{
    addPowerFlash(tile);
    // Grid steps set the times, while the centres in the view set where the beams end; the two
    // must not be mixed.
    const auto along = [alongRow](const GameObject_Tile* cell) { return alongRow ? cell->getX() : cell->getY(); };
    const auto coordinate = [alongRow](const GameObject_Tile* cell) {
        return alongRow ? cell->getCentre().x : cell->getCentre().y;
    };

    // Both ends begin at the tile, so a side without hits keeps its end there and gets no beam.
    GameObject_Tile* first = tile;
    GameObject_Tile* last = tile;
    for (GameObject_Tile* hit : reach) {
        notifyTileAfterDelay(hit, static_cast<float>(std::abs(along(hit) - along(tile))) * kSecondsPerCell);
        if (coordinate(hit) < coordinate(first))
            first = hit;
        if (coordinate(hit) > coordinate(last))
            last = hit;
    }

    const E_GAME_TILE beam = alongRow ? E_GAME_TILE::eBluePower : E_GAME_TILE::eYellowPower;
    // Only the coordinate on the beam's axis comes from the last cell; the other stays the tile's,
    // which keeps the beam straight.
    const auto endFor = [&](const GameObject_Tile* end) {
        return alongRow ? Vec2(end->getCentre().x, tile->getCentre().y) : Vec2(tile->getCentre().x, end->getCentre().y);
    };
    if (coordinate(first) < coordinate(tile))
        addBeam(tile, beam, alongRow ? E_SIDE::eLeft : E_SIDE::eAbove, endFor(first), along(tile) - along(first));
    if (coordinate(last) > coordinate(tile))
        addBeam(tile, beam, alongRow ? E_SIDE::eRight : E_SIDE::eBelow, endFor(last), along(last) - along(tile));
    return static_cast<int>(reach.size());
}

void Manager_Particle::addBeam(GameObject_Tile* tile, E_GAME_TILE type, E_SIDE side, Vec2 to, int cells)
{
    if (!_view)
        return;
    PowerTileAnimation* beam = PowerTileAnimation::createWithType(type);
    if (!beam)
        return;
    _view->addChild(beam, kBeamZ);
    // The cell difference may be negative, as it depends on which way the grid counts; only its
    // size matters for the time.
    beam->animateArrow(side, static_cast<float>(std::abs(cells)) * kSecondsPerCell, tile->getCentre(), to);
}

// Stopping the cell's actions before the delay is over also drops its notice, and then fewer
// arrive than the destroy method had announced.
void Manager_Particle::notifyTileAfterDelay(GameObject_Tile* tile, float delay)
{
    // The notice may come after the level has let this go; it then waits for it.
    const RefPtr<Manager_Particle> self(this);
    tile->runAction(Sequence::create(
        DelayTime::create(delay), CallFunc::createWithTarget([self](Node* node) { self->onParticleFinished(node); })));
}

// The delegate is not held, and a late notice can still come while this object is kept alive by
// its own actions. Whoever set the delegate has to reset it to null before it goes.
void Manager_Particle::onParticleFinished(Node* node)
{
    if (!node || !_delegate)
        return;
    if (auto* tile = dynamic_cast<GameObject_Tile*>(node))
        _delegate->onParticleFinished(tile);
}

void Manager_Particle::adddBasicTileAnimation(GameObject_Tile* tile)
{
    if (!_view)
        return;
    if (TileEffect* shatter = TileEffect::getTileEffectFotBasicTile(tile->getTileType())) {
        shatter->setPosition(tile->getCentre());
        shatter->setScale(fitToTile(tile));
        _view->addChild(shatter, C_GAME_ZORDER_PARTICLE_NORMAL);
        shatter->animate();
    }
    // Pieces and smoke are independent: a type may have one without the other. The smoke is not
    // fitted to the tile here because it picks its own scale when it appears.
    if (TileEffect* smoke = TileEffect::getTileEffectFotCore(tile->getTileType())) {
        smoke->setPosition(tile->getCentre());
        _view->addChild(smoke, C_GAME_ZORDER_PARTICLE_UNDER);
        smoke->animate();
    }
}

void Manager_Particle::adddPowerTileAnimation(GameObject_Tile* tile)
{
    addPowerFlash(tile);
}

void Manager_Particle::adddOnTileParticle(GameObject_Tile* tile, E_PARTICLE_TYPE type, float)
{
    addBurst(tile, type);
}

// `index` is the column or row in the grid where the beam ends. From a tile at x = 4, index 1
// gives -3, which addBeam turns into 0.3 s.
void Manager_Particle::spawnPowerArrow(GameObject_Tile* tile, E_GAME_TILE type, E_SIDE side, float coordinate,
                                       int index)
{
    const bool horizontal = side == E_SIDE::eLeft || side == E_SIDE::eRight;
    const Vec2 to = horizontal ? Vec2(coordinate, tile->getCentre().y) : Vec2(tile->getCentre().x, coordinate);
    addBeam(tile, type, side, to, index - (horizontal ? tile->getX() : tile->getY()));
}

} // namespace game
