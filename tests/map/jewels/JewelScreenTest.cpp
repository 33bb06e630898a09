/*
 * Drives the jewel screen through the running game: a test sets up owned jewels, lets open()
 * switch from the map to the screen, taps real buttons and then lets game time pass until a
 * condition holds. Results are read from the scene's panels and controller, from the jewel's data
 * and from the saved profile. The tutorial tests use the same helpers, but start from a stored
 * tutorial state and a profile at the tutorial's level. The last part takes pictures at each
 * window height. Jewel data has to be prepared inside the callback given to open(), because the
 * game may not run before that.
 */
#include "map/jewels/JewelScreenTest.h"

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/text/GameText.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "engine/nodes/Label.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/scrolling/DynamicTable.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/ReriravJewel.h"
#include "map/jewels/Controller_ReriravUpgradeTutorial.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelDetailFull.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/S_PU_Necklace.h"
#include "support/LooksTest.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using Tutorial = E_TUTORIAL_JEWEL_PASSIVE_STATE;

// The helpers are static and take the scene as an argument, since a test may open the screen
// several times and each opening can give another scene. Those that search for a node return null
// when it is absent, which tests use as an answer of its own.
class JewelScreenTests : public JewelScreenTest {
protected:
    static Dialog_ReriravSystem* jewelDialog() { return topDialog<Dialog_ReriravSystem>(); }

    // Visibility alone would also accept a panel that is still sliding, so the panel must stand
    // within one unit of the scene's resting place as well.
    static bool panelOnScreen(const Scene_ReriravUpgrade* shown, const IReriravNode* panel)
    {
        return panel->isVisible() && panel->getPosition().distance(shown->getOnScreenPosition()) < 1.0f;
    }

    /// Whether the player can work the screen: the necklace, the panels' buttons and the top bar's gold.
    static bool inputsOn(const Scene_ReriravUpgrade* shown)
    {
        // The four parts are joined by "and": a true result proves that all of them are on, while
        // a false one proves only that at least one is off. The map button is left out because it
        // is open during the upgrade's flight.
        return shown->getNecklace()->getTable()->touchEnabled &&
               shown->getDetailPanel()->getActionButton()->isEnabled() &&
               shown->getProgressPanel()->getActionButton()->isEnabled() &&
               shown->getSceneElement(E_SCENE_ELEMENTS_MASK::eGold)->isEnabled();
    }

    /// The picture that flies between the panels and the necklace, wherever it is on its way.
    static ReriravJewel* flyingJewel(const Scene_ReriravUpgrade* shown)
    {
        // The jewel can hang directly under the scene or under the progress panel, so both are
        // searched, the scene first. Only direct children count, which keeps the pictures deeper
        // inside the necklace's table out of the result. The cast drops const merely to fit the
        // list's type; nothing is changed.
        for (Node* parent : {static_cast<Node*>(const_cast<Scene_ReriravUpgrade*>(shown)),
                             static_cast<Node*>(shown->getProgressPanel())}) {
            for (Node* child : parent->getChildren()) {
                if (auto* jewel = dynamic_cast<ReriravJewel*>(child))
                    return jewel;
            }
        }
        return nullptr;
    }

    // Looks only at the scene's direct children and gives null when there is no hand among them.
    static Spine_Tutorial_Active_Jewel* hand(const Scene_ReriravUpgrade* shown)
    {
        for (Node* child : shown->getChildren()) {
            if (auto* found = dynamic_cast<Spine_Tutorial_Active_Jewel*>(child))
                return found;
        }
        return nullptr;
    }

    // Tells whether the hand's position falls within the button, edges included. A missing or
    // hidden hand and a null button all count as not pointing.
    static bool handOn(const Scene_ReriravUpgrade* shown, const Node* button)
    {
        const Spine_Tutorial_Active_Jewel* pointer = hand(shown);
        if (!pointer || !pointer->isVisible() || !button)
            return false;
        // The hand's position is used as a world point, which holds as long as the hand's parent,
        // the scene, has its origin in the window's corner and is not scaled. Through world space
        // the button may sit anywhere, even in a dialog.
        const Vec2 local = button->convertToNodeSpace(pointer->getPosition());
        const Size size = button->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    }

