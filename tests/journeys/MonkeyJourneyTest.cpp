// The game under random input: taps, drags, the back key, trips to the background and jumps of the clock, from a new
// and from a far-advanced profile, after which the game still reaches its map and opens a dialog from there. A longer
// form of the same runs, and a loop of trips from the map into a level and back that counts the live objects, are
// trials that run only when the environment asks for them.

#include "core/CMain.h"
#include "core/device/GlobalSettings.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "engine/base/Log.h"
#include "engine/nodes/MenuItem.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "map/MapTest.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/time/Manager_Life.h"
#include "support/Dialogs.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"
#include "support/Monkey.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::IsEmpty;
using Dialog = E_DIALOG_TYPE;
using World = E_LEVEL_WORLD_TYPE;

/// The short runs: a little under a minute of game time each.
constexpr int kShortRunFrames = 3000;
/// More than a stack of dialogs can hold.
constexpr int kMostDialogs = 8;
/// Dialogs whose first button opens another get this many chances in all.
constexpr int kMostDialogTries = 2 * kMostDialogs;
/// Switches to the map, of which the map's entry may send the player on to another screen a few times.
constexpr int kMostSwitches = 4;
/// Every prompt of a map's entry has come after this.
constexpr float kEntryPromptsSeconds = 8.0f;
/// A screen that answers has given way to the next within this.
constexpr float kScreenSwitchSeconds = 30.0f;

// The far-advanced player.
/// Levels of each world that he has still to pass.
constexpr int kLevelsLeft = 3;
constexpr int kDiamonds = 2000;
constexpr int kGold = 100'000;
constexpr int kTokens = 500;
/// Fills any player's lives, since nothing is granted beyond the maximum.
constexpr int kFullLives = 10;

enum class Start { eNewPlayer, eAdvancedPlayer };

const char* nameOf(Start start)
{
    return start == Start::eNewPlayer ? "new" : "advanced";
}

int levelsIn(World world)
{
    int levels = 0;
    for (const RefPtr<Data_World>& part : CMain::getInstance()->getWorldDefinition(world)->getArrWorlds())
        levels += static_cast<int>(part->getArrLevels().size());
    return levels;
}

std::optional<long> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional(std::strtol(value, nullptr, 10)) : std::nullopt;
}

Data_UserStateData& data()
{
    return *Data_UserState::getInstance()->getUserData();
}

