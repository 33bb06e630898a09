/*
 * Refills the board after tiles were destroyed, in three phases: earned power tiles appear, tiles
 * fall into the holes, and new tiles grow in what stays empty. Each phase counts its animations;
 * the last callback, or no animation at all, starts the next phase. Every phase change raises
 * _pass, so callbacks from an earlier phase no longer count, and a fail-safe in update replaces
 * callbacks that do not come. onSpawnFinished picks the next state, and in a won level it first
 * throws the bonus tiles and runs the phases again.
 */
#include "level/turn/GameState_Respawn.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/constants/GameConstants.h"
#include "core/constants/ZOrders.h"
#include "core/enums/SoundEnums.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/BigFlask.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "rules/LogicManager.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>
#include <random>

namespace game {

using namespace engine;

namespace {

/// A phase that waits longer for its animations is moved on.
constexpr float kFailSafeSeconds = 5.0f;

// Where new power tiles may go, where skulls may spread, and where the bonus phase throws its tiles.
constexpr E_GAME_TILE_KIND kPowerTilePlaces = E_GAME_TILE_KIND::ePlain | E_GAME_TILE_KIND::eGoo |
                                              E_GAME_TILE_KIND::eIce | E_GAME_TILE_KIND::eStone |
                                              E_GAME_TILE_KIND::eBomb;
// Narrower than the places for power tiles: ice and bombs are left out.
constexpr E_GAME_TILE_KIND kBlackSpreadPlaces =
    E_GAME_TILE_KIND::ePlain | E_GAME_TILE_KIND::eGoo | E_GAME_TILE_KIND::eStone;
constexpr E_GAME_TILE_KIND kBonusThrowPlaces = E_GAME_TILE_KIND::ePlain | E_GAME_TILE_KIND::eBomb;

/// Groups larger than this earn a power tile, and groups larger than kFivePlusGroup more.
constexpr std::size_t kPowerTileGroup = 3;
constexpr std::size_t kFivePlusGroup = 4;

// The flights of earned power tiles, from the big flask or from a large group.
constexpr const char* kPowerFlightFrame = "5effect.png";
// The growing time is used twice, for appearing and for vanishing. A flight from the flask takes
// 0.2 + 0.5 + 0.2 = 0.9 seconds, and one from a group 0.1 + 0.4 + 0.1 = 0.6.
constexpr float kFlaskGrowSeconds = 0.2f;
constexpr float kFlaskFlySeconds = 0.5f;
constexpr float kGroupGrowSeconds = 0.1f;
constexpr float kGroupFlySeconds = 0.4f;

// Falling.
constexpr float kDropSpreadSeconds = 0.05f;
constexpr float kDropPauseSeconds = 0.2f;
// Multiplied by the rows and the speed factor: three rows take 0.9 * 0.18 * 3 = 0.486 seconds in
// play and 0.27 at the end of a won level.
constexpr float kDropSecondsPerRow = 0.18f;
constexpr float kDropSpeedFactor = 0.9f;
/// The end of a won level falls faster.
constexpr float kDropSpeedFactorAtEnd = 0.5f;
// For a cell of 100 units the first bounce rises 20, and the small one a quarter of that, 5.
constexpr float kBounceHeightOfCell = 0.2f;
constexpr float kBounceUpSeconds = 0.2f;
constexpr float kBounceDownSeconds = 0.15f;
constexpr float kSmallBounceFraction = 0.25f;
constexpr float kSmallBounceUpSeconds = 0.1f;
constexpr float kSmallBounceDownSeconds = 0.075f;

// New tiles.
constexpr float kSpawnMaxDelaySeconds = 0.1f;
constexpr float kSpawnGrowSeconds = 0.6f;

// The bonus tiles of a won level.
constexpr float kBonusTrailFadeSeconds = 0.3f;
constexpr float kTrailMinSegment = 1.0f;
constexpr float kTrailStroke = 40.0f;
constexpr float kBonusFlightMinSeconds = 0.6f;
constexpr float kBonusFlightMaxSeconds = 0.8f;
/// The tile turns into its power tile shortly before the trail arrives.
constexpr float kBonusTurnFraction = 0.9f;
constexpr float kBonusSpreadMinSeconds = 0.1f;
constexpr float kBonusSpreadMaxSeconds = 0.2f;

constexpr E_SIDE kAround[] = {E_SIDE::eLeft, E_SIDE::eRight, E_SIDE::eCenter, E_SIDE::eAbove, E_SIDE::eBelow};

bool isEndOfWonLevel(E_QUEST_STATE state)
{
    return state == E_QUEST_STATE::eWonBonusPhase || state == E_QUEST_STATE::eWon;
}

/// The objects that a tile falls through while it looks for a hole.
bool tileFallsThrough(E_GAME_OBJECT_TYPE object)
{
    return object == E_GAME_OBJECT_TYPE::eNil || object == E_GAME_OBJECT_TYPE::eDeliveryPlace || isGoo(object) ||
           isStone(object);
}

bool isEmpty(const GameObject_Tile* cell)
{
    // The random type marks a hole here. The same value passed to tileSpawnWithType asks for a
    // newly drawn tile.
    return cell->getTileType() == E_GAME_TILE::eRandom;
}

/// Hands everything that lies in one cell to the other and back, the layers included, but not the objects.
void exchangeContent(GameObject_Tile* a, GameObject_Tile* b)
{
    // Both sides are read before either is written. Taking over one side first would overwrite
    // what the other still has to receive.
    a->setIncomingFrom(*b, /*crossed=*/false);
    b->setIncomingFrom(*a, /*crossed=*/false);
    a->takeIncoming();
    b->takeIncoming();
}

} // namespace

GameState_Respawn::GameState_Respawn(IGameStateDelegate* delegate, IControllerSceneObjects* sceneObjects)
    : GameState(E_GAME_STATE_TYPE::eRespawn, delegate), _sceneObjects(sceneObjects)
{
}

void GameState_Respawn::stateStart()
{
    // Set before the phases start, because with nothing to animate they run through to stateEnd
    // within this very call.
    _running = true;
    GameState::stateStart();
    _managerGrid->clearPowerAreas();
    _phaseTimer = 0.0f;
    // This flag belongs to one run of the state. _bonusThrown and _endAnimationStarted are left
    // alone on purpose of the bonus phase, which spans several runs.
    _bonusMessageShown = false;
    _teleportsChanged = false;
    _powerTargets.clear();
    spawnPowerTiles();
}

void GameState_Respawn::stateEnd()
{
    // A second call does nothing, so the end is handled once per start.
    if (!_running)
        return;
    _running = false;
    _phase = Phase::eNil;
    // Makes the callbacks of animations that are still running stale, so they cannot push on a
    // state that has ended.
    ++_pass;
    if (_teleportsChanged)
        _managerGrid->updateTeleports();
    _phaseTimer = 0.0f;
    _managerGrid->hideAllTeleportSprites();
    // Throwing the bonus tiles may have switched the stencil off.
    _managerGrid->getGameGrid()->setEnabledStencil(true);
    GameState::stateEnd();
}

void GameState_Respawn::startPhase(Phase phase)
{
    _phase = phase;
    // Callbacks compare the number they captured with this one. It must rise before a phase
    // creates its animations, or those would be taken for old ones.
    ++_pass;
    _phaseTimer = 0.0f;
}

void GameState_Respawn::update(float dt)
{
    if (!_running)
        return;
    _phaseTimer += dt;
    // Time alone is not enough: with all three counters at zero no phase is waiting for an
    // animation.
    if (_phaseTimer <= kFailSafeSeconds || (_pendingPowerSpawns == 0 && _pendingDrops == 0 && _pendingSpawns == 0))
        return;
    log("Respawn: the fail-safe moved the %s phase on after %.0f s%s",
        _pendingPowerSpawns > 0 ? "power tile"
        : _pendingDrops > 0     ? "falling"
                                : "new tile",
        kFailSafeSeconds,
        _managerQuest->questGetCurrentState() == E_QUEST_STATE::eWonBonusPhase ? ", in the bonus phase" : "");
    // The counter is emptied and the step that the last callback would have taken is called
    // directly. Late callbacks then fail on the pass number or on the zero count.
    if (_pendingPowerSpawns > 0) {
        _pendingPowerSpawns = 0;
        dropAnyPossibleTiles();
    } else if (_pendingDrops > 0) {
        _pendingDrops = 0;
        onDropFinished();
    } else if (_pendingSpawns > 0) {
        _pendingSpawns = 0;
        onSpawnFinished();
    }
}

// The power tiles.

void GameState_Respawn::spawnPowerTiles()
{
    startPhase(Phase::ePowerSpawns);
    _pendingPowerSpawns = 0;
    std::vector<S_GROUP_MATCH>& groups = _managerGrid->getGridState().highlighted.groups;
    for (const S_GROUP_MATCH& group : groups) {
        // A group of three earns nothing. Four tiles earn the one power tile placed here, and from
        // five on the table of extra ones is asked as well.
        if (group.tiles.size() <= kPowerTileGroup || group.powerTile == E_GAME_TILE::eNil)
            continue;
        GameObject_Tile* cell = _managerGrid->getTile(group.powerTilePos.x, group.powerTilePos.y);
        if (!cell)
            continue;
        _managerGrid->tileSpawnWithType(cell, group.powerTile, /*playSound=*/true, /*cascading=*/false,
                                        /*noGear=*/false);
        // The growing tile is counted and reports back, which keeps the fall from starting too
        // early.
        animateTileSpawn(cell, /*countPending=*/true, /*withCallback=*/true);
        if (group.tiles.size() > kFivePlusGroup)
            spawnFivePlusPowerTiles(group);
    }
    // The groups have paid out, so they are emptied before the board is matched again.
    groups.clear();
    spawnBigFlaskPowerTiles();
    if (_pendingPowerSpawns == 0)
        dropAnyPossibleTiles();
}

void GameState_Respawn::spawnFivePlusPowerTiles(const S_GROUP_MATCH& group)
{
    int extra = 0;
    for (const S_FIVE_PLUS_BONUS& bonus : Data_GameConfig::getInstance()->getArrFivePlusBonuses()) {
        // The largest extra among the fitting entries counts, not their sum. If entries gave 1
        // from five tiles and 2 from seven, a group of seven would get 2.
        if (bonus.minTileCount <= static_cast<int>(group.tiles.size()))
            extra = std::max(extra, bonus.extraPowerTiles);
    }
    if (extra <= 0)
        return;
    GameObject_Tile* source = _managerGrid->getTile(group.powerTilePos.x, group.powerTilePos.y);
    Manager_Grid::Cells places;
    _managerGrid->getListOfPossibleSpawnPlaces(places, kPowerTilePlaces);
    for (GameObject_Tile* place : places) {
        if (extra == 0)
            break;
        // A cell that another flight is heading for is passed over. When the places run out, the
        // group gets fewer extra tiles.
        if (_powerTargets.contains(place))
            continue;
        animatePowerSpawnFromFivePlus(source, place);
        --extra;
    }
}

void GameState_Respawn::spawnBigFlaskPowerTiles()
{
    BigFlask* flask = _delegate ? _delegate->getBigFlask() : nullptr;
    if (!flask || flask->getEarnedPowerTiles() <= 0)
        return;
    Manager_Grid::Cells places;
    _managerGrid->getListOfPossibleSpawnPlaces(places, kPowerTilePlaces);
    // Groups were served first, so their targets must go before the places are counted against
    // what the flask has earned.
    std::erase_if(places, [this](GameObject_Tile* place) { return _powerTargets.contains(place); });
    const auto earned = static_cast<std::size_t>(flask->getEarnedPowerTiles());
    // Too few places leave the powers for a later turn.
    if (places.size() < earned)
        return;
    // Marked as used once it is certain that all of them have a place, and before the flights
    // start.
    flask->setPowersUsed();
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eBigFlaskPour);
    const Vec2 from = convertBetween(flask->getParent(), flask->getPosition(), _managerGrid->getGameGrid());
    for (std::size_t i = 0; i < earned; ++i)
        animatePowerSpawnFromFlask(from, places[i]);
}

