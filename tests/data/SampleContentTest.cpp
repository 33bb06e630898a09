/*
 * Loads the installed sample content and holds it against rules that the game's data types can't
 * enforce themselves. The fixture launches the game and reads the configuration, and the first
 * tests then compare levels, maps, tutorials, jewels and shop entries with one another. Inventory
 * sums up what a level offers, and goalsOf sums up what it asks for, so that reachability becomes
 * a comparison of numbers. The last three tests cut or alter the real files and check how much of
 * the content still loads.
 */
#include "core/constants/GameConstants.h"
#include "core/translators/EnumTranslators.h"
#include "data/JsonDamage.h"
#include "data/PropertyListDamage.h"
#include "data/assets/Data_Languages.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace game {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Le;
using Object = E_GAME_OBJECT_TYPE;
using Tile = E_GAME_TILE;
using World = E_LEVEL_WORLD_TYPE;

constexpr int kChapterLevels = Data_Worlds::kLevelsPerChapter;
constexpr int kChapters = kParallelWorlds.size();
// The gold mine's variants start ten level numbers apart: variant 0 begins at 1, variant 1 at 11,
// variant 2 at 21.
constexpr int kGoldMineNumbersPerVariant = 10;

/// The level's goals by kind; several tile goals add up.
std::map<E_QUEST_TYPE, int> goalsOf(const Data_Quest& quest)
{
    using enum E_QUEST_TYPE;
    std::map<E_QUEST_TYPE, int> goals{
        {eMonster, quest.getMonsters()},
        {eScore, quest.getScore()},
        {eIce, quest.getIce()},
        {eGoo, quest.getGoo()},
        {eDelivery, quest.getDelivery()},
        {eBlack, quest.getBlack()},
        {eTeleport, quest.getDestroyableTeleport()},
        {eHiddenObject, quest.getTotalHiddenObjectsCount()},
        {eBomb, quest.getBombs()},
        {eGears, quest.getGears()},
        {eFlasks, quest.getFlasks()},
    };
    // The first access creates the eTile entry with zero, so tile goals of 10 and 15 give one
    // entry of 25, and a level without tile goals gets no entry.
    for (const Data_QuestTile* goal : quest.tileGoals)
        goals[eTile] += goal->getAmount();
    // After this the keys are exactly the kinds that the level asks for, which callers use to
    // count and compare kinds. Only an exact zero is dropped.
    std::erase_if(goals, [](const auto& goal) { return goal.second == 0; });
    return goals;
}

/// What a level's board starts with, refills and has thrown at it.
struct Inventory {
    // Counts by cell. Bombs share the one key ePinkBomb, whatever tile the cell holds.
    std::map<Tile, int> tiles;
    std::map<Object, int> objects;
    // Respawned tiles are split in two: plain colours go to colours, the others to refilled. A
    // plain colour is therefore not found in refilled.
    std::set<Tile> refilled, colours, thrownTiles;
    std::set<Object> thrownObjects;
    std::set<E_GAME_ENCOUNTER> monsters;

    // Adds to what is already there, so one Inventory can describe a single level or the sum of
    // many.
    void add(const Data_LevelDetail& level)
    {
        for (const auto& row : level.getGrid()->cells) {
            for (const Data_LevelTile* cell : row) {
                // Putting the bombs under one key lets a bomb goal be compared with a single
                // number.
                ++tiles[isBomb(cell->getTile()) ? Tile::ePinkBomb : cell->getTile()];
                ++objects[cell->getProperty()];
            }
        }
        for (const Data_Respawn* respawn : level.respawns)
            (isPlainColour(respawn->getTile()) ? colours : refilled).insert(respawn->getTile());
        for (const Data_Encounter* monster : level.encounters) {
            monsters.insert(monster->getType());
            for (const Data_Spawn* spawn : monster->spawns) {
                thrownTiles.insert(spawn->getTile());
                thrownObjects.insert(spawn->getProperty());
            }
        }
    }

    /// How many hits the board's objects of one family take, given the weakest of its three strengths.
    int hits(Object weakest)
    {
        // An object of strength n takes n hits: two eIce1, one eIce2 and one eIce3 give 2 * 1 + 1
        // * 2 + 1 * 3 = 7. The three strengths must be consecutive enumerators, since the loop
        // reaches the stronger ones by adding to the weakest.
        int total = 0;
        for (int strength = 1; strength <= 3; ++strength)
            total += strength * objects[static_cast<Object>(toInt(weakest) + strength - 1)];
        return total;
    }
};

