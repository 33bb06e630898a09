// A player's device settings, prompt records, waiting events and parts of the profile, damaged while the game was
// away, met by a new start of the game: each damaged value is told once under its key, every file is kept beside
// itself as it was, the rest of each file survives, and the next start reads what the first one saved without a word.

#include "core/sound/Manager_Sound.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefault.h"
#include "online/NetworkHandler.h"
#include "support/ChildGame.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// A start has read every setting of the rules within this.
constexpr float kStartSeconds = 5.0f;

// The same id stands under "PlayfabID" in the damaged Settings.plist, so finding it after both
// starts shows that a sound value beside damaged ones was kept.
constexpr const char* kPlayerId = "ABCD1234";

/// Each damaged file with what it holds, the damage in the middle of sound values.
const struct DamagedFile {
    // Relative to the save folder; the kept copy is looked for under this name with ".damaged"
    // added.
    const char* name;
    // Written as it stands and later compared whole with the kept copy, so even the line breaks
    // and indents inside the raw strings count.
    const char* content;
} kDamagedFiles[] = {
    {"Settings.plist", R"(<plist version="1.0"><dict>
        <key>PlayfabID</key><string>ABCD1234</string>
        <key>ClientHasPlayfab</key><true/>
        <key>WrenConfigMusic</key><false/>
        <key>WrenConfigSounds</key><false/>
        <key>PlayRevision</key><integer>9223372036854775808</integer>
        <key>Logic_RateUs_Atempt</key><integer>-3</integer>
        <key>WrenConfigKillProtection</key><string>soon</string>
        <key>Manager_PetCare_Initialized</key><true/>
        <key>Manager_PetCare_LastCareTime</key><string>+10000-01-01T00:00:00Z</string>
    </dict></plist>)"},
    {"NewWorldShownMap.plist", R"(<plist version="1.0"><dict><key>Value</key>
        <string>{"LevelsParallelForest":true,"LevelsParallelMountains":"yes"}</string></dict></plist>)"},
    {"PushNotificationRequest.plist", R"(<plist version="1.0"><dict><key>Value</key>
        <string>[{"request_count":2}]</string></dict></plist>)"},
    {"NetworkTrackingData.plist", R"(<plist version="1.0"><dict><key>Value</key>
        <string>[{"level_start":[{"level":1},{"bad":[1]}]},"y"]</string></dict></plist>)"},
    {"OptInServices.plist", R"(<plist version="1.0"><dict><key>OptIn_ADS</key><true/>
        <key>OptIn_PUSH</key><dict/></dict></plist>)"},
    {"UserStateTutorial.plist", R"(<plist version="1.0"><dict><key>MagicBoxState</key><integer>99</integer>
        <key>JewelPassiveState</key><integer>4</integer></dict></plist>)"},
    {"NetworkDiffCurrent.plist", R"(<plist version="1.0"><dict><key>Value</key>
        <string>{"SoftCurrency":"many","HardCurrency":7}</string></dict></plist>)"},
    {"UserStateInbox.plist", R"(<plist version="1.0"><dict><key>InboxVersion</key><string>seven</string>
        </dict></plist>)"},
};

/// What the first start tells, each line once.
const char* const kToldDamage[] = {
    R"(Settings.plist" is damaged under "PlayRevision": 9223372036854775808 lies outside 0 to 2147483647; it reads )"
    R"(as 2147483647)",
    R"(Settings.plist" is damaged under "Logic_RateUs_Atempt": -3 lies outside 0 to 2147483647; it reads as 0)",
    R"(Settings.plist" is damaged under "WrenConfigKillProtection": "soon" is no time; it reads as none)",
    R"(Settings.plist" is damaged under "Manager_PetCare_LastCareTime": "+10000-01-01T00:00:00Z" lies outside 1970 )"
    R"(to the year 9999; it reads as none)",
    R"(NewWorldShownMap.plist" is damaged under "Value/LevelsParallelMountains": a text where true or false belongs; )"
    R"(it reads as false)",
    R"(PushNotificationRequest.plist" is damaged under "Value": the prompt's record is no JSON object; it starts )"
    R"(afresh)",
    R"(NetworkTrackingData.plist" is damaged under "Value/0/level_start/1/bad": a parameter is no number, truth )"
    R"(value or text; it is left out)",
    R"(NetworkTrackingData.plist" is damaged under "Value/1": an event is no object; it is left out)",
    R"(OptInServices.plist" is damaged under "OptIn_PUSH": a dictionary where true or false belongs; it reads as )"
    R"(false)",
    R"(UserStateTutorial.plist" is damaged under "MagicBoxState": 99 lies outside 0 to 5; it reads as 0)",
    R"(NetworkDiffCurrent.plist" is damaged under "Value/SoftCurrency": the amount "many" is no number; it reads as 0)",
    R"(UserStateInbox.plist" is damaged under "InboxVersion": a text where a whole number belongs; it reads as -1)",
};

