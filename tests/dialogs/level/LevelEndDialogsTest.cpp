// The offer of more moves and the pause menu on a probe screen, which notes what they report.

#include "core/device/GlobalSettings.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/level/Dialog_OutOfMoves.h"
#include "dialogs/level/Dialog_PauseGame.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/UB_ValueValue_Icon.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "level/Manager_Level.h"
#include "rules/time/Manager_Timer.h"
#include "support/JavaSandbox.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The distance checks below use this whole for the gap under the description and halved for the
// gap between the two buttons.
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;

/// A probe screen that also notes the answers of the offer.
class LevelProbe : public ProbeScreen {
public:
    // Each answer is appended, not overwritten, so a test sees a missing answer, a second one and
    // their order.
    void onGameTurnsChanged(E_TURN_END_GAME result) override { answers.push_back(result); }
    std::vector<E_TURN_END_GAME> answers;
};

// Fixture for both dialogs. Tests open a dialog through the probe screen, look it up on the dialog
// stack, and read the offer's answers from the same screen. GoogleTest builds a new fixture object
// for each test, so `answers` starts empty every time.
class LevelEndDialogsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        startGame();
        auto* screen = makeAutoreleased<LevelProbe>();
        // Set before init(), so the flag already holds its value when init() runs.
        screen->playsLevel = true;
        screen->init();
        Scene* scene = Scene::create();
        scene->addChild(screen);
        runScene(scene);
        // Both pointers name the one screen: `probe` serves the calls every probe screen has,
        // `level` keeps the derived type that gives access to `answers`.
        probe = level = screen;
        settle();
    }

    // Feeds the three numbers to the game config as JSON. The two raw literals join into one
    // string, and the closing `}}` ends the inner and the outer object. setOffer(3, 5, 10) yields
    // MovesFromAds 3, MovesFromCurrency 5 and HardToLiveConversion 10. The tests call it before
    // they open the offer.
    static void setOffer(int movesForVideo, int movesForDiamonds, int price)
    {
        Data_GameConfig::getInstance()->deserialize(json::parse(
            format(R"({"ExchangeAndCurrency":{"LivesMax":5,"LivesFromAds":1,"MovesFromAds":%d,"MovesFromCurrency":%d,)"
                   R"("HardToLiveConversion":%d}})",
                   movesForVideo, movesForDiamonds, price)));
    }

    // Returns null when the dialog on top is not a `Dialog`, or when there is none, because
    // dynamic_cast maps both cases to null. Callers therefore assert the result before using it.
    // The stack is read only after settle(), once the opening has run its course.
    template <class Dialog>
    Dialog* openShown(E_DIALOG_TYPE type)
    {
        probe->openDialog(type);
        settle();
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    // Hands out a reference to the user state's own data, so a currency amount set through it is
    // the one a purchase then draws on.
    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }

    /// Owned by the running scene.
    LevelProbe* level = nullptr;
};

// ---------------------------------------------------------------------------------------------------------------------

