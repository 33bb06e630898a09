/*
 * Builds map definitions in memory, writes them as property lists, loads them through Data_Worlds
 * and checks the result. The helpers make a root from kChapters; load serializes it into map.dat,
 * while loadText takes raw text so that damaged files can be tried too. Main map tests look at
 * stacking, lookups and writing back. Parallel world tests first set level counts with configure,
 * then derive one theme's world from a loaded main map with createWithData. The expected numbers
 * are sums of the chapter heights, so changing a height or the order here moves them in several
 * tests.
 */
#include "data/ContentTest.h"
#include "data/PropertyListDamage.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Log.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/Json.h"
#include "engine/io/PropertyList.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using World = E_LEVEL_WORLD_TYPE;

constexpr int kGateType = 2;
constexpr float kPieceWidth = 300.0f;

// The position in this table is the chapter's index: it gives the level numbers, the order of the
// pieces from the bottom up and the place of the decoration in MapAnimations. Sea, for instance,
// has index 3, which the test of missing parts uses to remove its decoration.
const struct {
    const char* name;
    float height;
    E_SPINE_ANIMATION decoration;
} kChapters[] = {
    {"Forest", 3000, E_SPINE_ANIMATION::eMapForestPart6}, {"Mountains", 2500, E_SPINE_ANIMATION::eMapMountainsPart2},
    {"Desert", 1000, E_SPINE_ANIMATION::eMapDesertPart1}, {"Sea", 1000, E_SPINE_ANIMATION::eMapSea05},
    {"Circus", 1000, E_SPINE_ANIMATION::eMapCircus01},    {"Clockwork", 1000, E_SPINE_ANIMATION::eMapClockwork03},
    {"Science", 1000, E_SPINE_ANIMATION::eMapScience05},
};

ValueMap part(const std::string& file, float height, int type = Data_MapPart::kPieceType)
{
    return {{"FileName", file}, {"Height", height}, {"Width", kPieceWidth}, {"Type", type}};
}

/// A chapter with only its first level, 100 points above its bottom.
ValueMap chapter(int index, float bottom)
{
    // Level numbers in the file start at 1, but getLevelWithID counts from 0. With 40 levels per
    // chapter, index 1 writes 1 * 40 + 1 = 41, and the tests find that level under ID 40.
    const ValueMap level{
        {"Level", index * Data_Worlds::kLevelsPerChapter + 1}, {"MapPosX", 50}, {"MapPosY", bottom + 100}};
    const ValueMap item{{"SpriteFrameName", "bush.png"}, {"PosX", 0.1}, {"PosY", 0.2}, {"AnchorY", 0}};
    return {
        {"World", index + 1},
        {"MusicMap", "walk"},
        {"EnemyPosX", 0.75},
        {"EnemyPosY", 0.5},
        {"PlayerPosX", 0.25},
        {"PlayerPosY", 0.375},
        {"Levels", ValueVector{level}},
        {"Music", ValueVector{"", "fight"}},
        {"Cache", ValueVector{"sheet.plist"}},
        {"Background", ValueMap{{"Game", "game.png"}, {"QuestRecap", "recap.png"}, {"Items", ValueVector{item}}}},
    };
}

/// Each chapter has one piece, one decoration and a gate after it; a top piece of 400 points follows.
ValueMap mainMap(int chapterCount = std::size(kChapters))
{
    ValueVector worlds, parts, animations;
    float bottom = 0.0f;
    for (int index = 0; index < chapterCount; ++index) {
        const auto& [name, height, decoration] = kChapters[index];
        worlds.emplace_back(chapter(index, bottom));
        parts.emplace_back(part(format("%s_01.pvr.ccz", name), height));
        // The particles go to the piece just added, so this has to come before the gate is
        // appended and becomes the last entry.
        parts.back().editValueMap()["Particles"] =
            ValueVector{ValueMap{{"Type", toInt(E_PARTICLE_TYPE::eMapDesertFire)}, {"PosX", 1}, {"PosY", 2}}};
        parts.emplace_back(part("gate.png", 200, kGateType));
        animations.emplace_back(ValueMap{{"Type", toInt(decoration)},
                                         {"MaxAnimationDuration", 4},
                                         {"Positions", ValueVector{ValueMap{{"X", 5}, {"Y", bottom + 7}}}}});
        // Only the piece raises the bottom. A gate lies over the seam and takes no height of its
        // own.
        bottom += height;
    }
    parts.emplace_back(part("Top.pvr.ccz", 400));
    return {{"Worlds", worlds}, {"MapParts", parts}, {"MapAnimations", animations}};
}

