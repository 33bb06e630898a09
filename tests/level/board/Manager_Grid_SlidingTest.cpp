/*
 * Checks what a sliding line does to the tiles, their copies, the teleport edges and the
 * delegate's callbacks. The tests go through grab(), dragBy() and release() in that order, or
 * through slide(), which does all three. The fixture is itself the delegate and counts the
 * callbacks, and release() relies on that count to know when a return is over. Whole boards are
 * compared as pictures, while single steps are checked by layer positions and the line's offset.
 */
#include "engine/nodes/ClippingNode.h"
#include "gui/widgets/SpriteFadeAnimation.h"
#include "level/board/GameTile.h"
#include "level/board/IGridDelegate.h"
#include "support/BoardTest.h"

#include <cmath>
#include <set>

namespace game {
namespace {

using enum E_SCROLL_DIRECTION;

/// The level screen's way of sliding a line: a finger that moves an eighth of a cell at a time, and a release whose
/// return runs frame by frame until the board says it is over.
class SlidingTest : public support::BoardTest, public IGridDelegate {
protected:
    void onGridStartReturning() override { ++returnsStarted; }
    void onGridStopReturnin() override { ++returnsEnded; }
    void onGridIndexChange() override { ++indexChanges; }

    // Hides the base class's build() so that each board built here reports to the fixture. Without
    // the delegate returnsEnded would stay as it is, and release() would fail after its 100
    // frames.
    void build(const Picture& picture)
    {
        BoardTest::build(picture);
        board().setReturnDelegate(this);
    }

    float cell() const { return view->getCellSize(); }

    bool grab(int x, int y, E_SCROLL_DIRECTION axis)
    {
        return board().startMoveForDirection(screenPointOf(x, y), axis);
    }

    void dragBy(float cells)
    {
        // An eighth is below the two fifths that a clamped call allows, so no part of the way is
        // lost. A drag of 2.4 cells takes 19 full steps and a last one of a fifth of a step.
        const float step = cell() / 8.0f;
        for (float rest = cells * cell(); std::fabs(rest) > 0.001f;) {
            const float delta = std::copysign(std::min(step, std::fabs(rest)), rest);
            board().moveByOffset(delta, /*clampOnly=*/true, /*forced=*/false);
            rest -= delta;
        }
    }

    void release(E_GAME_GRID_RETURN mode)
    {
        // Noted before stopMoving(), so that a return which ends inside that call is counted too.
        // The limit of 100 frames turns a return without an end into a failure instead of a hang.
        const int ended = returnsEnded;
        board().stopMoving(mode);
        for (int frame = 0; returnsEnded == ended && frame < 100; ++frame)
            board().update(kFrameSeconds);
        ASSERT_EQ(returnsEnded, ended + 1);
    }

    void slide(int x, int y, E_SCROLL_DIRECTION axis, float cells, E_GAME_GRID_RETURN mode)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, whose own checks
        // still run.
        ASSERT_TRUE(grab(x, y, axis));
        dragBy(cells);
        release(mode);
    }

    /// Every cell keeps layers of its own, and a tile at rest lies on its cell.
    static void expectTilesAtRest()
    {
        // Layers trade places when a tile passes a teleport, so one could end up with two cells.
        // Inserting it a second time gives false and names the cell.
        std::set<GameTile*> layers;
        for (int x = 0; x < board().getWidth(); ++x) {
            for (int y = 0; y < board().getHeight(); ++y) {
                GameObject_Tile* cell = at(x, y);
                SCOPED_TRACE(engine::format("%d,%d", x, y));
                EXPECT_TRUE(layers.insert(cell->getTileLayer()).second);
                EXPECT_TRUE(layers.insert(cell->getCopyLayer()).second);
                EXPECT_FALSE(cell->isCopyShown());
                EXPECT_FALSE(cell->getCopyLayer()->isVisible());
                // Teleport cells are left out, as only the layers of the other cells have to lie
                // on their centres.
                if (!cell->isTeleport()) {
                    EXPECT_EQ(cell->getTileLayer()->getPosition(), cell->getCentre());
                }
            }
        }
    }

    std::vector<engine::Vec2> shownEdges() const
    {
        std::vector<engine::Vec2> places;
        for (SpriteFadeAnimation* edge : board().getTeleportSprites()) {
            // Edges are kept for later use when a line stops, so the hidden ones are passed over.
            if (edge->isVisible())
                places.push_back((edge->getPosition() - view->getBoardRect().origin) / cell());
        }
        return places;
    }