void GameState_Respawn::animatePowerSpawnFromFlask(Vec2 from, GameObject_Tile* to)
{
    animatePowerFlight(from, to, kFlaskGrowSeconds, kFlaskFlySeconds);
}

void GameState_Respawn::animatePowerSpawnFromFivePlus(GameObject_Tile* from, GameObject_Tile* to)
{
    // Without a source cell the effect rises and lands on the target itself.
    animatePowerFlight(from ? from->getCentre() : to->getCentre(), to, kGroupGrowSeconds, kGroupFlySeconds);
}

void GameState_Respawn::animatePowerFlight(Vec2 from, GameObject_Tile* to, float growSeconds, float flySeconds)
{
    // Reserved at take-off, since the cell keeps its old tile until the landing and would
    // otherwise be offered to the next flight.
    _powerTargets.insert(to);
    ++_pendingPowerSpawns;
    const unsigned pass = _pass;
    Sprite* flight = Sprite::createWithSpriteFrameName(kPowerFlightFrame);
    flight->setScale(0.0f);
    flight->setPosition(from);
    _managerGrid->addElementToGrid(flight, C_GAME_ZORDER_PARTICLE_ABOVE);
    auto land = [this, to, pass] {
        // A flight that the fail-safe has overtaken changes nothing on the board. Its sprite is
        // still removed by the last action of the sequence.
        if (!isCurrentPass(pass))
            return;
        // The type is read on landing, so the power tile takes the colour that lies there at that
        // moment.
        const E_GAME_TILE power = EnumTranslators::E_GAME_TILE_Power(to->getTileType());
        if (power == E_GAME_TILE::eNil) {
            // Nothing can be spawned, yet the flight was counted and has to be reported, or the
            // phase would wait for the fail-safe.
            onPowerTileSpawned(pass);
            return;
        }
        _managerQuest->questDestroyedTile(to, /*popup=*/false);
        _managerGrid->tileSpawnWithType(to, power, /*playSound=*/true, /*cascading=*/false, /*noGear=*/false);
        // The flight's own count is still open, so the growing tile adds none and its callback
        // settles that one.
        animateTileSpawn(to, /*countPending=*/false, /*withCallback=*/true);
    };
    flight->runAction(Sequence::create(
        ScaleTo::create(growSeconds, 1.0f), Ease::out(Curve::eQuadratic, MoveTo::create(flySeconds, to->getCentre())),
        ScaleTo::create(growSeconds, 0.0f), CallFunc::create(land), RemoveSelf::create()));
}

