/*
 * Destroys the tiles of a move and holds the turn until the effects have reported. stateStart
 * registers for the notices and queues the damage; the first update destroys the matched tiles,
 * and later updates just run the fail-safe clock. Power tiles among them start effects, and a
 * notice from such an effect destroys a further tile, which may be a power tile itself. The state
 * ends when the counts of pending power effects and beams are both 0, then lets go of its
 * listeners and hands over to the respawn state.
 */
#include "level/turn/GameState_Destroy.h"

#include "core/constants/ZOrders.h"
#include "core/enums/LayoutEnums.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/BigFlask.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/particles/Manager_Particle.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "rules/LogicManager.h"
#include "rules/board/Logic_Grid.h"

#include <set>

namespace game {

using namespace engine;

namespace {

/// Whatever an effect has not reported by then is given up.
constexpr float kFailSafeSeconds = 5.0f;

// The flask's trail to the big flask.
constexpr const char* kFlaskTrailFrame = "green_tail.png";
constexpr Color3B kFlaskTrailColour{0, 255, 0};
constexpr float kFlaskTrailFadeSeconds = 0.3f;
constexpr float kTrailMinSegment = 1.0f;
constexpr float kTrailStroke = 40.0f;
constexpr float kFlaskFlightMinSeconds = 0.6f;
constexpr float kFlaskFlightMaxSeconds = 0.8f;

// The cell itself and its four direct neighbours; diagonals are not reached.
constexpr E_SIDE kAround[] = {E_SIDE::eLeft, E_SIDE::eRight, E_SIDE::eCenter, E_SIDE::eAbove, E_SIDE::eBelow};

Logic_Grid& rules()
{
    return *LogicManager::getInstance()->grid;
}

/// The objects that a tile lies in and keeps when it is destroyed and refilled.
bool keepsObject(E_GAME_OBJECT_TYPE object)
{
    return isGoo(object) || isIce(object) || isStone(object);
}

// A tile on a cell with some other object, such as a teleport, is not destroyed as an ordinary
// tile.
bool canBeDestroyedOn(E_GAME_OBJECT_TYPE object)
{
    return object == E_GAME_OBJECT_TYPE::eNil || keepsObject(object);
}

/// One level weaker; the weakest level gives a plain cell.
E_GAME_OBJECT_TYPE weaker(E_GAME_OBJECT_TYPE object, E_GAME_OBJECT_TYPE weakest)
{
    // Relies on the levels of an object being consecutive enumerators with the weakest first:
    // eIce2 becomes eIce1, and eIce1 becomes eNil.
    return object == weakest ? E_GAME_OBJECT_TYPE::eNil : static_cast<E_GAME_OBJECT_TYPE>(toInt(object) - 1);
}

} // namespace

GameState_Destroy::GameState_Destroy(IGameStateDelegate* delegate) : GameState(E_GAME_STATE_TYPE::eDestroy, delegate)
{
    setStateNext(E_GAME_STATE_TYPE::eRespawn);
}

std::vector<GameObject_Tile*> GameState_Destroy::getTilesForPower(GameObject_Tile* tile, Manager_Grid* board)
{
    switch (tile->getTileType()) {
    case E_GAME_TILE::ePinkPower: return rules().getTilesForPower_Pink(tile, board);
    case E_GAME_TILE::eGreenPower: return rules().getTilesForPower_Green(tile, board);
    case E_GAME_TILE::eBluePower: return rules().getTilesForPower_Blue(tile, board);
    case E_GAME_TILE::eYellowPower: return rules().getTilesForPower_Yellow(tile, board);
    case E_GAME_TILE::eOrangePower: return rules().getTilesForPower_Orange(tile, board);
    default: return {};
    }
}

GameState_Destroy::~GameState_Destroy()
{
    // Matters when the state goes in the middle of a pass; after a normal end it no longer
    // listens.
    stopListening(this, this);
}

void GameState_Destroy::stateStart()
{
    if (_managerMiniTutorials)
        _managerMiniTutorials->onDestroyStateActivated();
    _managerParticle->setDelegate(this);
    _managerEncounter->setDelegate(this);
    // Counts and flags are reset before startDamage, because a beam can report while that call
    // still runs, and a report is ignored unless _running is set.
    _pendingPowerEffects = 0;
    _pendingBeamEffects = 0;
    _awaitedNotices.clear();
    _running = true;
    GameState::stateStart();
    _managerGrid->setEnabledFade(/*dark=*/false, /*animated=*/true);
    _elapsed = 0.0f;
    _damageStarted = false;
    _destroyingDone = false;
    startDamage();
}

void GameState_Destroy::startDamage()
{
    const E_QUEST_STATE state = _managerQuest->questGetCurrentState();
    const S_HIGHLIGHTED_TILES& found = _managerGrid->getHighlightedTiles();
    // Comes before the early returns below, so the line bonus counts even if no tile deals damage.
    // It waits in the quest manager until destroyQueuedTiles shows the scores.
    _managerQuest->questMultipleLines(static_cast<unsigned>(found.runCount));

    // A set, so a tile that is both matched and hit by a power tile counts once. Matched flasks
    // deal no damage and are left out.
    TileSet hit = found.hitByPower;
    for (GameObject_Tile* tile : found.matched) {
        if (tile->getTileType() != E_GAME_TILE::eFlask)
            hit.insert(tile);
    }
    if (hit.empty())
        return;
    _managerEncounter->damageStart();
    for (const GameObject_Tile* tile : hit)
        _managerEncounter->damageAdd(tile->getTileType());

    // The charge beams and the heroine's attack wait for the next level; the bonus phase only counts.
    if (state == E_QUEST_STATE::eWonBonusPhase)
        return;
    // Power tiles and bombs are reduced to their plain colour, so a pink tile and a pink power
    // tile add one entry.
    std::set<E_GAME_TILE> colours;
    for (GameObject_Tile* tile : found.matched) {
        // Counted first: a beam that cannot fly lands before the call returns.
        ++_pendingBeamEffects;
        // No beam was sent, so no notice will come; a count left standing would hold the state
        // until the fail-safe.
        if (!_managerEncounter->addChargeTileAnim(tile, nullptr))
            --_pendingBeamEffects;
        colours.insert(EnumTranslators::E_GAME_TILE_NoPowerBomb(tile->getTileType()));
    }
    for (const GameObject_Tile* tile : found.hitByPower)
        colours.insert(EnumTranslators::E_GAME_TILE_NoPowerBomb(tile->getTileType()));
    _managerEncounter->showTileDmgNumbers();
    _managerEncounter->addChargeJewelsAnim(colours);
    _managerEncounter->addChargePlayerToQueue();
    // Stays false in the bonus phase and when nothing was hit. Later steps then neither gather
    // damage anew nor apply it.
    _damageStarted = true;
}

void GameState_Destroy::update(float dt)
{
    if (!_running)
        return;
    // From the second update on the tiles are gone and the state just waits. The clock therefore
    // starts after the destruction, not at stateStart.
    if (_destroyingDone) {
        _elapsed += dt;
        if (_elapsed > kFailSafeSeconds) {
            log("Destroy: the fail-safe ended the state after %.0f s%s", kFailSafeSeconds,
                _managerQuest->questGetCurrentState() == E_QUEST_STATE::eWonBonusPhase ? ", in the bonus phase" : "");
            stateEnd();
        }
        return;
    }
    _destroyingDone = true;
    destroyQueuedTiles();
    // With no power tile and no beam under way the state ends in this same frame.
    endWhenNothingPending();
}

void GameState_Destroy::destroyQueuedTiles()
{
    // The damage of this pass is gathered again, tile by tile, as the tiles go.
    if (_damageStarted)
        _managerEncounter->damageStart();
    _managerQuest->questRuneStart();

    S_HIGHLIGHTED_TILES& found = _managerGrid->getGridState().highlighted;
    // Takes the queue out of the board's state and leaves an empty one there, so the loop walks a
    // set of its own that the calls made by destroyTile cannot change.
    const TileSet queued = std::exchange(found.matched, {});
    for (GameObject_Tile* tile : queued)
        destroyTile(tile, /*allowGear=*/true);

    // Group bonuses follow the tiles' own points and precede showScoreTiles, so both end up in the
    // same floating numbers. The groups belong to the grid's state, hence clearConnection comes
    // after their last use.
    const auto cascade = static_cast<unsigned>(_managerGrid->getCascadeIndex());
    for (const S_GROUP_MATCH& group : found.groups)
        _managerQuest->questDestroyedGroup(group, cascade);
    _managerQuest->showScoreTiles(&found.groups);
    _managerGrid->clearConnection();

    // What the quest manager has gathered since questRuneStart above; it feeds the attack only if
    // damage is being counted.
    const std::set<E_GAME_TILE> runes = _managerQuest->getQuestRunesCopy();
    if (_damageStarted && !runes.empty())
        _managerEncounter->addAttackPlayerToQueue(runes);
}

void GameState_Destroy::endWhenNothingPending()
{
    // Nothing ends the pass before its first frame has destroyed the queued tiles.
    if (_running && _destroyingDone && _pendingPowerEffects == 0 && _pendingBeamEffects == 0)
        stateEnd();
}

void GameState_Destroy::stateEnd()
{
    // Makes a second end harmless, for instance when the fail-safe and a last notice both ask for
    // it.
    if (!_running)
        return;
    _running = false;
    _awaitedNotices.clear();
    if (_damageStarted)
        _managerEncounter->damageStop(/*apply=*/true);
    // Cleared only if it is still this state, so that another listener is not cut off.
    if (_managerParticle->getDelegate() == this)
        _managerParticle->setDelegate(nullptr);
    if (_managerEncounter->getDelegate() == this)
        _managerEncounter->setDelegate(nullptr);
    _managerGrid->clearPowerAreas();
    // Comes last, since the successor may start within this call and register its own listeners,
    // which the lines above would otherwise meet.
    GameState::stateEnd();
}

// Spends one awaited notice for the tile. A tile in reach of two power tiles is awaited twice and
// handled twice. A notice that nobody awaits, or one that comes after the end, changes nothing,
// not even the pending count.
void GameState_Destroy::onParticleFinished(GameObject_Tile* tile)
{
    const auto awaited = _awaitedNotices.find(tile);
    if (!_running || awaited == _awaitedNotices.end())
        return;
    if (--awaited->second == 0)
        _awaitedNotices.erase(awaited);
    // A gear that a power tile hits is not collected.
    destroyTile(tile, /*allowGear=*/false);
    _managerQuest->showScoreTiles(nullptr);
    _managerEncounter->addTileDestroyedByPowerTileAnim(tile);
    // Lowered after destroyTile, which may have added effects: with one effect pending, a power
    // tile that starts four more brings the count to 5, and this line to 4, so the chain keeps the
    // state open.
    if (_pendingPowerEffects > 0)
        --_pendingPowerEffects;
    endWhenNothingPending();
}

void GameState_Destroy::onBeamEffectFinished()
{
    if (!_running)
        return;
    if (_pendingBeamEffects > 0)
        --_pendingBeamEffects;
    endWhenNothingPending();
}

// Works from the outside in: first the gear, which ends the matter if it is collected, then the
// neighbours, then the objects on the tile's own cell, then the power effect and the flask. What
// is left is an ordinary tile, which is scored, counted as damage and refilled.
void GameState_Destroy::destroyTile(GameObject_Tile* tile, bool allowGear)
{
    if (isBomb(tile->getTileType()))
        _managerParticle->destroyBombTile(tile);
    tile->soundPlayDestroy();
    if (allowGear && destroyGear(tile)) {
        _managerGrid->updateTeleports();
        return;
    }

    destroyBlack(tile);
    destroyCurrency(tile);
    if (destroyAnyTeleportsAround(tile))
        _managerGrid->updateTeleports();
    // The neighbours' teleports were handled just above; this is the one on the tile's own cell.
    if (destroyTeleport(tile))
        _managerGrid->updateTeleports();
    destroyIce(tile);
    destroyGoo(tile);
    destroyPowerTile(tile);
    destroyObstruction(tile);
    if (destroyFlask(tile))
        return;

    // Type and object are read here and not at the top, because the steps above may have changed
    // both.
    const E_GAME_TILE type = tile->getTileType();
    if (!(isPlainColour(type) || isPowerTile(type) || isBomb(type)) || !canBeDestroyedOn(tile->getObjectType()))
        return;
    // Quest and damage are told before the refill, while the tile still has its type.
    _managerQuest->questDestroyedTile(tile, /*popup=*/true);
    _managerEncounter->damageAdd(type);
    // A power tile has already started its own effect in destroyPowerTile.
    if (!isPowerTile(type))
        _managerParticle->destroyBasicTile(tile);
    respawnKeepingObject(tile);
}

void GameState_Destroy::respawnKeepingObject(GameObject_Tile* tile)
{
    // Read before setTileForRespawn resets the tile. The object is put back if it is goo, ice or
    // stone, so a cell weakened from eIce2 to eIce1 still has its eIce1 under the new tile.
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    const bool gear = tile->isGear();
    tile->setTileForRespawn();
    if (keepsObject(object))
        tile->setObjectType(object, /*atInit=*/false);
    if (gear)
        _managerGrid->updateTeleports();
}

bool GameState_Destroy::destroyGear(GameObject_Tile* tile)
{
    if (!tile->isGear())
        return false;
    _managerParticle->destroyGearTile(tile);
    // The quest sees the gear before the refill; onGearDestroyed follows once the tile has been
    // reset.
    _managerQuest->questDestroyedGear(tile);
    respawnKeepingObject(tile);
    tile->onGearDestroyed();
    return true;
}

void GameState_Destroy::destroyBlack(GameObject_Tile* tile)
{
    if (tile->isGear())
        return;
    for (const E_SIDE side : kAround)
        destroyOneBlack(tile, side);
}

void GameState_Destroy::destroyOneBlack(GameObject_Tile* tile, E_SIDE side)
{
    GameObject_Tile* black = rules().getTileClose(tile, side);
    if (!black || black->getTileType() != E_GAME_TILE::eBlack)
        return;
    black->soundPlayDestroy();
    _managerGrid->setBlackChangedThisTurn(true);
    // Told before the type changes, so the quest manager still finds a black tile.
    _managerQuest->questDestroyedBlack(black);
    black->setTileType(E_GAME_TILE::eRandom, /*atInit=*/false);
    _managerParticle->destroyBlackTile(black);
}

void GameState_Destroy::destroyCurrency(GameObject_Tile* tile)
{
    for (const E_SIDE side : kAround)
        destroyOneCurrency(tile, side);
}

void GameState_Destroy::destroyOneCurrency(GameObject_Tile* tile, E_SIDE side)
{
    GameObject_Tile* currency = rules().getTileClose(tile, side);
    if (!currency || !isCurrencyTile(currency->getTileType()))
        return;
    currency->soundPlayDestroy();
    // Reported before the cell turns into a random tile, for the same reason as with black tiles.
    _managerQuest->questDestroyedCurrency(currency);
    currency->setTileType(E_GAME_TILE::eRandom, /*atInit=*/false);
}

bool GameState_Destroy::destroyAnyTeleportsAround(GameObject_Tile* tile)
{
    // A tile with a teleport of its own does not affect those around it; destroyTile treats its
    // own one in the next step.
    if (tile->isGear() || tile->hasTeleportObject())
        return false;
    bool removed = false;
    for (const E_SIDE side : kAround) {
        // The call stands first in the expression, so a neighbour is still hit after an earlier
        // one has returned true; the other way round, || would skip it.
        if (GameObject_Tile* neighbour = rules().getTileClose(tile, side))
            removed = destroyTeleport(neighbour) || removed;
    }
    return removed;
}

// True means that the teleport is gone and the caller has to update the teleports. A weakened one
// counts for the quest too but returns false: eTeleport2 becomes eTeleport1 and stays on the
// board.
bool GameState_Destroy::destroyTeleport(GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    if (tile->isGear() || !isDestroyableTeleport(object))
        return false;
    _managerParticle->destroyTeleportTile(tile);
    _managerQuest->questDestroyedObject(tile);
    if (object != E_GAME_OBJECT_TYPE::eTeleport1) {
        _managerGrid->tileSpawnWithObjectType(tile, weaker(object, E_GAME_OBJECT_TYPE::eTeleport1),
                                              /*playSound=*/false);
        return false;
    }
    tile->setTileForRespawn();
    return true;
}

void GameState_Destroy::destroyIce(GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    if (tile->isGear() || !isIce(object))
        return;
    _managerParticle->destroyIceTile(tile);
    _managerQuest->questDestroyedObject(tile);
    _managerGrid->tileSpawnWithObjectType(tile, weaker(object, E_GAME_OBJECT_TYPE::eIce1), /*playSound=*/false);
    // Ice is still left on the cell, so its highlight goes now; with the last level, eIce1, it is
    // left alone.
    if (object != E_GAME_OBJECT_TYPE::eIce1)
        tile->setHighlight(false);
}

void GameState_Destroy::destroyGoo(GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    if (tile->isGear() || !isGoo(object))
        return;
    _managerParticle->destroyGooTile(tile);
    _managerQuest->questDestroyedObject(tile);
    // eGoo2 becomes eGoo1, and eGoo1 leaves a plain cell. The tile itself is refilled later in
    // destroyTile.
    _managerGrid->tileSpawnWithObjectType(tile, weaker(object, E_GAME_OBJECT_TYPE::eGoo1), /*playSound=*/false);
}

void GameState_Destroy::destroyPowerTile(GameObject_Tile* tile)
{
    const E_GAME_TILE type = tile->getTileType();
    if (!isPowerTile(type))
        return;
    // A copy: looking up an orange power tile's reach again replaces the stored one.
    const Manager_Grid::Cells reach = _managerGrid->getPowerArea(tile);
    // Entered before the effects start, because onParticleFinished drops a notice for a tile that
    // is not in this table. A tile that is already awaited gets one more.
    for (const GameObject_Tile* hit : reach)
        ++_awaitedNotices[hit];
    Manager_Particle& particles = *_managerParticle;
    // The state waits for as many effects as the particle manager returns, which need not be the
    // size of the reach.
    switch (type) {
    case E_GAME_TILE::ePinkPower: _pendingPowerEffects += particles.destroyPinkPowerTile(tile, reach); break;
    case E_GAME_TILE::eGreenPower: _pendingPowerEffects += particles.destroyGreenPowerTile(tile, reach); break;
    case E_GAME_TILE::eBluePower: _pendingPowerEffects += particles.destroyBluePowerTile(tile, reach); break;
    case E_GAME_TILE::eYellowPower: _pendingPowerEffects += particles.destroyYellowPowerTile(tile, reach); break;
    // The orange power tile comes here; the particle manager calls it red.
    default: _pendingPowerEffects += particles.destroyRedPowerTile(tile, reach); break;
    }
}

void GameState_Destroy::destroyObstruction(GameObject_Tile* tile)
{
    const E_GAME_OBJECT_TYPE object = tile->getObjectType();
    if (tile->isGear() || !isStone(object))
        return;
    _managerQuest->questDestroyedObstruction(tile);
    _managerGrid->tileSpawnWithObjectType(tile, weaker(object, E_GAME_OBJECT_TYPE::eStone1), /*playSound=*/false);
    // Asked once the last layer of stone has gone, and after the cell has been changed, so that
    // the check sees the uncovered cell.
    if (object == E_GAME_OBJECT_TYPE::eStone1)
        _managerQuest->questCheckUnobstructedHiddenObject(tile);
}

bool GameState_Destroy::destroyFlask(GameObject_Tile* tile)
{
    if (tile->getTileType() != E_GAME_TILE::eFlask)
        return false;
    _managerParticle->destroyFlaskTile(tile);
    _managerQuest->questDestroyedFlask(tile);
    // The quest has counted the flask already, so without a big flask just the trail and the
    // filling are left out.
    if (BigFlask* flask = _delegate ? _delegate->getBigFlask() : nullptr) {
        flyFlaskToBigFlask(tile);
        // Added at once; the trail is decoration and its arrival triggers nothing.
        flask->addFlasks(1);
    }
    respawnKeepingObject(tile);
    return true;
}

void GameState_Destroy::flyFlaskToBigFlask(GameObject_Tile* tile)
{
    BigFlask* flask = _delegate->getBigFlask();
    Node* scene = _managerQuest->getScene();
    // The big flask's position is given in its parent's space, so without a parent there is no
    // target to convert.
    if (!scene || !flask->getParent())
        return;
    MotionStreakWithHeadAndTail* trail = MotionStreakWithHeadAndTail::createWithSpriteFrameName(
        kFlaskTrailFadeSeconds, kTrailMinSegment, kTrailStroke, kFlaskTrailColour, kFlaskTrailFrame);
    if (!trail)
        return;
    trail->setBlendFunc(kBlendPremultiplied);
    // Start and target come from different nodes and are both brought into the scene's space,
    // where the trail moves.
    trail->setPosition(convertBetween(_managerGrid->getGameGrid(), tile->getCentre(), scene));
    const Vec2 target = convertBetween(flask->getParent(), flask->getPosition(), scene);
    scene->addChild(trail, C_GAME_ZORDER_QUEST + 1);
    // A random time between 0.6 and 0.8 seconds lets flasks destroyed together arrive at slightly
    // different moments.
    const float seconds = MathUtils::getRandomFloat(kFlaskFlightMinSeconds, kFlaskFlightMaxSeconds);
    // The trail belongs to the scene and removes itself on arrival. It is not among the pending
    // effects, so it may still fly after the state has ended.
    trail->runAction(Sequence::create(MoveTo::create(seconds, target), RemoveSelf::create()));
}

} // namespace game