class MonkeyJourneyTest : public MapTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    /// A new player stands on the map that the game chose for him; an advanced one on the main map, past every
    /// tutorial, with most levels of every world passed, every jewel and plenty of each currency.
    void startAs(Start start)
    {
        startGame();
        if (start == Start::eNewPlayer)
            return;
        GlobalSettings::getInstance()->pushOptIn = true;
        GlobalSettings::getInstance()->pushAskedByUser = true;
        applyProfile(advancedProfile());
        for (const S_CFG_JEWEL& jewel : Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels)
            Logic_Rerirav::gainJewel(jewel.id);
        data().setHardCurrency(kDiamonds);
        data().setSoftCurrency(kGold);
        data().setRareCurrency(kTokens);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
        ASSERT_NE(enterMap(World::eMap), nullptr);
    }

    static MapProfile advancedProfile()
    {
        MapProfile profile{.magicBox = E_TUTORIAL_MAGICBOX_STATE::eDone,
                           .passiveJewel = E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone,
                           .hammer = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone,
                           .spawnPower = E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone,
                           .offers = true};
        for (const World world : kMaps)
            profile.passed[world] = std::max(0, levelsIn(world) - kLevelsLeft);
        return profile;
    }

    /// Gets from wherever the monkey left the game to the main map, as a player would who wants to get on: dialogs are
    /// closed, and any other screen is left for the map, also where the map's entry has sent him on, to the jewel
    /// screen for instance. Null when the map does not come.
    static Scene_Map* backToTheMap()
    {
        for (int switches = 0; switches < kMostSwitches; ++switches) {
            if (!advanceUntil([] { return screen() && !dynamic_cast<Scene_Transition*>(screen()); },
                              kScreenSwitchSeconds))
                return nullptr;
            closeDialogs();
            if (map() && map()->getWorldType() == World::eMap) {
                advance(kEntryPromptsSeconds);
                closeDialogs();
                if (map() && map()->getWorldType() == World::eMap && !topDialog())
                    return map();
            } else {
                enterMap(World::eMap);
            }
        }
        return nullptr;
    }

    /// Closes the dialogs one by one with the back key; one that the back key does not close is left through the first
    /// of its own buttons, as a player reads it.
    static void closeDialogs()
    {
        for (int tries = 0; tries < kMostDialogTries && topDialog(); ++tries) {
            const Dialog_BasicPopupDuv* top = topDialog();
            const std::size_t count = dialogs()->getDialogCount();
            pressBack();
            advance(kDialogSettleSeconds);
            if (topDialog() != top || dialogs()->getDialogCount() != count)
                continue;
            if (MenuItem* button = firstButtonOf(top)) {
                tap(button);
                advance(kDialogSettleSeconds);
            }
        }
    }

    static MenuItem* firstButtonOf(const Node* dialog)
    {
        for (MenuItem* button : Monkey::pressableButtons()) {
            for (const Node* node = button; node; node = node->getParent()) {
                if (node == dialog)
                    return button;
            }
        }
        return nullptr;
    }

    /// Empty when the map comes and its settings button opens the settings; otherwise what stood in the way, of which
    /// a screenshot is taken under that name.
    static std::string checkThatTheGameAnswers(const std::string& screenshot)
    {
        const std::string fault = faultOnTheWayToTheSettings();
        if (!fault.empty())
            saveScreenshot(screenshot);
        return fault;
    }

    static std::string faultOnTheWayToTheSettings()
    {
        Scene_Map* shown = backToTheMap();
        if (!shown)
            return "the map did not come: " + whatShows();
        if (topDialog())
            return "a dialog stays on the map: " + whatShows();
        if (!shown->getButtonSettings())
            return "the map has no settings button";
        tap(shown->getButtonSettings());
        if (!waitForDialog(Dialog::eSettings, kDialogSettleSeconds))
            return "a tap on the settings button opened nothing: " + whatShows();
        return "";
    }

    static std::string whatShows()
    {
        const Dialog_BasicPopupDuv* top = topDialog();
        return format("screen %d, %zu dialogs, dialog on top %d", toInt(cmain().getCurrentScene()),
                      dialogs() ? dialogs()->getDialogCount() : 0, top ? toInt(top->getDialogType()) : -1);
    }
};

// A few thousand frames, from each start.

struct ShortRun {
    std::uint32_t seed;
    Start start;
};

class MonkeyShortRunTest : public MonkeyJourneyTest, public testing::WithParamInterface<ShortRun> {};

