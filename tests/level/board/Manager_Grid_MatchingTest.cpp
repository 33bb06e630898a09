/*
 * Checks how the board finds runs of a colour and what follows from them: groups with their power
 * cells, the reach of power tiles, and the strips and looping sound that join a run. The tests
 * build a small board, call hightLightTiles() to work out the matches, and read them through
 * found() and getConnections(). Where a drag matters the line is grabbed first, because it decides
 * the power cell and switches on the tutorial's filter.
 */
#include "gui/widgets/SpriteFadeAnimation.h"
#include "level/board/GameTile.h"
#include "level/effects/InfiniteProgress.h"
#include "support/BoardTest.h"

#include <cmath>

namespace game {
namespace {

using enum E_SCROLL_DIRECTION;
using RecordedAudio = support::RecordedAudio;

class MatchingTest : public support::BoardTest {
protected:
    static const S_HIGHLIGHTED_TILES& found() { return board().getHighlightedTiles(); }

    // The places are listed by column and then from the bottom up, as in "1,1 1,2 1,3 2,1 3,1";
    // the expected strings depend on that order.
    static std::string placesOf(const TileSet& tiles)
    {
        return places(Manager_Grid::Cells(tiles.begin(), tiles.end()));
    }

    bool grab(int x, int y, E_SCROLL_DIRECTION axis)
    {
        return board().startMoveForDirection(screenPointOf(x, y), axis);
    }