    // Null means that another controller runs the screen, so tests compare the result with null to
    // learn whether the tutorial is in charge.
    static Controller_ReriravUpgradeTutorial* tutorialController(Scene_ReriravUpgrade* shown)
    {
        return dynamic_cast<Controller_ReriravUpgradeTutorial*>(shown->getCurrentController());
    }

    // Empty both when the tutorial does not run the screen and when its bubble is hidden; a test
    // that expects a text thereby checks the controller and the bubble as well.
    static std::string bubbleText(Scene_ReriravUpgrade* shown)
    {
        Controller_ReriravUpgradeTutorial* tutorial = tutorialController(shown);
        return tutorial && tutorial->getBubble()->isShown() ? tutorial->getBubble()->getText() : "";
    }

    static std::string translated(const std::string& key) { return GameText::getTranslation(key); }

    /// At the tutorial's level, with its crate opened, so that the map leaves the tutorial alone.
    static MapProfile tutorialProfile()
    {
        return {.passed = {{World::eMap, tutorialLevel()}}, .cratesTheOtherWay = {{World::eMap, {tutorialLevel()}}}};
    }
    /// Puts the tutorial at that state, with its jewel in that one.
    static std::function<void()> inTutorial(Tutorial state, State jewel)
    {
        // The work is deferred into a callback because tutorialJewel() reads the game's
        // configuration, which is there only once open() has started the game. The two states are
        // captured by value, so the callback outlives the call that made it.
        return [state, jewel] {
            own(tutorialJewel(), jewel);
            tutorials().JewelPaasive_setTutorialState(state);
        };
    }
};

// Each row names one panel and the loop then asks all three, so a row fails both when its panel is
// missing and when another one stands on the screen beside it.
TEST_F(JewelScreenTests, TheFirstPanelIsTheOneTheJewelsStateCallsForAndStandsAtOnce)
{
    const struct {
        const char* name;
        State state;
        bool maxed;
        Panel node;
    } cases[] = {
        {"collecting", State::eCollecting, false, Panel::eJewelDetail},
        {"ready", State::eReady, false, Panel::eJewelDetail},
        {"upgrading", State::eUpgrading, false, Panel::eJewelProgress},
        {"maxed", State::eCollecting, true, Panel::eJewelDetailFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row enters the map again and opens the screen afresh, so no slide from the
        // previous row can be mistaken for the first panel's own. The maxed row passes a state
        // only to fill the table: ownMaxed() sets the state itself and then raises the level.
        Scene_ReriravUpgrade* shown = open([&] { c.maxed ? ownMaxed(kPink) : own(kPink, c.state); });
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->getCurrentJewel(), nullptr);
        EXPECT_EQ(shown->getCurrentNode(), c.node);
        for (const Panel node : {Panel::eJewelDetail, Panel::eJewelDetailFull, Panel::eJewelProgress})
            EXPECT_EQ(panelOnScreen(shown, shown->getNodeForType(node)), node == c.node);
        // The panel must already stand there, without having slid in, and no dialog may cover it.
        EXPECT_FALSE(shown->isSliding());
        EXPECT_EQ(topDialog(), nullptr);
    }
}

TEST_F(JewelScreenTests, AnUpgradeIsSavedFliesIntoTheForgeAndGivesTheInputsBackAtTheForgesStart)
{
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eReady); });
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getCurrentNode(), Panel::eJewelDetail);

    tap(shown->getDetailPanel()->getActionButton());
    Data_UserStateJewel* pink = Logic_Rerirav::getJewelByID(kPink);
    EXPECT_EQ(pink->getJewelUpgradeState(), State::eUpgrading);
    // Read from the profile file and not from memory, so the started upgrade must have been
    // written by the time the tap returns.
    const auto kept = saved(kPink);
    ASSERT_TRUE(kept);
    // The file holds the end as a floating-point number, hence the cast of the time in memory
    // before the two are compared exactly.
    EXPECT_EQ(kept->timeEnd, static_cast<double>(pink->getJewelUpgradeTimeEnd()));

    // On its way the jewel leaves the detail panel, the inputs stay off, and only the way to the map is open.
    advance(0.6f);
    // The current node changes to the progress panel while the jewel is still flying, so the node
    // alone does not tell that the screen is ready again.
    EXPECT_EQ(shown->getCurrentNode(), Panel::eJewelProgress);
    EXPECT_NE(flyingJewel(shown), nullptr);
    EXPECT_FALSE(inputsOn(shown));
    EXPECT_TRUE(shown->getMapButton()->isEnabled());

    // Nothing advances between this wait and the checks below. The inputs must therefore come back
    // last, when the panel has arrived, the flying picture is gone and the bookkeeping is cleared.
    ASSERT_TRUE(advanceUntil([&] { return inputsOn(shown); }, kAnimationSeconds));
    EXPECT_TRUE(panelOnScreen(shown, shown->getProgressPanel()));
    EXPECT_FALSE(shown->getDetailPanel()->isVisible());
    EXPECT_EQ(flyingJewel(shown), nullptr);
    // Zero stands for no forced jewel. own() clears these marks only for upgrades it starts
    // itself; this one was started by the button, so the screen has to clear them.
    EXPECT_EQ(rerirav().getJewelToBeForcedScroll(), 0);
    EXPECT_FALSE(rerirav().getJewelToBeAnimated(kPink));
}

