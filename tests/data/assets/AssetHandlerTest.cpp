#include "data/ContentTest.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "support/EmbeddedJava.h"

#include <minizip/zip.h>

namespace game {
namespace {

using namespace engine;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;

class AssetHandlerTest : public support::ContentTest {
protected:
    /// The bytes of an archive whose entries are stored without compression.
    std::string zipOf(const Entries& entries)
    {
        const std::string path = saves + "draft.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, /*method=*/0,
                                Z_NO_COMPRESSION);
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return files.getStringFromFile(path);
    }

    void offer(int version, const std::string& archive)
    {
        put(source + "LevelPack_" + std::to_string(version) + ".dat", archive);
    }

    /// Installs the main map's pack, as one start of the game does.
    const LevelPackInfo& start()
    {
        handler->initLevelsInternal(source, /*fromAssets=*/false, E_LEVEL_PACK_TYPE::eDat, kMap);
        step();
        return handler->levelPacks[kMap];
    }

    std::string firstLevel(E_LEVEL_WORLD_TYPE world = kMap)
    {
        return files.getStringFromFile(handler->getLevelFile("level1.txt", world));
    }

    const std::string source = assets + "Common/LevelPacks/Map/";
    const std::string installed = saves + "LevelPacks/Map/";
};

TEST_F(AssetHandlerTest, OnlyANewerPackReplacesTheInstalledOne)
{
    EXPECT_EQ(start().version, LevelPackInfo::kNoVersion);

    offer(2, zipOf({{"level1.txt", "two"}}));
    EXPECT_EQ(start().version, 2);

    const std::string large(20000, 'x');
    offer(10, zipOf({{"level1.txt", large}, {"extra/", ""}, {"extra/a..b", "fine"}}));
    put(source + "LevelPack_11.zip", "another kind of pack");
    put(installed + "LevelPack_10/leftover.txt", "of an interrupted install");
    EXPECT_EQ(start().version, 10);
    EXPECT_EQ(firstLevel(), large);
    EXPECT_THAT(files.listDirectory(installed), testing::ElementsAre("LevelPack_10"));
    EXPECT_THAT(files.listDirectory(installed + "LevelPack_10"),
                testing::ElementsAre("ConfirmFile.dat", "extra", "level1.txt"));

    offer(10, zipOf({{"level1.txt", "changed under the same number"}}));
    EXPECT_EQ(start().state, E_NETWORK_STATUS::eGreen);
    EXPECT_EQ(firstLevel(), large);
}

TEST_F(AssetHandlerTest, ABadArchiveLeavesTheOldPackInUseAndNothingOutsideItsFolder)
{
    offer(2, zipOf({{"level1.txt", "old"}}));
    start();

    const std::string sound = zipOf({{"level1.txt", "new"}, {"level2.txt", "payload"}});
    std::string flipped = sound;
    flipped[flipped.find("payload")] = 'P';
    std::vector<std::pair<std::string, std::string>> cases = {
        {"parent", zipOf({{"../escaped", "x"}})},
        {"parent deeper in", zipOf({{"a/", ""}, {"a/../../escaped", "x"}})},
        {"parent folder", zipOf({{"../escaped/", ""}})},
        {"parent by backslash", zipOf({{"..\\escaped", "x"}})},
        {"absolute", zipOf({{installed + "escaped", "x"}})},
        {"absolute in the root", zipOf({{"/level1.txt", "x"}})},
        {"over-long", zipOf({{"a" + std::string(600, '/'), ""}})},
        {"no folder entry", zipOf({{"sub/level1.txt", "x"}})},
        {"marker cannot be written", zipOf({{"ConfirmFile.dat/", ""}})},
        {"brings its own marker", zipOf({{"ConfirmFile.dat", "0"}, {"../escaped", "x"}})},
        {"wrong checksum", flipped},
    };
    for (std::size_t length = 0; length < sound.size(); ++length)
        cases.emplace_back("cut to " + std::to_string(length), sound.substr(0, length));

    for (const auto& [name, archive] : cases) {
        SCOPED_TRACE(name);
        offer(3, archive);
        const LevelPackInfo& pack = start();
        EXPECT_EQ(pack.state, E_NETWORK_STATUS::eRed);
        EXPECT_EQ(pack.version, 2);
        EXPECT_EQ(firstLevel(), "old");
        EXPECT_FALSE(files.isFileExist(installed + "LevelPack_3/ConfirmFile.dat"));
        EXPECT_THAT(files.listDirectory(installed), testing::ElementsAre("LevelPack_2", "LevelPack_3"));
    }

    offer(3, sound);
    EXPECT_EQ(start().version, 3);
}

TEST_F(AssetHandlerTest, AFullDiskFailsTheUnpacking)
{
    const std::string archive = put(saves + "pack.zip", zipOf({{"level1.txt", "new"}}));
    files.createDirectory(installed);
    std::filesystem::create_symlink("/dev/full", installed + "level1.txt");

    EXPECT_FALSE(Manager_AssetHandler::decompressFile("", archive, installed, /*throughEngineData=*/false));
    EXPECT_FALSE(files.isFileExist(installed + "ConfirmFile.dat"));
}

TEST_F(AssetHandlerTest, InstallsPacksAndMapDefinitionsFromTheAssets)
{
    const ValueMap definition{{"Worlds", ValueVector{}}};
    put(source + "MapDefinition.dat", PropertyList::serialize(definition));
    put(assets + "Common/LevelPacks/ParallelCLockworld/LevelPack_4.dat", zipOf({{"level1.txt", "tick"}}));
    support::startJava();

    handler->initSearchPaths();
    handler->initLevels();

    EXPECT_EQ(firstLevel(E_LEVEL_WORLD_TYPE::eClockwork), "tick");
    EXPECT_TRUE(files.isFileExist(saves + "LevelPacks/ParallelClockworld/LevelPack_4/level1.txt"));
    EXPECT_EQ(PropertyList::readMap(Manager_AssetHandler::getMapDefinition(kMap)), definition);
    EXPECT_EQ(handler->levelPacks.size(), 10u);
}

TEST_F(AssetHandlerTest, FitsTheDesignToTheScreen)
{
    const struct {
        Size frame;
        float designScale;
        float designHeight;
    } cases[] = {{{1080, 1920}, 0.55f, 528}, {{1440, 3040}, 0.37037f, 562}};

    for (const auto& c : cases) {
        setWindowSize(c.frame.width, c.frame.height);
        handler->initResolution(/*fromWindow=*/true);
        EXPECT_NEAR(handler->getDesignScale(), c.designScale, 1e-5f);
        EXPECT_EQ(winSize().height, c.designHeight);
    }
    EXPECT_EQ(handler->getSkeletonScale(), 0.25f);
    EXPECT_EQ(Director::getInstance()->getContentScaleFactor(), 2.0f);
}

} // namespace
} // namespace game
