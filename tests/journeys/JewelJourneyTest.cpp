// The jewel screen played with real taps: the passive-jewel tutorial from its crate on the map to its end, and taken
// up again after the game was killed in each of its states; an upgrade started, waited out with the game closed and
// completed once; and an upgrade finished early for the jewel dialog's price in diamonds.

#include "animations/effects/EffectSkeletons.h"
#include "core/text/GameText.h"
#include "data/config/JewelConfig.h"
#include "data/config/Rewards.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Label.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "map/jewels/PassiveJewelTutorialTest.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "support/ChildGame.h"
#include "support/Dialogs.h"

#include <chrono>
#include <optional>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using Passive = E_TUTORIAL_JEWEL_PASSIVE_STATE;
using Upgrade = E_JEWEL_UPGRADE_STATE;

/// Longer than the jewel rules' tick.
constexpr float kTickSeconds = 1.5f;
/// How long after its end the player comes back to an upgrade.
constexpr std::chrono::minutes kAwayAfterTheEnd{5};
/// How many diamonds the player of the early finish owns.
constexpr int kDiamonds = 50;
/// A player far beyond the passive-jewel tutorial's level, who got past it.
constexpr int kPassedLevels = 20;

// What a phase leaves for the test that starts it.
constexpr const char* kClockNote = "clock";
constexpr const char* kGivenLevelNote = "level";
constexpr const char* kStateNote = "tutorial-state";
constexpr const char* kUpgradeEndNote = "upgrade-end";
constexpr const char* kLevelAtTheStartNote = "level-at-the-start";
constexpr const char* kLevelOnTheScreenNote = "level-on-the-screen";

class JewelJourneyTest : public PassiveJewelTutorialTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }
    std::optional<std::int64_t> noted(const char* key) const { return ChildGame::noted(notesFile(), key); }

    /// Starts the game again, as a player who opens it after a kill, at the clock the phase left.
    void restart()
    {
        if (const std::optional<std::int64_t> clock = noted(kClockNote))
            setClock(static_cast<std::time_t>(*clock));
        startTheGame();
    }

    /// With the push prompt answered and, as on a device without a store, no offer basket on the map.
    void startTheGame()
    {
        launch();
        GlobalSettings::getInstance()->pushOptIn = true;
        GlobalSettings::getInstance()->pushAskedByUser = true;
        GlobalSettings::getInstance()->storeFeature = false;
        finishStartUp();
    }

    static void noteTheClock() { ChildGame::note(kClockNote, Clock::now()); }

    // The passive-jewel tutorial, step by step.

    /// On the main map with the tutorial crate's level just passed and its crate closed.
    Scene_Map* startBeforeTheCrate()
    {
        startTheGame();
        const S_CRATE* crate = tutorialCrate();
        if (!crate) {
            ADD_FAILURE() << "no crate with the tutorial's jewel";
            return nullptr;
        }
        applyProfile(
            {.passed = {{World::eMap, crate->level + 1}}, .cratesTheOtherWay = {{World::eMap, {crate->level}}}});
        return enterMap(World::eMap);
    }

    // A player past the tutorial with a jewel ready for its first upgrade.

    /// Enters the main map, which announces the jewel.
    void startWithAReadyJewel()
    {
        startTheGame();
        applyProfile({.passed = {{World::eMap, kPassedLevels}}, .passiveJewel = Passive::eDone});
        Logic_Rerirav::gainJewel(tutorial().tutorialJewel);
        Data_UserStateJewel* jewel = tutorialJewel();
        ASSERT_NE(jewel, nullptr);
        jewel->setJewelCollectedStuff(jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).grindToUpgrade);
        data().setHardCurrency(kDiamonds);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
        // The jewel rules notice the ready jewel on their next tick, and the map announces it when it is entered.
        advance(kTickSeconds);
        screen()->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    }

    /// The map announces the ready jewel on the jewel screen; the dialog's button takes the player to it.
    static void followTheAnnouncement()
    {
        ASSERT_NE(waitForJewelScreen(), nullptr) << "the map did not announce the jewel";
        auto* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, kDialogSeconds);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getState(), Upgrade::eReady);
        tap(dialog->getGoButton());
        ASSERT_TRUE(
            advanceUntil([] { return !topDialog() && shownDetail() && actionButton()->isEnabled(); }, kDialogSeconds));
    }

    /// The upgrade button starts the upgrade; the jewel flies into the forge and the screen takes presses again.
    static void startTheUpgrade()
    {
        ASSERT_NE(shownDetail(), nullptr);
        tap(actionButton());
        EXPECT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eUpgrading);
        constexpr float kMidFlightSeconds = 0.5f;
        advance(kMidFlightSeconds);
        EXPECT_TRUE(mapButton()->isEnabled()) << "the way home stays open during the flight";
        ASSERT_TRUE(advanceUntil(
            [] { return shownProgress() && panelAtRest() && shownProgress()->getActionButton()->isEnabled(); },
            kAnimationSeconds))
            << "the jewel did not reach the forge";
        shoot("jewel_in_the_forge");
    }

    /// The upgrade's end and flight back: the detail panel returns for the next level. The pictures' names begin
    /// with the journey's, as every journey that comes here has a necklace and a balance of its own.
    static void waitForTheJewelOnTheNecklace(const std::string& journey)
    {
        ASSERT_TRUE(advanceUntil([] { return visibleChildOf<Spine_ReriravEffects>(jewelScreen()) != nullptr; },
                                 kAnimationSeconds))
            << "no effect where the jewel lands";
        shoot(journey + "_jewel_lands_on_the_necklace");
        ASSERT_TRUE(
            advanceUntil([] { return shownDetail() && panelAtRest() && shownDetail()->getActionButton()->isEnabled(); },
                         kAnimationSeconds))
            << "the jewel did not come back";
        shoot(journey + "_jewel_back_on_the_necklace");
    }
};

