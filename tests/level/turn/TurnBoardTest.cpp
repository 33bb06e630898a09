/*
 * Follows a match through destruction, falling and refilling until the idle state returns.
 * playMatched() deals a board and marks its matches, and destroyAndRefill() starts directly in the
 * destroy state, so no player move is needed. Pictures are written top row first while cells count
 * from 1 at the bottom left, so the last string is row 1. The later tests step frame by frame
 * instead, to look at the destroy state while its effects are still under way.
 */
#include "level/particles/Manager_Particle.h"
#include "level/turn/TurnTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

using Id = E_GAME_STATE_TYPE;
using Tile = E_GAME_TILE;
using Object = E_GAME_OBJECT_TYPE;

/// Destroys what the board as drawn matches, and lets the turn run on until the player may move again.
class TurnBoardTest : public support::TurnTest {
protected:
    void playMatched(const Picture& picture, const Goals& goals = {})
    {
        playTurns(picture, goals);
        board().hightLightTiles();
    }

    void destroyAndRefill()
    {
        // Without a match the pass would end at once and the checks after it would say nothing
        // about destruction. A failed assertion leaves this helper only, and the calling test goes
        // on.
        ASSERT_FALSE(board().getHighlightedTiles().matched.empty());
        driver.start(Id::eDestroy);
        ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
    }

    static int count(Tile tile)
    {
        return static_cast<int>(
            board().getTilesWhere([tile](GameObject_Tile* c) { return c->getTileType() == tile; }).size());
    }
};

TEST_F(TurnBoardTest, ATileInThickIceBreaksOneLayerAndIsRefilledInIt)
{
    playMatched({"gyo", "bgy", "ppi"});
    // The picture can draw the pink tile on ice, and the second layer is put on here. One match
    // takes one layer, so eIce2 becomes eIce1 and the cell under it gets a new tile.
    at(3, 1)->setObjectType(Object::eIce2, /*atInit=*/false);
    destroyAndRefill();
    EXPECT_EQ(at(3, 1)->getObjectType(), Object::eIce1);
    EXPECT_TRUE(isPlainColour(at(3, 1)->getTileType()));
}

TEST_F(TurnBoardTest, AFlowerNextToAMatchLosesOneLevelAndStays)
{
    playMatched({"gyo", "b*y", "ppp"});
    at(2, 2)->setObjectType(Object::eTeleport2, /*atInit=*/false);
    destroyAndRefill();
    EXPECT_EQ(at(2, 2)->getObjectType(), Object::eTeleport1);
    // The flower keeps its cell without a tile, so nothing may fall or be refilled into it.
    EXPECT_EQ(at(2, 2)->getTileType(), Tile::eNil);
}

TEST_F(TurnBoardTest, ASkullNextToTwoMatchedTilesIsClearedAndCountedOnce)
{
    // The skull at (2, 2) touches matched tiles at (1, 2) and (2, 1). Two hits must still lower
    // the goal by one, from 5 to 4.
    playMatched({"pgo", "p.y", "ppp"}, [](Data_Quest& quest, Data_LevelDetail&) { quest.setBlack(5); });
    destroyAndRefill();
    EXPECT_EQ(count(Tile::eBlack), 0);
    EXPECT_EQ(goal(1).getQuestType(), E_QUEST_TYPE::eBlack);
    EXPECT_EQ(goal(1).getValue(), 4);
    // The goal marked the skull as flying off; what came in its place stands.
    EXPECT_TRUE(board().getTilesWhere([](GameObject_Tile* c) { return c->isFallingDown(); }).empty());
}

TEST_F(TurnBoardTest, SkullsSpreadOnceInATurnThatDestroyedNone)
{
    // The skull at (4, 3) does not touch the match in row 1, so it survives the turn and may
    // spread.
    playMatched({"gyo.", "bgyo", "pppy"});
    destroyAndRefill();
    EXPECT_EQ(count(Tile::eBlack), 2) << testing::PrintToString(picture());
    // The cell to its left was refilled in the same turn, so the skull spreads downwards.
    EXPECT_EQ(at(4, 2)->getTileType(), Tile::eBlack) << testing::PrintToString(picture());

    // A turn that destroys skulls spreads none.
    board().setBlackChangedThisTurn(false);
    const auto skulls = board().getTilesWhere([](GameObject_Tile* c) { return c->getTileType() == Tile::eBlack; });
    // The skulls are put among the matched tiles by hand, since they form no match of their own.
    // The flag from the turn before is cleared first, so that it cannot be what stops the
    // spreading.
    board().getGridState().highlighted.matched.insert(skulls.begin(), skulls.end());
    destroyAndRefill();
    EXPECT_EQ(count(Tile::eBlack), 0) << testing::PrintToString(picture());
}

