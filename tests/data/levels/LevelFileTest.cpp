/*
 * Checks the level file format from both ends: text read into Data_LevelDetail, and the same
 * object written back. Most tests put JSON into a draft file through the fixture's load and
 * inspect the grid, quest, respawns and encounters that come out. The others cover what happens
 * after loading: how an encounter prepares its spawns, how a tile and an object share a cell, and
 * which file a map entry picks for its level. Damaged input is expected to lose single values,
 * while a text that is no JSON object gives no level.
 */
#include "data/ContentTest.h"
#include "data/JsonDamage.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"

#include <cfloat>
#include <set>

namespace game {
namespace {

using namespace engine;
using Tile = E_GAME_TILE;
using Object = E_GAME_OBJECT_TYPE;

/// Every key with a value of its own, in the writer's order and spelling.
const std::string kFullLevel =
    R"({"L":12,"N":"Glade","S1":100,"S2":200,"S3":300,"A":7,"I":true,"CA":2,"CO":true,"D":3,"F":9,)"
    R"("G":{"R":2,"C":3,"T":[[{"P":4,"T":21},{"P":0,"T":25}],[]],"B":[{"R":0,"C":1,"T":6}]},)"
    R"("Q":{"B":-1,"TU":20,"M":2,"S":3000000000,"I":3,"G":4,"D":5,"DT":6,"BB":7,"GR":8,"F":9,)"
    R"("H11":2,"H22":0,"H23":3,"T":[{"T":5,"A":15}]},)"
    R"("R":[{"T":1,"P":0.5},{"T":11,"P":0.25}],)"
    R"("E":[{"T":2,"H":500,"Z":0,"W":[{"T":1,"M":2.0},{"T":5,"M":0.5}],)"
    R"("S":[{"P":0,"T":27,"TH":5,"A":3,"CD":8,"TR":{"F":2,"T":4}}]}],)"
    R"("GSS":[{"R":0,"C":2}],"GR":[{"T":30,"P":[1.0,0.5]}]})";

// Each load overwrites the same file, so a test that needs the saved text has to read it before
// loading something else.
class LevelFileTest : public support::ContentTest {
protected:
    Data_LevelDetail* load(const std::string& text)
    {
        return Data_LevelDetail::createWithFile(put(path, text), 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap);
    }

