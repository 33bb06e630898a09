// Levels played to their end on their screen, with real drags and real taps on the real dialogs: won, lost, saved by
// bought or watched moves, restarted and left, with what each costs and earns.

#include "core/device/GlobalSettings.h"
#include "core/events/NotificationKinds.h"
#include "core/sound/Manager_Sound.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "dialogs/level/Dialog_OutOfMoves.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueValue_Icon.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "rules/time/Manager_Timer.h"
#include "support/EventRecorder.h"
#include "support/JavaSandbox.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using State = E_GAME_STATE_TYPE;

constexpr int kWeakMonster = 30;
constexpr int kStrongMonster = 100000;
/// Long enough for one dialog to slide out and the next one in.
constexpr float kSettleSeconds = 1.0f;
/// Time for the events of a closing dialog, well within the cover's fade before a switch.
constexpr float kResumeSeconds = 0.2f;
/// A level screen comes, or the level ends, within this.
constexpr float kSwitchSeconds = 30.0f;

/// A 6 x 6 board of random tiles with one monster to defeat. Its number keeps the lessons of the first levels away.
std::string levelJson(int turns, int health)
{
    std::string rows;
    for (int row = 0; row < 6; ++row)
        rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
    return format(R"({"L":30,"S1":100,"S2":200,"S3":300,"G":{"R":6,"C":6,"T":[%s]},"Q":{"TU":%d,"M":1,"T":[]},)"
                  R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
                  R"("E":[{"T":1,"H":%d,"Z":1,"W":[],"S":[]}]})",
                  rows.c_str(), turns, health);
}

Data_UserStateData& profile()
{
    return *Data_UserState::getInstance()->getUserData();
}

class LevelEndJourneyTest : public LevelTest {
protected:
    void startLevel(int turns, int health)
    {
        startWithLevelFile(writeScratchFile("level1.txt", levelJson(turns, health)));
    }

    static Manager_PopupDialogs& dialogs() { return *levelScreen()->getPopupManager(); }

    /// Waits until a dialog of that type has slid in on top.
    template <class Dialog>
    static Dialog* waitForDialog(E_DIALOG_TYPE type, float seconds = kSwitchSeconds)
    {
        const bool shown = advanceUntil(
            [type] {
                const Dialog_BasicPopupDuv* top = screen() ? screen()->getPopupManager()->getCurrentDialog() : nullptr;
                return top && top->getDialogType() == type && top->getIsActive();
            },
            seconds);
        if (!shown)
            return nullptr;
        advance(kSettleSeconds);
        return dynamic_cast<Dialog*>(screen()->getPopupManager()->getCurrentDialog());
    }

    /// Plays with real drags until the turns are used up, which the offer of more moves follows.
    static Dialog_OutOfMoves* playUntilOutOfMoves()
    {
        const LevelPlayer::Result result = LevelPlayer(kDefaultSeed).playToOutcome();
        EXPECT_THAT(result.faults, IsEmpty());
        EXPECT_EQ(result.outcome, E_QUEST_STATE::eOutOfMoves);
        return waitForDialog<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
    }

    /// Waits for the player's turn after the offer was taken, and tells how many turns there are.
    static int turnsAfterTheOffer()
    {
        EXPECT_TRUE(advanceUntilState(State::eIdle, kSwitchSeconds));
        EXPECT_EQ(dialogs().getDialogCount(), 0u);
        EXPECT_FALSE(levelScreen()->isFinished());
        return cmain().managerLevel->managerQuest->getTurnCount();
    }

    static Dialog_PauseGame* openPause()
    {
        tap(levelScreen()->getPauseButton());
        return waitForDialog<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
    }

    static void makeOneMove()
    {
        const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
        ASSERT_FALSE(slides.empty());
        LevelPlayer::perform(slides.front());
        ASSERT_TRUE(advanceUntilState(State::eIdle, kSwitchSeconds));
        ASSERT_TRUE(levelScreen()->isLevelStarted());
    }