// The declared size must agree with the rows and cells really present, because other code may
// index the cells by the one or the other.
void expectSoundBoard(const Data_Grid& grid)
{
    EXPECT_LE(grid.getRows(), C_GAME_CONFIG_MAX_ROWS);
    EXPECT_LE(grid.getCols(), C_GAME_CONFIG_MAX_COLS);
    EXPECT_EQ(std::ssize(grid.cells), grid.getRows());
    for (const auto& row : grid.cells) {
        EXPECT_EQ(std::ssize(row), grid.getCols());
        for (const Data_LevelTile* cell : row) {
            // The flag and the empty tile must go together: neither may occur without the other.
            EXPECT_EQ(cell->getIsProgblematicProperty(), cell->getTile() == Tile::eNil);
            // Works both ways: a bomb needs a turn count above zero, and a cell without a bomb
            // must not carry one.
            EXPECT_EQ(isBomb(cell->getTile()), cell->getBombTurnCount() > 0);
        }
    }
}

// Compares each goal with what the board holds at the start or can receive later. The inventory is
// taken by value, because looking up a missing tile or object inserts a zero entry, which
// shouldn't show up at the caller.
void expectReachableGoals(const Data_LevelDetail& level, Inventory has)
{
    const Data_Quest& quest = *level.getQuest();
    const auto goals = goalsOf(quest);
    // goalsOf folds the tile goals into one entry, so that entry is taken out and the tile goals
    // are counted singly. Score, ice and two tile goals give 3 - 1 + 2 = 4, one more than the
    // three allowed.
    EXPECT_THAT(goals.size() - goals.count(E_QUEST_TYPE::eTile) + quest.tileGoals.size(), AllOf(Ge(1u), Le(3u)));
    // Nothing is delivered in play, so a delivery goal can only be one that is met from the start.
    EXPECT_THAT(quest.getDelivery(), testing::AnyOf(0, Data_Quest::kNoFixedCount));
    EXPECT_LE(quest.getMonsters(), level.encounters.size());
    // Ice, goo and teleport goals count hits rather than objects, so a single eIce3 can serve an
    // ice goal of 3.
    EXPECT_LE(quest.getIce(), has.hits(Object::eIce1));
    EXPECT_LE(quest.getGoo(), has.hits(Object::eGoo1));
    EXPECT_LE(quest.getDestroyableTeleport(), has.hits(Object::eTeleport1));
    // Black tiles and bombs need not all be on the board from the start: if a monster throws them,
    // the supply has no fixed limit and the amount isn't compared.
    EXPECT_TRUE(quest.getBlack() <= has.tiles[Tile::eBlack] || has.thrownTiles.contains(Tile::eBlack));
    EXPECT_TRUE(quest.getBombs() <= has.tiles[Tile::ePinkBomb] || has.thrownTiles.contains(Tile::ePinkBomb));
    // Gears depend on two lists at once, the spots where they appear and the respawn overrides; a
    // level with a gear goal needs both filled.
    EXPECT_TRUE(quest.getGears() == 0 || (!level.gearSpawnSpots.empty() && !level.respawnOverrides.empty()));
    EXPECT_TRUE(quest.getFlasks() == 0 || has.refilled.contains(Tile::eFlask));

    // Hidden objects lie under stone, so the area they cover may not exceed the number of stone
    // cells. Two objects of 2 by 3 cells need 2 * 2 * 3 = 12. Unlike ice, stone counts once per
    // cell, whatever its strength.
    int hiddenCells = 0;
    for (const Data_LevelHiddenObject& hidden : quest.hiddenObjects)
        hiddenCells += hidden.count * hidden.getSize().x * hidden.getSize().y;
    EXPECT_LE(hiddenCells, has.objects[Object::eStone1] + has.objects[Object::eStone2] + has.objects[Object::eStone3]);
    // The goal's tile is translated before the lookup, because has.colours holds plain colours
    // only.
    for (const Data_QuestTile* goal : quest.tileGoals)
        EXPECT_THAT(has.colours, Contains(EnumTranslators::E_GAME_TILE_NoPower(goal->getTile())));
}

