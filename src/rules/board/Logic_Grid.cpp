/*
 * Chooses new tiles and works out which cells a power tile hits. A new tile starts from the
 * level's respawn entries: those not allowed on the cell are taken out, a gear may be added, and a
 * weighted draw picks one. The power functions each gather cells from the board and then filter
 * them through hitAmong(). The level and the board are read afresh through playedLevel() and the
 * board view, so a level must be in play.
 */
#include "rules/board/Logic_Grid.h"

#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "core/utils/Vec2I.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_Respawn.h"
#include "data/levels/Data_RespawnOverride.h"
#include "engine/base/Assert.h"
#include "rules/PlayedLevel.h"
#include "rules/board/BoardReading.h"
#include "rules/board/BoardView.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kCertain = 100.0f;
// With four gears on the board a fifth may still appear; with five, none.
constexpr int kMostGearsToSpawnAnother = 4;
constexpr std::size_t kGreenPowerTargets = 6;

constexpr E_GAME_TILE kColours[] = {E_GAME_TILE::ePink, E_GAME_TILE::eGreen, E_GAME_TILE::eBlue, E_GAME_TILE::eYellow,
                                    E_GAME_TILE::eOrange};

/// The pairs of neighbours with which a new tile would make a line, as offsets from its cell.
constexpr struct {
    // For the last two pairs, near and far lie on either side of the cell. The colour to avoid is
    // read from near.
    Vec2I near;
    Vec2I far;
} kLinePairs[] = {
    {{-1, 0}, {-2, 0}}, {{1, 0}, {2, 0}}, {{0, -1}, {0, -2}}, {{0, 1}, {0, 2}}, {{-1, 0}, {1, 0}}, {{0, -1}, {0, 1}},
};

const Data_LevelDetail& level()
{
    const Data_LevelDetail* detail = playedLevel().getCurrentLevelDetail();
    WREN_ASSERT(detail);
    return *detail;
}

// An empty state is unequal to both values, so a level without goals never counts as won.
bool isLevelWon()
{
    const std::optional<E_QUEST_STATE> state = playedLevel().getGoalsState();
    return state == E_QUEST_STATE::eWonBonusPhase || state == E_QUEST_STATE::eWon;
}

// Currency stays off the board at the start and out of ice, delivery and black tiles stay out of
// ice, and flasks stop once the level is won. Other tiles are always allowed.
bool mayAppear(E_GAME_TILE tile, const GameObject_Tile* cell, bool atLevelStart)
{
    if (isCurrencyTile(tile))
        return !atLevelStart && !isIceCell(cell);
    if (tile == E_GAME_TILE::eDelivery || tile == E_GAME_TILE::eBlack)
        return !isIceCell(cell);
    return tile != E_GAME_TILE::eFlask || !isLevelWon();
}

bool isStatic(const Data_Respawn* entry)
{
    return entry->getStaticProbability();
}

/// What each entry without a static probability gains, or loses, so that the chances sum to 100.
float getShareOfRest(const Logic_Grid::Respawns& entries)
{
    float sum = 0.0f;
    for (const Data_Respawn* entry : entries)
        sum += entry->getProbability();
    const auto sharers = std::ssize(entries) - std::ranges::count_if(entries, isStatic);
    return sharers == 0 ? 0.0f : (kCertain - sum) / static_cast<float>(sharers);
}

// Adds the chances up until they reach the draw. With 20, 40 and 40, a draw of 55 passes 20 and
// stops at 60, the second entry. With equalChances the entries' own figures are ignored.
E_GAME_TILE drawFrom(const Logic_Grid::Respawns& entries, bool equalChances)
{
    const float share = getShareOfRest(entries);
    const float draw = MathUtils::getRandomFloat(0.0f, kCertain);
    float reached = 0.0f;
    for (const Data_Respawn* entry : entries) {
        reached += equalChances ? kCertain / static_cast<float>(entries.size())
                                : entry->getProbability() + (isStatic(entry) ? 0.0f : share);
        if (reached >= draw)
            return entry->getTile();
    }
    // The chances can fall short of the draw, by rounding or when every entry keeps a fixed chance. No tile at all
    // would leave a hole in the board, so the last entry is taken.
    return entries.empty() ? E_GAME_TILE::eNil : entries.back()->getTile();
}