    /// Until the last dialog has slid out, for a closing dialog still takes the touches that come at once.
    static bool waitUntilNoDialog()
    {
        const bool closed = advanceUntil([] { return dialogs().getDialogCount() == 0; });
        advance(kSettleSeconds);
        return closed;
    }

    static bool waitForMap()
    {
        return advanceUntil([] { return screen() && screen()->isWorldMap(); }, kSwitchSeconds);
    }

    /// A new level screen that has reached the player's turn.
    static bool waitForNewLevelScreen(const Scene_Game* old)
    {
        return advanceUntil([old] { return levelScreen() && levelScreen() != old; }, kSwitchSeconds) &&
               advanceUntilState(State::eIdle);
    }

    static void tapOutside(const Dialog_BasicPopupDuv* dialog)
    {
        const Rect inside = dialog->getTouchRect();
        tap(Vec2(inside.minX() / 2, inside.minY() / 2));
    }

    static S_USER_LEVEL_STATE storedResult()
    {
        const Data_Level* level = cmain().managerLevel->getCurrentLevel();
        return profile().getStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level->getLevel(), level->getWorld());
    }
};

TEST_F(LevelEndJourneyTest, AWonLevelCostsALifeStoresItsResultAndPaysItsGoldOnTheWayToTheMap)
{
    startLevel(/*turns=*/2, kWeakMonster);
    const int lives = profile().getLives();
    const int gold = profile().getSoftCurrency();
    ASSERT_EQ(storedResult().score, 0);

    const LevelPlayer::Result played = LevelPlayer(kDefaultSeed).playToOutcome();
    ASSERT_EQ(played.outcome, E_QUEST_STATE::eWon);
    const Manager_Quest& quest = *cmain().managerLevel->managerQuest;
    const int won = quest.getWinItems().softCurrency;
    // The defeated monster pays gold.
    ASSERT_GT(won, 0);
    EXPECT_EQ(profile().getLives(), lives - 1);
    EXPECT_EQ(storedResult().score, static_cast<int>(quest.getScore()));
    EXPECT_EQ(storedResult().state, quest.getStars());
    EXPECT_EQ(profile().getSoftCurrency(), gold + won);
    EXPECT_EQ(levelScreen()->getCurrentState(), nullptr);

    auto* wonScreen = waitForDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    ASSERT_NE(wonScreen, nullptr);
    EXPECT_EQ(wonScreen->getMode(), E_WIN_LOOSE_TYPE::eWon);
    tap(wonScreen->getExitButton());
    // The reward screen presents the gold, a reward at a tap, and then leads to the map.
    ASSERT_NE(waitForDialog<Dialog_BasicPopupDuv>(E_DIALOG_TYPE::eRewardScreen), nullptr);
    for (int taps = 0; taps < 10 && !(screen() && screen()->isWorldMap()); ++taps) {
        if (screen() && screen()->getPopupManager()->getDialogCount() != 0)
            tap(winSize().center());
        advance(kSettleSeconds);
    }
    EXPECT_TRUE(waitForMap());
    EXPECT_EQ(profile().getLives(), lives - 1);
    const S_USER_LEVEL_STATE result = storedResult();
    // The result was saved.
    Data_UserState::getInstance()->deserializeFromFile();
    EXPECT_EQ(storedResult().score, result.score);
    EXPECT_EQ(storedResult().state, result.state);
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(LevelEndJourneyTest, DecliningMoreMovesLosesTheLevelForALifeAndStoresNothing)
{
    startLevel(/*turns=*/1, kStrongMonster);
    const int lives = profile().getLives();
    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);
    // The offer itself costs nothing, and the level waits under it.
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_FALSE(levelScreen()->isFinished());

    tapOutside(offer);
    auto* result = waitForDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getMode(), E_WIN_LOOSE_TYPE::eLost);
    EXPECT_EQ(levelScreen()->getFinishOutcome(), E_QUEST_STATE::eLost);
    EXPECT_EQ(profile().getLives(), lives - 1);
    EXPECT_EQ(storedResult().score, 0);

    // The lost screen is left by a tap beside it.
    tapOutside(result);
    EXPECT_TRUE(waitForMap());
    EXPECT_EQ(profile().getLives(), lives - 1);
}