// Falling.

void GameState_Respawn::dropAnyPossibleTiles()
{
    startPhase(Phase::eDrops);
    _pendingDrops = 0;
    _pendingSpawns = 0;
    _pendingPowerSpawns = 0;

    std::vector<std::pair<int, int>> lowestLanding;
    for (int x = 0; x < _managerGrid->getWidth(); ++x) {
        // Each column starts at a slightly different time, and the delay grows with each tile that
        // falls in it, so upper tiles start after lower ones.
        float delay = MathUtils::getRandomFloat(0.0f, kDropSpreadSeconds);
        int lowest = -1;
        // Goes from the bottom upwards, because a filled cell leaves a hole higher up that the
        // loop reaches later. With rows 0 and 1 empty and tiles in 2 and 3, tile 2 lands in 0 and
        // tile 3 in 1.
        for (int y = 0; y < _managerGrid->getHeight(); ++y) {
            GameObject_Tile* cell = _managerGrid->getTile(x, y);
            if (!isEmpty(cell) || !dropToTileIfPossible(cell, delay))
                continue;
            delay += MathUtils::getRandomFloat(0.0f, kDropSpreadSeconds);
            if (lowest < 0)
                lowest = y;
        }
        if (lowest >= 0)
            lowestLanding.emplace_back(x, lowest);
    }
    // No landing will report, so the refill is started directly.
    if (_pendingDrops == 0) {
        onDropFinished();
        return;
    }
    // Shown from the lowest landing cell up to the top row, for the columns in which something
    // falls.
    for (const auto& [column, row] : lowestLanding)
        _managerGrid->showTeleportSrpites(column, row, _managerGrid->getHeight() - 1, E_SCROLL_DIRECTION::eVertical);
}