Logic_Grid::Cells hitAmong(Logic_Grid::Cells cells, const GameObject_Tile* powerTile)
{
    std::erase_if(cells, [powerTile](const GameObject_Tile* cell) { return cell == powerTile || isGearCell(cell); });
    return cells;
}

// Drops the positions of the line that are no cell, carry no tile or are a delivery place, and
// then applies the common filter.
Logic_Grid::Cells hitAlong(Logic_Grid::Cells line, const GameObject_Tile* powerTile)
{
    std::erase_if(line, [](const GameObject_Tile* cell) {
        using enum E_GAME_OBJECT_TYPE;
        const E_GAME_OBJECT_TYPE object = objectOf(cell);
        return object == eNoCell || object == eNoTile || object == eDeliveryPlace;
    });
    return hitAmong(std::move(line), powerTile);
}

} // namespace

bool Logic_Grid::getIsTileTypeMatchable(E_GAME_TILE a, E_GAME_TILE b)
{
    return EnumTranslators::E_GAME_TILE_NoPowerBomb(a) == EnumTranslators::E_GAME_TILE_NoPowerBomb(b);
}

// The result may be a ring cell, as positions count the ring.
GameObject_Tile* Logic_Grid::getTileClose(GameObject_Tile* cell, E_SIDE side) const
{
    const Vec2I step = stepTowards(side);
    return tileAt(currentBoard(), columnOf(cell) + step.x, rowOf(cell) + step.y);
}

E_GAME_TILE Logic_Grid::getRandomTile(GameObject_Tile* cell, bool atLevelStart, bool equalChances, bool cascadeAllowed,
                                      bool noGear) const
{
    Respawns entries = level().getRespawnsCopy();
    std::erase_if(entries, [&](const Data_Respawn* entry) { return !mayAppear(entry->getTile(), cell, atLevelStart); });
    // Without this step a new tile could complete a line by itself. The chance of a removed colour
    // goes to the entries without a static probability.
    if (atLevelStart || !cascadeAllowed)
        removeLineColours(entries, *cell);
    // Also true for an empty list. The level's entries without a static probability then come
    // back, unfiltered, so that something can take up the rest of the 100.
    if (std::ranges::all_of(entries, isStatic))
        std::ranges::remove_copy_if(level().respawns, std::back_inserter(entries), isStatic);

    // The gear joins after the filters, and its probability counts in the sum that
    // getShareOfRest() completes to 100.
    if (!atLevelStart && !noGear && canGearBeSpawned(rowOf(cell), columnOf(cell))) {
        if (const float probability = getGearProbability(); probability > 0.0f)
            entries.emplace_back(Data_Respawn::create(E_GAME_TILE::eGear, probability));
    }
    return drawFrom(entries, equalChances);
}

E_GAME_TILE Logic_Grid::getRandomNormalTile() const
{
    return kColours[MathUtils::getRandomUint(0, std::size(kColours) - 1)];
}

void Logic_Grid::removeEvolve(Respawns& entries, GameObject_Tile* near, GameObject_Tile* far) const
{
    if (entries.size() < 2 || !isMatchingOnMatchingCell(near) || !haveSameColour(near, far))
        return;
    // Power tiles and bombs match their colour, so an orange bomb next to the cell also rules out
    // plain orange.
    const auto first = std::ranges::find_if(
        entries, [near](const Data_Respawn* entry) { return getIsTileTypeMatchable(entry->getTile(), tileOf(near)); });
    if (first != entries.end())
        entries.erase(first);
}