TEST_F(LevelEndDialogsTest, TheOffersShowTheirMovesAndTheirPrice)
{
    // The counts 1 and 5 swap places between the rows, so each button is checked with the singular
    // and the plural. The first row expects "+1" with "move" on the video button, and "+5" with
    // "moves" and the price "10" on the buy button.
    const struct {
        int forVideo;
        int forDiamonds;
        int price;
        const char* videoText;
        const char* buyText;
    } cases[] = {
        {1, 5, 10, "move", "moves"},
        {5, 1, 7, "moves", "move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.forVideo);
        setOffer(c.forVideo, c.forDiamonds, c.price);
        auto* offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(offer->getVideoButton(), nullptr);
        EXPECT_EQ(offer->getVideoButton()->leftLabel->getString(), "+" + std::to_string(c.forVideo));
        EXPECT_EQ(offer->getVideoButton()->leftSecondLabel->getString(), c.videoText);
        EXPECT_EQ(offer->getBuyButton()->leftLabel->getString(), "+" + std::to_string(c.forDiamonds));
        EXPECT_EQ(offer->getBuyButton()->leftSecondLabel->getString(), c.buyText);
        EXPECT_EQ(offer->getBuyButton()->rightLabel->getString(), std::to_string(c.price));
        // Translation keys contain ID_TXT, so finding it in the label would mean that a raw key is
        // shown instead of its text.
        EXPECT_THAT(offer->getDescription()->getString(), Not(HasSubstr("ID_TXT")));
        // Both buttons have one shape.
        EXPECT_EQ(offer->getVideoButton()->getContentSize().width, offer->getBuyButton()->getContentSize().width);
        offer->closeDialog();
        settle();
    }
    // Checked after the loop, so it covers both openings of the offer.
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(LevelEndDialogsTest, WithoutVideosTheBuyButtonStandsBelowTheDescription)
{
    for (const bool videos : {true, false}) {
        SCOPED_TRACE(videos);
        // Set before the offer opens, because the flag decides whether that dialog has a video
        // button at all.
        GlobalSettings::getInstance()->adsFeature = videos;
        auto* offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getVideoButton() != nullptr, videos);
        // The neighbour above the buy button is the video button if there is one, else the
        // description. The cast gives both branches of the conditional a common pointer type.
        const Node* above = videos ? static_cast<Node*>(offer->getVideoButton()) : offer->getDescription();
        const Rect aboveBox = above->getBoundingBox();
        const Rect buy = offer->getBuyButton()->getBoundingBox();
        // Y grows upwards, so the gap is the lower edge of the upper node minus the upper edge of
        // the buy button.
        EXPECT_NEAR(aboveBox.minY() - buy.maxY(), videos ? kEdge / 2 : kEdge, 0.5f);
        offer->closeDialog();
        settle();
    }
}

TEST_F(LevelEndDialogsTest, TheVideoOverlayFollowsTheCoolDownAndTheSupply)
{
    using enum E_DISABLED_GUI_INDICATOR_STATE;
    GlobalSettings::getInstance()->adsOptIn = true;
    const struct {
        const char* what;
        bool coolingDown;
        SandboxOutcome supply;
        E_DISABLED_GUI_INDICATOR_STATE overlay;
    } cases[] = {
        {"ready", false, SandboxOutcome::eSucceed, eAvailable},
        {"no video", false, SandboxOutcome::eFail, eNotAvailable},
        {"cooling down", true, SandboxOutcome::eSucceed, eCountDown},
    };
    // The cool-down row has to stay last: nothing in the loop ends a cool-down once it is started,
    // so it would carry over into a later row. Its supply is set to succeed, which leaves the
    // cool-down as the only cause of the count-down overlay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setSandboxOutcome("videoSupply", c.supply);
        if (c.coolingDown)
            cmain().managerTimer->setTurnAdsNotAvailable();
        advance(1.5f);
        auto* offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->getVideoIndicator()->getState(), c.overlay);
        EXPECT_EQ(offer->getVideoButton()->isEnabled(), c.overlay == eAvailable);
        // Buying stays possible in every row, as it depends on neither the supply nor the
        // cool-down.
        EXPECT_TRUE(offer->getBuyButton()->isEnabled());
        offer->closeDialog();
        settle();
    }
}