class MapDefinitionTest : public support::ContentTest {
protected:
    Data_Worlds* loadText(const std::string& text)
    {
        return Data_Worlds::createWithFile(put(saves + "map.dat", text), World::eMap);
    }
    Data_Worlds* load(const Value& root) { return loadText(PropertyList::serialize(root)); }

    /// Gives the first parallel worlds these numbers of levels.
    static void configure(std::initializer_list<int> levelCounts)
    {
        // Every count goes in by a deserialize call of its own, with a list of one entry. The
        // tests count on the entries adding up in call order: the first is for Forest, the second
        // for Mountains, and so on.
        for (const int count : levelCounts)
            Data_GameConfig::getInstance()->deserialize(
                json::parse(format(R"({"ParallelWorlds": [{"LevelCount": %d}]})", count)));
    }
};

TEST_F(MapDefinitionTest, StacksThePiecesAndCentresTheGatesOnTheSeams)
{
    const Data_Worlds* map = load(mainMap(2));
    // These are the running tops of the pieces: 3000, then 3000 + 2500 = 5500, then 5500 + 400 =
    // 5900 with the top piece.
    EXPECT_THAT(map->getArrWorldHeight(), ElementsAre(3000, 5500, 5900));
    EXPECT_EQ(map->getMapTotalHeight(), 5900);
    EXPECT_FLOAT_EQ(map->getMapScale(), winSize().width / kPieceWidth);

    ASSERT_EQ(map->getArrMapParts().size(), 3u);
    const Data_MapPart* piece = map->getArrMapParts()[1];
    EXPECT_EQ(std::tuple(piece->getPartBottom(), piece->getPartTop()), std::tuple(3000, 5500));
    EXPECT_EQ(std::tuple(piece->getFilePlist(), piece->getFilePng(), piece->getWorldType()),
              std::tuple("Mountains_01.plist", "Mountains_01.png", World::eMountains));
    EXPECT_EQ(piece->getArrParticles().at(0).scale, 1.0f);
    const Data_MapPart* gate = map->getArrMapGates().at(0);
    // The gate is 200 high and centred on the seam at 3000, so it reaches 100 points to either
    // side.
    EXPECT_EQ(std::tuple(gate->getPartBottom(), gate->getPartTop()), std::tuple(2900, 3100));

    EXPECT_EQ(map->getLevelWithID(40)->getWorld(), 1);
    // The definition holds just the first level of each chapter, so the ID after 40 finds nothing.
    // World IDs count from 0 as well, which makes 1 the last one here.
    EXPECT_EQ(map->getLevelWithID(41), nullptr);
    EXPECT_EQ(map->getWorldWithID(2), nullptr);
    const Data_World* world = map->getWorldWithID(1);
    EXPECT_THAT(world->getArrMusic(), ElementsAre("fight"));
    const Data_WorldBackgroundItems* item = world->getBackground()->getArrItems().at(0);
    // The item gives AnchorY as 0 and no AnchorX, so the first must survive as 0 and the second
    // falls back to 0.5.
    EXPECT_EQ(std::tuple(item->getAnchorX(), item->getAnchorY()), std::tuple(0.5f, 0.0f));
}

TEST_F(MapDefinitionTest, IsWrittenBackWithoutItsLastGateAndItsAnchors)
{
    Data_Worlds* map = load(mainMap(3));
    // Three chapters give decorations 0 to 2. The indexes just outside on both sides must be
    // refused without a change.
    EXPECT_FALSE(map->changeAnimPosition(-1, {}));
    EXPECT_FALSE(map->changeAnimPosition(3, {}));
    EXPECT_TRUE(map->changeAnimPosition(2, {8, 9}));
    ASSERT_TRUE(map->serializeToFile("copy.dat"));

    const Data_Worlds* copy = Data_Worlds::createWithFile(saves + "copy.dat", World::eMap);
    EXPECT_THAT(copy->getArrWorldHeight(), ElementsAre(3000, 5500, 6900));
    EXPECT_EQ(copy->getArrMapParts().at(2)->getArrParticles().at(0).posY, 2);
    EXPECT_EQ(copy->getLevelWithID(80)->getMapPosY(), 5600);
    const Data_World* world = copy->getWorldWithID(2);
    EXPECT_EQ(std::tuple(world->getPlayerPosX(), world->getPlayerPosY(), world->getEnemyPosX(), world->getEnemyPosY()),
              std::tuple(0.25f, 0.375f, 0.75f, 0.5f));
    // It was loaded as 0, but anchors are not written, so the copy has the default.
    EXPECT_EQ(world->getBackground()->getArrItems().at(0)->getAnchorY(), 0.5f);
    const S_MAP_PART_ANIMATION& animation = copy->getArrMapAnimations().at(2);
    EXPECT_THAT(animation.positions, ElementsAre(Vec2(8, 9)));
    // The source gives only the duration; the other two are defaults that must still hold after
    // the round trip.
    EXPECT_EQ(std::tuple(animation.maxAnimationDuration, animation.mapPartTop, animation.rotateAnimation),
              std::tuple(4, S_MAP_PART_ANIMATION::kNoMapPart, true));

    EXPECT_FALSE(Data_Worlds::createWithData(map, World::eSea)->serializeToFile("sea.dat"));
}