    const std::string path = saves + "draft/level.txt";
};

// Level numbers count from 1 in the file and from 0 in memory, hence 11 for an L of 12.
TEST_F(LevelFileTest, EveryKeyReachesItsField)
{
    const Data_LevelDetail* level = load(kFullLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getFileName(), "level.txt");
    EXPECT_EQ(std::tuple(level->getLevel(), level->getStar1Score(), level->getCurrencyScore(),
                         level->getLevelDifficultyType(), level->getFlaskCapacity()),
              std::tuple(11, 100, 7, 3, 9));
    EXPECT_EQ(level->getCascadingType(), E_CASCADING_TYPE::eUnderRefilledCell);
    // One star is the least a score can earn here: 0 lies below S1 = 100 and still gives it.
    EXPECT_EQ(level->getStarsForScore(0), E_MAP_ITEM_STATE::eOneStar);
    EXPECT_EQ(level->getStarsForScore(200), E_MAP_ITEM_STATE::eTwoStars);
    EXPECT_EQ(level->getStarsForScore(300), E_MAP_ITEM_STATE::eThreeStars);

    const Data_Grid* grid = level->getGrid();
    // The size comes from R and C, not from the tile lists, which hold two tiles and none.
    EXPECT_EQ(std::tuple(grid->getRows(), grid->getCols()), std::tuple(2, 3));
    EXPECT_EQ(grid->cells[0][0]->getProperty(), Object::eGoo1);
    EXPECT_EQ(grid->cells[0][1]->getBombTurnCount(), 6);
    EXPECT_EQ(level->gearSpawnSpots, std::vector{Vec2I(0, 2)});

    const Data_Quest* quest = level->getQuest();
    // The score goal of 3000000000 exceeds the largest 32-bit int, 2147483647, so it has to stay
    // unsigned on its whole way.
    EXPECT_EQ(std::tuple(quest->getTurns(), quest->getMonsters(), quest->getScore()), std::tuple(20, 2, 3000000000u));
    EXPECT_EQ(std::tuple(quest->getIce(), quest->getGoo(), quest->getDelivery(), quest->getDestroyableTeleport(),
                         quest->getBombs(), quest->getGears(), quest->getFlasks()),
              std::tuple(3, 4, 5, 6, 7, 8, 9));
    // H22 asks for no objects but still gets its entry, which keeps the 2 by 3 kind at index 2.
    // The total is 2 + 0 + 3 = 5.
    ASSERT_EQ(quest->hiddenObjects.size(), 3u);
    EXPECT_EQ(quest->hiddenObjects[2].getSize(), Vec2I(2, 3));
    EXPECT_EQ(quest->getTotalHiddenObjectsCount(), 5u);

    const auto respawns = level->getRespawnsDeepCopy();
    // The copy must consist of new objects, so that changing a respawn in play leaves the level's
    // own untouched.
    EXPECT_NE(respawns[0].get(), level->respawns[0].get());
    EXPECT_FALSE(respawns[0]->getStaticProbability());
    EXPECT_TRUE(respawns[1]->getStaticProbability());

    const Data_Spawn* spawn = level->encounters[0]->spawns[0];
    EXPECT_EQ(std::tuple(spawn->getTreshold(), spawn->getAmount(), spawn->getBombTurnCount()), std::tuple(5u, 3u, 8));
}

TEST_F(LevelFileTest, IsWrittenBackAsItWasRead)
{
    const Data_LevelDetail* level = load(kFullLevel);
    // Other text goes into the file first, so the comparison can succeed only if saving really
    // wrote it.
    put(path, "overwritten");
    EXPECT_TRUE(level->saveTohFile());
    EXPECT_EQ(files.getStringFromFile(path), kFullLevel);

    // Saving replaces an existing file and does not create one: without it the call fails and
    // leaves nothing behind.
    files.removeFile(path);
    EXPECT_FALSE(level->saveTohFile());
    EXPECT_FALSE(files.isFileExist(path));
}

TEST_F(LevelFileTest, ANumberTooLargeForItsFieldIsWrittenBackAsOneThatReads)
{
    // 6.7e38 is beyond a float, which ends near 3.4e38, and 2.5e308 is beyond even a double. JSON
    // has no notation for infinity, so an unbounded value would make the saved file unreadable;
    // both are held at FLT_MAX instead.
    const Data_LevelDetail* level = load(R"({"R":[{"T":5,"P":6.7e38}],"E":[{"W":[{"T":1,"M":2.5e308}]}]})");
    ASSERT_TRUE(level->saveTohFile());

    const Data_LevelDetail* again = load(files.getStringFromFile(path));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->respawns.at(0)->getProbability(), FLT_MAX);
    EXPECT_EQ(again->encounters.at(0)->getWeaknesses().at(0)->getMultiplier(), FLT_MAX);
}

TEST_F(LevelFileTest, ReportsAWriteThatFails)
{
    // The name is as long as a file system allows, which leaves no room for the writer's draft beside it.
    const std::string longPath = put(saves + std::string(255, 'x'), kFullLevel);
    EXPECT_FALSE(
        Data_LevelDetail::createWithFile(longPath, 0, /*pathIsFull=*/true, E_LEVEL_WORLD_TYPE::eMap)->saveTohFile());
}

TEST_F(LevelFileTest, OddValuesTakeTheirDefaultsOrAreDropped)
{
    // The 5 is no row and the null is no tile, so one row of two tiles remains. The bombs then
    // point to row 1, column -1 and column 2, outside that row, and are ignored.
    const Data_LevelDetail* level = load(R"({"L": "7", "S1": 1.5, "I": 1,
        "G": {"T": [5, [{"P": 4.7}, null, {"P": -1}]], "B": [{"R": 1, "T": 9}, {"C": -1, "T": 9}, {"C": 2, "T": 9}]},
        "Q": {"B": true, "T": [null]},
        "E": [null, {"W": [{"M": 0.5}, {"M": 2}, {"M": 1.5}], "S": [{}]}],
        "GR": [{"T": 30}]})");

    // A level that is text gives 0, not the -1 that subtracting one from a missing number would
    // give.
    EXPECT_EQ(std::tuple(level->getLevel(), level->getStar1Score(), level->getInfiniteLastEncounter()),
              std::tuple(0, 0, false));
    ASSERT_THAT(level->getGrid()->cells, testing::ElementsAre(testing::SizeIs(2)));
    const auto& row = level->getGrid()->cells[0];
    // A property of 4.7 is cut to 4, while the 1.5 given as a star score above falls back to 0.
    EXPECT_EQ(std::tuple(row[0]->getProperty(), row[1]->getProperty()), std::tuple(Object::eGoo1, Object::eNil));
    EXPECT_EQ(row[0]->getBombTurnCount() + row[1]->getBombTurnCount(), 0);
    EXPECT_EQ(level->getQuest()->getBlack(), Data_Quest::kNoFixedCount);
    EXPECT_TRUE(level->getQuest()->tileGoals.empty());
    EXPECT_TRUE(level->respawnOverrides.empty());

    ASSERT_EQ(level->encounters.size(), 1u);
    const Data_Encounter* monster = level->encounters[0];
    EXPECT_EQ(monster->getType(), E_GAME_ENCOUNTER::eNil);
    EXPECT_EQ(monster->getMonsterSize(), E_MONSTER_SIZE::eMonsterSizeNormal);
    // Weaknesses are sorted from strong to weak: 0.5, 2, 1.5 in the file become 2, 1.5, 0.5.
    EXPECT_EQ(monster->getWeaknesses().front()->getMultiplier(), 2.0f);
    EXPECT_EQ(monster->getWeaknesses().back()->getMultiplier(), 0.5f);
    EXPECT_EQ(monster->spawns[0]->getProperty(), Object::eNoCell);

