/*
 * Plays turns on a small board by starting a turn state, feeding it touches and frames, and
 * checking which states follow and what the turn cost. A state that ends starts its successor
 * within the same call, so `driver.current` can change during a touch and is read again for each
 * event. Slides, refills and timers need frames from `runFor`, `runUntil` or `dragOnBoard`.
 * `started` lists the states entered since the last `driver.start`.
 */
#include "core/constants/GameConstants.h"
#include "level/battle/HealthBar.h"
#include "level/board/GameTile.h"
#include "level/turn/TurnTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using support::TurnTest;
using testing::ElementsAre;
using Id = E_GAME_STATE_TYPE;

/// No match, and one move: column 3 slid down lines up three pink tiles in the top row.
const TurnTest::Picture kOneMove = {
    "ppgy",
    "gypo",
    "oybg",
};

using TurnFlowTest = TurnTest;

TEST_F(TurnFlowTest, ABoardWithoutAMatchClosesTheTurnWithinOneCall)
{
    playTurns(kOneMove);
    driver.start(Id::eGridCheck);
    EXPECT_THAT(driver.started, ElementsAre(Id::eGridCheck, Id::eEncounter, Id::eEndOfTurn, Id::eIdle));
    EXPECT_EQ(board().getCascadeIndex(), 0);
}

TEST_F(TurnFlowTest, ATapOnTheBoardIdlesAgainWithoutUsingATurn)
{
    playTurns(kOneMove);
    driver.start(Id::eIdle);
    engine::Touch touch(0, screenPointOf(2, 2));
    EXPECT_TRUE(driver.current->onTouchBegan(&touch, nullptr));
    ASSERT_EQ(driver.currentId(), Id::eMoving);
    // The touch began on the idle state but ends on the moving one, because the first call has
    // already replaced `driver.current`. The finger never moved, so nothing slid.
    driver.current->onTouchEnded(&touch, nullptr);

    EXPECT_EQ(driver.currentId(), Id::eIdle);
    EXPECT_EQ(goals().getTurnCount(), kTurns);
    EXPECT_EQ(picture(), kOneMove);
}

TEST_F(TurnFlowTest, AnIdleBoardShowsNoHealthBarOnceTheMonstersHaveGone)
{
    playTurns(kOneMove);
    // The monsters of the level have gone: none is current.
    Manager_Encounter& battle = *cmain().managerLevel->managerEncounter;
    battle.preloadAssets();
    const HealthBar* bar = battle.getHealthBar();
    ASSERT_NE(bar, nullptr);
    driver.start(Id::eIdle);
    runFor(1.0f);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(TurnFlowTest, AnAxisIsChosenOnlyBeyondTheThreshold)
{
    // The limit is strict on both axes: a finger exactly 5 from its start slides nothing, 5.01
    // does.
    const struct {
        engine::Vec2 move;
        bool slides;
    } cases[] = {
        {{5.0f, 0.0f}, false},
        {{5.01f, 0.0f}, true},
        {{0.0f, -5.0f}, false},
        {{0.0f, -5.01f}, true},
        // A diagonal drag slides the row.
        {{6.0f, 6.0f}, true},
    };
    playTurns(kOneMove);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
        driver.start(Id::eMoving);
        const engine::Vec2 start = screenPointOf(3, 2);
        engine::Touch touch(0, start);
        ASSERT_TRUE(driver.current->onTouchBegan(&touch, nullptr));
        touch.moveTo(start + c.move);
        driver.current->onTouchMoved(&touch, nullptr);
        EXPECT_EQ(board().isMoving(), c.slides);
        if (c.slides && c.move.x != 0.0f) {
            EXPECT_EQ(board().getDragAxis(), E_SCROLL_DIRECTION::eHorizontal);
        }
        driver.current->onTouchEnded(&touch, nullptr);
        // All cases share one board, so a slide has to be over and the state idle again before the
        // next case starts.
        ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
    }
    EXPECT_EQ(goals().getTurnCount(), kTurns);
}

TEST_F(TurnFlowTest, AMatchingDragUsesOneTurnAndTheBoardComesBackWhole)
{
    playTurns(kOneMove);
    driver.start(Id::eIdle);
    const float cell = view->getCellSize();
    dragOnBoard(screenPointOf(3, 2), screenPointOf(3, 2) + engine::Vec2(0.0f, cell));
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));

    EXPECT_EQ(goals().getTurnCount(), kTurns - 1);
    // Only the first four states are fixed. The new tiles may match again and add further rounds,
    // but those cost nothing: the count above is 9 however long the cascade runs.
    EXPECT_THAT(std::vector(driver.started.begin(), driver.started.begin() + 4),
                ElementsAre(Id::eIdle, Id::eMoving, Id::eDestroy, Id::eRespawn));
    for (const std::string& row : picture())
        EXPECT_EQ(row.find_first_of("?@"), std::string::npos) << row;
    EXPECT_TRUE(driver.refilled);
}

