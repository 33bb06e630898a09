// The rules' values in the device's settings as they are read back when damaged: each is told once under its key,
// the file is kept as it was, and the value reads as its default or the nearest end of its range.

#include "core/CMain.h"
#include "core/device/PlatformUtils.h"
#include "engine/io/FileUtils.h"
#include "online/NetworkHandler.h"
#include "rules/RunningRulesTest.h"
#include "rules/time/TimeUtils.h"

#include <functional>

namespace game {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

constexpr std::time_t kStoredTime = 1'798'600'000;

class StoredSettingsTest : public support::RunningRulesTest {
protected:
    static std::string settingsPath() { return FileUtils::getInstance()->getWritablePath() + "Settings.plist"; }

    /// Writes a setting as the device would keep it, and forgets every setting read so far, as a restart would.
    static void storeAndRestart(const std::function<void()>& write)
    {
        FileUtils::getInstance()->removeFile(settingsPath() + ".damaged");
        write();
        store().reload();
    }

    std::vector<std::string> linesUnder(const std::string& key) const
    {
        std::vector<std::string> found;
        for (const std::string& line : logLines()) {
            if (line.find(settingsPath()) != std::string::npos && line.find("\"" + key + "\"") != std::string::npos)
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(StoredSettingsTest, ADamagedTimeIsToldOnceAndReadsAsAMissingOne)
{
    const std::string key = "Manager_PetCare_LastCareTime";
    const struct {
        std::string text;
        std::time_t expected;
        const char* told;
    } cases[] = {
        {PlatformUtils::convertTimeToString(kStoredTime), kStoredTime, nullptr},
        // What the kill protection holds between levels.
        {"1970-01-01T00:00:00Z", 0, nullptr},
        {"2026-12-30T04:06:40+01:00", kStoredTime, nullptr},
        {"soon", 0, "\"soon\" is no time"},
        {"1969-12-31T23:59:59Z", 0, "\"1969-12-31T23:59:59Z\" lies outside 1970 to the year 9999"},
        {"+10000-01-01T00:00:00Z", 0, "\"+10000-01-01T00:00:00Z\" lies outside 1970 to the year 9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        storeAndRestart([&] { store().setStringForKey(key, c.text); });
        const std::size_t linesBefore = linesUnder(key).size();
        const std::string original = *FileUtils::getInstance()->readFile(settingsPath());

        EXPECT_EQ(loadStoredTime(key), c.expected);
        EXPECT_EQ(loadStoredTime(key), c.expected);
        const std::vector<std::string> lines = linesUnder(key);
        if (!c.told) {
            EXPECT_EQ(lines.size(), linesBefore);
            continue;
        }
        ASSERT_EQ(lines.size(), linesBefore + 1);
        EXPECT_THAT(lines.back(), HasSubstr(c.told));
        EXPECT_THAT(lines.back(), HasSubstr("it reads as none"));
        EXPECT_EQ(FileUtils::getInstance()->readFile(settingsPath() + ".damaged"), original);
    }

    // A cool-down whose time is missing has just begun, and so has one whose time is damaged.
    const std::string coolDownKey = "Manager_Timer_LastLifeAds";
    storeAndRestart([&] { store().setIntegerForKey(coolDownKey, 17); });
    EXPECT_EQ(CMain::getTimeFromUserDefault(&store(), coolDownKey, /*nowWhenMissing=*/true), Clock::now());
    EXPECT_THAT(linesUnder(coolDownKey), Contains(HasSubstr("\"17\" is no time")));
    EXPECT_THAT(linesUnder(coolDownKey), Contains(HasSubstr("it reads as now")));
}

TEST_F(StoredSettingsTest, CountsAndIndicesOutsideTheirRangeAreToldAndRepaired)
{
    const struct {
        const char* key;
        std::function<int()> read;
    } cases[] = {
        {"Logic_RateUs_Atempt", [] { return (restartRules(), store().getIntegerForKey("Logic_RateUs_Atempt", 9)); }},
        {"Logic_InviteFriends_Atempt",
         [] { return (restartRules(), store().getIntegerForKey("Logic_InviteFriends_Atempt", 9)); }},
        {"Logic_Rerirav_LastJewelSelected",
         [] { return (restartRules(), static_cast<int>(rules().rerirav->getJewelIndexToShow())); }},
        {"PlayRevision",
         [] {
             NetworkHandler::getInstance()->init();
             return NetworkHandler::getInstance()->getRevision();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        storeAndRestart([&] { store().setIntegerForKey(c.key, -5); });
        const std::string original = *FileUtils::getInstance()->readFile(settingsPath());
        EXPECT_EQ(c.read(), 0);
        EXPECT_THAT(linesUnder(c.key), Contains(HasSubstr("-5 lies outside 0 to 2147483647; it reads as 0")));
        EXPECT_EQ(FileUtils::getInstance()->readFile(settingsPath() + ".damaged"), original);
    }
}

} // namespace
} // namespace game