    int returnsStarted = 0;
    int returnsEnded = 0;
    int indexChanges = 0;
};

TEST_F(SlidingTest, ASnapKeepsWholeCellsAndWrapsOverTeleports)
{
    // A snap goes to the nearest whole cell: "yop" dragged by 2.4 moves by 2 and reads "opy".
    // Teleports stay where they are and the tiles go round them, so "p*gb" moved right by one
    // gives "b*pg".
    const struct {
        Picture before;
        int x, y;
        E_SCROLL_DIRECTION axis;
        float cells;
        Picture after;
    } cases[] = {
        {{"pgb", "yop"}, 1, 2, eHorizontal, 1.0f, {"bpg", "yop"}},
        {{"pgb", "yop"}, 3, 2, eHorizontal, -1.0f, {"gbp", "yop"}},
        {{"pgb", "yop"}, 2, 1, eHorizontal, 2.4f, {"pgb", "opy"}},
        {{"p", "g", "b"}, 1, 2, eVertical, 1.0f, {"g", "b", "p"}},
        {{"p*gb"}, 1, 1, eHorizontal, 1.0f, {"b*pg"}},
        {{"p#gb"}, 3, 1, eHorizontal, -1.0f, {"g#bp"}},
        {{"*p", "*g", "yb"}, 2, 1, eVertical, -1.0f, {"*b", "*p", "yg"}},
        {{"p", "*", "g", "b"}, 1, 4, eVertical, -1.0f, {"b", "*", "p", "g"}},
        // A delivery place holds no tile, and none is carried off it or left on it.
        {{"pdgb"}, 1, 1, eHorizontal, 1.0f, {"bdpg"}},
        {{"p", "d", "g"}, 1, 3, eVertical, -1.0f, {"g", "d", "p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before[0] + " to " + c.after[0]);
        build(c.before);
        slide(c.x, c.y, c.axis, c.cells, E_GAME_GRID_RETURN::eSnap);
        EXPECT_EQ(picture(), c.after);
        expectTilesAtRest();
    }
}

TEST_F(SlidingTest, ATileGoesIntoAFlowerAsItsCopyComesOutBeyond)
{
    build({"gp*b"});
    const GameObject_Tile* flower = at(3, 1);
    EXPECT_EQ(
        std::ranges::count_if(view->getStencil()->getChildren(),
                              [&](const engine::Node* square) { return square->getPosition() == flower->getCentre(); }),
        1);

    ASSERT_TRUE(grab(2, 1, eHorizontal));
    GameTile* pinkLayer = at(2, 1)->getTileLayer();
    GameTile* pinkCopy = at(2, 1)->getCopyLayer();
    // Three eighths is short of half a cell, so the copy is out already while the blue tile still
    // belongs to (4, 1).
    dragBy(0.375f);
    EXPECT_TRUE(at(2, 1)->isCopyShown());
    EXPECT_TRUE(pinkCopy->isVisible());
    // The copy is as far past the flower's centre as the tile's own layer is past (2, 1).
    EXPECT_EQ(pinkCopy->getPosition(), flower->getCentre() + engine::Vec2(0.375f * cell(), 0.0f));
    EXPECT_EQ(at(4, 1)->getTileType(), Tile::eBlue);

    // The drag is now at 0.625, past the half, and the types move on by one cell.
    dragBy(0.25f);
    EXPECT_EQ(indexChanges, 1);
    EXPECT_EQ(at(4, 1)->getTileType(), Tile::ePink);
    // The layers trade places, so the tile's layer is the one that comes out and its copy the one in the flower.
    EXPECT_EQ(at(4, 1)->getTileLayer(), pinkLayer);
    EXPECT_EQ(at(4, 1)->getCopyLayer(), pinkCopy);
    // Seen from its new cell, the tile still has 1 - 0.625 = 0.375 of a cell to go, so nothing
    // jumps on the screen when the cells change.
    EXPECT_EQ(pinkLayer->getPosition(), at(4, 1)->getCentre() - engine::Vec2(0.375f * cell(), 0.0f));
    EXPECT_EQ(pinkCopy->getPosition(), at(2, 1)->getCentre() + engine::Vec2(0.625f * cell(), 0.0f));
    EXPECT_EQ(at(1, 1)->getTileType(), Tile::eBlue);
    EXPECT_EQ(at(2, 1)->getTileType(), Tile::eGreen);

    release(E_GAME_GRID_RETURN::eBack);
    EXPECT_EQ(picture(), (Picture{"gp*b"}));
    // On its way back the line passes the half again, which is the second change.
    EXPECT_EQ(indexChanges, 2);
    expectTilesAtRest();
}

TEST_F(SlidingTest, TeleportEdgesLightWhileALineMovesAndAreUsedAgain)
{
    build({"gp*b", "yopg"});
    const float middle = 1.5f;
    ASSERT_TRUE(grab(1, 2, eHorizontal));
    // In cells from the board's corner: the ring cells and the flower light the edges they share with free cells.
    EXPECT_EQ(shownEdges(),
              (std::vector<engine::Vec2>{{0.0f, middle}, {2.0f, middle}, {3.0f, middle}, {4.0f, middle}}));
    // A copy of the list, to show that later drags take these same sprites.
    const std::vector<engine::RefPtr<SpriteFadeAnimation>> cache = board().getTeleportSprites();
    EXPECT_EQ(cache[0]->getRotation(), 180.0f);
    EXPECT_EQ(cache[1]->getRotation(), 0.0f);
    release(E_GAME_GRID_RETURN::eBack);
    EXPECT_TRUE(shownEdges().empty());
    EXPECT_EQ(board().getTeleportSpritesInUse(), 0u);

    ASSERT_TRUE(grab(4, 2, eVertical));
    EXPECT_EQ(shownEdges(), (std::vector<engine::Vec2>{{3.5f, 0.0f}, {3.5f, 2.0f}}));
    // The column needs two edges, so the first two sprites are moved and turned for it and no new
    // ones are made.
    EXPECT_EQ(cache[0]->getRotation(), 90.0f);
    EXPECT_EQ(cache[1]->getRotation(), 270.0f);
    release(E_GAME_GRID_RETURN::eBack);
    EXPECT_EQ(board().getTeleportSprites(), cache);
}

TEST_F(SlidingTest, ALetGoLineReturnsOnlyWhatIsLeftOfItsLoops)
{
    build({"pgb"});
    ASSERT_TRUE(grab(2, 1, eHorizontal));
    dragBy(7.5f);
    // The changes come at 0.5, 1.5 and so on up to 7.5. Eight cells on a line of three are two
    // loops and two cells, hence "gbp".
    EXPECT_EQ(indexChanges, 8); // Once for every half cell passed.
    EXPECT_EQ(picture(), (Picture{"gbp"}));

    // Called directly, without release(), so that the offset can be read before a frame runs. Two
    // whole loops of three cells are dropped: 7.5 - 6 = 1.5.
    board().stopMoving(E_GAME_GRID_RETURN::eBack);
    EXPECT_EQ(returnsStarted, 1);
    EXPECT_FLOAT_EQ(board().getGridState().offset, 1.5f * cell());
    release(E_GAME_GRID_RETURN::eBack);
    // Going back from 1.5 to 0 brings two more changes, at 1.5 and at 0.5.
    EXPECT_EQ(indexChanges, 10);
    EXPECT_EQ(picture(), (Picture{"pgb"}));
    expectTilesAtRest();
}

TEST_F(SlidingTest, AFastFingerMovesTheLineByAtMostTwoFifthsOfACell)
{
    build({"pgb"});
    ASSERT_TRUE(grab(2, 1, eHorizontal));
    board().moveByOffset(3.0f * cell(), /*clampOnly=*/true, /*forced=*/false);
    EXPECT_FLOAT_EQ(board().getGridState().offset, 0.4f * cell());
    board().moveByOffset(-3.0f * cell(), /*clampOnly=*/false, /*forced=*/false);
    // Without the clamp the whole way counts: 0.4 - 3 = -2.6. That passes -0.5, -1.5 and -2.5, and
    // so gives three changes.
    EXPECT_NEAR(board().getGridState().offset, -2.6f * cell(), 0.001f);
    EXPECT_EQ(indexChanges, 3);
}

TEST_F(SlidingTest, SomeLinesCannotBeDragged)
{
    build({"****", "bi*y", "ogby"});
    runScene(engine::Scene::create());
    show(view.get());
    EXPECT_FALSE(grab(0, 1, eHorizontal)) << "the ring";
    EXPECT_FALSE(grab(2, 3, eHorizontal)) << "flowers only";
    EXPECT_FALSE(board().isMoving());

    const engine::Vec2 iceAt = at(2, 2)->getObjectLayer()->getPosition();
    // The grabbed cells hold no ice themselves; the ice at (2, 2) blocks both its row and its
    // column.
    EXPECT_FALSE(grab(1, 2, eHorizontal)) << "ice";
    EXPECT_FALSE(grab(2, 1, eVertical)) << "ice";
    // The second refusal comes while the first movement still runs and must not add another.
    EXPECT_EQ(view->getNumberOfRunningActions(), 1);
    EXPECT_EQ(std::ranges::count(audio().playedFiles(), "Ice_Blocked_01.ogg"), 1) << "a repeat within 500 ms is quiet";
    advance(0.1f);
    EXPECT_NE(at(2, 2)->getObjectLayer()->getPosition(), iceAt);
    advance(0.2f);
    // The ice has to come back to exactly where it was, or repeated tries would shift it bit by
    // bit.
    EXPECT_EQ(at(2, 2)->getObjectLayer()->getPosition(), iceAt);
    EXPECT_EQ(picture(), (Picture{"****", "bi*y", "ogby"}));
}

} // namespace
} // namespace game