TEST_F(JewelScreenTests, AnUpgradeThatEndsWhileTheScreenIsOpenIsCompletedOnceAndFliesBackOntoTheNecklace)
{
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eUpgrading); });
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getCurrentNode(), Panel::eJewelProgress);

    // The upgrade ends in two seconds, well within the pause between two offers of a jewel; the one-second watch
    // posts the change of state.
    Data_UserStateJewel* pink = Logic_Rerirav::getJewelByID(kPink);
    // Moving the end is enough to finish the upgrade: the state follows from the clock. Two
    // seconds plus the one-second watch fit into the four seconds allowed below.
    pink->setJewelUpgradeTimeEnd(Clock::now() + 2);
    ASSERT_TRUE(advanceUntil([&] { return pink->getJewelLevel() == 2; }, 4.0f));
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(pink->getJewelLevel(), 2);
    ASSERT_TRUE(saved(kPink));
    EXPECT_EQ(saved(kPink)->level, 2);
    // The level has risen already but the flight back is only beginning, so the inputs are off and
    // the heroine plays her update animation.
    EXPECT_FALSE(inputsOn(shown));
    EXPECT_EQ(shown->getHeroine()->getAnimationTag(), Scene_ReriravUpgrade::kHeroineUpdateTag);

    ASSERT_TRUE(advanceUntil([&] { return shown->getCurrentNode() == Panel::eJewelDetail && inputsOn(shown); },
                             kAnimationSeconds));
    // The extra time lets the one-second watch run several more times after the flight. A second
    // completion would raise the level from 2 to 3.
    advance(kAnimationSeconds);
    EXPECT_EQ(pink->getJewelLevel(), 2);
    EXPECT_EQ(flyingJewel(shown), nullptr);
    EXPECT_TRUE(panelOnScreen(shown, shown->getDetailPanel()));
    // Her joy over, the heroine idles again.
    EXPECT_EQ(shown->getHeroine()->getAnimationTag(), Scene_ReriravUpgrade::kHeroineIdleTag);
}

TEST_F(JewelScreenTests, FinishingForDiamondsCompletesTheUpgradeOnceWhenTheDialogCloses)
{
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eUpgrading); });
    ASSERT_NE(shown, nullptr);
    // Sets the balance to a known amount, so that the payment does not depend on what the profile
    // happens to hold.
    data().setHardCurrency(1000);

    tap(shown->getProgressPanel()->getActionButton());
    Dialog_ReriravSystem* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, 3.0f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getState(), State::eUpgrading);
    EXPECT_EQ(dialog->getBody()->getString(), translated("Jewels.ID_TXT_POP_BODY_UP_CURRENT"));
    // While the dialog is open the way to the map is closed; it has to open again once the dialog
    // is gone.
    EXPECT_FALSE(shown->getMapButton()->isEnabled());

    tap(dialog->getPayButton());
    ASSERT_TRUE(advanceUntil([] { return topDialog() == nullptr; }, 3.0f));
    // The upgrade is completed as the dialog closes, so half a second is allowed after the closing
    // before level, file and map button are read.
    advance(0.5f);
    Data_UserStateJewel* pink = Logic_Rerirav::getJewelByID(kPink);
    EXPECT_EQ(pink->getJewelLevel(), 2);
    EXPECT_EQ(saved(kPink)->level, 2);
    EXPECT_TRUE(shown->getMapButton()->isEnabled());

    ASSERT_TRUE(advanceUntil([&] { return shown->getCurrentNode() == Panel::eJewelDetail && inputsOn(shown); },
                             kAnimationSeconds));
    // Spans further checks of the one-second watch; paying and the watch together must raise the
    // level by one, not by two.
    advance(2.0f);
    EXPECT_EQ(pink->getJewelLevel(), 2);
}