TEST_F(JewelJourneyTest, ThePassiveTutorialLeadsFromItsCrateThroughOneFreeUpgradeToItsEnd)
{
    Scene_Map* shown = startBeforeTheCrate();
    ASSERT_NE(shown, nullptr);
    ASSERT_NO_FATAL_FAILURE(openTheCrate(shown));
    const int given = tutorialJewel()->getJewelLevel();
    ASSERT_NO_FATAL_FAILURE(expectTheMapsHand(shown));
    shoot("map_points_at_the_jewels");

    ASSERT_NO_FATAL_FAILURE(playTheTutorialOn());
    EXPECT_EQ(tutorialState(), Passive::eDone);
    EXPECT_EQ(tutorialJewel()->getJewelLevel(), given + 1);
    EXPECT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eCollecting);
}

/// Besides a touch anywhere, the end text gives way to the two buttons that it leaves free.
class JewelTutorialEndJourneyTest : public JewelJourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        JewelJourneyTest::SetUp();
        takesPictures = false;
    }
};

TEST_P(JewelTutorialEndJourneyTest, TheEndTextGivesWayToTheButtonThatIsPressed)
{
    const bool upgradeButton = GetParam();
    Scene_Map* shown = startBeforeTheCrate();
    ASSERT_NE(shown, nullptr);
    ASSERT_NO_FATAL_FAILURE(openTheCrate(shown));
    ASSERT_NE(pressTheMapsJewelButton(shown), nullptr);
    ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
    ASSERT_NO_FATAL_FAILURE(pressTheUpgradeButton());
    ASSERT_NO_FATAL_FAILURE(finishForFree());
    ASSERT_NO_FATAL_FAILURE(expectTheEndText());

    // The upgrade button of a jewel that lacks collectibles offers them in the jewel dialog; the gold counter opens
    // the exchange.
    tap(upgradeButton ? static_cast<Node*>(actionButton()) : counter(E_CURRENCY_TYPE::eSoft));
    ASSERT_TRUE(advanceUntil([] { return topDialog() && topDialog()->getIsActive(); }, kDialogSeconds));
    advance(kDialogSettleSeconds);
    if (upgradeButton) {
        auto* dialog = topDialog<Dialog_ReriravSystem>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getState(), Upgrade::eCollecting);
        EXPECT_FALSE(dialog->isInTutorial());
    }
    EXPECT_EQ(shownBubble(), nullptr);
    closeDialogsByBackKey(/*most=*/3);
    ASSERT_EQ(topDialog(), nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheNormalScreenAndLeave());
    EXPECT_EQ(tutorialState(), Passive::eDone);
}

