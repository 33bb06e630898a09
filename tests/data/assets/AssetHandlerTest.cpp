/*
 * Installs level packs from archives that are built on the spot and checks which pack is in use
 * afterwards. A test offers an archive under a version number, lets start() run the handler once,
 * and then looks at the handler's record, the installed folder and the log. Offered packs stay in
 * the source folder, so later calls in a test build on earlier ones. The remaining tests cover a
 * failing disk, the full start-up from the assets and the fit of the design to the screen.
 */
#include "data/ContentTest.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "support/EmbeddedJava.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <minizip/zip.h>

namespace game {
namespace {

using namespace engine;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;

class AssetHandlerTest : public support::ContentTest {
protected:
    enum class Packing { eStored, eCompressed, eSymbolicLinks };

    /// The bytes of an archive whose entries are stored without compression, compressed, or marked as symbolic links
    /// to the paths that they hold, as an archiver on a Unix system marks them.
    std::string zipOf(const Entries& entries, Packing packing = Packing::eStored)
    {
        // The upper 16 bits of the external attributes hold the Unix mode: 0120000 marks a
        // symbolic link and 0777 gives its permissions.
        constexpr uLong kSymbolicLinkAttributes = 0120777ul << 16;
        // The high byte names the system that made the entry, 3 for Unix, and the low byte is
        // version 2.0 of the format. Without the Unix mark, a reader need not take the attributes
        // above as a file mode.
        constexpr uLong kMadeOnUnix = 3 << 8 | 20;
        const std::string path = saves + "draft.zip";
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zip_fileinfo info{};
            info.external_fa = packing == Packing::eSymbolicLinks ? kSymbolicLinkAttributes : 0;
            const bool compressed = packing == Packing::eCompressed;
            zipOpenNewFileInZip4(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, compressed ? Z_DEFLATED : 0,
                                 compressed ? Z_BEST_COMPRESSION : Z_NO_COMPRESSION,
                                 /*raw=*/0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeOnUnix,
                                 /*flagBase=*/0);
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        // Closing writes the archive's central directory, so the bytes may be read only after it.
        zipClose(zip, nullptr);
        return files.getStringFromFile(path);
    }

    /// The lines that say why a pack was refused.
    std::vector<std::string> refusals() const
    {
        std::vector<std::string> lines;
        // Recognises refusals by the start of the log line, so a change to that wording must be
        // made here too. Earlier refusals remain in the list, which is why a test compares counts
        // or looks at the last line.
        std::ranges::copy_if(logLines(), std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("The level pack "); });
        return lines;
    }

    // The version exists only in the file name. Lower versions that were offered before stay
    // beside the new one.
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

    // Asks the handler for the path, so the text shows which pack is really in use.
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
    // Version 10 must win over 2, which a comparison as text would get wrong. The name a..b
    // contains two dots without being a step to the parent folder, so it has to be accepted.
    offer(10, zipOf({{"level1.txt", large}, {"extra/", ""}, {"extra/a..b", "fine"}}));
    // Has the higher number but the wrong extension for the eDat type, so it must not be picked.
    put(source + "LevelPack_11.zip", "another kind of pack");
    // A folder for version 10 without its ConfirmFile.dat doesn't count as installed: the pack is
    // unpacked anew and the leftover file disappears.
    put(installed + "LevelPack_10/leftover.txt", "of an interrupted install");
    EXPECT_EQ(start().version, 10);
    EXPECT_EQ(firstLevel(), large);
    EXPECT_THAT(files.listDirectory(installed), testing::ElementsAre("LevelPack_10"));
    EXPECT_THAT(files.listDirectory(installed + "LevelPack_10"),
                testing::ElementsAre("ConfirmFile.dat", "extra", "level1.txt"));