TEST_F(LevelEndJourneyTest, BoughtMovesCostDiamondsAndNoLife)
{
    startLevel(/*turns=*/1, kStrongMonster);
    const int lives = profile().getLives();
    const int diamonds = profile().getHardCurrency();
    const S_CFG_EXCHANGE_AND_CURRENCY& prices = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
    ASSERT_GE(diamonds, prices.HardToLiveConversion);
    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);

    tap(offer->getBuyButton());
    EXPECT_EQ(turnsAfterTheOffer(), prices.MovesFromCurrency);
    EXPECT_EQ(profile().getHardCurrency(), diamonds - prices.HardToLiveConversion);
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_EQ(std::ranges::count_if(
                  audio().playedFiles(),
                  [](const std::string& file) { return file.find("Purchase_More_Moves_01") != std::string::npos; }),
              1);
}

TEST_F(LevelEndJourneyTest, AWatchedVideoGivesMovesAndStartsTheCoolDown)
{
    GlobalSettings::getInstance()->adsOptIn = true;
    setSandboxOutcome("video", SandboxOutcome::eSucceed);
    startLevel(/*turns=*/1, kStrongMonster);
    const int diamonds = profile().getHardCurrency();
    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->getVideoButton()->isEnabled());

    tap(offer->getVideoButton());
    awaitSandbox();
    EXPECT_EQ(turnsAfterTheOffer(), Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().MovesFromAds);
    EXPECT_EQ(profile().getHardCurrency(), diamonds);
    EXPECT_FALSE(cmain().managerTimer->isAvailable(E_TIME_LIMIT_ITEM::eTurnsFromAds));
}

// The failure box covers the offer, which is not lost with it and comes back when the box is gone.
TEST_F(LevelEndJourneyTest, AFailedVideoShowsItsMessageOverTheOfferWithoutLosingTheLevel)
{
    GlobalSettings::getInstance()->adsOptIn = true;
    setSandboxOutcome("video", SandboxOutcome::eFail);
    startLevel(/*turns=*/1, kStrongMonster);
    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);

    tap(offer->getVideoButton());
    awaitSandbox();
    auto* box = waitForDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessageTag(), static_cast<unsigned>(C_MSGBOX_TAG_ADS_FAILURE));
    EXPECT_TRUE(dialogs().isDialogStacked(E_DIALOG_TYPE::eOutOfMoves));
    EXPECT_FALSE(levelScreen()->isFinished());
    EXPECT_EQ(currentState(), State::eEndGame);

    tap(box->getOkButton());
    offer = waitForDialog<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(levelScreen()->isFinished());
    tap(offer->getBuyButton());
    EXPECT_EQ(turnsAfterTheOffer(), Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().MovesFromCurrency);
}

// Without the player's consent to videos the video button asks for it first; the offer waits under the question.
TEST_F(LevelEndJourneyTest, AskingForConsentToVideosKeepsTheOffer)
{
    GlobalSettings::getInstance()->adsOptIn = false;
    DialogTable::replaceCreator(E_DIALOG_TYPE::eEnableAds, [](auto* menuDelegate, auto* transitionDelegate) {
        auto* dialog = makeAutoreleased<ProbeDialog>(E_DIALOG_TYPE::eEnableAds, E_DUV_POPUP_TYPE::eWithCompanion);
        dialog->initNode(menuDelegate, transitionDelegate);
        return dialog;
    });
    startLevel(/*turns=*/1, kStrongMonster);
    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);

    tap(offer->getVideoButton());
    auto* question = waitForDialog<Dialog_BasicPopupDuv>(E_DIALOG_TYPE::eEnableAds);
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(levelScreen()->isFinished());
    EXPECT_EQ(currentState(), State::eEndGame);
    pressBack();
    ASSERT_NE(waitForDialog<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves), nullptr);
    EXPECT_FALSE(levelScreen()->isFinished());
}