// A dialog that covers the offer hides it for a while; only its real close answers, and once.
TEST_F(LevelEndDialogsTest, TheOfferAnswersOnceWhenItReallyCloses)
{
    auto* offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
    ASSERT_NE(offer, nullptr);
    // The reported failure brings up a message box on top of the offer, which is what covers it
    // here.
    probe->onAdsFailure(/*secondWording=*/true);
    settle();
    // Still stacked but not active: this pair tells a covered offer from a closed one.
    ASSERT_TRUE(stack().isDialogStacked(E_DIALOG_TYPE::eOutOfMoves));
    EXPECT_FALSE(offer->getIsActive());
    EXPECT_THAT(level->answers, IsEmpty());

    auto* box = dynamic_cast<Dialog_MessageBox*>(stack().getCurrentDialog());
    ASSERT_NE(box, nullptr);
    tap(box->getOkButton());
    settle();
    // Compares pointers, so the very same dialog must come back, not a newly built one.
    ASSERT_EQ(stack().getCurrentDialog(), offer);
    EXPECT_TRUE(offer->getIsActive());
    EXPECT_THAT(level->answers, IsEmpty());

    pressBack();
    settle();
    // ElementsAre with one value also fails on a second answer, which covers any given while the
    // offer was hidden.
    EXPECT_THAT(level->answers, ElementsAre(E_TURN_END_GAME::eGaveUp));
    EXPECT_EQ(stack().getDialogCount(), 0u);
}

TEST_F(LevelEndDialogsTest, BuyingAnswersWithTheMovesAndAFailedPurchaseLeavesTheChoiceOpen)
{
    setOffer(3, 5, 10);
    // Without the store no shop opens over the offer, which then waits for the player's next choice.
    GlobalSettings::getInstance()->storeFeature = false;
    // One short of the price of 10, so the first tap on the buy button must fail and leave the 9
    // untouched.
    profile().setHardCurrency(9);
    auto* offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
    ASSERT_NE(offer, nullptr);
    tap(offer->getBuyButton());
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), offer);
    // eNil means no choice is recorded yet; a failed purchase must not leave its result behind for
    // the later close.
    EXPECT_EQ(offer->getPendingResult(), E_TURN_END_GAME::eNil);
    EXPECT_TRUE(offer->getBuyButton()->isEnabled());
    EXPECT_EQ(profile().getHardCurrency(), 9);
    EXPECT_THAT(level->answers, IsEmpty());

    profile().setHardCurrency(12);
    tap(offer->getBuyButton());
    settle();
    EXPECT_THAT(level->answers, ElementsAre(E_TURN_END_GAME::eMovesBought));
    // 12 minus the price of 10 leaves 2, so the price was taken exactly once.
    EXPECT_EQ(profile().getHardCurrency(), 2);

    // Closing after a failed attempt is declining.
    level->answers.clear();
    profile().setHardCurrency(0);
    offer = openShown<Dialog_OutOfMoves>(E_DIALOG_TYPE::eOutOfMoves);
    ASSERT_NE(offer, nullptr);
    tap(offer->getBuyButton());
    settle();
    pressBack();
    settle();
    EXPECT_THAT(level->answers, ElementsAre(E_TURN_END_GAME::eGaveUp));
}

// ---------------------------------------------------------------------------------------------------------------------

// The menu can be opened before any level is chosen.
TEST_F(LevelEndDialogsTest, ThePausesLevelLineNamesTheLevelTheChallengeOrNothing)
{
    Manager_Level& levels = *cmain().managerLevel;
    EXPECT_EQ(Dialog_PauseGame::getLevelText(), "");
    auto* pause = openShown<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
    ASSERT_NE(pause, nullptr);
    pause->closeDialog();
    settle();

    // Levels count from zero inside and from one on screen: ID 4 reads "5", and gold mine level 2
    // below reads "3".
    Data_Level* mapLevel = cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(4);
    ASSERT_NE(mapLevel, nullptr);
    levels.loadDataForLevel(mapLevel);
    EXPECT_EQ(Dialog_PauseGame::getLevelText(), "5");

    // A deep copy, so that setting the gold mine number leaves the map's own level unchanged. The
    // RefPtr holds the copy until the test ends, while the level manager works with it.
    const RefPtr<Data_Level> goldMine = mapLevel->createDeepCopyWithOffset(0, 0, 0, E_LEVEL_WORLD_TYPE::eGoldMine);
    goldMine->setLevelGoldMine(2);
    levels.loadDataForLevel(goldMine);
    EXPECT_EQ(Dialog_PauseGame::getLevelText(), "3");

    levels.loadDataForNightlyLevel();
    // The expected text comes from the same translation lookup, so the check does not depend on
    // the language in use.
    EXPECT_EQ(Dialog_PauseGame::getLevelText(), GameText::getTranslation("Various.ID_TXT_BUTT_CHALLENGE"));
    pause = openShown<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
    ASSERT_NE(pause, nullptr);
    EXPECT_THAT(pause->getLevelLabel()->getString(), Not(HasSubstr("ID_TXT")));
}