bool GameState_Respawn::canGearDropToTile(GameObject_Tile* gear, GameObject_Tile* cell) const
{
    // A gear has stricter limits than other tiles: it cannot enter an iced cell, nor pass a
    // destroyable teleport on the way.
    if (isIce(cell->getObjectType()))
        return false;
    for (int y = cell->getY() + 1; y < gear->getY(); ++y) {
        if (isDestroyableTeleport(_managerGrid->getTile(cell->getX(), y)->getObjectType()))
            return false;
    }
    return true;
}

bool GameState_Respawn::dropToTileIfPossible(GameObject_Tile* cell, float delay)
{
    GameObject_Tile* falling = nullptr;
    // Looks upwards for the nearest tile that can fall. Cells without a tile, and holes, are
    // skipped, so a tile can drop past them.
    for (int y = cell->getY() + 1; y < _managerGrid->getHeight() && !falling; ++y) {
        GameObject_Tile* above = _managerGrid->getTile(cell->getX(), y);
        const E_GAME_OBJECT_TYPE object = above->getObjectType();
        // Ice closes the column: nothing at or above it can reach the cell.
        if (isIce(object))
            return false;
        if (above->isGear()) {
            if (!canGearDropToTile(above, cell))
                return false;
            falling = above;
        } else if (tileFallsThrough(object) && above->getTileType() != E_GAME_TILE::eNil && !isEmpty(above)) {
            falling = above;
        }
    }
    if (!falling)
        return false;

    // Asked before the exchange, after which the falling cell holds the hole's content.
    const bool gear = falling->isGear();
    exchangeContent(falling, cell);
    // The layer that came from the hole jumps to its new place at once. The tile layer now in the
    // lower cell is not moved here, since its old position is where the fall begins.
    falling->getTileLayer()->setPosition(falling->getCentre());
    falling->getCopyLayer()->setPosition(falling->getCentre());
    cell->getCopyLayer()->setPosition(cell->getCentre());
    cell->setTileRespawned();
    cell->setFallingDown(true);
    if (gear) {
        // The gear's teleport is off while it falls; onTileLanded turns it on again.
        cell->disableTeleport();
        _managerGrid->getGameGrid()->addTileToStencil(cell);
    }
    animateTileDrop(falling, cell, delay);
    if (gear)
        _managerGrid->updateTeleports();
    return true;
}

