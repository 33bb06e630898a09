/*
 * Small boards written as rows of characters are used to check the search for moves, the draw of
 * new tiles, the areas hit by power tiles and the reshuffle. A test defines a level or builds a
 * picture through the base fixture, then asks either the board or a separate Logic_Grid. The last
 * line of a picture is row 1, and cells are written as column,row from 1. A draw of tiles is made
 * repeatable by fixing the random source for one call.
 */
#include "rules/board/Logic_Grid.h"

#include "data/levels/Data_Respawn.h"
#include "data/levels/Data_RespawnOverride.h"
#include "engine/base/Random.h"
#include "level/quest/Manager_Quest.h"
#include "support/BoardTest.h"

#include <limits>

namespace game {
namespace {

class BoardRulesTest : public support::BoardTest {
public:
    /// The tile for a cell when the draw falls at that per cent.
    Tile drawAt(double percent, GameObject_Tile* cell, bool cascadeAllowed = true)
    {
        // The per cent is scaled to the range of the source, 0 to INT_MAX: 50.1 becomes
        // 1075889307, and 100 gives INT_MAX itself, the very top of the range.
        engine::Random::setStandardSource(
            [percent] { return static_cast<int>(percent / 100.0 * std::numeric_limits<int>::max()); });
        const Tile tile = rules.getRandomTile(cell, /*atLevelStart=*/false, /*equalChances=*/false, cascadeAllowed);
        // Without this the fixed source would go on answering later draws, such as those that deal
        // a board.
        engine::Random::setStandardSource({});
        return tile;
    }