    const Data_LevelDetail* bare = load("{}");
    EXPECT_EQ(bare->getGrid(), nullptr);
    EXPECT_EQ(bare->getQuest(), nullptr);
}

TEST_F(LevelFileTest, LoadsADamagedFileOnlyWhileItIsAnObject)
{
    // Every proper prefix lacks the final brace and must be refused. A swapped type inside the
    // object costs values but not the level, so only a changed root gives null.
    for (std::size_t length = 0; length < kFullLevel.size(); ++length)
        EXPECT_EQ(load(kFullLevel.substr(0, length)), nullptr) << length;
    support::forEachTypeSwap(
        kFullLevel, [&](const std::string& text) { EXPECT_EQ(load(text) != nullptr, text.starts_with('{')) << text; });
}

TEST_F(LevelFileTest, AMonsterEntersHealedAndWithFreshThrows)
{
    Data_Encounter* monster = load(kFullLevel)->encounters[0];
    Data_Spawn* spawn = monster->spawns[0];

    std::set<unsigned> triggers;
    for (int round = 0; round < 100; ++round) {
        // A non-zero mark is set before each round, so the 0 expected afterwards proves that
        // entering resets it.
        spawn->setLastProcessed(1);
        monster->updateWithPreviousEncounter(nullptr);
        triggers.insert(spawn->getNextToProcess());
    }
    // The trigger is drawn from F to T, both ends included. With 100 draws from three values, a
    // missing one points to a wrong range rather than to chance.
    EXPECT_THAT(triggers, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(spawn->getLastProcessed(), 0u);
    EXPECT_EQ(monster->getCurrentHitPoints(), 500u);

    Data_Encounter* next = load(kFullLevel)->encounters[0];
    // The second spawn has no counterpart in the earlier monster, so copySpawns must leave it
    // alone while the first takes over the drawn trigger.
    next->spawns.emplace_back(Data_Spawn::create(Tile::eBlack, Object::eNil));
    next->copySpawns(monster);
    EXPECT_EQ(next->spawns[0]->getNextToProcess(), spawn->getNextToProcess());
    EXPECT_EQ(next->spawns[1]->getNextToProcess(), 0u);

    // A black tile is no bomb, so there is nothing to randomise.
    next->spawns[1]->randomizeBomb();
    EXPECT_EQ(next->spawns[1]->getTile(), Tile::eBlack);
}

TEST_F(LevelFileTest, ATileAndAnObjectThatFillsTheCellDisplaceEachOther)
{
    Data_LevelTile* cell = Data_LevelTile::createEmpty();
    // The cell is taken through both directions: a teleport removes the tile, ice brings back a
    // random one, and setting a tile removes an object that allows none.
    cell->setProperty(Object::eTeleport2);
    EXPECT_EQ(cell->getTile(), Tile::eNil);
    cell->setProperty(Object::eIce1);
    EXPECT_EQ(cell->getTile(), Tile::eRandom);
    cell->setProperty(Object::eNoTile);
    cell->setTile(Tile::eBlue);
    EXPECT_EQ(cell->getProperty(), Object::eNil);
}

TEST_F(LevelFileTest, AMapEntryFollowsItsLevelToTheRightFile)
{
    constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;
    put(handler->getLevelFile("level12.txt", kMap), R"({"N": "plain"})");
    put(handler->getLevelFile("level12_1.txt", kMap), R"({"N": "variant"})");
    put(handler->getLevelFile("level13.txt", kMap), R"({"N": "next"})");
    put(handler->getLevelFile("level13_2.txt", kMap), R"({"N": "unplayed"})");
    // The variants are registered after the files exist. Level 12 then resolves to its _1 file,
    // while level 13 has only a _2 file, which is not chosen.
    handler->initLevelPackVariants(handler->levelPacks[kMap].version, kMap);

    Data_Level* entry = Data_Level::createWithValueMap({{"Level", 12}, {"MapPosX", 100.5f}, {"MapPosY", 40}}, 2, kMap);
    EXPECT_EQ(entry->getLevelDetail()->getName(), "variant");
    EXPECT_EQ(entry->getLevelDetail()->getWorld(), 2);

    // changeLevel counts from 0, so 12 opens level13.txt and 13 looks for level14.txt, which does
    // not exist and leaves the entry without a detail.
    entry->changeLevel(12);
    EXPECT_EQ(entry->getLevelDetail()->getName(), "next");
    entry->changeLevel(13);
    EXPECT_EQ(entry->getLevelDetail(), nullptr);

    // A forced file takes precedence over the numbered one: the same call that gave "next" now
    // gives "forced".
    entry->setCmdForcedLevel(put(path, R"({"N": "forced"})"));
    entry->changeLevel(12);
    EXPECT_EQ(entry->getLevelDetail()->getName(), "forced");
}

} // namespace
} // namespace game