void GameState_Respawn::animateTileDrop(GameObject_Tile* from, GameObject_Tile* to, float delay)
{
    ++_pendingDrops;
    const unsigned pass = _pass;
    const float speed =
        isEndOfWonLevel(_managerQuest->questGetCurrentState()) ? kDropSpeedFactorAtEnd : kDropSpeedFactor;
    const float bounce = kBounceHeightOfCell * _managerGrid->getGameGrid()->getCellSize();
    const float small = bounce * kSmallBounceFraction;
    const auto rows = static_cast<float>(from->getY() - to->getY());
    GameTile* layer = to->getTileLayer();
    // A hint still playing on this layer would compete with the fall.
    layer->stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_HINT);
    // The landing is reported before the bounces, so the next phase need not wait for them. The
    // four bounce moves cancel out, and the layer comes to rest in the cell's centre.
    layer->runAction(Sequence::create(
        DelayTime::create(delay + kDropPauseSeconds),
        Ease::in(Curve::eQuadratic, MoveTo::create(speed * kDropSecondsPerRow * rows, to->getCentre())),
        CallFunc::create([this, to, pass] { onTileLanded(to, pass); }),
        Ease::out(Curve::eQuadratic, MoveBy::create(speed * kBounceUpSeconds, Vec2(0.0f, bounce))),
        Ease::in(Curve::eQuadratic, MoveBy::create(kBounceDownSeconds, Vec2(0.0f, -bounce))),
        MoveBy::create(kSmallBounceUpSeconds, Vec2(0.0f, small)),
        MoveBy::create(kSmallBounceDownSeconds, Vec2(0.0f, -small))));
}

void GameState_Respawn::onTileLanded(GameObject_Tile* cell, unsigned pass)
{
    // Done even for a landing of an old pass: the tile has arrived, whatever phase the state is in
    // by now.
    cell->setFallingDown(false);
    if (cell->isGear()) {
        cell->enableTeleport();
        _managerGrid->getGameGrid()->addTileToNonStencil(cell);
        _managerGrid->updateTeleports();
        // Remembered so that stateEnd updates the teleports once more.
        _teleportsChanged = true;
    }
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eTilesFallIntoPlace);
    if (!isCurrentPass(pass) || _pendingDrops == 0)
        return;
    if (--_pendingDrops == 0)
        onDropFinished();
}

// New tiles.

bool GameState_Respawn::isCascading(GameObject_Tile* cell) const
{
    const Data_LevelDetail* detail = _managerLevel->getCurrentLevelDetail();
    E_CASCADING_TYPE type = detail ? detail->getCascadingType() : E_CASCADING_TYPE::eNever;
    if (isEndOfWonLevel(_managerQuest->questGetCurrentState())) {
        // A won level overrides the level's own setting and also skips the limit of one cascading
        // refill per turn.
        type = E_CASCADING_TYPE::eUnderRefilledCell;
    } else if (detail && detail->getCascadingOnce() && _delegate && _delegate->getRefilledThisTurn()) {
        // The flag is set by the first refill and cleared when a move uses a turn.
        return false;
    }
    switch (type) {
    case E_CASCADING_TYPE::eAlways: return true;
    case E_CASCADING_TYPE::eUnderRefilledCell: {
        const GameObject_Tile* above = _managerGrid->getTile(cell->getX(), cell->getY() + 1);
        // In a board of 8 rows, row 6 qualifies because its neighbour is the top row 7. Further
        // down, the cell above must be a hole too.
        return !above || above->getY() == _managerGrid->getHeight() - 1 || isEmpty(above);
    }
    default: return false;
    }
}