TEST_F(LevelEndDialogsTest, ThePausesButtonsShareOneWidthAndTheHelpComesOnlyWithSupport)
{
    cmain().managerLevel->loadDataForLevel(cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(4));
    float heightWithHelp = 0.0f;
    float helpHeight = 0.0f;
    // The round with help must run first, because the second round compares its height with the
    // values saved here.
    for (const bool support : {true, false}) {
        SCOPED_TRACE(support);
        GlobalSettings::getInstance()->supportFeature = support;
        auto* pause = openShown<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
        ASSERT_NE(pause, nullptr);
        // An assertion rather than an expectation, since the lines below dereference the help
        // button whenever support is on.
        ASSERT_EQ(pause->getHelpButton() != nullptr, support);
        const float width = widthOf(pause->getSoundButton());
        EXPECT_EQ(widthOf(pause->getMusicButton()), width);
        EXPECT_GE(width, widthOf(pause->getLevelLabel()));
        const Node* aboveSound = support ? static_cast<Node*>(pause->getHelpButton()) : pause->getLevelLabel();
        const float gap = aboveSound->getBoundingBox().minY() - pause->getSoundButton()->getBoundingBox().maxY();
        EXPECT_NEAR(gap, C_GUI_DEFAULT_IN_OFFSET / 2, 0.5f);
        if (support) {
            EXPECT_EQ(widthOf(pause->getHelpButton()), width);
            heightWithHelp = pause->getTouchRect().size.height;
            helpHeight = heightOf(pause->getHelpButton());
        } else {
            // The gap above the sound button is the same in both rounds, so leaving out the help
            // button shortens the menu by just that button's height.
            EXPECT_NEAR(pause->getTouchRect().size.height, heightWithHelp - helpHeight, 0.5f);
        }
        // The round buttons stand in the bottom corners.
        EXPECT_LT(centerOf(pause->getRestartButton()).x, centerOf(pause->getExitButton()).x);
        EXPECT_LT(pause->getRestartButton()->getBoundingBox().maxY(), pause->getMusicButton()->getBoundingBox().minY());
        pause->closeDialog();
        settle();
    }
}

TEST_F(LevelEndDialogsTest, ThePausesSwitchesTurnSoundsAndMusicOffAndOn)
{
    Manager_Sound& sound = *Manager_Sound::getInstance();
    auto* pause = openShown<Dialog_PauseGame>(E_DIALOG_TYPE::ePauseGame);
    ASSERT_NE(pause, nullptr);
    // Pairs each button with the getter of the setting it controls, so one loop can check both
    // switches.
    const struct {
        UB_Icon_ValueToggle* button;
        bool (Manager_Sound::*isOn)() const;
    } switches[] = {
        {pause->getSoundButton(), &Manager_Sound::isSoundEnabled},
        {pause->getMusicButton(), &Manager_Sound::isMusicEnabled},
    };
    for (const auto& s : switches) {
        const bool before = (sound.*s.isOn)();
        ASSERT_EQ(s.button->getToggleState(), before);
        // Two taps per switch: if sound starts on, the first must turn it off and the second on
        // again. This also leaves the shared sound manager as it was found.
        for (const bool expected : {!before, before}) {
            tap(s.button);
            EXPECT_EQ((sound.*s.isOn)(), expected);
            EXPECT_EQ(s.button->getToggleState(), expected);
        }
    }
    // Switching must not close the menu.
    EXPECT_EQ(stack().getCurrentDialog(), pause);
}

} // namespace
