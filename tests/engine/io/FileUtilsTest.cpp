/*
 * Checks finding assets, remembered look-ups, folder operations and saves that fail, all on real
 * files in a temporary folder. Saves are made to fail in two ways: by a folder that does not exist
 * yet, or by a limit on file size set in a child process. The parent then examines what the child
 * left on disk. The file object, the log sink and the save observer are shared by the whole
 * process, so the fixture resets the latter two after each test.
 */
#include "engine/base/Log.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FilesTest.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// From now on the process may write no more than the first kilobyte of a file, as if the disk were full.
void limitFileSize(void (*onExcess)(int))
{
    constexpr rlimit kOneKilobyte{1024, 1024};
    // The signal's default action would end the process, so the handler is set before the limit.
    // With the signal ignored, the write that exceeds the limit fails instead.
    std::signal(SIGXFSZ, onExcess);
    // The hard limit drops as well, and an ordinary process cannot raise it again, so call this
    // only in a child that is about to end.
    setrlimit(RLIMIT_FSIZE, &kOneKilobyte);
}

class FileUtilsTest : public FilesTest {
protected:
    ~FileUtilsTest() override
    {
        // The callbacks refer to local variables of a test body that has already ended. They are
        // cleared here, before the base class removes the folder and could set them off.
        files.setSaveFailureObserver({});
        setLogSink({});
    }

    /// A folder that is not there yet: every save into it fails until it is made.
    std::string laterFolder() const { return savePath("later/"); }

    const std::string longContent = std::string(4096, 'n');
};

TEST_F(FileUtilsTest, SeeksInTheSubFoldersInOrderAndThenAtTheRoot)
{
    // Each file contains its own path, so what is read tells which file was found. The folder
    // first/c must not be taken for the file c.
    for (const char* path : {"first/a", "second/a", "a", "second/b", "b", "c", "first/c/hidden", "packs/d"})
        addAsset(path, path);
    files.setSearchResolutionsOrder({"first", "second/"});

    const struct {
        const char* name;
        const char* found;
    } cases[] = {{"a", "first/a"}, {"b", "second/b"}, {"c", "c"}, {"packs/d", "packs/d"}, {"d", ""}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(files.getStringFromFile(c.name), c.found);
        EXPECT_EQ(files.isFileExist(c.name), *c.found != '\0') << c.name;
    }

    // A search path goes before the asset root and its sub-folders; until now first/a won.
    files.setSearchPaths({"second"});
    EXPECT_EQ(files.getStringFromFile("a"), "second/a");
    // An absolute path comes back unchanged, whether or not the file exists.
    EXPECT_EQ(files.fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_FALSE(files.isFileExist("/no/such/file"));
}

TEST_F(FileUtilsTest, LookUpsAreRememberedUntilTheAssetsChange)
{
    // Creates the asset folder too, which the stream below needs.
    addAsset("other", "");
    EXPECT_FALSE(files.isFileExist("late"));
    // Written without the file object, so the remembered miss stands until the purge.
    std::ofstream(files.getAssetRoot() + "late") << "here";
    ASSERT_TRUE(files.writeFile(savePath("profile"), "saving does not disturb the look-ups"));
    EXPECT_FALSE(files.isFileExist("late"));

    files.purgeCachedEntries();
    EXPECT_TRUE(files.isFileExist("late"));
    // A removal through the file object is noticed at once, without a purge.
    EXPECT_TRUE(files.removeFile(files.getAssetRoot() + "late"));
    EXPECT_FALSE(files.isFileExist("late"));
}

TEST_F(FileUtilsTest, ADownloadIsFoundAsSoonAsItIsUnpackedWhileAnAssetWaitsForAPurge)
{
    const std::string download = savePath("download/");
    ASSERT_TRUE(files.createDirectory(download));
    files.setSearchPaths({download});
    addAsset("other", "");
    // This look-up comes before the files are written, so whatever is remembered about the two
    // folders is out of date by then.
    EXPECT_FALSE(files.isFileExist("early"));

    std::ofstream(download + "unpacked") << "from a pack";
    std::ofstream(files.getAssetRoot() + "installed") << "by other means";
    EXPECT_EQ(files.getStringFromFile("unpacked"), "from a pack");
    EXPECT_FALSE(files.isFileExist("installed"));

    files.purgeCachedEntries();
    EXPECT_EQ(files.getStringFromFile("installed"), "by other means");
}

TEST_F(FileUtilsTest, AMissingAssetIsLoggedOnce)
{
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    addAsset("empty", "");
    // An empty asset is not a missing one, and readFile below may miss without a line in the log.
    EXPECT_EQ(files.readAsset("empty"), "");
    EXPECT_EQ(files.readFile("optional"), std::nullopt);
    EXPECT_EQ(files.readAsset("owl.png"), std::nullopt);
    EXPECT_EQ(files.readAsset("owl.png"), std::nullopt);
    setLogSink({});

    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("owl.png")));
    EXPECT_THAT(AssetProblems::getNames(), ElementsAre("owl.png"));
}