/// The installed sample content, before the rest of the start-up.
class SampleContentTest : public support::GameTest {
protected:
    // config and files are bound before this body runs, as default member initializers come first.
    // The configuration is read anew for each test, since the fixture is constructed once per
    // test.
    SampleContentTest()
    {
        launch();
        config.deserializeFromFile();
    }

    // Takes the number as the file names count it, from 1, while the loaded level reports an index
    // from 0. Callers that hold an index must add one.
    static RefPtr<Data_LevelDetail> loadLevel(World world, int number)
    {
        return Data_LevelDetail::createWithFile(Manager_AssetHandler::getLevelFileName(number, /*variant=*/0),
                                                /*world=*/0, /*pathIsFull=*/false, world);
    }

    // Lists the levels by world and file number, with the amounts taken from the configuration, so
    // a level that is configured but absent shows up as a failed load.
    std::vector<std::pair<World, int>> allLevelNumbers() const
    {
        std::vector<std::pair<World, int>> numbers;
        const auto add = [&](World world, int first, int count) {
            for (int number = first; number < first + count; ++number)
                numbers.emplace_back(world, number);
        };
        add(World::eMap, 1, kChapters * kChapterLevels);
        for (const S_CFG_PARALLEL_WORLDS& world : config.getParallelWorlds())
            add(world.worldType, 1, world.levelCount);
        // A variant's levels follow on from its own first number: with five levels, variant 2
        // gives 21 to 25.
        for (int variant = 0; variant < config.getGoldMineEvent().levelVariationsCount; ++variant)
            add(World::eGoldMine, variant * kGoldMineNumbersPerVariant + 1, config.getGoldMineEvent().levelCount);
        // Here the count is one of variations, with one level file for each.
        add(World::eNightlyChallenge, 1, config.getArrNightlyChallengeWin().variationCount);
        return numbers;
    }

    Data_GameConfig& config = *Data_GameConfig::getInstance();
    FileUtils& files = *FileUtils::getInstance();
};

// Checks each level by itself and, in the same pass, collects what all of them use, so that the
// end can show that no kind of goal, monster or board object goes without a sample.
TEST_F(SampleContentTest, EveryLevelIsPlayableAndTogetherTheyUseEverything)
{
    Inventory all;
    std::set<E_QUEST_TYPE> goalKinds;
    for (const auto& [world, number] : allLevelNumbers()) {
        SCOPED_TRACE(Manager_AssetHandler::getLevelWorldFolder(world) + " " + std::to_string(number));
        const RefPtr<Data_LevelDetail> level = loadLevel(world, number);
        // Stops the whole test, because the lines below dereference the level, its grid and its
        // quest.
        ASSERT_TRUE(level && level->getGrid() && level->getQuest() && !level->encounters.empty());
        Inventory has;
        has.add(*level);
        all.add(*level);
        for (const auto& goal : goalsOf(*level->getQuest()))
            goalKinds.insert(goal.first);

        // The file number counts from 1 and the stored level from 0, so level1.txt must hold 0.
        EXPECT_EQ(level->getLevel(), number - 1);
        EXPECT_GT(level->getQuest()->getTurns(), 0);
        // The three thresholds must rise strictly from above zero, so that no two stars are earned
        // at the same score.
        EXPECT_TRUE(0 < level->getStar1Score() && level->getStar1Score() < level->getStar2Score() &&
                    level->getStar2Score() < level->getStar3Score());
        for (const Data_Encounter* monster : level->encounters)
            EXPECT_GT(monster->getHitPoints(), 0u);
        EXPECT_GE(has.colours.size(), world == World::eNightlyChallenge ? 5u : 3u);
        // A nightly challenge may have tile goals and no other kind; several tile goals still
        // pass, as goalsOf merges them.
        if (world == World::eNightlyChallenge) {
            EXPECT_THAT(goalsOf(*level->getQuest()), testing::ElementsAre(testing::Key(E_QUEST_TYPE::eTile)));
        }
        expectSoundBoard(*level->getGrid());
        expectReachableGoals(*level, has);
    }

    // Compares a count with an enumerator's value, which works as long as the goal kinds are
    // numbered from 1 without gaps and eFlasks is the last. A new kind after it needs this line
    // changed and a level that uses it.
    EXPECT_EQ(std::ssize(goalKinds), toInt(E_QUEST_TYPE::eFlasks));
    // The monsters are numbered from 0, hence the one added to the last of them.
    EXPECT_EQ(std::ssize(all.monsters), toInt(E_GAME_ENCOUNTER::eMia) + 1);
    // Goes through the enumerators between the two ends by number, so an object added within that
    // range must also appear in some level. On failure the number printed is the missing object's.
    for (int object = toInt(Object::eDeliveryPlace); object <= toInt(Object::eStone3); ++object)
        EXPECT_GT(all.objects[static_cast<Object>(object)], 0) << object;
    EXPECT_THAT(all.refilled,
                IsSupersetOf({Tile::eCurrencySoft, Tile::eCurrencyHard, Tile::eCurrencyRare, Tile::eFlask}));
    EXPECT_THAT(all.thrownTiles, IsSupersetOf({Tile::eBlack, Tile::ePinkBomb, Tile::eCurrencySoft}));
    EXPECT_THAT(all.thrownObjects, IsSupersetOf({Object::eGoo1, Object::eIce1, Object::eTeleport1, Object::eStone1}));
}