// In the first two rows the other jewel blocks the upgrade, and the dialog speaks about that one,
// not about the jewel whose button was tapped. In the third row nothing blocks, but the current
// jewel lacks collectibles.
TEST_F(JewelScreenTests, TheUpgradeButtonOpensTheJewelDialogWhenItCannotStart)
{
    const struct {
        const char* name;
        State other;
        State current;
        int dialogJewel;
        State dialogState;
        const char* body;
    } cases[] = {
        {"another jewel upgrades", State::eUpgrading, State::eReady, kSpider, State::eUpgrading,
         "Jewels.ID_TXT_POP_BODY_UP_BLOCK"},
        {"another jewel is done", State::eDone, State::eReady, kSpider, State::eDone,
         "OtherPopups.ID_TXT_POP_BODY_UP_DONE"},
        {"collectibles are missing", State::eCollecting, State::eCollecting, kPink, State::eCollecting, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The forced jewel is set last because own() resets it to zero whenever it prepares an
        // upgrading or a done jewel. Forcing the pink one makes it current whichever of the two
        // the necklace would show first.
        Scene_ReriravUpgrade* shown = open([&] {
            own(kSpider, c.other);
            own(kPink, c.current);
            rerirav().setJewelToBeForcedScroll(kPink);
        });
        ASSERT_NE(shown, nullptr);
        // The forced jewel goes back to zero when the scroll has ended; the second that follows
        // lets the panel settle before its button is tapped.
        ASSERT_TRUE(advanceUntil([&] { return rerirav().getJewelToBeForcedScroll() == 0; }, 3.0f));
        advance(1.0f);
        ASSERT_EQ(shown->getCurrentJewel(), Logic_Rerirav::getJewelByID(kPink));
        ASSERT_EQ(shown->getCurrentNode(), Panel::eJewelDetail);

        tap(shown->getDetailPanel()->getActionButton());
        Dialog_ReriravSystem* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, 3.0f);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getState(), c.dialogState);
        // Where the two jewels' states differ, the dialog's state also tells whose it is. In the
        // first row, for instance, only the spider jewel is upgrading while the pink one is ready.
        EXPECT_EQ(Logic_Rerirav::getJewelByID(c.dialogJewel)->getJewelUpgradeState(), c.dialogState);
        // A null body marks the row whose text is not compared.
        if (c.body) {
            EXPECT_EQ(dialog->getBody()->getString(), translated(c.body));
        }
        // The refused tap must leave the current jewel as it was.
        EXPECT_EQ(Logic_Rerirav::getJewelByID(kPink)->getJewelUpgradeState(), c.current);
        closeDialogsByBackKey(2);
    }
}

