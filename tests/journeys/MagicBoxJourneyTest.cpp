// The magic box played with real taps: its tutorial from the map's button to its end, and the same tutorial taken up
// again from the map after the game was killed at each of its steps.

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/device/GlobalSettings.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/io/FileUtils.h"
#include "engine/nodes/Menu.h"
#include "gui/tutorial/TutorialBubble.h"
#include "map/magicbox/MagicBoxTest.h"
#include "support/ChildGame.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using BoxState = E_TUTORIAL_MAGICBOX_STATE;
using Dialog = E_DIALOG_TYPE;

/// The tutorial waits on the map after the level that introduces the box.
constexpr int kPassedLevels = 6;

std::string translated(const std::string& key)
{
    return GameText::getTranslation(key);
}

class MagicBoxJourneyTest : public MagicBoxTest {
protected:
    void SetUp() override { setWindowForHeight(kDesktopWindowHeight); }

    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }

    static void shoot(const std::string& step) { saveScreenshot("journey_magic_box_" + step); }

    /// A player without tokens whose tutorial waits on the map, saved as a restart would find it.
    static Scene_Map* startAtTheMapsStep(MagicBoxTest& test)
    {
        Scene_Map* shown = test.startOnMap({.passed = {{World::eMap, kPassedLevels}}, .magicBox = BoxState::eMap});
        setTokens(0);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
        return shown;
    }

    /// On the box at its first step: one token given, only spin one to press, the hand on it and the first text.
    static void expectTheFirstStep(const Scene_MagicBox* box)
    {
        EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eSecondSpin);
        EXPECT_EQ(data().getRareCurrency(), 1);
        EXPECT_TRUE(box->getButtonSpinn()->isEnabled());
        EXPECT_FALSE(box->getButtonSpinn3()->isEnabled());
        EXPECT_FALSE(box->getButtonMap()->isEnabled());
        ASSERT_NE(box->getTutorialHand(), nullptr);
        EXPECT_TRUE(box->getTutorialHand()->isVisible());
        ASSERT_NE(box->getTutorialBubbleBox(), nullptr);
        EXPECT_EQ(box->getTutorialBubbleBox()->getText(),
                  translated(Data_GameConfig::getInstance()->getTutorialMagicbox().magicBoxScreenTextFirst));
    }
};

TEST_F(MagicBoxJourneyTest, TheTutorialLeadsFromTheMapsButtonThroughOneSpinToItsEnd)
{
    Scene_Map* shown = startAtTheMapsStep(*this);
    ASSERT_NE(shown, nullptr);
    shoot("map_points_at_the_box");
    Scene_MagicBox* box = followTheMapsHand(shown);
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheFirstStep(box));
    shoot("first_step");

    const Wallet before = Wallet::now();
    tap(box->getButtonSpinn());
    advance(kTapSeconds);
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
    EXPECT_EQ(box->getTutorialHand(), nullptr);
    auto* rewards = waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen, kOpeningSeconds);
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getRewards().size(), 1u);
    EXPECT_EQ(Wallet::now(), before.after(rewards->getRewards(), /*paid=*/1));
    // The bubble comes back with the second text, counted before the token was paid; the next touch dismisses it.
    std::string second = translated(Data_GameConfig::getInstance()->getTutorialMagicbox().magicBoxScreenTextSecond);
    EXPECT_EQ(box->getTutorialBubbleBox()->getText(), GlobalMethods::replaceString(second, "[num]", "1"));
    shoot("second_text_under_the_rewards");
    ASSERT_TRUE(closeRewardScreen());
    EXPECT_FALSE(box->getTutorialBubbleBox()->isHidingOrShowing());

    for (const MenuItem* button : buttonsOf(box))
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
    Scene_Map* back = leaveForTheMap(box);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->getButtonMagicBox()->isEnabled());
    if (MenuItem* worlds = back->getButtonWorlds()) {
        EXPECT_TRUE(worlds->isEnabled()) << "the map's tutorial is over";
    }
}

/// A phase of a journey that needs a process of its own; it runs only when a journey starts it.
class MagicBoxJourneyPhase : public MagicBoxJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a magic-box journey, which starts it";
        MagicBoxJourneyTest::SetUp();
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(MagicBoxJourneyPhase, TheGameIsKilledRightAfterTheMapsButton)
{
    Scene_Map* shown = startAtTheMapsStep(*this);
    ASSERT_NE(shown, nullptr);
    tap(shown->getButtonMagicBox());
    ASSERT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eFirstSpin);
    ChildGame::kill();
}

TEST_F(MagicBoxJourneyPhase, TheGameIsKilledOnTheBoxBeforeTheSpin)
{
    Scene_Map* shown = startAtTheMapsStep(*this);
    ASSERT_NE(shown, nullptr);
    Scene_MagicBox* box = followTheMapsHand(shown);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eSecondSpin);
    ChildGame::kill();
}

/// One journey per step, since each needs a fresh start of the game on what its phase left.
class MagicBoxRestartJourneyTest : public MagicBoxJourneyTest, public testing::WithParamInterface<const char*> {};

TEST_P(MagicBoxRestartJourneyTest, TheTutorialIsTakenUpAgainFromTheMap)
{
    ASSERT_TRUE(ChildGame::run(GetParam(), saveFolder(), notesFile()));
    // The token given on the box, if the phase got that far, is not given twice.
    startGame();
    GlobalSettings::getInstance()->pushOptIn = true;
    GlobalSettings::getInstance()->pushAskedByUser = true;
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eMap) << "loaded back at its checkpoint";
    ASSERT_TRUE(advanceUntil([] { return map() != nullptr; }, kSwitchSeconds));
    advance(kEntrySeconds);

    Scene_MagicBox* box = followTheMapsHand(map());
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(expectTheFirstStep(box));
    tap(box->getButtonSpinn());
    EXPECT_NE(waitForDialog(Dialog::eRewardScreen, kOpeningSeconds), nullptr);
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
}

INSTANTIATE_TEST_SUITE_P(Steps, MagicBoxRestartJourneyTest,
                         testing::Values("MagicBoxJourneyPhase.TheGameIsKilledRightAfterTheMapsButton",
                                         "MagicBoxJourneyPhase.TheGameIsKilledOnTheBoxBeforeTheSpin"));

} // namespace
} // namespace game