TEST_F(LevelEndJourneyTest, RestartAndExitCostALifeOnlyOnceAMoveWasMade)
{
    enum class Leave { eRestart, eExit };
    enum class Answer { eNone, eOk, eCancel };
    const struct {
        const char* what;
        bool moveFirst;
        Leave leave;
        Answer answer;
        int livesTaken;
    } cases[] = {
        // In this order each case finds a level in which no move was made yet where it needs one.
        {"restart before a move", false, Leave::eRestart, Answer::eNone, 0},
        {"restart after a move", true, Leave::eRestart, Answer::eOk, 1},
        {"exit before a move", false, Leave::eExit, Answer::eNone, 0},
        {"restart cancelled", true, Leave::eRestart, Answer::eCancel, 0},
        {"exit cancelled", true, Leave::eExit, Answer::eCancel, 0},
        {"exit after a move", true, Leave::eExit, Answer::eOk, 1},
    };
    startLevel(/*turns=*/15, kStrongMonster);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!levelScreen())
            enterLevel(E_LEVEL_WORLD_TYPE::eMap, 0);
        ASSERT_TRUE(advanceUntilState(State::eIdle));
        if (c.moveFirst)
            makeOneMove();
        const int lives = profile().getLives();
        const Scene_Game* level = levelScreen();
        Dialog_PauseGame* pause = openPause();
        ASSERT_NE(pause, nullptr);
        tap(c.leave == Leave::eRestart ? pause->getRestartButton() : pause->getExitButton());

        if (c.answer != Answer::eNone) {
            auto* box = waitForDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
            ASSERT_NE(box, nullptr);
            EXPECT_THAT(box->getTitle()->getString(), Not(HasSubstr("ID_TXT")));
            EXPECT_EQ(box->getMessageTag(), static_cast<unsigned>(c.leave == Leave::eRestart ? C_MSGBOX_TAG_RESTART_GAME
                                                                                             : C_MSGBOX_TAG_EXIT_GAME));
            tap(c.answer == Answer::eOk ? box->getOkButton() : box->getCancelButton());
        }
        if (c.answer == Answer::eCancel) {
            pause = waitForDialog<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
            ASSERT_NE(pause, nullptr);
            tapOutside(pause);
            EXPECT_TRUE(waitUntilNoDialog());
            EXPECT_EQ(levelScreen(), level);
        } else if (c.leave == Leave::eRestart) {
            EXPECT_TRUE(waitForNewLevelScreen(level));
        } else {
            EXPECT_TRUE(waitForMap());
        }
        EXPECT_EQ(profile().getLives(), lives - c.livesTaken);
    }
    EXPECT_THAT(failSafeLines(), IsEmpty());
}

// The last life pays for a restart; without one the lives are offered instead.
TEST_F(LevelEndJourneyTest, ARestartTakesTheLastLifeAndWithoutLivesOffersLives)
{
    for (const int lives : {1, 0}) {
        SCOPED_TRACE(lives);
        if (!levelScreen())
            startLevel(/*turns=*/15, kStrongMonster);
        ASSERT_TRUE(advanceUntilState(State::eIdle));
        makeOneMove();
        profile().setLives(lives);
        Dialog_PauseGame* pause = openPause();
        ASSERT_NE(pause, nullptr);
        tap(pause->getRestartButton());
        auto* box = waitForDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
        ASSERT_NE(box, nullptr);
        const Scene_Game* level = levelScreen();
        tap(box->getOkButton());
        if (lives > 0) {
            EXPECT_TRUE(waitForNewLevelScreen(level));
        } else {
            EXPECT_NE(waitForDialog<Dialog_BasicPopupDuv>(E_DIALOG_TYPE::eFirstLostAllLives), nullptr);
            EXPECT_EQ(levelScreen(), level);
        }
        EXPECT_EQ(profile().getLives(), 0);
    }
}