INSTANTIATE_TEST_SUITE_P(Buttons, JewelTutorialEndJourneyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& upgrade) {
                             return upgrade.param ? "UpgradeButton" : "GoldCounter";
                         });

/// A phase of a journey that needs a process of its own; it runs only when a journey starts it.
class JewelJourneyPhase : public JewelJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a jewel journey, which starts it";
        JewelJourneyTest::SetUp();
        takesPictures = false;
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }

    /// Plays the tutorial from its crate until the screen that the step shows.
    Scene_ReriravUpgrade* playUntilTheJewelScreen()
    {
        Scene_Map* shown = startBeforeTheCrate();
        if (!shown)
            return nullptr;
        openTheCrate(shown);
        ChildGame::note(kGivenLevelNote, tutorialJewel() ? tutorialJewel()->getJewelLevel() : 0);
        return pressTheMapsJewelButton(shown);
    }

    [[noreturn]] static void killTheGame()
    {
        noteTheClock();
        ChildGame::note(kStateNote, static_cast<std::int64_t>(tutorialState()));
        ChildGame::kill();
    }
};

TEST_F(JewelJourneyPhase, KilledWhileTheMapPointsAtTheJewels)
{
    Scene_Map* shown = startBeforeTheCrate();
    ASSERT_NE(shown, nullptr);
    ASSERT_NO_FATAL_FAILURE(openTheCrate(shown));
    ChildGame::note(kGivenLevelNote, tutorialJewel()->getJewelLevel());
    ASSERT_EQ(tutorialState(), Passive::eMap);
    killTheGame();
}

TEST_F(JewelJourneyPhase, KilledOnTheFirstText)
{
    ASSERT_NE(playUntilTheJewelScreen(), nullptr);
    ASSERT_EQ(tutorialState(), Passive::eIntroduction);
    killTheGame();
}

TEST_F(JewelJourneyPhase, KilledOnTheUpgradeText)
{
    ASSERT_NE(playUntilTheJewelScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
    ASSERT_EQ(tutorialState(), Passive::eUpgrade);
    killTheGame();
}

TEST_F(JewelJourneyPhase, KilledWhileTheUpgradeRuns)
{
    ASSERT_NE(playUntilTheJewelScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
    ASSERT_NO_FATAL_FAILURE(pressTheUpgradeButton());
    ASSERT_EQ(tutorialState(), Passive::eHasten);
    ChildGame::note(kUpgradeEndNote, tutorialJewel()->getJewelUpgradeTimeEnd());
    killTheGame();
}

TEST_F(JewelJourneyPhase, KilledRightAfterTheFreeFinish)
{
    ASSERT_NE(playUntilTheJewelScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
    ASSERT_NO_FATAL_FAILURE(pressTheUpgradeButton());
    tap(actionButton());
    auto* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, kDialogSeconds);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getPayButton());
    // Bought and saved, but not yet back on the necklace.
    ASSERT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eDone);
    ASSERT_EQ(tutorialState(), Passive::eHasten);
    killTheGame();
}

/// Taken up again after a kill right after the free finish, the tutorial waits in its ending state while the
/// upgraded jewel flies back.
TEST_F(JewelJourneyPhase, KilledWhileTheUpgradedJewelFliesBack)
{
    startTheGame();
    ASSERT_TRUE(advanceUntil([] { return jewelScreen() != nullptr; }, kSwitchSeconds));
    ASSERT_TRUE(advanceUntil([] { return tutorialState() == Passive::eEnding; }, kAnimationSeconds));
    EXPECT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eCollecting);
    killTheGame();
}