void GameState_Respawn::onDropFinished()
{
    startPhase(Phase::eSpawns);
    _pendingSpawns = 0;

    Manager_Grid::Cells blackPlaces;
    // Collected before the refill changes the board, so the spreading below judges the cells as
    // the fall left them.
    _managerGrid->getListOfPossibleSpawnPlaces(blackPlaces, kBlackSpreadPlaces);
    Manager_Grid::Cells refill;
    std::vector<bool> cascading;
    for (const Manager_Grid::Cells& column : _managerGrid->getColumns()) {
        for (GameObject_Tile* cell : column) {
            if (isEmpty(cell)) {
                refill.push_back(cell);
                // Decided for all holes before any is filled, because the answer depends on
                // whether the cell above is still empty.
                cascading.push_back(isCascading(cell));
            }
        }
    }
    for (std::size_t i = 0; i < refill.size(); ++i)
        _managerGrid->tileSpawnWithType(refill[i], E_GAME_TILE::eRandom, /*playSound=*/true, cascading[i],
                                        /*noGear=*/false);
    // Must follow the decisions above, or this refill would already count as the turn's second.
    if (_delegate)
        _delegate->setRefilledThisTurn(true);
    for (GameObject_Tile* cell : refill)
        animateTileSpawn(cell, /*countPending=*/true, /*withCallback=*/true);

    spreadBlack(blackPlaces);
    if (_pendingSpawns == 0)
        onSpawnFinished();
}

void GameState_Respawn::spreadBlack(const std::vector<GameObject_Tile*>& places)
{
    // Black tiles wait until the cascades are over: they spread in normal play, once per turn, and
    // not while the board holds a match.
    if (_managerQuest->questGetCurrentState() != E_QUEST_STATE::ePlaying || _managerGrid->getBlackChangedThisTurn() ||
        _managerGrid->matchExists())
        return;
    // Set before looking for a place, so a turn without room for spreading is used up as well.
    _managerGrid->setBlackChangedThisTurn(true);

    Manager_Grid::Cells blacks;
    _managerGrid->getTilesOfType(blacks, {E_GAME_TILE::eBlack}, E_GAME_TILE_KIND::eAll, /*includeMatched=*/true);
    std::mt19937 generator(Random::deviceSeed());
    // The order of the black tiles is random, but the sides of each are tried in a fixed order and
    // the first fitting one is taken.
    std::ranges::shuffle(blacks, generator);

    const Logic_Grid& rules = *LogicManager::getInstance()->grid;
    for (GameObject_Tile* black : blacks) {
        for (const E_SIDE side : kAround) {
            GameObject_Tile* next = rules.getTileClose(black, side);
            if (!next || std::ranges::find(places, next) == places.end())
                continue;
            Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eBlackTileSpread);
            _managerGrid->tileSpawnWithType(next, E_GAME_TILE::eBlack, /*playSound=*/true, /*cascading=*/false,
                                            /*noGear=*/false);
            animateTileSpawn(next, /*countPending=*/true, /*withCallback=*/true);
            // One new black tile per turn is the limit, so the search stops at the first success.
            return;
        }
    }
}

void GameState_Respawn::animateTileSpawn(GameObject_Tile* cell, bool countPending, bool withCallback)
{
    // The phase matters as well as the type: a power tile that grows in another phase is counted
    // with the new tiles.
    const bool power = isPowerTile(cell->getTileType()) && _phase == Phase::ePowerSpawns;
    const unsigned pass = _pass;
    GameTile* layer = cell->getTileLayer();
    layer->stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_HINT);
    // The full size is fetched before the layer is shrunk to nothing, and the growth ends on it.
    const float normal = normalScaleOf(layer);
    layer->setScale(0.0f);
    // A goal that collected the cell's last tile marked it as flying off; the new one stands.
    cell->setFallingDown(false);
    cell->setTileRespawned();

    Action* grow = Ease::out(Curve::eBounce, ScaleTo::create(kSpawnGrowSeconds, normal));
    Action* delay = DelayTime::create(MathUtils::getRandomFloat(0.0f, kSpawnMaxDelaySeconds));
    if (power) {
        if (countPending)
            ++_pendingPowerSpawns;
        Action* report = CallFunc::create([this, pass] { onPowerTileSpawned(pass); });
        // The report runs beside the growth, not after it, so the fall can begin within a tenth of
        // a second while the power tile is still growing. New tiles further down report when they
        // are fully grown.
        layer->runAction(withCallback ? Sequence::create(delay, Spawn::create(grow, report))
                                      : Sequence::create(delay, grow));
        return;
    }
    if (countPending)
        ++_pendingSpawns;
    if (!withCallback) {
        layer->runAction(Sequence::create(delay, grow));
        return;
    }
    layer->runAction(Sequence::create(delay, grow, CallFunc::create([this, pass] { onTileSpawned(pass); })));
}