TEST_F(FileUtilsTest, FoldersAreCreatedListedAndRemoved)
{
    const std::string pack = savePath("packs/7/");
    // The length is given because the text starts with a null byte; the line ending must come back
    // unchanged.
    const std::string binary("\0\xff\r\n", 4);
    // Writing does not create missing folders.
    EXPECT_FALSE(files.writeFile(pack + "b", binary));
    EXPECT_TRUE(files.createDirectory(pack));
    EXPECT_TRUE(files.writeFile(pack + "b", binary));
    EXPECT_TRUE(files.createDirectory(pack + "a"));
    // A folder cannot replace a file, nor a file a folder.
    EXPECT_FALSE(files.createDirectory(pack + "b"));
    EXPECT_FALSE(files.writeFile(pack + "a", binary));

    // The names come sorted, although b was made first.
    EXPECT_THAT(files.listDirectory(pack), ElementsAre("a", "b"));
    EXPECT_EQ(files.readFile(pack + "b"), binary);
    EXPECT_EQ(files.readFile(pack + "a"), std::nullopt);

    EXPECT_TRUE(files.removeDirectory(pack));
    EXPECT_FALSE(files.isDirectoryExist(pack));
    EXPECT_THAT(files.listDirectory(pack), ElementsAre());
}

TEST_F(FileUtilsTest, ASaveThatFailsHalfWayKeepsTheOldFile)
{
    ASSERT_TRUE(files.writeFile(savePath("profile"), "old"));
    const auto saveOnAFullDisk = [&] {
        limitFileSize(SIG_IGN);
        // This runs in the child, which reports the result of the save as its exit code. Only 1024
        // of the 4096 bytes fit, so the save must report failure.
        std::_Exit(files.writeFile(savePath("profile"), longContent) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(EXIT_FAILURE), "Cannot write");
    EXPECT_EQ(files.readFile(savePath("profile")), "old");
    // After a failure the process lives on and removes its own draft.
    EXPECT_THAT(files.listDirectory(files.getWritablePath()), ElementsAre("profile"));
}

TEST_F(FileUtilsTest, ASaveThatIsKilledHalfWayKeepsTheOldFile)
{
    ASSERT_TRUE(files.writeFile(savePath("profile"), "old"));
    const auto saveAndDie = [&] {
        // The process dies at the moment the write passes the limit, with no chance to tidy up.
        limitFileSize([](int) { std::raise(SIGKILL); });
        files.writeFile(savePath("profile"), longContent);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.readFile(savePath("profile")), "old");
    EXPECT_EQ(files.listDirectory(files.getWritablePath()).size(), 2u) << "the draft is left";

    // The next start takes the draft away, and nothing that is not one, whatever its name looks like.
    for (const char* name : {"notes.abc123", "photo", "photo.backup", "profile.Ab12cD"})
        ASSERT_TRUE(files.writeFile(savePath(name), "a file of its own"));
    // Setting the same folder again does what a new start would do.
    files.setWritablePath(files.getWritablePath());
    EXPECT_THAT(files.listDirectory(files.getWritablePath()),
                testing::UnorderedElementsAre("profile", "notes.abc123", "photo", "photo.backup", "profile.Ab12cD"));
    EXPECT_EQ(files.readFile(savePath("profile")), "old");
}

TEST_F(FileUtilsTest, AFailedSaveIsKeptUntilARetryWritesItsLastContent)
{
    std::vector<std::pair<std::string, SaveKind>> told;
    files.setSaveFailureObserver([&](const std::string& path, SaveKind kind) { told.emplace_back(path, kind); });
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string profile = laterFolder() + "profile", settings = laterFolder() + "settings";

    EXPECT_FALSE(files.saveFile(profile, "first", SaveKind::eValuable));
    // The later content replaces the first one, which is never written.
    EXPECT_FALSE(files.saveFile(profile, "second", SaveKind::eValuable));
    EXPECT_FALSE(files.saveFile(settings, "on"));
    // The result counts the files still waiting: two, although three saves failed.
    EXPECT_EQ(files.retryFailedSaves(), 2u);
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Cannot write"); }), 3)
        << "each save says that it failed, and a retry that fails again keeps quiet";
    EXPECT_THAT(told, ElementsAre(std::pair{profile, SaveKind::eValuable}, std::pair{settings, SaveKind::eOrdinary}))
        << "once a file, until it lands";

    ASSERT_TRUE(files.createDirectory(laterFolder()));
    EXPECT_EQ(files.retryFailedSaves(), 0u);
    EXPECT_EQ(files.readFile(profile), "second");
    EXPECT_EQ(files.readFile(settings), "on");
    EXPECT_THAT(lines, Contains(HasSubstr("Saved \"" + profile + "\" after all")));
    EXPECT_EQ(files.countFailedSaves(), 0u);

    ASSERT_TRUE(files.removeDirectory(laterFolder()));
    EXPECT_FALSE(files.saveFile(profile, "third", SaveKind::eValuable));
    // The third entry is for the profile, which was reported before but has landed since.
    EXPECT_EQ(told.size(), 3u) << "a file that landed and fails again is news again";
}

TEST_F(FileUtilsTest, AKeptSaveGivesWayToALaterSaveARemovalOrAnotherFolder)
{
    const std::string profile = laterFolder() + "profile", reset = laterFolder() + "reset";
    EXPECT_FALSE(files.saveFile(profile, "stale"));
    EXPECT_FALSE(files.saveFile(reset, "stale"));
    // Only saveFile keeps its content for a retry; a plain write that fails is forgotten, so the
    // count is two.
    EXPECT_FALSE(files.writeFile(laterFolder() + "asked directly", "kept by nobody"));
    EXPECT_EQ(files.countFailedSaves(), 2u);

    ASSERT_TRUE(files.createDirectory(laterFolder()));
    EXPECT_TRUE(files.saveFile(profile, "fresh"));
    // There is no file to remove yet, but the call must still drop the kept save, or the retry
    // would bring the file back.
    files.removeFile(reset);
    // Nothing is left to retry, so the stale text cannot overwrite the fresh one.
    EXPECT_EQ(files.retryFailedSaves(), 0u);
    EXPECT_EQ(files.readFile(profile), "fresh");
    EXPECT_FALSE(files.isFileExist(reset));
    EXPECT_THAT(files.listDirectory(laterFolder()), ElementsAre("profile"));

    EXPECT_FALSE(files.saveFile(laterFolder() + "missing/profile", "of the last folder"));
    // Kept saves belong to the folder they were meant for and are dropped with it.
    files.setWritablePath(savePath("another"));
    EXPECT_EQ(files.countFailedSaves(), 0u);
}

} // namespace
} // namespace engine