TEST_F(JewelJourneyPhase, KilledOnTheEndText)
{
    ASSERT_NE(playUntilTheJewelScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(dismissTheFirstText());
    ASSERT_NO_FATAL_FAILURE(pressTheUpgradeButton());
    ASSERT_NO_FATAL_FAILURE(finishForFree());
    ASSERT_EQ(tutorialState(), Passive::eDone);
    killTheGame();
}

/// One journey per state, since each needs a fresh start of the game on what its phase left.
/// Where the game was killed, and whether the player comes back only after the upgrade that runs there has ended.
struct Kill {
    const char* name;
    bool backAfterTheUpgradesEnd = false;
    /// A phase that runs before, for a state that only a restart reaches.
    const char* after = nullptr;
};

class JewelRestartJourneyTest : public JewelJourneyTest, public testing::WithParamInterface<Kill> {
protected:
    void SetUp() override
    {
        JewelJourneyTest::SetUp();
        takesPictures = false;
    }
};

TEST_P(JewelRestartJourneyTest, TheTutorialIsTakenUpAgainWhereTheGameWasKilled)
{
    if (GetParam().after) {
        ASSERT_TRUE(ChildGame::run(std::string("JewelJourneyPhase.") + GetParam().after, saveFolder(), notesFile()));
    }
    ASSERT_TRUE(ChildGame::run(std::string("JewelJourneyPhase.") + GetParam().name, saveFolder(), notesFile()));
    const std::optional<std::int64_t> given = noted(kGivenLevelNote);
    ASSERT_TRUE(given.has_value());
    const std::optional<std::int64_t> killedIn = noted(kStateNote);
    ASSERT_TRUE(killedIn.has_value());
    if (GetParam().backAfterTheUpgradesEnd) {
        const std::optional<std::int64_t> end = noted(kUpgradeEndNote);
        ASSERT_TRUE(end.has_value());
        setClock(static_cast<std::time_t>(*end) + std::chrono::seconds(kAwayAfterTheEnd).count());
        startTheGame();
    } else {
        restart();
    }
    // The game opens where the tutorial was: on the jewel screen while it was there, else on the map.
    const auto state = static_cast<Passive>(*killedIn);
    const bool onTheJewelScreen = state != Passive::eMap && state != Passive::eDone;
    ASSERT_TRUE(advanceUntil([] { return map() || jewelScreen(); }, kSwitchSeconds));
    EXPECT_EQ(jewelScreen() != nullptr, onTheJewelScreen);
    if (jewelScreen()) {
        ASSERT_NE(waitForJewelScreen(), nullptr);
    } else {
        ASSERT_NE(waitForMap(), nullptr);
    }

    ASSERT_NO_FATAL_FAILURE(playTheTutorialOn());
    EXPECT_EQ(tutorialState(), Passive::eDone);
    EXPECT_EQ(tutorialJewel()->getJewelLevel(), *given + 1) << "one upgrade, completed once";
}

INSTANTIATE_TEST_SUITE_P(States, JewelRestartJourneyTest,
                         testing::Values(Kill{"KilledWhileTheMapPointsAtTheJewels"}, Kill{"KilledOnTheFirstText"},
                                         Kill{"KilledOnTheUpgradeText"}, Kill{"KilledWhileTheUpgradeRuns"},
                                         Kill{"KilledWhileTheUpgradeRuns", /*backAfterTheUpgradesEnd=*/true},
                                         Kill{"KilledRightAfterTheFreeFinish"},
                                         Kill{"KilledWhileTheUpgradedJewelFliesBack", false,
                                              "KilledRightAfterTheFreeFinish"},
                                         Kill{"KilledOnTheEndText"}),
                         [](const testing::TestParamInfo<Kill>& kill) {
                             return std::string(kill.param.name) +
                                    (kill.param.backAfterTheUpgradesEnd ? "AndBackAfterTheEnd" : "");
                         });

// An upgrade waited out with the game closed.

TEST_F(JewelJourneyPhase, AnUpgradeStartsAndTheGameIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(startWithAReadyJewel());
    ASSERT_NO_FATAL_FAILURE(followTheAnnouncement());
    ChildGame::note(kGivenLevelNote, tutorialJewel()->getJewelLevel());
    ASSERT_NO_FATAL_FAILURE(startTheUpgrade());
    ChildGame::note(kUpgradeEndNote, tutorialJewel()->getJewelUpgradeTimeEnd());
    killTheGame();
}

/// The game opened once more, later: what it holds of the jewel, and what the jewel screen makes of it.
TEST_F(JewelJourneyPhase, TheGameIsOpenedOnceMore)
{
    startTheGame();
    ASSERT_NE(waitForMap(), nullptr);
    ASSERT_NE(tutorialJewel(), nullptr);
    ChildGame::note(kLevelAtTheStartNote, tutorialJewel()->getJewelLevel());
    ChildGame::note(kUpgradeEndNote, tutorialJewel()->getJewelUpgradeTimeEnd());
    ASSERT_NE(pressTheMapsJewelButton(map()), nullptr);
    advance(kAnimationSeconds);
    EXPECT_NE(shownDetail(), nullptr);
    EXPECT_EQ(topDialog(), nullptr);
    ChildGame::note(kLevelOnTheScreenNote, tutorialJewel()->getJewelLevel());
}

class JewelWaitJourneyTest : public JewelJourneyTest {};

TEST_F(JewelWaitJourneyTest, AnUpgradeWaitedOutWithTheGameClosedIsCompletedOnce)
{
    ASSERT_TRUE(ChildGame::run("JewelJourneyPhase.AnUpgradeStartsAndTheGameIsClosed", saveFolder(), notesFile()));
    const std::optional<std::int64_t> given = noted(kGivenLevelNote);
    const std::optional<std::int64_t> end = noted(kUpgradeEndNote);
    ASSERT_TRUE(given.has_value());
    ASSERT_TRUE(end.has_value());

    // Back after the end: the map announces the finished upgrade on the jewel screen, and the dialog's button takes
    // the player there, where the jewel comes back from the forge one level up.
    setClock(static_cast<std::time_t>(*end) + std::chrono::seconds(kAwayAfterTheEnd).count());
    startTheGame();
    ASSERT_NE(waitForJewelScreen(), nullptr) << "the map did not announce the finished upgrade";
    auto* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, kDialogSeconds);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getState(), Upgrade::eDone);
    shoot("the_finished_upgrade_is_announced");
    tap(dialog->getGoButton());
    ASSERT_NO_FATAL_FAILURE(waitForTheJewelOnTheNecklace("waited_out"));
    EXPECT_EQ(tutorialJewel()->getJewelLevel(), *given + 1);
    EXPECT_EQ(tutorialJewel()->getJewelUpgradeState(), Upgrade::eCollecting);

    // Opened again later, the game has the jewel one level up and nothing left to complete.
    ASSERT_TRUE(ChildGame::run("JewelJourneyPhase.TheGameIsOpenedOnceMore", saveFolder(), notesFile()));
    EXPECT_EQ(noted(kLevelAtTheStartNote), *given + 1);
    EXPECT_EQ(noted(kUpgradeEndNote), 0) << "no upgrade runs";
    EXPECT_EQ(noted(kLevelOnTheScreenNote), *given + 1) << "completed once";
}

