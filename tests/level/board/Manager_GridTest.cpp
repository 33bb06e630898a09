/*
 * Checks the board at rest: how rows of characters become a ringed grid, which levels are refused,
 * and how teleport exits, gears and hidden objects follow changes. Most tests call build(), or
 * define() first when the quest needs goals, so that the board is made with those goals in place.
 * The refusal test hands JSON to the level manager instead and looks for a missing grid. The last
 * test takes a full board through its whole life twice and compares the counts of live objects.
 */
#include "data/levels/Data_Quest.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClippingNode.h"
#include "level/board/GameHiddenObject.h"
#include "level/board/GameTile.h"
#include "support/BoardTest.h"
#include "support/JavaSandbox.h"

namespace game {
namespace {

using BoardModelTest = support::BoardTest;

TEST_F(BoardModelTest, LiesInARingWithTheFilesFirstRowOnTop)
{
    build({"pg", "by"});
    // Two by two characters give a grid of four by four. Rows count from the bottom, so the first
    // row is y = 2; the ring is at 0 and 3, with different objects at its side and its corner, and
    // a place beyond it gives null.
    EXPECT_EQ(at(1, 2)->getTileType(), Tile::ePink);
    EXPECT_EQ(at(2, 1)->getTileType(), Tile::eYellow);
    EXPECT_EQ(at(0, 1)->getObjectType(), Object::eNoTile);
    EXPECT_EQ(at(3, 3)->getObjectType(), Object::eNoCell);
    EXPECT_EQ(at(-1, 1), nullptr);
    EXPECT_EQ(at(1, 4), nullptr);
}

/// A level whose board has as many cells as it says, and whose goals are given in JSON.
std::string levelOf(int rows, int columns, const std::string& goals = "{}")
{
    // The size written always agrees with the cells, so such a level is refused for its size or
    // its goals and not for a mismatch. With 0 rows, T is an empty array.
    std::string cells;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column)
            line += std::string(column ? "," : "") + R"({"T":1})";
        cells += std::string(row ? "," : "") + "[" + line + "]";
    }
    return engine::format(R"({"Q":%s,"G":{"R":%d,"C":%d,"T":[%s]}})", goals.c_str(), rows, columns, cells.c_str());
}

TEST_F(BoardModelTest, RefusesALevelThatCannotBePlayed)
{
    // The first four have a broken shape: no G, no Q, a row too few and a column too few. The
    // others have matching cells but a size or a goal out of range, such as 10 rows or 100 turns,
    // one more than what is played below.
    for (const std::string& json :
         {std::string(R"({"Q":{}})"), std::string(R"({"G":{"R":1,"C":1,"T":[[{"T":1}]]}})"),
          std::string(R"({"Q":{},"G":{"R":2,"C":1,"T":[[{"T":1}]]}})"),
          std::string(R"({"Q":{},"G":{"R":1,"C":2,"T":[[{"T":1}]]}})"), levelOf(0, 0), levelOf(100, 100),
          levelOf(10, 9), levelOf(9, 10), levelOf(3, 3, R"({"TU":2147483647})"), levelOf(3, 3, R"({"TU":100})"),
          levelOf(3, 3, R"({"TU":10,"M":100000})"), levelOf(3, 3, R"({"TU":10,"I":40000})")}) {
        SCOPED_TRACE(json);
        defineFromJson(json);
        cmain().managerLevel->start();
        EXPECT_EQ(cmain().managerLevel->managerGrid, nullptr);
        // The refusal has to be the last thing logged, so a line logged after it would fail the
        // test.
        EXPECT_NE(logLines().back().find("cannot be played"), std::string::npos);
    }

    // The largest board and the most turns are still played.
    defineFromJson(levelOf(9, 9, R"({"TU":99,"M":1})"));
    // The same manager starts this level after the refusals, so a refused level must leave it fit
    // to start another.
    cmain().managerLevel->start();
    EXPECT_NE(cmain().managerLevel->managerGrid, nullptr);
}

TEST_F(BoardModelTest, TeleportsLeadRoundTheEdgeAndOverGears)
{
    build({"***", "*pg", "byo"});
    // An exit is the last teleport cell before a free one. Right from (4, 2) the way wraps to (0,
    // 2) and passes over the flower to (1, 2); up from there it passes (1, 3) and the ring, and
    // ends at (1, 0) under the free cell (1, 1).
    EXPECT_EQ(at(1, 2)->getTeleportExit(E_SIDE::eLeft), at(4, 2));
    EXPECT_EQ(at(4, 2)->getTeleportExit(E_SIDE::eRight), at(1, 2));
    EXPECT_EQ(at(1, 2)->getTeleportExit(E_SIDE::eAbove), at(1, 0));
    // Row 3 holds only flowers, so no free cell ends the way, and it stops at the ring on the
    // right.
    EXPECT_EQ(at(2, 3)->getTeleportExit(E_SIDE::eRight), at(4, 3));

    GameObject_Tile* gear = at(1, 1);
    const engine::Node* mask = gear->getTileLayer()->getParent();
    gear->setTileType(Tile::eGear, /*atInit=*/false);
    // Setting a gear on a gear must not count it twice.
    gear->setTileType(Tile::eGear, /*atInit=*/false);
    EXPECT_EQ(board().getGearCount(), 1);
    EXPECT_EQ(at(4, 1)->getTeleportExit(E_SIDE::eRight), gear);
    EXPECT_EQ(gear->getTileLayer()->getParent(), view.get());

    gear->setTileForRespawn();
    gear->onGearDestroyed();
    // With the gear gone, the count, the exit and the layer's parent are all back to what they
    // were before it.
    EXPECT_EQ(board().getGearCount(), 0);
    EXPECT_EQ(at(4, 1)->getTeleportExit(E_SIDE::eRight), at(0, 1));
    EXPECT_EQ(gear->getTileLayer()->getParent(), mask);

    board().tileSpawnWithType(gear, Tile::eBlue, /*playSound=*/false, /*cascading=*/false, /*noGear=*/false);
    EXPECT_FALSE(gear->getTileLayer()->isVisible());
    gear->setTileRespawned();
    EXPECT_TRUE(gear->getTileLayer()->isVisible());
}