    // Null means the sound was not played. A stopped sound stays in the list, which is how the
    // tests can read its state afterwards.
    const RecordedAudio::Effect* connectionSound()
    {
        for (const RecordedAudio::Effect& effect : audio().effects) {
            if (effect.file == "PossibleMatch_Loop_01.ogg")
                return &effect;
        }
        return nullptr;
    }
};

TEST_F(MatchingTest, RunsAreThreeOrMoreOfAColourOnCellsThatMatch)
{
    // An empty string stands for no match. Two tiles on one side of a gap or a flower do not add
    // up with those on the other side, so "pp.pp" and "pp*p" give nothing.
    const struct {
        Picture board;
        std::string matched;
    } cases[] = {
        {{"p", "P", "x"}, "1,1 1,2 1,3"}, // A plain tile, its power tile and its bomb.
        {{"f", "f", "p"}, ""},
        {{"fff"}, "1,1 2,1 3,1"},
        {{"p", "D", "p", "p", "p"}, "1,1 1,2 1,3"}, // A delivery place splits a run.
        {{"ppip"}, "1,1 2,1 3,1 4,1"},              // Ice holds a tile that matches.
        {{"pp.pp"}, ""},
        {{"ps", "gs", "ys"}, "2,1 2,2 2,3"}, // Pink tiles under stones.
        {{"pp*p"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board[0]);
        build(c.board);
        // Asked before anything is highlighted on this board, so the answer has to come from the
        // tiles and not from the results of hightLightTiles().
        EXPECT_EQ(board().matchExists(), !c.matched.empty());
        board().hightLightTiles();
        EXPECT_EQ(placesOf(found().matched), c.matched);
        for (GameObject_Tile* tile : found().matched)
            EXPECT_TRUE(tile->getTileLayer()->isHighlighted());
    }
}

TEST_F(MatchingTest, CrossingRunsMakeOneGroupWithTheColumnsPowerCell)
{
    build({"pgb", "pgb", "ppp"});
    board().hightLightTiles();
    // Column 1 and row 1 share the corner (1, 1). They count as two runs, but the corner is listed
    // once, so the group has 3 + 3 - 1 = 5 tiles.
    EXPECT_EQ(found().runCount, 2);
    ASSERT_EQ(found().groups.size(), 1u);
    EXPECT_EQ(placesOf(found().groups[0].tiles), "1,1 1,2 1,3 2,1 3,1");
    EXPECT_EQ(found().groups[0].powerTilePos, (S_GRID_POS{1, 2}));
    EXPECT_EQ(found().groups[0].powerTile, Tile::ePinkPower);
    const engine::Vec2 middle = at(1, 2)->getCentre();
    EXPECT_EQ(found().groups[0].displayPoint, middle + engine::Vec2(view->getCellSize() / 2.0f, 0.0f));

    build({"pgp", "pgp", "ppp"});
    board().hightLightTiles();
    EXPECT_EQ(found().runCount, 3);
    // The bottom row joins both columns into one group of 9 - 2 = 7 tiles. The group merged into
    // it is emptied but keeps its place, so code that goes through the groups must expect empty
    // ones.
    ASSERT_EQ(found().groups.size(), 2u);
    EXPECT_EQ(found().groups[0].tiles.size(), 7u);
    EXPECT_TRUE(found().groups[1].tiles.empty());
}

TEST_F(MatchingTest, ThePowerCellIsWhereTheFingerSlidTheLine)
{
    // Dragged along the run, the grabbed cell takes the power tile. Dragged across it, the
    // crossing does: column 2 grabbed at (2, 1) gives (2, 2).
    const struct {
        Picture board;
        int x, y;
        E_SCROLL_DIRECTION axis;
        S_GRID_POS powerCell;
    } cases[] = {
        {{"pppp", "gbyo"}, 2, 2, eHorizontal, {2, 2}},   {{"pppp", "gbyo"}, 2, 1, eVertical, {2, 2}},
        {{"pppp", "gbyo"}, 4, 1, eHorizontal, {3, 2}}, // No drag line through the run: its third tile.
        {{"p", "p", "p", "p"}, 1, 2, eVertical, {1, 2}}, {{"pg", "pb", "py"}, 2, 3, eHorizontal, {1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::format("%d,%d", c.x, c.y));
        build(c.board);
        // The line is grabbed but not moved; the grab alone settles the power cell.
        board().startMoveForDirection(screenPointOf(c.x, c.y), c.axis);
        board().hightLightTiles();
        ASSERT_EQ(found().groups.size(), 1u);
        EXPECT_EQ(found().groups[0].powerTilePos, c.powerCell);
    }
}

TEST_F(MatchingTest, ATutorialHintMatchesOnlyTheHintedCellsWhileDragging)
{
    build({"pppp", "gbyo"});
    for (const std::vector<S_GRID_POS>& hinted :
         {std::vector<S_GRID_POS>{{1, 2}, {2, 2}}, std::vector<S_GRID_POS>{{1, 2}, {2, 2}, {3, 2}}}) {
        S_TUTORIAL_GRIDBOX hint;
        hint.gridVertical = true;
        hint.handFrom = {1, 2};
        hint.highlighted = hinted;
        board().setTutorialGridHint(hint);
        ASSERT_TRUE(grab(1, 2, eHorizontal));
        board().hightLightTiles();
        // The run has four tiles, but only hinted ones count. Two hinted cells are too few for a
        // run, and three give exactly those three.
        EXPECT_EQ(found().matched.size(), hinted.size() < 3 ? 0u : 3u);
        // No frame runs before the next grab, so letting go of a line that has not moved must end
        // the drag at once.
        board().stopMoving(E_GAME_GRID_RETURN::eBack);
    }
    board().hightLightTiles();
    EXPECT_EQ(found().matched.size(), 4u) << "no drag, no filter";
}

TEST_F(MatchingTest, PowerTilesInEachOthersReachAreEachWorkedOutOnce)
{
    build({"gby", "PPp", "ybg"});
    board().hightLightTiles();
    // Each power tile reaches the cells around it: (3, 3) is diagonal to (2, 2) and (0, 2) lies
    // beside (1, 2), while (4, 1) is two columns from the nearer one.
    const TileSet& hit = found().hitByPower;
    EXPECT_TRUE(hit.contains(at(1, 2)));
    EXPECT_TRUE(hit.contains(at(2, 2)));
    EXPECT_TRUE(hit.contains(at(3, 3)));
    EXPECT_TRUE(hit.contains(at(0, 2))) << "the ring next to a pink power tile";
    EXPECT_FALSE(hit.contains(at(4, 1)));
    // The two lie in each other's reach, so working out one leads to the other. One entry for each
    // shows that this neither repeats nor goes round in circles.
    EXPECT_EQ(board().getPowerAreaCache().size(), 2u);
    // This green tile is in no run; being hit is enough to light it.
    EXPECT_TRUE(at(1, 3)->getTileLayer()->isHighlighted());

    board().clearPowerAreas();
    EXPECT_TRUE(board().getPowerAreaCache().empty());
}

TEST_F(MatchingTest, StripsJoinARunForAsLongAsItLasts)
{
    build({"ppp", "gbo", "pyg"});
    board().hightLightTiles();
    // A copy, so that the strips of this pass can be compared with those of the later ones. Three
    // tiles in a row need two strips.
    const std::vector<S_CONNECTION_LIGHTING> strips = board().getConnections();
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].from, at(1, 3)->getTileLayer());
    EXPECT_EQ(strips[0].to, at(2, 3)->getTileLayer());
    EXPECT_EQ(strips[0].strip->getPosition(), at(1, 3)->getTileLayer()->getPosition());
    EXPECT_EQ(strips[0].strip->getRotation(), 0.0f);
    EXPECT_EQ(strips[0].strip->getContentSize().width, view->getCellSize());
    ASSERT_NE(connectionSound(), nullptr);
    EXPECT_TRUE(connectionSound()->settings.loop);

    // A second pass over an unchanged run must keep the same strips and let the loop play on;
    // making them anew would restart both.
    board().hightLightTiles();
    ASSERT_EQ(board().getConnections().size(), 2u);
    EXPECT_EQ(board().getConnections()[0].strip, strips[0].strip);
    EXPECT_EQ(board().getConnections()[1].strip, strips[1].strip);
    EXPECT_EQ(std::ranges::count(audio().playedFiles(), "PossibleMatch_Loop_01.ogg"), 1);

    // Sliding the middle column down breaks the run.
    ASSERT_TRUE(grab(2, 3, eVertical));
    // A clamped call moves at most two fifths of a cell, so clampOnly is false to pass a whole
    // one. The pink tile goes down to (2, 2) and the yellow one comes round to (2, 3).
    board().moveByOffset(-view->getCellSize(), /*clampOnly=*/false, /*forced=*/false);
    board().hightLightTiles();
    EXPECT_EQ(placesOf(found().matched), "");
    EXPECT_EQ(strips[0].strip->getParent(), nullptr);
    EXPECT_EQ(connectionSound()->state, RecordedAudio::State::eStopped);
}

TEST_F(MatchingTest, StripsTurnWithTheirTilesAndGoWithTheDestroyedRun)
{
    build({"pgb", "pyb", "pgy"});
    board().hightLightTiles();
    ASSERT_EQ(board().getConnections().size(), 2u);
    const S_CONNECTION_LIGHTING strip = board().getConnections()[0];
    EXPECT_EQ(strip.strip->getRotation(), -90.0f);

    ASSERT_TRUE(grab(1, 2, eHorizontal));
    // A quarter of a cell is under the clamp and short of the half where tiles change cells. The
    // strip has to follow in this call, as hightLightTiles() is not called again.
    board().moveByOffset(view->getCellSize() / 4.0f, /*clampOnly=*/true, /*forced=*/false);
    EXPECT_EQ(strip.strip->getPosition(), strip.from->getPosition());
    // The strip's upper tile is now a quarter of a cell to the right, so it leans by atan(0.25),
    // about 14 degrees, from -90 to about -76.
    EXPECT_NEAR(strip.strip->getRotation(), -90.0f + std::atan(0.25f) * 180.0f / 3.14159265f, 0.01f);

    board().clearConnection();
    EXPECT_TRUE(board().getConnections().empty());
    EXPECT_EQ(strip.strip->getParent(), nullptr);
    EXPECT_EQ(connectionSound()->state, RecordedAudio::State::eStopped);
}

TEST_F(MatchingTest, ADragWithItsStripsAndTeleportEdges)
{
    // The blue tile that slides in completes a column of four.
    build({"gbyobgb", "byb*oyo", "obgbygg", "gbbgoyb", "yg##oyp", "pbgopbg"});
    runScene(engine::Scene::create());
    show(view.get())->setScale(winSize().width / view->getContentSize().width);
    ASSERT_TRUE(grab(6, 5, eHorizontal));
    // Nine steps of an eighth make 1.125 cells. The matches are worked out after the fifth, at
    // 0.625, when the tiles have already changed cells; the rest leaves the line an eighth off its
    // cells, so the strips are drawn leaning.
    for (int step = 0; step < 9; ++step) {
        board().moveByOffset(view->getCellSize() / 8.0f, /*clampOnly=*/true, /*forced=*/false);
        if (step == 4)
            board().hightLightTiles();
    }
    advance(0.6f);
    EXPECT_FALSE(found().matched.empty());
    // Two edges at the ends of the row and two at the sides of its flower.
    EXPECT_EQ(std::ranges::count_if(board().getTeleportSprites(), [](const auto& edge) { return edge->isVisible(); }),
              4);
    saveScreenshot("board-drag");
    // The strips lie under the tiles.
    for (int x = 0; x < board().getWidth(); ++x)
        for (int y = 0; y < board().getHeight(); ++y)
            at(x, y)->getTileLayer()->setVisible(false);
    saveScreenshot("board-drag-strips");
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
}

} // namespace
} // namespace game