TEST_F(TurnBoardTest, AGroupOfFourLeavesItsPowerTileWhereTheGroupSaid)
{
    playMatched({"gyob", "bgyo", "pppp"});
    ASSERT_EQ(board().getHighlightedTiles().groups.size(), 1u);
    // The position is copied before the pass, because the destroy state empties the highlighted
    // tiles as it works.
    const S_GRID_POS power = board().getHighlightedTiles().groups[0].powerTilePos;
    destroyAndRefill();
    EXPECT_EQ(at(power.x, power.y)->getTileType(), Tile::ePinkPower);
    EXPECT_EQ(count(Tile::ePinkPower), 1);
}

TEST_F(TurnBoardTest, NothingFallsThroughIce)
{
    playMatched({"gyo", "bIy", "ppp"});
    destroyAndRefill();
    // Row 1 of the picture is after[2]. In columns 1 and 3 the b and the y have come down one row,
    // while the tile in the ice stays and the gap under it gets a new tile.
    const Picture after = picture();
    EXPECT_EQ(after[1][1], 'I');
    EXPECT_TRUE(isPlainColour(at(2, 1)->getTileType()));
    EXPECT_EQ(after[2][0], 'b');
    EXPECT_EQ(after[2][2], 'y');
}

TEST_F(TurnBoardTest, CollectedFlasksFillTheBigFlaskAndItsPowerTileComesDown)
{
    playMatched({"gyob", "bgyo", "fffg"});
    driver.flask = BigFlask::create(3);
    probe->addChild(driver.flask);
    // A second flask, filled with the same three, tells how many power tiles to expect, so the
    // test does not depend on the flask's own rates.
    const engine::RefPtr<BigFlask> filled = BigFlask::create(3);
    filled->addFlasks(3);
    destroyAndRefill();
    // The earned tiles have been handed to the board, so the flask may not offer them again.
    EXPECT_EQ(driver.flask->getEarnedPowerTiles(), 0);
    EXPECT_EQ(count(Tile::eFlask), 0);
    const auto powers = board().getTilesWhere([](GameObject_Tile* c) { return isPowerTile(c->getTileType()); });
    EXPECT_EQ(static_cast<int>(powers.size()), filled->getEarnedPowerTiles());
}