    // The version alone decides: with 10 already installed, the changed content is not taken over.
    offer(10, zipOf({{"level1.txt", "changed under the same number"}}));
    EXPECT_EQ(start().state, E_NETWORK_STATUS::eGreen);
    EXPECT_EQ(firstLevel(), large);
}

// Offers version 3 in many broken forms. Each must be refused once, with version 2 still readable
// and no trace of version 3 left.
TEST_F(AssetHandlerTest, ABadArchiveLeavesTheOldPackInUseAndNothingOutsideItsFolder)
{
    offer(2, zipOf({{"level1.txt", "old"}}));
    start();

    const std::string sound = zipOf({{"level1.txt", "new"}, {"level2.txt", "payload"}});
    std::string flipped = sound;
    // The entries are stored uncompressed, so the text can be found in the archive. Changing one
    // letter leaves the structure whole, but the content no longer fits its checksum.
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
    // Cuts the archive at each possible length, from empty to one byte short.
    for (std::size_t length = 0; length < sound.size(); ++length)
        cases.emplace_back("cut to " + std::to_string(length), sound.substr(0, length));

    for (const auto& [name, archive] : cases) {
        SCOPED_TRACE(name);
        const std::size_t refused = refusals().size();
        offer(3, archive);
        const LevelPackInfo& pack = start();
        EXPECT_EQ(pack.state, E_NETWORK_STATUS::eRed);
        // The state reports the failed update, while the version still names the pack in use.
        EXPECT_EQ(pack.version, 2);
        EXPECT_EQ(firstLevel(), "old");
        EXPECT_THAT(files.listDirectory(installed), testing::ElementsAre("LevelPack_2"));
        ASSERT_EQ(refusals().size(), refused + 1);
        EXPECT_THAT(refusals().back(), testing::HasSubstr("LevelPack_3.dat\" is refused: "));
    }
    // A path that climbs one level would land in the folder listed in the loop; these two look in
    // the folders further out.
    EXPECT_FALSE(files.isFileExist(saves + "LevelPacks/escaped"));
    EXPECT_FALSE(files.isFileExist(saves + "escaped"));

    // The unbroken archive installs under the number that was refused so often, so a refusal
    // doesn't block a later attempt.
    offer(3, sound);
    EXPECT_EQ(start().version, 3);
}

// The limits apply to the unpacked size and the number of entries, which a small archive can still
// exceed.
TEST_F(AssetHandlerTest, APackThatUnpacksToTooMuchIsStoppedAtItsLimitAndRemoved)
{
    offer(2, zipOf({{"level1.txt", "old"}}));
    start();

    constexpr std::size_t kMiB = 1 << 20;
    const std::string zeros(15 * kMiB, '\0');
    const struct {
        std::string name;
        std::string archive;
        std::string reason;
    } cases[] = {
        {"one entry too large", zipOf({{"level1.txt", std::string(17 * kMiB, '\0')}}, Packing::eCompressed),
         "would unpack to 17825792 bytes, more than the 16777216 allowed to an entry"},
        {"too large together",
         zipOf({{"a", zeros}, {"b", zeros}, {"c", zeros}, {"d", zeros}, {"e", zeros}}, Packing::eCompressed),
         "more than the 67108864 bytes allowed to the whole archive"},
        {"too many entries", zipOf(Entries(10'001, {"level1.txt", ""})), "more than the 10000 allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        offer(3, c.archive);
        EXPECT_LT(c.archive.size(), kMiB);
        EXPECT_EQ(start().version, 2);
        EXPECT_THAT(files.listDirectory(installed), testing::ElementsAre("LevelPack_2"));
        ASSERT_FALSE(refusals().empty());
        EXPECT_THAT(refusals().back(), testing::HasSubstr(c.reason));
    }
}

TEST_F(AssetHandlerTest, ASymbolicLinkInAPackIsUnpackedAsAPlainFile)
{
    offer(2, zipOf({{"level1.txt", "/etc/passwd"}, {"level2.txt", "../../outside"}}, Packing::eSymbolicLinks));
    EXPECT_EQ(start().version, 2);
    for (const char* name : {"level1.txt", "level2.txt"}) {
        SCOPED_TRACE(name);
        // is_symlink looks at the path itself without following it, so it would notice a link even
        // if its target didn't exist.
        EXPECT_FALSE(std::filesystem::is_symlink(installed + "LevelPack_2/" + name));
    }
    EXPECT_EQ(firstLevel(), "/etc/passwd");
}

TEST_F(AssetHandlerTest, AFullDiskFailsTheUnpacking)
{
    const std::string archive = put(saves + "pack.zip", zipOf({{"level1.txt", "new"}}));
    files.createDirectory(installed);
    // On Linux, writing to /dev/full fails as if no space were left. The link stands where the
    // entry is to be unpacked, so the write goes to that device.
    std::filesystem::create_symlink("/dev/full", installed + "level1.txt");

    EXPECT_FALSE(Manager_AssetHandler::decompressFile("", archive, installed, /*throughEngineData=*/false));
    // The marker stands for a complete pack, so it must not appear after a failed write.
    EXPECT_FALSE(files.isFileExist(installed + "ConfirmFile.dat"));
}

TEST_F(AssetHandlerTest, InstallsPacksAndMapDefinitionsFromTheAssets)
{
    const ValueMap definition{{"Worlds", ValueVector{}}};
    put(source + "MapDefinition.dat", PropertyList::serialize(definition));
    // The source folder is spelled with a capital L, while the pack is installed under
    // ParallelClockworld. On a case-sensitive file system these are two names, and both must be
    // kept.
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
        // Half the scaled frame height without its fraction: 1920 * 0.55 / 2 = 528, and 3040 *
        // 0.37037 / 2 = 562.96 gives 562. The half comes from the content scale factor of 2
        // checked at the end.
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