TEST_P(MonkeyShortRunTest, LeavesAGameThatStillAnswers)
{
    ASSERT_NO_FATAL_FAILURE(startAs(GetParam().start));
    setSeed(GetParam().seed);
    Monkey monkey(*this, GetParam().seed);
    monkey.play(kShortRunFrames);

    const Monkey::Report& report = monkey.report();
    std::printf("%s\n", report.summary().c_str());
    EXPECT_GE(report.frames, kShortRunFrames);
    EXPECT_THAT(report.hangs, IsEmpty());
    EXPECT_GT(report.screens.size() + report.dialogs.size(), 1u) << "the monkey got nowhere";
    EXPECT_THAT(missingAssets(), IsEmpty());
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_EQ(checkThatTheGameAnswers("monkey_short_run_after"), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyShortRunTest,
                         testing::Values(ShortRun{1, Start::eNewPlayer}, ShortRun{2, Start::eAdvancedPlayer}),
                         [](const testing::TestParamInfo<ShortRun>& run) {
                             return std::string(nameOf(run.param.start)) + "_seed_" + std::to_string(run.param.seed);
                         });

// The trials. Each runs only when its variables are set, and prints one line of figures that begins with its name.

class MonkeyTrial : public MonkeyJourneyTest {};

/// WREN_MONKEY_SEED, WREN_MONKEY_FRAMES and WREN_MONKEY_ADVANCED (0 or 1).
TEST_F(MonkeyTrial, OneSeed)
{
    const std::optional<long> seed = variable("WREN_MONKEY_SEED");
    const std::optional<long> frames = variable("WREN_MONKEY_FRAMES");
    if (!seed || !frames)
        GTEST_SKIP() << "a trial, which the monkey's script starts";
    const Start start = variable("WREN_MONKEY_ADVANCED").value_or(0) ? Start::eAdvancedPlayer : Start::eNewPlayer;
    ASSERT_NO_FATAL_FAILURE(startAs(start));
    setSeed(static_cast<std::uint32_t>(*seed));
    Monkey monkey(*this, static_cast<std::uint32_t>(*seed));
    monkey.play(static_cast<int>(*frames));

    const Monkey::Report& report = monkey.report();
    for (const std::string& hang : report.hangs)
        std::printf("monkey hang: %s\n", hang.c_str());
    const std::string fault = checkThatTheGameAnswers(format("monkey_%ld_after", *seed));
    const bool answers = fault.empty();
    if (!answers)
        std::printf("monkey fault: %s\n", fault.c_str());
    std::printf("monkey run: %ld %s %d %zu %zu %zu %d\n", *seed, nameOf(start), report.frames, report.screens.size(),
                report.dialogs.size(), report.hangs.size() + (answers ? 0 : 1),
                static_cast<int>(missingAssets().size()));
    EXPECT_THAT(report.hangs, IsEmpty());
    EXPECT_EQ(fault, "");
    EXPECT_THAT(missingAssets(), IsEmpty());
}

/// WREN_MONKEY_TRIPS: from the map into a level, one move, out through the pause dialog, and the live objects counted
/// at every return to the map.
TEST_F(MonkeyTrial, MapLevelMapTrips)
{
    const std::optional<long> trips = variable("WREN_MONKEY_TRIPS");
    if (!trips)
        GTEST_SKIP() << "a trial, which the monkey's script starts";
    ASSERT_NO_FATAL_FAILURE(startAs(Start::eAdvancedPlayer));
    const int level = data().getLastLevelOpened(World::eMap).level;
    advance(kEntryPromptsSeconds);
    closeDialogs();
    for (long trip = 1; trip <= *trips; ++trip) {
        SCOPED_TRACE(trip);
        cmain().managerLife->addLife(kFullLives);
        ASSERT_NE(levelButton(level), nullptr);
        tap(levelButton(level));
        auto* info = waitForDialog<Dialog_InfoWinLoose>(Dialog::eInfoWinLoose, kScreenSwitchSeconds);
        ASSERT_NE(info, nullptr);
        tap(info->getPlayButton());
        ASSERT_TRUE(LevelTest::advanceUntilState(E_GAME_STATE_TYPE::eIdle));
        const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
        ASSERT_FALSE(slides.empty());
        LevelPlayer::perform(slides.front());
        ASSERT_TRUE(LevelTest::advanceUntilState(E_GAME_STATE_TYPE::eIdle));

        pressBack();
        auto* pause = waitForDialog<Dialog_PauseGame>(Dialog::ePauseGame, kScreenSwitchSeconds);
        ASSERT_NE(pause, nullptr);
        tap(pause->getExitButton());
        // Leaving a level after its first match costs a life, which the player confirms.
        if (auto* confirm = waitForDialog<Dialog_MessageBox>(Dialog::eMessageBox, kDialogSettleSeconds))
            tap(confirm->getOkButton());
        ASSERT_TRUE(advanceUntil([] { return map() != nullptr; }, kScreenSwitchSeconds));
        advance(kEntryPromptsSeconds);
        closeDialogs();
        std::printf("monkey trip: %ld %zu\n", trip, liveObjects());
    }
}

} // namespace
} // namespace game
