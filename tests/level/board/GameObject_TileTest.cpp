/*
 * Checks single board cells: which layers show for what a cell holds, what turning a tile into a
 * gear resets, and which tiles take a bomb count. Each test builds a small board from rows of
 * characters and reads it through at(), where the picture starts at 1 because a ring of extra
 * cells lies around it.
 */
#include "core/constants/ZOrders.h"
#include "level/board/GameTile.h"
#include "support/BoardTest.h"

namespace game {
namespace {

using BoardCellTest = support::BoardTest;

TEST_F(BoardCellTest, ACellDrawsWhatItsObjectLetsThrough)
{
    build({"pD*_#s"});
    const struct {
        int x;
        const char* name;
        bool tileShown;
        bool objectShown;
        bool background;
        std::uint8_t backgroundOpacity;
    } cases[] = {
        {1, "plain", true, false, true, 25},   {2, "delivery place", false, true, true, 25},
        {3, "flower", false, true, true, 100}, {4, "no tile", false, true, false, 100},
        {5, "gear", true, false, true, 25},    {6, "stone", true, true, true, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject_Tile* cell = at(c.x, 1);
        EXPECT_EQ(cell->getTileLayer()->isVisible(), c.tileShown);
        EXPECT_FALSE(cell->getCopyLayer()->isVisible());
        EXPECT_EQ(cell->getObjectLayer()->isVisible(), c.objectShown);
        EXPECT_EQ(cell->getGridBackground()->getParent() == view.get(), c.background);
        EXPECT_EQ(cell->getGridBackground()->getOpacity(), c.backgroundOpacity);
    }
    // A gear is drawn outside the mask of the teleport cells, and a stone under the tiles.
    EXPECT_EQ(at(5, 1)->getTileLayer()->getParent(), view.get());
    EXPECT_EQ(at(5, 1)->getTileLayer()->getLocalZOrder(), C_GAME_ZORDER_TILE_ABOVE);
    EXPECT_NE(at(1, 1)->getTileLayer()->getParent(), view.get());
    EXPECT_EQ(at(6, 1)->getObjectLayer()->getLocalZOrder(), C_GAME_ZORDER_TILE_UNDER);
}

TEST_F(BoardCellTest, OnlyAGearSetDuringPlayResetsItsFlagsAndTheTeleports)
{
    build({"pg", "by"});
    at(1, 1)->setTileType(Tile::eGear, /*atInit=*/true);
    EXPECT_TRUE(at(1, 1)->isTeleport());
    EXPECT_EQ(at(3, 1)->getTeleportExit(E_SIDE::eRight), at(0, 1)) << "not relinked";
    // The flag is set first so that the change can be seen to leave it alone; the same change with
    // atInit false clears it below.
    at(2, 1)->setFallingDown(true);
    at(2, 1)->setTileType(Tile::eGear, /*atInit=*/true);
    EXPECT_TRUE(at(2, 1)->isFallingDown());

    GameObject_Tile* cell = at(2, 2);
    cell->setFallingDown(true);
    cell->setTileType(Tile::eGear, /*atInit=*/false);
    EXPECT_FALSE(cell->isFallingDown());
    EXPECT_EQ(at(3, 2)->getTeleportExit(E_SIDE::eLeft), cell);
    // Setting the gear in row 2 relinks row 1 too. Going right from the ring wraps to the left
    // edge, passes over the gear at (1, 1) and stops before the one still falling at (2, 1).
    EXPECT_EQ(at(3, 1)->getTeleportExit(E_SIDE::eRight), at(1, 1)) << "the falling gear is no teleport cell";
    // The count takes in the gears set at the start and the falling one.
    EXPECT_EQ(board().getGearCount(), 3);
}

TEST_F(BoardCellTest, OnlyABombTakesATurnCount)
{
    build({"p!"});
    at(1, 1)->setBombTurnCount(5, /*animate=*/false);
    at(2, 1)->setBombTurnCount(5, /*animate=*/false);
    EXPECT_EQ(at(1, 1)->getBombTurnCount(), 0);
    EXPECT_EQ(at(2, 1)->getBombTurnCount(), 5);
}

} // namespace
} // namespace game
