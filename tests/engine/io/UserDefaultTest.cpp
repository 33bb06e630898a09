/*
 * Runs the settings singleton against its file on disk. Setters save as they go, and reload takes
 * the values from the file again, which stands in for a restart. A damaged file or value must give
 * a usable result, be logged and leave the original content in a copy beside the file. Tests that
 * count log lines collect them through a sink.
 */
#include "engine/io/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/io/FilesTest.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace engine {
namespace {

class UserDefaultTest : public FilesTest {
protected:
    UserDefault& settings = *UserDefault::getInstance();
};

TEST_F(UserDefaultTest, ChangesOutliveARestartWithoutAFlush)
{
    settings.setBoolForKey("music", false);
    settings.setIntegerForKey("lives", -3);
    settings.setFloatForKey("mood", 0.1f);
    settings.setStringForKey("name", "");
    settings.setStringForKey("gone", "soon");
    settings.deleteValueForKey("gone");
    settings.reload();

    // The defaults differ from the stored values, so a lost setting cannot pass unnoticed. The
    // empty name counts as stored, while the deleted key falls back to its default.
    EXPECT_FALSE(settings.getBoolForKey("music", true));
    EXPECT_EQ(settings.getIntegerForKey("lives", 5), -3);
    EXPECT_EQ(settings.getFloatForKey("mood"), 0.1f);
    EXPECT_EQ(settings.getStringForKey("name", "nobody"), "");
    EXPECT_EQ(settings.getStringForKey("gone", "fallback"), "fallback");
    EXPECT_FALSE(settings.hasKey("gone"));
}

TEST_F(UserDefaultTest, AFailedSaveIsToldAndTriedAgain)
{
    // Without its directory the file cannot be written: the setter returns false, but memory keeps
    // the new value.
    files.removeDirectory(files.getWritablePath());
    EXPECT_FALSE(settings.setIntegerForKey("lives", 4));
    EXPECT_EQ(settings.getIntegerForKey("lives"), 4);

    files.createDirectory(files.getWritablePath());
    // Sets the same 4 once more. An unchanged value still has to be written after a failed save,
    // or the reload below would not find it.
    EXPECT_TRUE(settings.setIntegerForKey("lives", 4));
    settings.reload();
    EXPECT_EQ(settings.getIntegerForKey("lives"), 4);
}

TEST_F(UserDefaultTest, ADamagedFileIsKeptAsideAndADamagedValueGivesItsDefault)
{
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string path = savePath("Settings.plist");

    ASSERT_TRUE(files.writeFile(path, "<plist><dict><key>login"));
    // No reload comes before this, so it is this getter that has to load the file just written,
    // find it cut short and set the copy aside.
    EXPECT_FALSE(settings.getBoolForKey("login"));
    EXPECT_EQ(files.readFile(path + ".damaged"), "<plist><dict><key>login");

    const std::string values = R"(<plist><dict><key>login</key><string>yes</string>
        <key>revision</key><integer>2147483648</integer><key>player</key><string>A1B2</string>
        <key>music</key><true/></dict></plist>)";
    ASSERT_TRUE(files.writeFile(path, values));
    settings.reload();
    // The text "yes" does not count as a boolean, so the default true comes back. The revision,
    // 2147483648, is one more than INT_MAX and is held to INT_MAX.
    EXPECT_TRUE(settings.getBoolForKey("login", true));
    EXPECT_EQ(settings.getIntegerForKey("revision"), INT_MAX);
    EXPECT_EQ(settings.getStringForKey("player"), "A1B2");
    EXPECT_TRUE(settings.getBoolForKey("music"));
    // The first copy already has the name ending in .damaged, so this one gets a number and both
    // survive.
    EXPECT_EQ(files.readFile(path + ".damaged2"), values);
    // The sink refers to the local vector, so it has to go before the vector does.
    setLogSink({});