void GameState_Respawn::onTileSpawned(unsigned pass)
{
    // The zero check keeps a late callback from taking the count below zero after the fail-safe
    // has emptied it.
    if (!isCurrentPass(pass) || _pendingSpawns == 0)
        return;
    if (--_pendingSpawns == 0)
        onSpawnFinished();
}

void GameState_Respawn::onPowerTileSpawned(unsigned pass)
{
    if (!isCurrentPass(pass) || _pendingPowerSpawns == 0)
        return;
    // Leads to the fall for the earned power tiles and for the thrown bonus tiles alike.
    if (--_pendingPowerSpawns == 0)
        dropAnyPossibleTiles();
}

void GameState_Respawn::onSpawnFinished()
{
    _phaseTimer = 0.0f;
    const E_QUEST_STATE state = _managerQuest->questGetCurrentState();
    S_HIGHLIGHTED_TILES& found = _managerGrid->getGridState().highlighted;
    if (isEndOfWonLevel(state)) {
        // What is left of the power tiles goes off before the level ends.
        Manager_Grid::Cells powers;
        _managerGrid->getTilesOfType(powers,
                                     {E_GAME_TILE::ePinkPower, E_GAME_TILE::eGreenPower, E_GAME_TILE::eBluePower,
                                      E_GAME_TILE::eYellowPower, E_GAME_TILE::eOrangePower},
                                     E_GAME_TILE_KIND::eAll, /*includeMatched=*/true);
        // One visited set is shared by all the calls, so power tiles that reach each other are
        // followed together.
        TileSet visited;
        for (GameObject_Tile* power : powers) {
            found.matched.insert(power);
            _managerGrid->calcPoweTileAndAffectedPowerTiles(power, visited);
        }
    }

    if (state == E_QUEST_STATE::eWonBonusPhase && !_bonusMessageShown) {
        if (!_endAnimationStarted)
            _managerQuest->showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eMagicBurst, /*force=*/true);
        // Tiles are thrown when the last grid check found no match and none were thrown before.
        // The throw runs the phases again, this time past this branch, and the new power tiles are
        // sent to be destroyed.
        if (!_bonusThrown && !_managerGrid->getLastGridCheckFoundMatches()) {
            throwBonusTiles();
            return;
        }
        // The run after a throw comes here and resets the flag, so the next quiet board can throw
        // again if the bonus phase goes on.
        _bonusThrown = false;
        setStateNext(E_GAME_STATE_TYPE::eGridCheck);
        stateEnd();
        return;
    }

    if (!found.matched.empty()) {
        // Matches are already waiting, so the grid check is skipped.
        setStateNext(E_GAME_STATE_TYPE::eDestroy);
    } else {
        setStateNext(E_GAME_STATE_TYPE::eGridCheck);
        // The cascade count rises in normal play, when the refilled board goes back to be checked.
        if (state == E_QUEST_STATE::ePlaying)
            _managerGrid->setCascadeIndex(_managerGrid->getCascadeIndex() + 1);
    }
    stateEnd();
}

void GameState_Respawn::throwBonusTiles()
{
    // Plays for the first throw alone; the flag set below outlasts this run of the state.
    if (!_endAnimationStarted)
        _managerEncounter->showEndGameAnimation(E_END_GAME_ANIMATION::eBonus);
    _bonusMessageShown = true;
    _endAnimationStarted = true;
    _bonusThrown = true;

    Manager_Grid::Cells places;
    _managerGrid->getListOfPossibleSpawnPlaces(places, kBonusThrowPlaces);
    _managerGrid->setUseDefaultTileSpawnProbability(true);
    const int turns = std::max(_managerQuest->getTurnCount(), 0);
    // Turns and places both limit the throw: 6 turns with 40 places give 6 tiles, while 50 turns
    // give 40 and leave 10. A negative turn count is treated as zero.
    const auto throws = std::min(static_cast<std::size_t>(turns), places.size());
    if (throws == 0) {
        // Without a place for a tile the turns left are given up, so that the level can end.
        while (_managerQuest->getTurnCount() > 0)
            _managerQuest->questRemoveTurn();
        setStateNext(E_GAME_STATE_TYPE::eGridCheck);
        stateEnd();
        return;
    }

    // The flights count as power tiles, so the last one to finish starts the fall again.
    startPhase(Phase::ePowerSpawns);
    _pendingPowerSpawns = 0;
    float delay = 0.0f;
    for (std::size_t i = 0; i < throws; ++i) {
        animateTileSpawnEndGame(places[i], delay);
        // Each thrown tile costs one of the turns left.
        _managerQuest->questRemoveTurn();
    }
    // The trails' tiles are shown without the stencil until stateEnd switches it back on.
    if (_pendingPowerSpawns > 0)
        _managerGrid->getGameGrid()->setEnabledStencil(false);
}