// The spot holds the row first. On a board of height 11 with its ring, row 9 and column 1 become
// 11 - 2 - 9 = 0 and 0, the level's top left cell.
bool Logic_Grid::canGearBeSpawned(int row, int column) const
{
    // The level counts its rows from the top, and has no ring.
    const Vec2I spot{boardHeight(currentBoard()) - 2 - row, column - 1};
    return !isLevelWon() && std::ranges::count(level().gearSpawnSpots, spot) > 0;
}

float Logic_Grid::getGearProbability() const
{
    const int gears = gearCountOf(currentBoard());
    if (gears < 0 || gears > kMostGearsToSpawnAnother)
        return 0.0f;
    for (const Data_RespawnOverride* entry : level().respawnOverrides) {
        if (entry->getTile() == E_GAME_TILE::eGear) {
            // The number of gears present is the index: with {20, 10}, an empty board gives 20,
            // one gear gives 10 and two give 0.
            const std::vector<float> byCount = entry->getProbability();
            return gears < std::ssize(byCount) ? byCount[gears] : 0.0f;
        }
    }
    return 0.0f;
}

Logic_Grid::Cells Logic_Grid::getTilesForPower_Pink(GameObject_Tile* cell, const Manager_Grid* board) const
{
    // The square of three by three cells, diagonals included, which leaves at most eight once the
    // power tile's own cell is removed.
    const auto isAround = [cell](const GameObject_Tile* other) {
        return std::abs(columnOf(other) - columnOf(cell)) <= 1 && std::abs(rowOf(other) - rowOf(cell)) <= 1;
    };
    return hitAmong(tilesWhere(*board, isAround), cell);
}

Logic_Grid::Cells Logic_Grid::getTilesForPower_Yellow(GameObject_Tile* cell, const Manager_Grid* board) const
{
    return hitAlong(columnAt(*board, columnOf(cell)), cell);
}

Logic_Grid::Cells Logic_Grid::getTilesForPower_Blue(GameObject_Tile* cell, const Manager_Grid* board) const
{
    return hitAlong(rowAt(*board, rowOf(cell)), cell);
}

Logic_Grid::Cells Logic_Grid::getTilesForPower_Green(GameObject_Tile* cell, const Manager_Grid* board) const
{
    using enum E_GAME_OBJECT_TYPE;
    Cells targets;
    appendPossibleSpawnPlaces(*board, targets);
    // Teleports go behind the shuffled places, so they are hit only when fewer than six of those
    // remain.
    appendTilesOfPropertyType(*board, targets, {eTeleport1, eTeleport2, eTeleport3}, /*includeMatched=*/false);
    targets = hitAmong(std::move(targets), cell);
    // Trimmed after the filter, so the own cell and gears do not use up targets. The minimum keeps
    // resize() from padding a short list with null cells.
    targets.resize(std::min(targets.size(), kGreenPowerTargets));
    return targets;
}

Logic_Grid::Cells Logic_Grid::getTilesForPower_Orange(GameObject_Tile* cell, const Manager_Grid* board) const
{
    Cells targets;
    appendTilesOfType(*board, targets, {E_GAME_TILE::eOrange, E_GAME_TILE::eOrangeBomb}, /*includeMatched=*/false);
    return hitAmong(std::move(targets), cell);
}

// Tries each pair in turn, so several colours can go for one cell. A pair that reaches into the
// ring or off the board is skipped, which also keeps null cells out of removeEvolve().
void Logic_Grid::removeLineColours(Respawns& entries, const GameObject_Tile& cell) const
{
    const Manager_Grid& board = currentBoard();
    const Vec2I origin{columnOf(&cell), rowOf(&cell)};
    for (const auto& pair : kLinePairs) {
        const Vec2I near = origin + pair.near;
        const Vec2I far = origin + pair.far;
        if (isInside(board, near.x, near.y) && isInside(board, far.x, far.y))
            removeEvolve(entries, tileAt(board, near.x, near.y), tileAt(board, far.x, far.y));
    }
}

} // namespace game