TEST_F(JewelScreenTests, AJewelThatBecomesReadyIsOfferedAtMostEveryFiveMinutesAndNeverOverADialog)
{
    Scene_ReriravUpgrade* shown = open([] {
        own(kPink, State::eCollecting);
        own(kSpider, State::eCollecting);
    });
    ASSERT_NE(shown, nullptr);
    // Adds exactly what is still missing to what is collected, so the jewel becomes ready without
    // a surplus. The 1.5 seconds are longer than the one-second watch, which therefore sees the
    // change before the helper returns.
    const auto becomeReady = [](int id) {
        Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(id);
        jewel->setJewelCollectedStuff(jewel->getJewelCollectedStuff() + jewel->getMissingCollectiblesCount());
        advance(1.5f);
    };

    // Within five minutes of the last offer nothing is offered.
    becomeReady(kPink);
    // open() restarted the pause between offers just before it showed the screen, so the five
    // minutes have barely begun here.
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);

    // After them the next check offers it, but waits while a dialog is open.
    advanceClock(300s);
    // The gold button opens a dialog of another kind, which the assertion on jewelDialog()
    // confirms. Without it the test could not tell an offer held back from one already shown.
    tap(shown->getSceneElement(E_SCENE_ELEMENTS_MASK::eGold));
    ASSERT_TRUE(advanceUntil([] { return topDialog() != nullptr; }, 3.0f));
    ASSERT_EQ(jewelDialog(), nullptr);
    // Both jewels are ready now and the pause is over, so the open dialog is the one thing left
    // that holds the offer back.
    becomeReady(kSpider);
    EXPECT_EQ(jewelDialog(), nullptr);

    closeDialogsByBackKey(1);
    Dialog_ReriravSystem* offer = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, 3.0f);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getState(), State::eReady);

    // The other ready jewel waits for the next five minutes.
    closeDialogsByBackKey(1);
    // The offer has started a new pause. Two seconds give the watch time to run, and the jewel not
    // yet offered must stay silent.
    advance(2.0f);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(JewelScreenTests, TheTutorialOffersNoJewel)
{
    Scene_ReriravUpgrade* shown = open(inTutorial(Tutorial::eIntroduction, State::eReady), tutorialProfile,
                                       /*announce=*/true);
    ASSERT_NE(shown, nullptr);
    // Makes sure that the silence below is the tutorial's and not that of a normal controller.
    ASSERT_NE(tutorialController(shown), nullptr);
    own(kSpider, State::eCollecting);
    Data_UserStateJewel* spider = Logic_Rerirav::getJewelByID(kSpider);
    // own() left the collected amount at zero, so the missing count is the whole need and can be
    // set directly instead of being added.
    spider->setJewelCollectedStuff(spider->getMissingCollectiblesCount());
    advance(2.0f);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(JewelScreenTests, AForcedJewelIsScrolledToWithTheNecklaceStillAndOneNotOwnedIsForgotten)
{
    Scene_ReriravUpgrade* shown = open([] {
        own(kPink, State::eCollecting);
        own(kSpider, State::eCollecting);
    });
    ASSERT_NE(shown, nullptr);
    Data_UserStateJewel* first = shown->getCurrentJewel();
    ASSERT_NE(first, nullptr);
    // Which of the two jewels the screen shows first is not assumed; the test forces whichever one
    // is not current, so that a real scroll is needed.
    const int other = first->getJewelCFG().id == kPink ? kSpider : kPink;

    rerirav().setJewelToBeForcedScroll(other);
    // Asks for the check directly instead of waiting for the watch, so the lock on the table is
    // seen in the same moment.
    shown->reriravCheckState();
    EXPECT_FALSE(shown->getNecklace()->getTable()->touchEnabled);
    ASSERT_TRUE(advanceUntil([&] { return rerirav().getJewelToBeForcedScroll() == 0; }, 3.0f));
    EXPECT_EQ(shown->getCurrentJewel(), Logic_Rerirav::getJewelByID(other));
    EXPECT_TRUE(shown->getNecklace()->getTable()->touchEnabled);

    constexpr int kNotOwned = 99;
    // Guards the premise: with an id that is owned, the rest would test an ordinary scroll.
    ASSERT_EQ(Logic_Rerirav::getJewelIndexFromId(kNotOwned), Logic_Rerirav::kNoJewelIndex);
    rerirav().setJewelToBeForcedScroll(kNotOwned);
    shown->reriravCheckState();
    // No time passes after the check, so the unknown id has to be dropped at once. Otherwise the
    // screen would keep waiting for a jewel that can never reach the middle.
    EXPECT_EQ(rerirav().getJewelToBeForcedScroll(), 0);
    EXPECT_TRUE(shown->getNecklace()->getTable()->touchEnabled);
    EXPECT_EQ(shown->getCurrentJewel(), Logic_Rerirav::getJewelByID(other));
}

TEST_F(JewelScreenTests, TheMapButtonAndTheBackKeyLeaveForTheLastPlayedWorld)
{
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eReady); });
    ASSERT_NE(shown, nullptr);
    tap(shown->getMapButton());
    ASSERT_TRUE(advanceUntil([] { return map() != nullptr; }, kSwitchSeconds));

    // The second visit starts from the map reached by the button, so each of the two ways out is
    // tried on a freshly opened screen.
    shown = open([] { own(kPink, State::eReady); });
    ASSERT_NE(shown, nullptr);
    pressBack();
    ASSERT_TRUE(advanceUntil([] { return map() != nullptr; }, kSwitchSeconds));
}