TEST_F(MapDefinitionTest, AParallelWorldRepeatsItsChapter)
{
    // 95 levels hold two whole chapters of 40, and the remaining 15 add no lap. The heights are
    // therefore 2500 and 5000, with the top piece of 400 above them.
    configure({40, 95});
    put(handler->getLevelFile("level41.txt", World::eMountains), R"({"N": "second lap"})");

    const Data_Worlds* map = Data_Worlds::createWithData(load(mainMap()), World::eMountains);
    EXPECT_THAT(map->getArrWorldHeight(), ElementsAre(2500, 5000, 5400));
    EXPECT_EQ(map->getArrMapGates().size(), 2u);
    EXPECT_EQ(map->getArrMapParts().back()->getFile(), "Top.pvr.ccz");
    EXPECT_EQ(map->getLevelWithID(0)->getMapPosY(), 100);

    const Data_Level* level = map->getLevelWithID(40);
    // In the main map this level stands at 3100, which is 100 above the chapter's bottom. The
    // second lap starts at 2500, hence 2600; the decoration's 7 becomes 2507 in the same way.
    EXPECT_EQ(std::tuple(level->getWorld(), level->getMapPosY()), std::tuple(1, 2600));
    EXPECT_EQ(level->getLevelDetail()->getName(), "second lap");
    ASSERT_EQ(map->getArrMapAnimations().size(), 2u);
    EXPECT_THAT(map->getArrMapAnimations()[1].positions, ElementsAre(Vec2(5, 2507)));
}

TEST_F(MapDefinitionTest, AParallelWorldIsEmptyWithoutWhatItNeeds)
{
    // Forest gets one level less than a chapter. There are six entries for seven themes, so
    // Science, the seventh, has none.
    configure({39, 40, 40, 40, 40, 40});
    const auto without = [](const char* list, int index) {
        ValueMap root = mainMap();
        ValueVector& entries = root[list].editValueVector();
        entries.erase(entries.begin() + index);
        return root;
    };
    ValueMap gateless = mainMap();
    std::erase_if(gateless["MapParts"].editValueVector(),
                  [](const Value& entry) { return entry.asValueMap().at("Type") == Value(kGateType); });

    const struct {
        const char* lacking;
        ValueMap root;
        World world;
    } cases[] = {
        {"a whole chapter of levels", mainMap(), World::eForest},
        {"a configuration entry", mainMap(), World::eScience},
        {"a theme", mainMap(), World::eGoldMine},
        {"another theme's pieces", without("MapParts", 0), World::eSea},
        {"a decoration", without("MapAnimations", 3), World::eSea},
        {"a gate", gateless, World::eSea},
        {"the chapter", mainMap(3), World::eSea},
        {"everything", {}, World::eSea},
    };
    for (const auto& c : cases) {
        const Data_Worlds* map = Data_Worlds::createWithData(load(c.root), c.world);
        EXPECT_TRUE(map->getArrWorlds().empty() && map->getArrMapParts().empty()) << c.lacking;
    }
    // The same Sea world from an undamaged map does load, which shows that the cases above are
    // empty because of what they lack.
    EXPECT_EQ(Data_Worlds::createWithData(load(mainMap()), World::eSea)->getArrWorlds().size(), 1u);
}

TEST_F(MapDefinitionTest, ADamagedFileLoadsWholeOrIsLoggedOnce)
{
    const auto check = [&](const std::string& text) {
        AssetProblems::clear();
        const std::size_t linesBefore = logLines().size();
        const Data_Worlds* map = loadText(text);
        // The log keeps growing over all variants, so the lines from before this load are cut off
        // and just its own are judged.
        std::vector<std::string> logged = logLines();
        logged.erase(logged.begin(), logged.begin() + linesBefore);
        if (map->getArrWorlds().empty())
            EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("map.dat"))) << text;
        else
            EXPECT_TRUE(logged.empty() && map->getArrWorlds()[0]->getBackground() && std::isfinite(map->getMapScale()))
                << text;
    };

    const Value root = mainMap(1);
    const std::string text = PropertyList::serialize(root);
    // Cuts the text at every 41st character, starting with nothing at all, so that the end falls
    // in many different places of the structure.
    for (std::size_t length = 0; length < text.size(); length += 41)
        check(text.substr(0, length));

    support::forEachPropertyTypeSwap(root, check);
}

} // namespace
} // namespace game