// Shared by the journey, which damages the files and checks them on disk, and by its phases, which
// run the game on the same save folder.
class DamagedSettingsJourneyTest : public GameTest {
protected:
    // Both phases are handed this one path.
    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }

    /// The settings and the prompts' records share the save folder.
    std::string pathOf(const char* name) const { return saveFolder() + name; }

    // Checks the log and the state in memory, so it has to run in the process that read the
    // damaged files, after the start has had its time.
    void checkTheStartTold()
    {
        const std::vector<std::string> lines = logLines();
        // Each text begins at the file's name, without the folder before it, so it matches
        // wherever the save folder lies. A count of 1 fails both for damage passed over in silence
        // and for damage told twice.
        for (const char* told : kToldDamage) {
            const auto tells = [&](const std::string& line) { return line.find(told) != std::string::npos; };
            EXPECT_EQ(std::ranges::count_if(lines, tells), 1) << told;
        }
        // The damaged list held two entries. The text "y" is dropped whole; "level_start" stays
        // but loses its parameter "bad", whose value is a list, which leaves one event with level
        // 1.
        const auto& events = NetworkHandler::getInstance()->getTrackingData();
        // Must stop here on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events.front().parameters, (ValueMap{{"level", 1}}));
        // 9223372036854775808 is one more than a signed 64-bit integer holds; it is held to the
        // top of the range, 2147483647, and neither wraps round nor falls back to 0.
        EXPECT_EQ(NetworkHandler::getInstance()->getRevision(), INT_MAX);
    }
};

class DamagedSettingsJourneyPhase : public DamagedSettingsJourneyTest {
protected:
    // In an ordinary run of all tests no folder is handed over, so the skip leaves SetUp at once
    // and the test body does not run.
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a journey through damaged settings, which starts it";
        // Has to come before startGame() in the test body, so that the game reads the journey's
        // files.
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

// Leaves behind the files of an undamaged first start, among which the journey then puts its
// damaged ones.
TEST_F(DamagedSettingsJourneyPhase, StartsAsANewPlayer)
{
    startGame();
    advance(kStartSeconds);
}

// Starts on the same folder once the journey has written the damaged files; a failed check here
// reaches the journey as a failed run.
TEST_F(DamagedSettingsJourneyPhase, StartsOnTheDamagedFiles)
{
    startGame();
    advance(kStartSeconds);
    checkTheStartTold();
}

// The order matters: a new player's start, the damage, the start that tells and mends it, the
// checks on disk, and last a start in this process. Starting the game here any earlier would have
// it running while the files are replaced.
TEST_F(DamagedSettingsJourneyTest, ANewStartTellsEachDamagedSettingKeepsTheFilesAndTheRestSurvives)
{
    ASSERT_TRUE(ChildGame::run("DamagedSettingsJourneyPhase.StartsAsANewPlayer", saveFolder(), notesFile()));
    // Replaces each file whole, so nothing the first phase saved in these eight can stand in for a
    // value that was lost.
    for (const DamagedFile& file : kDamagedFiles)
        ASSERT_TRUE(FileUtils::getInstance()->writeFile(pathOf(file.name), file.content));
    ASSERT_TRUE(ChildGame::run("DamagedSettingsJourneyPhase.StartsOnTheDamagedFiles", saveFolder(), notesFile()));

    for (const DamagedFile& file : kDamagedFiles) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(FileUtils::getInstance()->readFile(pathOf(file.name) + ".damaged"), file.content);
    }
    // From here on the mended files are read straight from disk, before this process starts the
    // game and may save them again.
    const ValueMap settings = PropertyList::readMap(pathOf("Settings.plist"));
    EXPECT_EQ(valueAt(settings, "PlayfabID").asString(), kPlayerId);
    EXPECT_TRUE(valueAt(settings, "ClientHasPlayfab").asBool());
    EXPECT_TRUE(valueAt(PropertyList::readMap(pathOf("OptInServices.plist")), "OptIn_ADS").asBool());
    // This 4 stood beside the 99 that reads as 0, so one bad number must not reset its neighbour.
    EXPECT_EQ(valueAt(PropertyList::readMap(pathOf("UserStateTutorial.plist")), "JewelPassiveState").asInt(), 4);
    // The value is JSON text inside the property list, so only the sound amount is looked for,
    // whatever is written around it.
    EXPECT_THAT(valueAt(PropertyList::readMap(pathOf("NetworkDiffCurrent.plist")), "Value").asString(),
                HasSubstr(R"("HardCurrency":7)"));

    // The second start reads what the first one saved.
    startGame();
    advance(kStartSeconds);
    // Holds only if the values put in place of the damaged ones were saved: 2147483647, for one,
    // lies within its range and gives no cause for a message.
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("is damaged"))));
    for (const DamagedFile& file : kDamagedFiles)
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(pathOf(file.name) + ".damaged2")) << file.name;
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("PlayfabID"), kPlayerId);
    EXPECT_FALSE(Manager_Sound::getInstance()->isMusicEnabled());
    EXPECT_FALSE(Manager_Sound::getInstance()->isSoundEnabled());
    // The replaced revision has now gone through a save and a second reading unchanged.
    EXPECT_EQ(NetworkHandler::getInstance()->getRevision(), INT_MAX);
}

} // namespace
} // namespace game