TEST_F(TurnBoardTest, NewTilesMayCompleteALineAsTheLevelSays)
{
    playTurns({"gyo", "bgy", "opb"});
    // Three gaps for the three rules: the top of column 1, the cell beneath it, and a cell in
    // column 3 with a standing tile above it.
    for (GameObject_Tile* cell : {at(1, 3), at(1, 2), at(3, 2)})
        cell->setTileForRespawn();
    Data_LevelDetail& level = *cmain().managerLevel->getCurrentLevelDetail();
    auto& refill = static_cast<GameState_Respawn&>(*driver.state(Id::eRespawn));

    // Under eUnderRefilledCell the top cell counts too, though nothing lies above it, while (3, 2)
    // does not. The once flag changes nothing before the first refill and turns cascading off
    // after it.
    const struct {
        E_CASCADING_TYPE type;
        bool once;
        bool refilled;
        bool topOfTwo;  // (1, 3): the top row
        bool underTop;  // (1, 2): under a refilled cell
        bool underTile; // (3, 2): under a tile that stays
    } cases[] = {
        {E_CASCADING_TYPE::eNever, false, false, false, false, false},
        {E_CASCADING_TYPE::eAlways, false, false, true, true, true},
        {E_CASCADING_TYPE::eUnderRefilledCell, false, false, true, true, false},
        {E_CASCADING_TYPE::eAlways, true, false, true, true, true},
        {E_CASCADING_TYPE::eAlways, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        // Type, once and refilled share one number: the last two digits are the flags, so 11 at
        // the end means both are set.
        SCOPED_TRACE(toInt(c.type) * 100 + c.once * 10 + c.refilled);
        level.setCascadingType(c.type);
        level.setCascadingOnce(c.once);
        driver.refilled = c.refilled;
        EXPECT_EQ(refill.isCascading(at(1, 3)), c.topOfTwo);
        EXPECT_EQ(refill.isCascading(at(1, 2)), c.underTop);
        EXPECT_EQ(refill.isCascading(at(3, 2)), c.underTile);
    }
}

TEST_F(TurnBoardTest, GearsStandingOnTheBottomAreCollected)
{
    // The gear at (1, 2) rests on the gear at (1, 1) and is collected with it. The one at (3, 3)
    // has ordinary tiles beneath it and stays.
    playTurns({"pg#", "#yb", "#by"});
    driver.start(Id::eGridCheck);
    EXPECT_EQ(driver.currentId(), Id::eDestroy);
    const TileSet& queued = board().getHighlightedTiles().matched;
    EXPECT_TRUE(queued.contains(at(1, 1)));
    EXPECT_TRUE(queued.contains(at(1, 2)));
    EXPECT_FALSE(queued.contains(at(3, 3)));
}

TEST_F(TurnBoardTest, APowerEffectThatNeverReportsIsGivenUpAfterFiveSeconds)
{
    playMatched({"gyo", "bgy", "ppP"});
    driver.start(Id::eDestroy);
    runFor(kFrameSeconds);
    // The notices of the power tile now go nowhere.
    cmain().managerLevel->managerParticle->setDelegate(nullptr);
    // Together with the frame before, 4.8 seconds stay just under the limit, and another 0.3 go
    // past it.
    runFor(4.8f);
    EXPECT_EQ(driver.currentId(), Id::eDestroy);
    runFor(0.3f);
    EXPECT_NE(driver.currentId(), Id::eDestroy);
    EXPECT_EQ(cmain().managerLevel->managerParticle->getDelegate(), nullptr);
    const std::vector<std::string> lines = logLines();
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("Destroy: the fail-safe") == 0; }),
        1);
}

TEST_F(TurnBoardTest, ANoticeThatThisPassDidNotAskForDestroysNothing)
{
    playMatched({"gyob", "bgyo", "pppg"});
    driver.start(Id::eDestroy);
    runFor(kFrameSeconds);
    // The charge beams are still on their way.
    ASSERT_EQ(driver.currentId(), Id::eDestroy);

    // As from a power tile of a pass that the fail-safe gave up.
    GameObject_Tile* untouched = at(4, 3);
    // The beams keep the pass open, so this notice reaches a destroy state that is still listening
    // and has to turn it down itself.
    cmain().managerLevel->managerParticle->notifyTileAfterDelay(untouched, 0.0f);
    runFor(3 * kFrameSeconds);
    // Column 4 has no matched tile, so nothing falls there and the blue tile can be checked in its
    // old cell.
    EXPECT_EQ(untouched->getTileType(), Tile::eBlue);
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
}

TEST_F(TurnBoardTest, BeamsThatLandAtOnceStillLetThePassDestroyItsTiles)
{
    playMatched({"gyo", "bgy", "ppp"});
    // Without a stage the charge beams land before their call returns.
    cmain().managerLevel->managerEncounter->setScene(nullptr);
    driver.start(Id::eDestroy);
    // The beams have already reported inside start(), but the state must stay until its next
    // frame, when the tiles are destroyed.
    EXPECT_EQ(driver.currentId(), Id::eDestroy);
    runFor(kFrameSeconds);
    EXPECT_TRUE(board().getHighlightedTiles().matched.empty());
    ASSERT_TRUE(runUntil([&] { return driver.currentId() == Id::eIdle; }));
    for (int x = 1; x <= 3; ++x)
        EXPECT_TRUE(isPlainColour(at(x, 1)->getTileType())) << x;
}

} // namespace
} // namespace game