TEST_F(JewelScreenTests, TheBackKeyStaysWhileADialogIsOpenOrTheTutorialHoldsTheMapButton)
{
    // The back key closes the jewel dialog, and only that.
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eCollecting); });
    ASSERT_NE(shown, nullptr);
    tap(shown->getDetailPanel()->getActionButton());
    ASSERT_NE(waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, 3.0f), nullptr);
    pressBack();
    // A full switch time passes, so a change of scene begun by the key would have shown by now.
    advance(kSwitchSeconds);
    EXPECT_EQ(jewelScreen(), shown);
    EXPECT_EQ(topDialog(), nullptr);

    shown = open(inTutorial(Tutorial::eIntroduction, State::eReady), tutorialProfile);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(tutorialController(shown), nullptr);
    pressBack();
    advance(kSwitchSeconds);
    EXPECT_EQ(jewelScreen(), shown);
}

// The passive-jewel tutorial.

class JewelTutorialTest : public JewelScreenTests {
protected:
    Scene_ReriravUpgrade* openTutorial(Tutorial state, State jewel)
    {
        // Passes tutorialProfile itself and not its result: open() calls it after the game has
        // started, because it reads the tutorial's level from the configuration.
        return open(inTutorial(state, jewel), tutorialProfile);
    }
};