TEST_F(TurnFlowTest, AMoveThatUsesATurnStartsTheTurnsFlagsAfresh)
{
    playTurns(kOneMove);
    // Flags as an earlier turn could have left them, so that the checks below fail unless the move
    // resets them.
    board().setBlackChangedThisTurn(true);
    driver.refilled = true;
    // One matched tile makes the state treat the slide as a match, with no real drag needed.
    board().getGridState().highlighted.matched.insert(at(1, 3));
    driver.start(Id::eMoving);
    static_cast<IGridDelegate*>(static_cast<GameState_Moving*>(driver.current))->onGridStopReturnin();

    EXPECT_EQ(driver.currentId(), Id::eDestroy);
    EXPECT_EQ(goals().getTurnCount(), kTurns - 1);
    EXPECT_TRUE(board().getCountBombsDownThisTurn());
    EXPECT_FALSE(board().getBlackChangedThisTurn());
    // No frame has passed since the callback, so the refill that raises this flag later in a turn
    // has not run yet.
    EXPECT_FALSE(driver.refilled);
}

TEST_F(TurnFlowTest, AForcedMoveIgnoresTheOtherAxisUntilTheFingerTurns)
{
    playTurns(kOneMove);
    S_TUTORIAL_GRIDBOX hint;
    hint.gridVertical = true; // the configuration's word for a row drag
    hint.handFrom = {2, 2};
    board().setTutorialGridHint(hint);
    driver.start(Id::eMoving);
    const engine::Vec2 start = screenPointOf(2, 2);
    engine::Touch touch(0, start);
    ASSERT_TRUE(driver.current->onTouchBegan(&touch, nullptr));

    // 12 along the column is well past the threshold of 5, but the hint allows only the row, so
    // the drag neither slides nor ends.
    touch.moveTo(start + engine::Vec2(1.0f, 12.0f));
    driver.current->onTouchMoved(&touch, nullptr);
    EXPECT_FALSE(board().isMoving());
    EXPECT_EQ(driver.currentId(), Id::eMoving);

    // 8 along the row passes the threshold. The column part is still the larger at 12, so the hint
    // decides the axis, not the longer distance.
    touch.moveTo(start + engine::Vec2(8.0f, 12.0f));
    driver.current->onTouchMoved(&touch, nullptr);
    EXPECT_TRUE(board().isMoving());
    EXPECT_EQ(board().getDragAxis(), E_SCROLL_DIRECTION::eHorizontal);
}

TEST_F(TurnFlowTest, AfterFiveIdleSecondsAPossibleMovePulsesUntilTheBoardIsTouched)
{
    playTurns(kOneMove);
    const auto pulsing = [] {
        return board()
            .getTilesWhere(
                [](GameObject_Tile* c) { return c->getTileLayer()->getActionByTag(C_ANIM_TAG_GAME_TILE_HINT); })
            .size();
    };
    driver.start(Id::eIdle);
    // 4.9 seconds stay short of the limit and 0.2 more pass it. The three tiles are the pink ones
    // of the only move.
    runFor(4.9f);
    EXPECT_EQ(pulsing(), 0u);
    runFor(0.2f);
    EXPECT_EQ(pulsing(), 3u);

    engine::Touch touch(0, screenPointOf(1, 1));
    driver.current->onTouchBegan(&touch, nullptr);
    EXPECT_EQ(driver.currentId(), Id::eMoving);
    runFor(0.6f);
    EXPECT_EQ(pulsing(), 0u);
    for (GameObject_Tile* cell :
         board().getTilesWhere([](GameObject_Tile* c) { return isPlainColour(c->getTileType()); })) {
        // Read before `updateUI`, so the comparison catches a scale that an interrupted pulse left
        // behind.
        const float scale = cell->getTileLayer()->getScale();
        cell->getTileLayer()->updateUI();
        EXPECT_FLOAT_EQ(scale, cell->getTileLayer()->getScale());
    }
}

TEST_F(TurnFlowTest, AReshuffleDealsTheMovableTilesAgainAndLeavesTheRest)
{
    const Picture kMixed = {"pIgy", "gyPo", "oyfg"};
    playTurns(kMixed);
    driver.start(Id::eReshuffle);
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
    EXPECT_EQ(driver.started[1], Id::eGridCheck);
    const Picture after = picture();
    // Indexed by row and then column from 0, so these are the places where `kMixed` put the three
    // tiles.
    EXPECT_EQ(after[0][1], 'I');
    EXPECT_EQ(after[1][2], 'P');
    EXPECT_EQ(after[2][2], 'f');
    for (const std::string& row : after)
        EXPECT_EQ(row.find_first_of("?@"), std::string::npos) << row;
    EXPECT_FALSE(board().getPossibleMoves().empty());
}

} // namespace
} // namespace game