    Logic_Grid rules;
};

TEST_F(BoardRulesTest, FindsTheMovesOfOneSlide)
{
    // An empty firstMove stands for a board without a move. A blocked cell stays put while the
    // others slide past it: "bB*b.." has five cells that slide and a move, "bb*b." has only four
    // and none. A row is a ring, so in "b..bb" cell 1 is next to cell 5.
    const struct {
        const char* name;
        Picture picture;
        const char* firstMove;
    } cases[] = {
        {"over a flower", {"bB*b.."}, "1,1 2,1 4,1"},
        {"over a delivery place", {"bBdb.."}, "1,1 2,1 4,1"},
        {"round the edge", {"b..bb"}, "1,1 4,1 5,1"},
        {"ice holds the row", {"b.i.bb"}, ""},
        {"too few cells slide", {"bb*b."}, ""},
        {"a column slides in", {"..b", "bb."}, "1,1 2,1 3,2"},
        {"ice holds that column", {"..b", "bb.", "..i"}, ""},
        {"two slides", {"b....", ".b...", "..b..", "...b."}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.picture);
        EXPECT_EQ(board().getPossibleMoves().empty() ? "" : places(board().getPossibleMoves()[0]), c.firstMove);
    }
}

TEST_F(BoardRulesTest, NewTilesFollowTheLevelsChances)
{
    Data_LevelDetail& level = define({"pp.bb", "i...."});
    // The chances sum to 120, yet currency keeps its full 10 and the edge between pink and blue
    // lies at 50. That fits the surplus of 20 being taken evenly from the two colours, leaving 40
    // and 50.
    level.respawns = {Data_Respawn::create(Tile::eCurrencySoft, 10.0f), Data_Respawn::create(Tile::ePink, 50.0f),
                      Data_Respawn::create(Tile::eBlue, 60.0f)};
    build();
    EXPECT_EQ(drawAt(9.9, at(3, 2)), Tile::eCurrencySoft);
    EXPECT_EQ(drawAt(49.9, at(3, 2)), Tile::ePink);
    EXPECT_EQ(drawAt(50.1, at(3, 2)), Tile::eBlue);
    EXPECT_EQ(drawAt(1.0, at(1, 1)), Tile::ePink) << "no currency under ice";
    // Cell 3,2 lies between two pinks and two blues, so either colour would complete a line and
    // both are ruled out at first.
    EXPECT_EQ(drawAt(30.0, at(3, 2), /*cascadeAllowed=*/false), Tile::ePink) << "the colours return when none is left";

    level.respawns.erase(level.respawns.begin());
    EXPECT_EQ(drawAt(1.0, at(3, 2), /*cascadeAllowed=*/false), Tile::eBlue) << "the last entry always stays";

    level.gearSpawnSpots = {{0, 2}};
    level.respawnOverrides = {Data_RespawnOverride::create(Tile::eGear, {20.0f})};
    // The gear may appear at the spot, cell 3,2, but not at 3,1 below it. Once a gear lies on the
    // board, at 5,1, the same draw at the spot gives blue again.
    EXPECT_EQ(drawAt(99.0, at(3, 2)), Tile::eGear);
    EXPECT_EQ(drawAt(99.0, at(3, 1)), Tile::eBlue);
    at(5, 1)->setTileType(Tile::eGear, /*atInit=*/false);
    EXPECT_EQ(drawAt(99.0, at(3, 2)), Tile::eBlue);
}

TEST_F(BoardRulesTest, AWonLevelGetsNoMoreFlasksOrGears)
{
    Data_LevelDetail& level = define({"pp.bb", "....."});
    level.respawns = {Data_Respawn::create(Tile::ePink, 50.0f), Data_Respawn::create(Tile::eFlask, 50.0f)};
    level.gearSpawnSpots = {{0, 2}};
    level.respawnOverrides = {Data_RespawnOverride::create(Tile::eGear, {20.0f})};
    build();
    EXPECT_EQ(drawAt(70.0, at(3, 2)), Tile::eFlask);
    EXPECT_EQ(drawAt(99.0, at(3, 2)), Tile::eGear);

    // The assertion makes sure that the final stage alone counts as won here. The two draws that
    // gave a flask and a gear must then both fall to pink, the one entry left.
    Manager_Quest& goals = *cmain().managerLevel->managerQuest;
    goals.setQuestStateStage(E_QUEST_STATE_STAGE::eFinal);
    ASSERT_EQ(goals.questGetCurrentState(), E_QUEST_STATE::eWon);
    EXPECT_EQ(drawAt(70.0, at(3, 2)), Tile::ePink);
    EXPECT_EQ(drawAt(99.0, at(3, 2)), Tile::ePink);
}

TEST_F(BoardRulesTest, ADrawBeyondTheChancesTakesTheLastEntry)
{
    Data_LevelDetail& level = define({"."});
    build();
    // Sums of 0.1f are not exact, so the running total may end slightly below a draw of 100 per
    // cent. Whatever the number of entries, the draw must still find one.
    for (int entries = 1; entries <= 30; ++entries) {
        level.respawns.emplace_back(Data_Respawn::create(Tile::eBlue, 0.1f));
        EXPECT_EQ(drawAt(100.0, at(1, 1)), Tile::eBlue) << entries;
    }

    // Currencies are not stretched to fill 100: soft covers 0 to 10 and hard 10 to 20, so 15 is a
    // regular hit while 50 lies past both.
    level.respawns = {Data_Respawn::create(Tile::eCurrencySoft, 10.0f),
                      Data_Respawn::create(Tile::eCurrencyHard, 10.0f)};
    EXPECT_EQ(drawAt(15.0, at(1, 1)), Tile::eCurrencyHard);
    EXPECT_EQ(drawAt(50.0, at(1, 1)), Tile::eCurrencyHard) << "fixed chances that sum to 20";
}

TEST_F(BoardRulesTest, PowerTilesHitTheirAreas)
{
    build({"o*.!", "d#..", "B_*o"});
    GameObject_Tile* cell = at(1, 1);
    // The lists leave out the cell itself. Pink takes the ring around it, even places off the
    // picture such as 0,0, but not the # at 2,2. Yellow goes up the column past the d at 1,2, and
    // blue along the row past the _ at 2,1.
    EXPECT_EQ(places(rules.getTilesForPower_Pink(cell, &board())), "0,0 0,1 0,2 1,0 1,2 2,0 2,1");
    EXPECT_EQ(places(rules.getTilesForPower_Yellow(cell, &board())), "1,3");
    EXPECT_EQ(places(rules.getTilesForPower_Blue(cell, &board())), "3,1 4,1");
    EXPECT_EQ(places(rules.getTilesForPower_Orange(cell, &board())), "1,3 4,1 4,3");
    // Only the end of the list is compared: the two * cells come last.
    EXPECT_TRUE(places(rules.getTilesForPower_Green(cell, &board())).ends_with(" 2,3 3,1"));

    build({"Bpgbyopg*"});
    // Six of the eight other cells are hit, which fits one for each of the five colours and the *.
    EXPECT_EQ(rules.getTilesForPower_Green(at(1, 1), &board()).size(), 6u);
}

TEST_F(BoardRulesTest, AReshuffleMakesAMove)
{
    build({"pgbyopg"});
    Logic_Grid::Groups windows;
    // Windows do not start at every cell: seven cells yield two windows of three, the second from
    // cell 5.
    rules.getListOfReshuffleSpawnPlaces(windows, /*columns=*/false, Logic_Grid::kMatchLength);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(places(windows[1]), "5,1 6,1 7,1");
    EXPECT_TRUE(rules.getReshuffleTiles_MidGame().empty());

    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        setSeed(seed);
        // No colour occurs three times here, so no slide can make a line and the reshuffle has to
        // change colours.
        build({"pgb", "yop"});
        ASSERT_TRUE(board().getPossibleMoves().empty());
        // The reshuffle only proposes tiles. The caller sets them, and must then update the list
        // of moves before reading it.
        for (const S_SPAWN& spawn : rules.getReshuffleTiles_MidGame())
            spawn.cell->setTileType(spawn.kind, /*atInit=*/false);
        board().updateListOfPossibleCombination();
        EXPECT_FALSE(board().getPossibleMoves().empty());

        // The first deal of so small a board seldom has a move.
        Data_LevelDetail& level = define({"???", "???"});
        // The chances have to be in place before build(), which deals the ? cells from them.
        for (const Tile colour : {Tile::ePink, Tile::eGreen, Tile::eBlue, Tile::eYellow, Tile::eOrange})
            level.respawns.emplace_back(Data_Respawn::create(colour, 20.0f));
        build();
        board().updateListOfPossibleCombination();
        EXPECT_FALSE(board().getPossibleMoves().empty());
    }
}

} // namespace
} // namespace game