// The jewel's state in each row has to suit the tutorial's, because it decides which panel, and so
// which button, is there. Showing the ending's text already stores the tutorial as done, which is
// why that row alone expects another state afterwards.
TEST_F(JewelTutorialTest, EachStateShowsItsTextAndPointsAtItsButton)
{
    const struct {
        Tutorial state;
        State jewel;
        const char* text;
        Panel node;
        bool pointsAtTheButton;
        bool locked;
        Tutorial after;
    } cases[] = {
        {Tutorial::eIntroduction, State::eReady, "Tutorial.ID_TXT_NECKLACE_FIRST", Panel::eJewelDetail, false, true,
         Tutorial::eIntroduction},
        {Tutorial::eUpgrade, State::eReady, "Tutorial.ID_TXT_NECKLACE_UPGRADE", Panel::eJewelDetail, true, true,
         Tutorial::eUpgrade},
        {Tutorial::eHasten, State::eUpgrading, "Tutorial.ID_TXT_NECKLACE_HASTEN", Panel::eJewelProgress, true, true,
         Tutorial::eHasten},
        {Tutorial::eEnding, State::eCollecting, "Tutorial.ID_TXT_NECKLACE_END", Panel::eJewelDetail, false, false,
         Tutorial::eDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Scene_ReriravUpgrade* shown = openTutorial(c.state, c.jewel);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(tutorialController(shown), nullptr);
        advance(1.0f);
        EXPECT_EQ(shown->getCurrentNode(), c.node);
        EXPECT_EQ(bubbleText(shown), translated(c.text));
        EXPECT_EQ(tutorials().JewelPaasive_getTutorialState(), c.after);
        IReriravNode* panel = shown->getNodeForType(c.node);
        UB_Value* button = panel->getActionButton();
        EXPECT_EQ(handOn(shown, button), c.pointsAtTheButton);
        // A button works when the hand points at it or when nothing is locked. The introduction
        // gives false or not true, so it is off; the ending gives false or not false, so it is on
        // although no hand points there.
        EXPECT_EQ(button->isEnabled(), c.pointsAtTheButton || !c.locked);
        EXPECT_EQ(shown->getMapButton()->isEnabled(), !c.locked);
        EXPECT_EQ(shown->getSceneElement(E_SCENE_ELEMENTS_MASK::eGold)->isEnabled(), !c.locked);
        EXPECT_EQ(shown->getNecklace()->getTable()->touchEnabled, !c.locked);
    }

    // Done, the tutorial leaves the screen to the normal controller from the start.
    Scene_ReriravUpgrade* shown = openTutorial(Tutorial::eDone, State::eReady);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(tutorialController(shown), nullptr);
    EXPECT_TRUE(shown->getMapButton()->isEnabled());
}

TEST_F(JewelTutorialTest, OneUpgradeFinishedForFreeAndTheScreenHandedOverOnce)
{
    Scene_ReriravUpgrade* shown = openTutorial(Tutorial::eIntroduction, State::eReady);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(tutorialController(shown), nullptr);
    // Kept from before the upgrade, to show at the end that finishing it has cost nothing.
    const int diamonds = data().getHardCurrency();
    advance(1.0f);

    // Any touch dismisses the first text.
    tap(winSize().center());
    advance(1.5f);
    ASSERT_EQ(tutorials().JewelPaasive_getTutorialState(), Tutorial::eUpgrade);
    ASSERT_TRUE(handOn(shown, shown->getDetailPanel()->getActionButton()));

    tap(shown->getDetailPanel()->getActionButton());
    // The hand reaches the second button only after the panels have changed, so waiting for it
    // covers the flight and the slide.
    ASSERT_TRUE(
        advanceUntil([&] { return handOn(shown, shown->getProgressPanel()->getActionButton()); }, kAnimationSeconds));
    EXPECT_EQ(tutorials().JewelPaasive_getTutorialState(), Tutorial::eHasten);
    EXPECT_EQ(bubbleText(shown), translated("Tutorial.ID_TXT_NECKLACE_HASTEN"));
    EXPECT_FALSE(shown->getMapButton()->isEnabled());

    advance(2.0f);
    tap(shown->getProgressPanel()->getActionButton());
    Dialog_ReriravSystem* dialog = waitForDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem, 3.0f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isInTutorial());
    // The hand belongs to the scene and the button to the dialog, which handOn() bridges through
    // world space.
    EXPECT_TRUE(handOn(shown, dialog->getPayButton()));

    // Taken before paying, as the base for both later checks: the number must be the same while
    // the end text is shown and one higher after the touch.
    const unsigned generation = shown->getControllerGeneration();
    tap(dialog->getPayButton());
    // The wait covers the closing dialog, the completed upgrade and the flight back, hence twice
    // the usual limit. The stored state is done from the moment the end text appears, although the
    // tutorial's controller still runs the screen.
    ASSERT_TRUE(advanceUntil([&] { return tutorials().JewelPaasive_getTutorialState() == Tutorial::eDone; },
                             2 * kAnimationSeconds));
    advance(1.0f);
    EXPECT_EQ(data().getHardCurrency(), diamonds);
    EXPECT_EQ(Logic_Rerirav::getJewelByID(tutorialJewel())->getJewelLevel(), 2);
    EXPECT_EQ(bubbleText(shown), translated("Tutorial.ID_TXT_NECKLACE_END"));
    EXPECT_TRUE(shown->getMapButton()->isEnabled());
    EXPECT_TRUE(shown->getSceneElement(E_SCENE_ELEMENTS_MASK::eGold)->isEnabled());
    EXPECT_EQ(shown->getControllerGeneration(), generation);

    // The end text's touch hands the screen over, once; more touches reach the normal controller.
    tap(winSize().center());
    advance(1.0f);
    // This touch meets the normal controller. If it handed the screen over again, the generation
    // would be two higher instead of one.
    tap(winSize().center());
    advance(1.0f);
    EXPECT_EQ(tutorialController(shown), nullptr);
    EXPECT_NE(shown->getCurrentController(), nullptr);
    EXPECT_EQ(shown->getControllerGeneration(), generation + 1);
    EXPECT_TRUE(shown->getMapButton()->isEnabled());
}

TEST_F(JewelTutorialTest, WithoutAButtonToPointAtTheTutorialHandsOverOnceAndForAll)
{
    // A jewel at its highest level has no upgrade button.
    Scene_ReriravUpgrade* shown = open(
        [] {
            // The level decides the panel: at the highest one the screen shows the full detail
            // panel, which leaves the upgrade state without a button for the hand.
            ownMaxed(tutorialJewel());
            tutorials().JewelPaasive_setTutorialState(Tutorial::eUpgrade);
        },
        tutorialProfile);
    ASSERT_NE(shown, nullptr);
    advance(1.0f);
    EXPECT_EQ(shown->getCurrentNode(), Panel::eJewelDetailFull);
    EXPECT_EQ(tutorialController(shown), nullptr);
    // The stored tutorial state is still active although the normal controller runs. The next
    // check must not take that as a reason to start the tutorial again, which would raise the
    // generation.
    EXPECT_TRUE(tutorials().JewelPaasive_isActive());
    const unsigned generation = shown->getControllerGeneration();
    shown->reriravCheckState();
    advance(1.0f);
    EXPECT_EQ(shown->getControllerGeneration(), generation);
    EXPECT_TRUE(shown->getMapButton()->isEnabled());
}