// An upgrade finished early.

TEST_F(JewelJourneyTest, FinishingEarlyCostsTheDialogsPriceInDiamonds)
{
    ASSERT_NO_FATAL_FAILURE(startWithAReadyJewel());
    ASSERT_NO_FATAL_FAILURE(followTheAnnouncement());
    const int level = tutorialJewel()->getJewelLevel();
    ASSERT_NO_FATAL_FAILURE(startTheUpgrade());
    // Half the time has passed, so the price has fallen.
    const std::time_t duration =
        tutorialJewel()->getJewelUpgradeTimeEnd() - tutorialJewel()->getJewelUpgradeTimeStart();
    advanceClock(std::chrono::seconds(duration / 2));

    tap(actionButton());
    auto* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, kDialogSeconds);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isInTutorial());
    EXPECT_EQ(dialog->getState(), Upgrade::eUpgrading);
    const std::string price = dialog->getPayButton()->rightLabel->getString();
    EXPECT_EQ(price, std::to_string(tutorialJewel()->getPriceForUpdate()));
    const int fullPrice = tutorialJewel()->getJewelLevelValues(level + 1).costToSpeedUpHard;
    EXPECT_LT(std::stoi(price), fullPrice);
    EXPECT_GT(std::stoi(price), 0);
    shoot("finish_early_for_diamonds");

    tap(dialog->getPayButton());
    EXPECT_EQ(data().getHardCurrency(), kDiamonds - std::stoi(price));
    ASSERT_NO_FATAL_FAILURE(waitForTheJewelOnTheNecklace("finished_early"));
    EXPECT_EQ(tutorialJewel()->getJewelLevel(), level + 1);
    EXPECT_EQ(data().getHardCurrency(), kDiamonds - std::stoi(price)) << "paid once";
}

} // namespace
} // namespace game