// Sounds and the scene wait under the pause menu; they go on when it closes, unless the level is being left.
TEST_F(LevelEndJourneyTest, ClosingThePauseMenuResumesTheLevelOnlyWhenItStays)
{
    startLevel(/*turns=*/15, kStrongMonster);
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving);
        ASSERT_TRUE(advanceUntilState(State::eIdle));
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePurchaseMoreMoves);
        ASSERT_FALSE(audio().effects.empty());
        const std::size_t probe = audio().effects.size() - 1;
        const Scene_Game* level = levelScreen();
        EventRecorder events;
        Dialog_PauseGame* pause = openPause();
        ASSERT_NE(pause, nullptr);
        ASSERT_EQ(audio().effects[probe].state, RecordedAudio::State::ePaused);
        if (leaving) {
            // Before the first move the restart is at once; the menu stays under the switch until it goes.
            tap(pause->getRestartButton());
            pause->closeDialog();
        } else {
            tapOutside(pause);
        }
        ASSERT_TRUE(advanceUntil([] { return dialogs().getDialogCount() == 0; }));
        advance(kResumeSeconds);
        ASSERT_EQ(levelScreen(), level);
        EXPECT_EQ(events.count<Notification_onGameResumed>(), leaving ? 0 : 1);
        EXPECT_EQ(audio().effects[probe].state,
                  leaving ? RecordedAudio::State::ePaused : RecordedAudio::State::ePlaying);
        if (leaving) {
            EXPECT_TRUE(waitForNewLevelScreen(level));
        }
    }
}

// The monster is still on its way in, throwing the goal tiles, when the level starts again.
TEST_F(LevelEndJourneyTest, ARestartDuringTheMonstersEntranceBringsAWholeNewLevel)
{
    startLevel(/*turns=*/15, kStrongMonster);
    ASSERT_TRUE(advanceUntil(
        [] {
            return currentState() == State::eIntro && levelScreen()->getPauseButton()->isEnabled() &&
                   levelScreen()->getTopMenu()->isEnabled();
        },
        kSwitchSeconds));
    const int lives = profile().getLives();
    const Scene_Game* level = levelScreen();
    Dialog_PauseGame* pause = openPause();
    ASSERT_NE(pause, nullptr);
    tap(pause->getRestartButton());
    ASSERT_TRUE(waitForNewLevelScreen(level));
    EXPECT_EQ(profile().getLives(), lives);
    EXPECT_THAT(LevelPlayer::boardFaults(), IsEmpty());
    makeOneMove();
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

/// Runs once for each window, given by its height in pixels.
class LevelEndLooksTest : public LevelEndJourneyTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { setWindowForHeight(GetParam()); }
    void photograph(const std::string& name)
    {
        saveScreenshot(name + "-" + std::to_string(GetParam()));
        EXPECT_THAT(missingAssets(), IsEmpty());
    }
};

TEST_P(LevelEndLooksTest, PhotographsTheOfferThePauseAndTheQuestions)
{
    GlobalSettings::getInstance()->adsOptIn = true;
    startLevel(/*turns=*/2, kStrongMonster);
    ASSERT_TRUE(advanceUntilState(State::eIdle));
    makeOneMove();
    Dialog_PauseGame* pause = openPause();
    ASSERT_NE(pause, nullptr);
    photograph("pause");
    for (UB_Circle* leave : {pause->getRestartButton(), pause->getExitButton()}) {
        tap(leave);
        auto* box = waitForDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
        ASSERT_NE(box, nullptr);
        EXPECT_THAT(box->getTitle()->getString(), Not(HasSubstr("ID_TXT")));
        photograph(leave == pause->getRestartButton() ? "restart-question" : "exit-question");
        tap(box->getCancelButton());
        pause = waitForDialog<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
        ASSERT_NE(pause, nullptr);
    }
    tapOutside(pause);
    ASSERT_TRUE(waitUntilNoDialog());

    Dialog_OutOfMoves* offer = playUntilOutOfMoves();
    ASSERT_NE(offer, nullptr);
    photograph("out-of-moves");
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelEndLooksTest, testing::Values(716, 1920, 2400));

} // namespace