    const auto mentions = [&](const std::string& text) {
        return std::ranges::count_if(lines, [&](const std::string& line) {
            return line.find(path) != std::string::npos && line.find(text) != std::string::npos;
        });
    };
    // Only the file that was cut short counts here; the second one could be parsed and merely held
    // bad values.
    EXPECT_EQ(mentions("is damaged; it is kept as"), 1);
    EXPECT_EQ(mentions("\"login\""), 1);
    EXPECT_EQ(mentions("\"revision\""), 1);
    EXPECT_EQ(mentions("\"player\""), 0);
}

TEST_F(UserDefaultTest, ADamagedValueIsToldOnceKeptAsReadAndSavedAsItReadAs)
{
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string path = savePath("Settings.plist");
    const std::string original = R"(<plist><dict><key>mood</key><string>happy</string>
        <key>login</key><integer>99</integer><key>lives</key><integer>-3</integer>
        <key>level</key><integer>7</integer></dict></plist>)";
    ASSERT_TRUE(files.writeFile(path, original));

    // A setting saved before the damaged ones are asked for rewrites the file first.
    ASSERT_TRUE(settings.setBoolForKey("music", false));
    for (int read = 0; read < 3; ++read) {
        // Text under mood gives the default 1. A state outside its range gives its default, so 99
        // becomes 0 and not the nearest limit 1, while an integer is moved to the nearest limit,
        // so -3 becomes 0 and not the default 5.
        EXPECT_EQ(settings.getIntegerForKey("mood", 1), 1);
        EXPECT_EQ(settings.getStateForKey("login", 0, {0, 1}), 0);
        EXPECT_EQ(settings.getIntegerForKey("lives", 5, {0, 5}), 0);
        EXPECT_EQ(settings.getIntegerForKey("level", 0, {0, 9}), 7);
    }
    const auto isRepair = [](const std::string& line) { return line.find("damaged under") != std::string::npos; };
    // Mood, login and lives are told once each over three rounds; level lies within its range and
    // is not told.
    EXPECT_EQ(std::ranges::count_if(lines, isRepair), 3);
    EXPECT_EQ(files.readFile(path + ".damaged"), original);

    ASSERT_TRUE(settings.setBoolForKey("music", true));
    settings.reload();
    lines.clear();
    // The defaults for mood and login are now 2 and 1, so the old answers 1 and 0 can only come
    // from the saved file, and nothing is left to log.
    EXPECT_EQ(settings.getIntegerForKey("mood", 2), 1);
    EXPECT_EQ(settings.getStateForKey("login", 1, {0, 1}), 0);
    EXPECT_EQ(settings.getIntegerForKey("lives", 5, {0, 5}), 0);
    EXPECT_EQ(settings.getIntegerForKey("level", 0, {0, 9}), 7);
    setLogSink({});
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_FALSE(files.isFileExist(path + ".damaged2"));
}

TEST_F(UserDefaultTest, ARepairIsSavedEvenWhenNoSettingChanges)
{
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    const std::string path = savePath("Settings.plist");
    ASSERT_TRUE(files.writeFile(path, R"(<plist><dict><key>login</key><integer>99</integer>
        <key>time</key><string>soon</string><key>player</key><string>A1B2</string></dict></plist>)"));

    EXPECT_EQ(settings.getStateForKey("login", 0, {0, 1}), 0);
    // The caller can also condemn a value that the store itself has not judged; the key is gone
    // afterwards.
    settings.reportDamaged("time", "no time");
    // No setter ran before this, so both repairs must have reached the file by themselves.
    settings.reload();
    EXPECT_EQ(settings.getStateForKey("login", 1, {0, 1}), 0);
    EXPECT_FALSE(settings.hasKey("time"));
    EXPECT_EQ(settings.getStringForKey("player"), "A1B2");
    setLogSink({});
    EXPECT_EQ(std::ranges::count_if(
                  lines, [](const std::string& line) { return line.find("damaged under") != std::string::npos; }),
              2);
    EXPECT_FALSE(files.isFileExist(path + ".damaged2"));
}

} // namespace
} // namespace engine