TEST_F(BoardModelTest, WhatTheMonsterThrowsInAtTheStartIsHiddenUntilThen)
{
    Data_Quest& goals = *define({"#p", "~g", "#~"}).getQuest();
    // The picture has two gears, as many as the goal asks for, while the goo has no fixed count;
    // both are hidden. A gear hides its tile layer, goo only its object layer.
    goals.setGears(2);
    goals.setGoo(Data_Quest::kNoFixedCount);
    build();
    EXPECT_FALSE(at(1, 3)->getTileLayer()->isVisible());
    EXPECT_FALSE(at(1, 1)->getTileLayer()->isVisible());
    EXPECT_FALSE(at(1, 2)->getObjectLayer()->isVisible());
    EXPECT_TRUE(at(1, 2)->getTileLayer()->isVisible()) << "the tile under the goo stays";
    EXPECT_FALSE(at(2, 1)->getObjectLayer()->isVisible());
    EXPECT_TRUE(at(2, 3)->getTileLayer()->isVisible());
}

TEST_F(BoardModelTest, SpawnPlacesLeaveOutMatchedAndUnwantedCells)
{
    using enum E_GAME_TILE_KIND;
    build({"pgi~s!B."});
    // Column 1 is plain but already matched, so it is passed over. Of the rest, only the green
    // tile in 2 and the goo in 4 are of the kinds asked for.
    board().getGridState().highlighted.matched.insert(at(1, 1));
    Manager_Grid::Cells cells;
    board().getListOfPossibleSpawnPlaces(cells, ePlain | eGoo);
    std::ranges::sort(cells, BoardOrder());
    EXPECT_EQ(places(cells), "2,1 4,1");
}

TEST_F(BoardModelTest, TheLargerHiddenObjectGetsTheStonesAndIsTurnedToFit)
{
    define({"sss", "sss", "..."}).getQuest()->hiddenObjects = {{Object::eHidden1, 1}, {Object::eHidden4, 1}};
    build();
    // Two objects are asked for but the six stones hold one, which takes columns 1 to 3 of rows 2
    // and 3. The other is left out without an error.
    ASSERT_EQ(board().getHiddenObjects().size(), 1u);
    // This reference keeps the object alive after the board removes it, so that its parent can
    // still be read.
    const engine::RefPtr<GameHiddenObject> object = board().getHiddenObjects()[0];
    EXPECT_EQ(object->getCells(), (RectI{1, 2, 3, 2}));
    EXPECT_TRUE(object->isTurned());

    Manager_Grid::Cells stones;
    board().getTilesOfPropertyType(stones, {Object::eStone1}, /*includeMatched=*/true);
    for (GameObject_Tile* stone : stones) {
        // Checked before each stone goes, so even one stone left must keep the object covered.
        EXPECT_EQ(board().getUnobstructedHiddenObject(1, 2), nullptr);
        stone->setObjectType(Object::eNil, /*atInit=*/false);
    }
    EXPECT_EQ(board().getUnobstructedHiddenObject(1, 2), object.get());
    board().removeHiddenObject(object);
    EXPECT_EQ(object->getParent(), nullptr);
    EXPECT_TRUE(board().getHiddenObjects().empty());
}

TEST_F(BoardModelTest, DrawsAFullBoardAndLeavesNothingBehind)
{
    const Picture picture = {"pgbyopgby", "gB!opg#yo", "b**pgbiig", "yopg__opg", "~~gbyopgb",
                             "pgbssspgy", "g.ysssgbo", "byopgbyop", "yopdgdopg"};
    const auto showAndDrop = [&] {
        define(picture).getQuest()->hiddenObjects = {{Object::eHidden3, 1}};
        build();
        at(3, 8)->setBombTurnCount(12, /*animate=*/false);
        at(1, 9)->setHighlight(true);
        runScene(engine::Scene::create());
        show(view.get())->setScale(winSize().width / view->getContentSize().width);
        advance(1.0f);
        EXPECT_EQ(view->getBoardRect().origin, engine::Vec2(41.0f, 67.0f));
        EXPECT_EQ(view->getCellSize(), 62.0f);
        // The view is scaled, so this also checks that a tile's centre on the screen leads back to
        // its own cell.
        EXPECT_EQ(board().getGridPosForLoc(centerOf(at(3, 8)->getTileLayer())), (S_GRID_POS{3, 8}));
        EXPECT_FALSE(board().isPosInBounds(board().getGridPosForLoc({5.0f, 100.0f})));
        saveScreenshot("board");

        cmain().managerLevel->end();
        view->removeFromParent();
        view.reset();
        // The answers of the Java side, such as the store's prices that the map asked for, come when they come.
        support::awaitSandbox();
        step();
        return liveObjects();
    };
    // The first round sets the mark: what stays loaded after it is not held against the board, and
    // only a different count after the second round fails.
    const std::size_t afterFirst = showAndDrop();
    EXPECT_EQ(showAndDrop(), afterFirst);
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
}

} // namespace
} // namespace game