void GameState_Respawn::animateTileSpawnEndGame(GameObject_Tile* cell, float& delay)
{
    Node* scene = _managerQuest->getScene();
    MotionStreakWithHeadAndTail* trail = scene ? MotionStreakWithHeadAndTail::createWithSpriteFrameName(
                                                     kBonusTrailFadeSeconds, kTrailMinSegment, kTrailStroke, kWhite,
                                                     EnumTranslators::E_GAME_TILE_BeamEffect(cell->getTileType()))
                                               : nullptr;
    // Counted before the two ways split, so both have to report exactly once.
    ++_pendingPowerSpawns;
    const unsigned pass = _pass;
    _managerQuest->extraTurnTile(cell);
    const float seconds = MathUtils::getRandomFloat(kBonusFlightMinSeconds, kBonusFlightMaxSeconds);
    if (!trail) {
        // Without a trail to fly, the tile turns at once.
        onSpawnFinishedEndGamePowerTile(cell);
        // The tile has turned already, but the report waits as long as a flight would have taken,
        // which keeps the pace of the phase.
        cell->getTileLayer()->runAction(
            Sequence::create(DelayTime::create(delay + seconds),
                             CallFunc::create([this, pass] { onSpawnFinishedPowerTile(nullptr, pass); })));
        delay += MathUtils::getRandomFloat(kBonusSpreadMinSeconds, kBonusSpreadMaxSeconds);
        return;
    }
    trail->setPosition(_managerQuest->getProgressIndicatorPos());
    scene->addChild(trail, C_GAME_ZORDER_QUEST + 1);
    // Lets the trail be paused with the scene. onSpawnFinishedPowerTile must take it off the list
    // before removing it.
    if (_sceneObjects)
        _sceneObjects->registerObjectForPause(trail);
    // The trail lives in the scene and the cell in the grid, so the goal is converted between the
    // two.
    const Vec2 target = convertBetween(_managerGrid->getGameGrid(), cell->getCentre(), scene);
    // The easing wraps the move and the wait together. The tile therefore turns when the trail has
    // covered nine tenths of its way, which is not nine tenths of the time.
    Action* flight =
        Spawn::create(MoveTo::create(seconds, target), Sequence::create(DelayTime::create(seconds * kBonusTurnFraction),
                                                                        CallFunc::create([this, cell, pass] {
                                                                            if (isCurrentPass(pass))
                                                                                onSpawnFinishedEndGamePowerTile(cell);
                                                                        })));
    // This callback runs without a pass check, because the trail has to be cleaned up even when
    // its phase is over. The pass is checked afterwards, when the flight is counted off.
    trail->runAction(
        Sequence::create(DelayTime::create(delay), Ease::inOut(Curve::eExponential, flight),
                         CallFunc::create([this, trail, pass] { onSpawnFinishedPowerTile(trail, pass); })));
    // The caller's delay is moved on, so each trail starts 0.1 to 0.2 seconds after the one
    // before.
    delay += MathUtils::getRandomFloat(kBonusSpreadMinSeconds, kBonusSpreadMaxSeconds);
}

void GameState_Respawn::onSpawnFinishedEndGamePowerTile(GameObject_Tile* cell)
{
    const E_GAME_TILE power = EnumTranslators::E_GAME_TILE_Power(cell->getTileType());
    // A type without a power counterpart keeps its tile, while the effect still plays.
    if (power != E_GAME_TILE::eNil)
        _managerGrid->tileSpawnWithType(cell, power, /*playSound=*/true, /*cascading=*/false, /*noGear=*/false);
    if (_managerJewels)
        _managerJewels->showJewelAnimation(E_SPINE_ANIM_RERIRAV_EFFECTS::eCharge, cell->getCentre());
    cell->setTileRespawned();
}

void GameState_Respawn::onSpawnFinishedPowerTile(MotionStreakWithHeadAndTail* streak, unsigned pass)
{
    if (streak) {
        // The trail lets go of the node it follows before it is taken from the scene.
        streak->setFollowNode(nullptr);
        if (_sceneObjects)
            _sceneObjects->unregisterObjectForPause(streak);
        streak->removeFromParent();
    }
    onPowerTileSpawned(pass);
}

} // namespace game