// Looks.

/// The jewel screen at each window height.
class JewelScreenLooksTest : public LooksTest<JewelScreenTests> {
protected:
    // Adds the window height to the name, so that the runs at different heights do not overwrite
    // one another's pictures.
    std::string shot(const std::string& what) const
    {
        return saveScreenshot("jewel_screen-" + what + "-" + std::to_string(GetParam()));
    }
};

TEST_P(JewelScreenLooksTest, EachPanelTheFlightAndTheTutorial)
{
    ASSERT_NE(open([] { own(kPink, State::eReady); }), nullptr);
    advance(1.0f);
    shot("detail");
    ASSERT_NE(open([] { ownMaxed(kPink); }), nullptr);
    advance(1.0f);
    shot("maxed");
    Scene_ReriravUpgrade* shown = open([] { own(kPink, State::eUpgrading); });
    ASSERT_NE(shown, nullptr);
    advance(1.0f);
    shot("progress");

    shown = open([] { own(kPink, State::eReady); });
    ASSERT_NE(shown, nullptr);
    tap(shown->getDetailPanel()->getActionButton());
    // Catches the jewel in mid-air: the inputs test finds it on its way at 0.6 seconds after the
    // same tap.
    advance(0.7f);
    shot("flight");

    // The upgraded jewel on its way back to the necklace, and the flash where it lands.
    shown = open([] { own(kPink, State::eUpgrading); });
    ASSERT_NE(shown, nullptr);
    Logic_Rerirav::getJewelByID(kPink)->setJewelUpgradeTimeEnd(Clock::now() + 1);
    // Both conditions must hold in the same frame, since the picture wanted is that of the jewel
    // and the flash together. The wait also makes the flying jewel found below certain to exist.
    ASSERT_TRUE(
        advanceUntil([&] { return flyingJewel(shown) && shown->getJewelEffect()->isVisible(); }, kAnimationSeconds));
    shot("landing");
    // On its own picture on the necklace, not on the rope above it.
    const ReriravJewel* landed = flyingJewel(shown);
    const S_PU_NecklaceCell* cell = shown->getNecklace()->getCellOf(Logic_Rerirav::getJewelByID(kPink));
    ASSERT_NE(cell, nullptr);
    const ReriravJewel* hanging = cell->getFrontPart();
    const Rect place = hanging->getBoundingBox();
    // A bounding box is given in the parent's space, so its centre is converted through the parent
    // and not through the picture itself.
    const Vec2 middle = hanging->getParent()->convertToWorldSpace(place.center());
    constexpr float kWithinHeightShare = 0.25f;
    // The two pictures have different parents and are compared in world space. The limit grows
    // with the hanging picture: at a height of 200 the jewel may be off by less than 50.
    EXPECT_LT(landed->getParent()->convertToWorldSpace(landed->getPosition()).distance(middle),
              kWithinHeightShare * place.size.height);

    const Tutorial states[] = {Tutorial::eIntroduction, Tutorial::eUpgrade, Tutorial::eHasten, Tutorial::eEnding};
    for (const Tutorial state : states) {
        // The same pairs of tutorial and jewel state as in the test of each state: the hasten step
        // needs a running upgrade, the ending one that has been collected.
        const State jewel = state == Tutorial::eHasten   ? State::eUpgrading
                            : state == Tutorial::eEnding ? State::eCollecting
                                                         : State::eReady;
        ASSERT_NE(open(inTutorial(state, jewel), tutorialProfile), nullptr);
        advance(2.0f);
        shot("tutorial_" + std::to_string(static_cast<int>(state)));
        if (state != Tutorial::eHasten)
            continue;
        // Only the hasten step leads to a dialog worth a picture. It is closed again before the
        // next state goes back through the map.
        tap(jewelScreen()->getProgressPanel()->getActionButton());
        ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eReriravSystem, 3.0f), nullptr);
        shot("tutorial_dialog");
        closeDialogsByBackKey(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, JewelScreenLooksTest, everyWindowHeight());

} // namespace
} // namespace game