// Checks that the map definitions and the level files agree: a map finds its levels by index, they
// climb steadily, and each chapter's levels stay below that chapter's gate.
TEST_F(SampleContentTest, AllEightMapsHoldTheirLevelsInOrder)
{
    // The definitions fetched below come from this call, so it must be first.
    cmain().loadWorlds();
    // The main map has all the chapters, and each parallel world is a map with a single one.
    std::map<World, int> chaptersOf{{World::eMap, kChapters}};
    for (const World world : kParallelWorlds)
        chaptersOf[world] = 1;

    for (const auto& [world, chapters] : chaptersOf) {
        SCOPED_TRACE(Manager_AssetHandler::getLevelWorldFolder(world));
        const Data_Worlds& map = *cmain().getWorldDefinition(world);
        // These two stop the test on a mismatch, because the gates are indexed by chapter below.
        ASSERT_EQ(std::ssize(map.getArrWorlds()), chapters);
        ASSERT_EQ(std::ssize(map.getArrMapGates()), chapters);

        // Starts again at zero for each map, so the first level must lie above the map's lower
        // edge and each later one above its predecessor.
        float below = 0.0f;
        for (int index = 0; index < chapters * kChapterLevels; ++index) {
            const Data_Level* level = map.getLevelWithID(index);
            ASSERT_TRUE(level && level->getLevelDetail()) << index;
            EXPECT_EQ(level->getLevelDetail()->getLevel(), index);
            EXPECT_GT(level->getMapPosY(), below) << index;
            // The integer division gives the chapter: the first kChapterLevels levels are held
            // against gate 0, the next as many against gate 1.
            EXPECT_LT(level->getMapPosY(), map.getArrMapGates()[index / kChapterLevels]->getPartBottom()) << index;
            below = level->getMapPosY();
        }
    }

    // The chapter's sprite sheets must be added before the background is looked up, because the
    // cache finds a frame by name only once its sheet is loaded.
    for (const Data_World* chapter : cmain().getWorldDefinition(World::eMap)->getArrWorlds()) {
        for (const std::string& sheet : chapter->getrArrCache())
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        EXPECT_TRUE(SpriteFrameCache::getInstance()->getSpriteFrameByName(chapter->getBackground()->getGame()));
        EXPECT_TRUE(files.isFileExist(chapter->getMusicMap() + ".mp3"));
        EXPECT_TRUE(files.isFileExist(chapter->getArrMusic().at(0) + ".mp3"));
    }
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// A tutorial needs several entries to agree: the lesson at its level, the crate before it, the
// shop offers for its item and the tile it points at.
TEST_F(SampleContentTest, EachTutorialCanStart)
{
    using Crate = E_CRATE_REWARD_TYPE;
    using enum E_MINI_TUTORIAL_TYPE;
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& hammer = config.getTutorialJewelActiveHammer();
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& spawnPower = config.getTutorialJewelActiveSpawnPower();
    // The magic box has a lesson but no crate, the passive jewel a crate but no lesson, and the
    // two active jewels have both. eNil states that nothing may be found there.
    const struct {
        int level;
        E_MINI_TUTORIAL_TYPE lesson;
        Crate crate;
    } cases[] = {
        {config.getTutorialMagicbox().introduceLevel, eLessonMagicBox, Crate::eNil},
        {config.getTutorialJewelPassive().introduceLevel, eNil, Crate::eTutorialPassiveJewel},
        {hammer.introduceLevel, eLessonHammer, Crate::eTutorialHammer},
        {spawnPower.introduceLevel, eLessonSpawnPower, Crate::eTutorialSpawnPower},
    };
    const std::vector<S_CRATE>& crates = config.cratesByWorld[World::eMap];
    for (const auto& c : cases) {
        EXPECT_EQ(config.getTutorialTypeForLevel(c.level), c.lesson);
        // The crate stands one level ahead of the tutorial: one introduced at level 12 needs its
        // crate at level 11. If no crate is there, the result counts as eNil.
        const auto crate = std::ranges::find(crates, c.level - 1, &S_CRATE::level);
        EXPECT_EQ(crate != crates.end() ? crate->reward : Crate::eNil, c.crate);
    }

    for (const S_CFG_TUTORIAL_JEWEL_ACTIVE& tutorial : {hammer, spawnPower}) {
        std::vector<int> amounts;
        // Just the offers already unlocked at the tutorial's level count. There must be four of
        // them, one for a single item.
        for (const S_SHOP_BONUS_ITEM& offer : config.getArrShopBonusItems()) {
            if (offer.type == tutorial.bonusType && offer.unlockLevel <= tutorial.introduceLevel)
                amounts.push_back(offer.amount);
        }
        EXPECT_THAT(amounts, AllOf(testing::SizeIs(4), Contains(1)));

        // introduceLevel counts from 0 and the file number from 1, hence the one added.
        const RefPtr<Data_LevelDetail> level = loadLevel(World::eMap, tutorial.introduceLevel + 1);
        const auto& cells = level->getGrid()->cells;
        // Tile positions count from 1, with x from the left and y from the last row upwards. In a
        // grid of 9 rows, y = 1 is row index 8 and y = 9 is row index 0. A position outside the
        // grid makes at() throw.
        EXPECT_EQ(cells.at(cells.size() - tutorial.inGameTile.y).at(tutorial.inGameTile.x - 1)->getTile(),
                  Tile::eRandom);
    }
}

// Replays on paper the move that each lesson's hand shows, and checks against the level file that
// it really brings together tiles of one colour.
TEST_F(SampleContentTest, EachLessonsFirstMoveLinesUpItsMarkedTiles)
{
    using enum E_MINI_TUTORIAL_TYPE;
    // Maps the lesson that a level starts with to the step whose hint box shows the first move.
    const std::map<E_MINI_TUTORIAL_TYPE, E_MINI_TUTORIAL_TYPE> firstSteps{
        {eLessonFirstMove, eBasicsFirstMove},
        {eLessonPowerTile, ePowerTileFirstMove},
        {eLessonTeleport, eTeleportMove},
        {eLessonGoo, eGooFirstMove},
        {eLessonIce, eIceMove},
        {eLessonBlackTile, eBlackTileMove},
        {eLessonKeys, eKeyFirstMove},
        {eLessonBombs, eBombFirstMove},
        {eLessonGears, eGearFirstMove},
        {eLessonFlasks, eFlaskFirstMove},
    };
    std::size_t lessons = 0;
    for (int index = 0; index < kChapters * kChapterLevels; ++index) {
        const auto step = firstSteps.find(config.getTutorialTypeForLevel(index));
        if (step == firstSteps.end())
            continue;
        ++lessons;
        SCOPED_TRACE(index);
        const S_TUTORIAL_GRIDBOX& hint = config.forcedTutorialBoxes.at(step->second);
        const RefPtr<Data_LevelDetail> level = loadLevel(World::eMap, index + 1);
        // Uses the same positions as the tutorial tiles above. The translation lets a power tile
        // or a bomb compare equal to the plain tile of its colour.
        const auto colourAt = [&cells = level->getGrid()->cells](S_GRID_POS place) {
            return EnumTranslators::E_GAME_TILE_NoPowerBomb(
                cells.at(cells.size() - place.y).at(place.x - 1)->getTile());
        };

        // The hand drags a row, and so fills the one hole in the framed column.
        ASSERT_TRUE(hint.gridVertical && !hint.handVertical && hint.handFrom.y == hint.handTo.y);
        // Lists where the tiles that end up in the column come from. With a column x = 4 from y =
        // 6 to 4 and a hand moving from (5, 5) to (4, 5), the sources are (4, 6), (5, 5), (4, 4).
        // The order matters, as the list is compared with highlighted element by element.
        std::vector<S_GRID_POS> sources;
        for (S_GRID_POS place = hint.gridFrom; place.y >= hint.gridTo.y; --place.y)
            sources.push_back(place == hint.handTo ? hint.handFrom : place);
        EXPECT_EQ(sources, hint.highlighted);
        // handFrom is among the sources only if handTo lay within the column, so this also proves
        // that the drag ends in the framed part.
        EXPECT_THAT(sources, AllOf(testing::SizeIs(Ge(3u)), Contains(hint.handFrom)));
        // A random tile has no colour fixed in the file, so equal values would prove nothing about
        // the board in play.
        EXPECT_NE(colourAt(hint.handFrom), Tile::eRandom);
        for (const S_GRID_POS& source : sources)
            EXPECT_EQ(colourAt(source), colourAt(hint.handFrom));
    }
    // Without this count, a lesson that no level starts would go unnoticed, because the loop
    // simply skips levels without one.
    EXPECT_EQ(lessons, firstSteps.size());
}

// Follows the names and ids in the configuration to their definitions, so a misspelt one is found
// here rather than on screen.
TEST_F(SampleContentTest, TheConfigurationNamesOnlyJewelsProductsAndTextsThatExist)
{
    const RefPtr<Data_Languages> english = Data_Languages::createWithFile("Language_en.plist");
    // getTranslation returns the id itself when it finds no text, so an unequal result means that
    // a text exists.
    const auto expectText = [&](const std::string& id) { EXPECT_NE(english->getTranslation(id), id); };

    // The passive tutorial's jewel is put in first, as it is obtained through the tutorial rather
    // than from an eJewel crate.
    std::set<int> obtainable{config.getTutorialJewelPassive().tutorialJewel};
    for (const S_CRATE& crate : config.cratesByWorld[World::eMap]) {
        if (crate.reward == E_CRATE_REWARD_TYPE::eJewel)
            obtainable.insert(crate.itemId);
    }
    const S_CFG_JEWEL_SYSTEM& system = config.getCFGJJewelSystem();
    std::set<int> defined;
    for (const S_CFG_JEWEL& jewel : system.jewels) {
        defined.insert(jewel.id);
        EXPECT_EQ(std::ssize(jewel.levels), system.maxLevel);
        for (const S_JEWEL_LEVEL& level : jewel.levels)
            expectText(level.name);
    }
    // Equality works both ways: a crate may not give an undefined jewel, and a defined jewel must
    // be obtainable.
    EXPECT_EQ(obtainable, defined);
    for (const auto& ranks : {system.stones, system.monsters}) {
        ASSERT_EQ(std::ssize(ranks), system.maxLevel);
        EXPECT_EQ(ranks.front().grindToUpgrade, 0);
        // Finds the first neighbours that do not rise, so costs of 0, 5, 5 fail at the second
        // pair. Reaching the end means that the costs rise strictly.
        EXPECT_EQ(std::ranges::adjacent_find(ranks, std::greater_equal(), &S_CFG_JEWEL_VALUES::grindToUpgrade),
                  ranks.end());
    }

    // A working copy, from which each basket removes its product. Two baskets that share one
    // product fail too, as the second erase returns 0.
    std::set<std::string> products = config.getShopItemIds();
    for (const S_CFG_SPECIALOFFER& basket :
         {config.getWelcomeBasket(), config.getDreamBasket(), config.getHeroBasket(), config.getLoyaltyBasket(),
          config.getMountainsBasket(), config.getDesertBasket(), config.getSeaBasket(), config.getCircusBasket(),
          config.getClockworldBasket(), config.getScienceBasket()}) {
        EXPECT_FALSE(basket.rewards.empty());
        EXPECT_EQ(products.erase(basket.currencyPack), 1u) << basket.currencyPack;
    }
    for (const S_SHOP_ITEM& item : config.getShopSettings().variants.begin()->second.shopItems)
        expectText(item.nameLocal);
    for (const S_CFG_RETENTION_OFFER& offer : config.getRetentionOffers())
        expectText(offer.textKey);
}

// Cuts the file or changes the types of single values, and counts how many of three sample
// sections still hold data.
TEST_F(SampleContentTest, DamagedCopiesOfTheConfigurationSpoilOneSectionAtMost)
{
    const std::string text = files.getStringFromFile(Manager_AssetHandler::kConfigFile);
    const auto soundSections = [](const std::string& copy) {
        // A separate object, so that the damaged copies don't touch the configuration that the
        // fixture has loaded.
        Data_GameConfig damaged;
        damaged.deserialize(json::parse(copy));
        return (damaged.getCFGOthers().tileDamage > 0.0f) + !damaged.getCFGJJewelSystem().jewels.empty() +
               !damaged.forcedTutorialBoxes.empty();
    };
    // Samples a cut every 2003 characters, as parsing a copy at each length would take long. The
    // bound makes each copy lack at least three characters.
    for (std::size_t length = 0; length < text.size() - 2; length += 2003)
        EXPECT_EQ(soundSections(text.substr(0, length)), 0);
    // At least two of the three sections must survive a swap. Copies that no longer begin as an
    // object with a key are exempt, since there the root itself is damaged.
    support::forEachTypeSwap(
        text, [&](const std::string& copy) { EXPECT_TRUE(soundSections(copy) >= 2 || !copy.starts_with(R"({")")); },
        /*stride=*/47);
}

TEST_F(SampleContentTest, DamagedCopiesOfALevelLoadOnlyAsObjects)
{
    constexpr const char* kLevelWithBombs = "level163.txt";
    const std::string text =
        files.getStringFromFile(Manager_AssetHandler::getInstance()->getLevelFile(kLevelWithBombs, World::eMap));
    const auto loads = [&](const std::string& copy) {
        // Each copy overwrites the same scratch file, so only one exists at a time; the path is
        // complete and is passed as such.
        const std::string path = writeScratchFile("level.txt", copy);
        return Data_LevelDetail::createWithFile(path, /*world=*/0, /*pathIsFull=*/true, World::eMap) != nullptr;
    };
    // The intact text must load first, or the failures expected below would prove nothing.
    ASSERT_TRUE(loads(text));
    for (std::size_t length = 0; length < text.size(); length += 13)
        EXPECT_FALSE(loads(text.substr(0, length)));
    // Values of the wrong type inside the level don't stop it from loading; only a root that is no
    // longer an object does.
    support::forEachTypeSwap(
        text, [&](const std::string& copy) { EXPECT_EQ(loads(copy), copy.starts_with('{')) << copy; }, /*stride=*/3);
}

TEST_F(SampleContentTest, DamagedCopiesOfTheMapGiveAWholeParallelWorldOrNone)
{
    // Reading the level files again for every copy would only cost time.
    Manager_AssetHandler::getInstance()->levelPacks.clear();
    // Builds the main map from the copy and derives the sea world from it. The check inside
    // compares chapters with gates, so it also works for the type swaps below, where the returned
    // count isn't compared.
    const auto seaChapters = [&](const std::string& copy) {
        const Data_Worlds* main = Data_Worlds::createWithFile(writeScratchFile("map.dat", copy), World::eMap);
        const Data_Worlds* sea = Data_Worlds::createWithData(main, World::eSea);
        EXPECT_EQ(sea->getArrWorlds().size(), sea->getArrMapGates().size());
        return sea->getArrWorlds().size();
    };
    const std::string path = Manager_AssetHandler::getMapDefinition(World::eMap);
    const std::string text = files.getStringFromFile(path);
    ASSERT_EQ(seaChapters(text), 1u);
    for (std::size_t length = 0; length < text.size() - 2; length += 2003)
        EXPECT_EQ(seaChapters(text.substr(0, length)), 0u);
    support::forEachPropertyTypeSwap(PropertyList::readMap(path), seaChapters, /*stride=*/67);

    // The parallel world renumbers its levels, whatever they claim to be.
    ValueMap root = PropertyList::readMap(path);
    // A reference into root, so the edit below changes the tree that is serialized afterwards.
    Value& sea = root["Worlds"].editValueVector().at(EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(World::eSea));
    // The number is negative and far beyond the range of an int, so the world can come out whole
    // only if it doesn't depend on the stored value.
    sea.editValueMap()["Levels"].editValueVector().front().editValueMap()["Level"] = -1e30;
    EXPECT_EQ(seaChapters(PropertyList::serialize(root)), 1u);
}

} // namespace
} // namespace game
