/*
 * Opens the jewel dialog in each upgrade state and checks its look, its prices and what its
 * buttons do to the profile, the jewel rules and the scene. A test calls begin, brings a jewel
 * into a state with pinkIn or jewel, passes it to open and then taps. The results are read from
 * the shared user data, from LogicManager's jewel rules, from the notes of JewelProbe and from the
 * recorded device calls that carry payment tracking. Both currencies start at zero, so a test that
 * is meant to pay must first grant the money.
 */
#include "dialogs/jewels/Dialog_ReriravSystem.h"

#include "animations/assets/CacheHelper.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/text/GameText.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/ReriravJewel.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "skeleton/SkeletonData.h"
#include "support/JavaDevice.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = E_JEWEL_UPGRADE_STATE;

constexpr int kPinkJewel = 1;
constexpr int kSpiderJewel = 6;

/// Notes what the jewel dialog reports.
class JewelProbe : public ProbeScreen {
public:
    void onButtonPressedReriravJewel() override { notes.emplace_back("to the jewel"); }
    void onTutorialHandHide() override { notes.emplace_back("hand hidden"); }
};

class JewelDialogTest : public ScreenTest {
protected:
    void begin()
    {
        startGame();
        jewelProbe = enterProbe<JewelProbe>();
        // With both balances at zero a purchase can succeed only with what the test grants, and
        // what is left afterwards can be checked exactly.
        userData().setSoftCurrency(0);
        userData().setHardCurrency(0);
        // Drops whatever was reported while the screen was entered, so the tests can compare the
        // whole list of notes.
        jewelProbe->notes.clear();
        // Payments are tracked only for a player who agreed to something.
        GlobalSettings::getInstance()->serverOptIn = true;
    }

    /// As the jewel screen opens it: filled first, then shown.
    Dialog_ReriravSystem* open(Data_UserStateJewel* jewel, bool currentUpgrade = true, bool tutorial = false) const
    {
        auto* dialog = stack().getDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem);
        // The flag is set before the dialog is filled, because in the tutorial the price label has
        // to read as free instead of showing a number.
        dialog->setIsInTutorial(tutorial);
        dialog->updateWithJewel(jewel, currentUpgrade);
        stack().showDialog(dialog);
        settle();
        return dialog;
    }

    static Data_UserStateJewel* jewel(int id)
    {
        // The jewel has to be gained before it can be looked up. Tests that loop over states empty
        // the profile's jewels after each round, so that this starts again from a new one.
        Logic_Rerirav::gainJewel(id);
        return Logic_Rerirav::getJewelByID(id);
    }
    static Logic_Rerirav& jewelRules() { return *LogicManager::getInstance()->rerirav; }

    /// A pink jewel in each state: missing 60 of 150, ready, upgrading for a quarter of its 10 minutes, done.
    static Data_UserStateJewel* pinkIn(State state)
    {
        Data_UserStateJewel* pink = jewel(kPinkJewel);
        // The full 150 must be there before the upgrade starts below, since it is started without
        // buying what is missing. Only the collecting state stays at 90, which leaves 60 to buy.
        pink->setJewelCollectedStuff(state == State::eCollecting ? 90 : 150);
        if (state == State::eUpgrading || state == State::eDone) {
            jewelRules().upgradeJewelStart(pink, /*buyMissing=*/false);
            // The upgrade runs by the game clock: 600 seconds complete it, while 150 seconds leave
            // 450 to go. The second value gives the tests a price for the remaining time.
            advanceClock(state == State::eDone ? 600s : 150s);
        }
        return pink;
    }

    /// The caption, the picture, the time bar where it shows, the body and the button stand top to bottom, inside the
    /// frame, without overlaps.
    static void expectStackedInFrame(const Dialog_ReriravSystem& dialog, bool pays, bool timeBar)
    {
        const Rect inner = dialog.getTouchRect();
        // Both buttons exist in every state and one of them is hidden, so the caller says which
        // one counts. The casts give the two button types a common one for the conditional.
        const Node* button =
            pays ? static_cast<const Node*>(dialog.getPayButton()) : static_cast<const Node*>(dialog.getGoButton());
        std::vector<const Node*> column{dialog.getCaption(), dialog.getPicture()};
        if (timeBar)
            column.push_back(dialog.getTimeBar());
        column.push_back(dialog.getBody());
        column.push_back(button);
        // Y grows upwards, so the lower edge of each node must not lie below the upper edge of the
        // next one. Touching edges are allowed. With the first and last node held inside the
        // frame, the whole column is inside it vertically.
        for (std::size_t i = 0; i + 1 < column.size(); ++i)
            EXPECT_GE(column[i]->getBoundingBox().minY(), column[i + 1]->getBoundingBox().maxY()) << i;
        EXPECT_LE(dialog.getCaption()->getBoundingBox().maxY(), inner.maxY());
        EXPECT_GE(button->getBoundingBox().minY(), inner.minY());
    }

    static std::vector<std::string> virtualPayments()
    {
        // Taking the device calls uses them up, so a test stores the result instead of asking
        // twice. Tests also take them once before the action, to throw away calls made while the
        // game started.
        std::vector<std::string> payments;
        std::ranges::copy_if(takeDeviceCalls(), std::back_inserter(payments),
                             [](const std::string& call) { return call.starts_with("trackMap(payment_virtual,"); });
        return payments;
    }

    JewelProbe* jewelProbe = nullptr;
};

TEST_F(JewelDialogTest, EachStateShowsItsTextsButtonAndCounters)
{
    begin();
    using Pose = E_SPINE_ANIM_DUV_POPUP;
    using enum E_SCENE_ELEMENTS_MASK;
    // The paying states show the counter of the currency they charge: gold for missing
    // collectibles, diamonds for the remaining time. The other two have nothing to pay, so they
    // show the go button, no counters, and have both the effect and a sound.
    const struct {
        State state;
        const char* caption;
        bool pays;
        bool timeBar;
        bool effect;
        E_SCENE_ELEMENTS_MASK counters;
        Pose pose;
        std::string sound;
    } cases[] = {
        {State::eCollecting, "Jewels.ID_TX_POP_HEAD_NEED_PURPLE_STONES", true, false, false, eGold, Pose::eUpgradeReady,
         ""},
        {State::eReady, "OtherPopups.ID_TXT_POP_HEAD_FREE_UP", false, false, true, eNil, Pose::eUpgradePossible,
         "Map_Popup_Upgrade"},
        {State::eUpgrading, "Jewels.ID_TXT_POP_HEAD_UP_BLOCK", true, true, false, eDiamonds, Pose::eUpgradeReady, ""},
        {State::eDone, "OtherPopups.ID_TXT_POP_HEAD_DONE", false, false, true, eNil, Pose::eUpgradeReady,
         "Map_Popup_Upgrade_Done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Data_UserStateJewel* pink = pinkIn(c.state);
        // The list of played files covers the whole test, so its length is kept here and only what
        // opening the dialog adds is looked at.
        const std::size_t soundsBefore = audio().playedFiles().size();
        Dialog_ReriravSystem* dialog = open(pink);
        ASSERT_EQ(dialog->getState(), c.state);
        EXPECT_EQ(dialog->getCaption()->getString(), GameText::getTranslation(c.caption));
        EXPECT_EQ(dialog->getPayButton()->isVisible(), c.pays);
        EXPECT_EQ(dialog->getGoButton()->isVisible(), !c.pays);
        EXPECT_EQ(dialog->getTimeBar()->isVisible(), c.timeBar);
        EXPECT_EQ(dialog->getEffect()->isVisible(), c.effect);
        EXPECT_EQ(dialog->getElementMask(), c.counters);
        const Spine_Duv_Popup* companion = CacheHelper::getInstance()->getDuvPopup();
        ASSERT_NE(companion->getCurrent(), nullptr);
        // The companion is shared through CacheHelper and not owned by the dialog. Its running
        // animation is compared by name with the one registered for the expected pose.
        EXPECT_EQ(companion->getCurrent()->animation->name, companion->getAnimByType(c.pose).animationName);
        EXPECT_EQ(dialog->getPicture()->getGraphics().iconFront, pink->getJewelGraphics().iconFront);
        const std::vector<std::string> played = audio().playedFiles();
        const std::vector<std::string> sounds(played.begin() + static_cast<std::ptrdiff_t>(soundsBefore), played.end());
        // Checked in both directions: a state without a sound must not play any popup sound, not
        // even that of another state.
        EXPECT_EQ(std::ranges::any_of(sounds, [&](const std::string& file) { return file.starts_with("Map_Popup_"); }),
                  !c.sound.empty());
        if (!c.sound.empty()) {
            EXPECT_THAT(sounds, testing::Contains(c.sound + ".ogg"));
        }
        expectStackedInFrame(*dialog, c.pays, c.timeBar);

        dialog->closeDialog();
        settle();
        // Without this the next round would continue with the jewel of this one, whose progress
        // and upgrade time have already moved on.
        userData().jewels.clear();
    }
}

TEST_F(JewelDialogTest, TheMissingCountAndThePricesAreThoseOfTheJewel)
{
    begin();
    Data_UserStateJewel* spider = jewel(kSpiderJewel);
    // Seven collected spiders leave exactly one to find, which the body has to name. The words are
    // compared without the space between number and text.
    spider->setJewelCollectedStuff(7);
    Dialog_ReriravSystem* dialog = open(spider);
    EXPECT_EQ(dialog->getCaption()->getString(),
              GameText::getTranslation("Jewels.ID_TXT_POP_HEAD_NEED_TROPHY_SPIDERS"));
    EXPECT_THAT(wordsOf(dialog->getBody()), HasSubstr("1more"));
    EXPECT_EQ(dialog->getPayButton()->rightLabel->getString(), std::to_string(spider->getPriceForCollectible()));
    dialog->closeDialog();
    settle();

    Data_UserStateJewel* pink = pinkIn(State::eUpgrading);
    // Opened as a jewel that is not the current upgrade, the dialog has to explain that the
    // upgrade blocks, while the button still offers to finish it at this jewel's price.
    dialog = open(pink, /*currentUpgrade=*/false);
    EXPECT_EQ(dialog->getBody()->getString(), GameText::getTranslation("Jewels.ID_TXT_POP_BODY_UP_BLOCK"));
    EXPECT_EQ(dialog->getPayButton()->rightLabel->getString(), std::to_string(pink->getPriceForUpdate()));
    EXPECT_EQ(withoutSpaces(dialog->getPayButton()->leftLabel->getString()),
              withoutSpaces(GameText::getTranslation("Jewels.ID_TXT_BUTT_FINISH")));
}

TEST_F(JewelDialogTest, BuyingTheMissingCollectiblesPaysTheirPriceAndStartsTheUpgrade)
{
    begin();
    Data_UserStateJewel* pink = pinkIn(State::eCollecting);
    // Price and count are read before the tap, because buying brings the missing count to zero and
    // they could not be compared with the payment any more.
    const int price = pink->getPriceForCollectible();
    const int missing = pink->getMissingCollectiblesCount();
    // The surplus of 5 shows that exactly the price is taken, rather than the whole balance.
    userData().setSoftCurrency(price + 5);
    takeDeviceCalls();
    Dialog_ReriravSystem* dialog = open(pink);

    tap(dialog->getPayButton());
    settle();
    EXPECT_EQ(userData().getSoftCurrency(), 5);
    EXPECT_EQ(pink->getJewelUpgradeState(), State::eUpgrading);
    EXPECT_EQ(pink->getMissingCollectiblesCount(), 0);
    EXPECT_EQ(jewelRules().getJewelToBeForcedScroll(), kPinkJewel);
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    EXPECT_THAT(jewelProbe->notes, ElementsAre("to the jewel"));
    const std::vector<std::string> payments = virtualPayments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_THAT(payments[0], HasSubstr("item_type=JEWEL_COLLECTIBLE"));
    EXPECT_THAT(payments[0], HasSubstr("item_source=RERIRAV_JEWEL_DETAIL"));
    // The comma closes the number: without it a price of 9 would also be found in a payment of 90.
    EXPECT_THAT(payments[0], HasSubstr("gold_spent=" + std::to_string(price) + ","));
    EXPECT_THAT(payments[0], HasSubstr("item_amount=" + std::to_string(missing) + ","));
    EXPECT_THAT(payments[0], HasSubstr("item_name=PINK"));

    // Saved with the gold that was paid.
    Data_UserState::getInstance()->deserializeFromFile();
    EXPECT_EQ(userData().getSoftCurrency(), 5);
    // Looked up again after loading instead of read through pink, which was fetched before the
    // profile was read from the file.
    EXPECT_EQ(Logic_Rerirav::getJewelByID(kPinkJewel)->getJewelUpgradeState(), State::eUpgrading);
}

TEST_F(JewelDialogTest, FinishingEarlyPaysTheDiamondsOfTheTimeLeft)
{
    begin();
    Data_UserStateJewel* pink = pinkIn(State::eUpgrading);
    const int price = pink->getPriceForUpdate();
    // A price of zero would let the checks of the balance pass without anything having been paid.
    ASSERT_GT(price, 0);
    userData().setHardCurrency(price + 2);
    takeDeviceCalls();
    tap(open(pink)->getPayButton());
    settle();
    EXPECT_EQ(userData().getHardCurrency(), 2);
    EXPECT_EQ(pink->getJewelUpgradeState(), State::eDone);
    // Finishing leaves two requests in the jewel rules, one to animate this jewel and one to
    // scroll to it. The jewel screen is told through the probe's note.
    EXPECT_TRUE(jewelRules().getJewelToBeAnimated(kPinkJewel));
    EXPECT_EQ(jewelRules().getJewelToBeForcedScroll(), kPinkJewel);
    EXPECT_THAT(jewelProbe->notes, ElementsAre("to the jewel"));
    const std::vector<std::string> payments = virtualPayments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_THAT(payments[0], HasSubstr("item_type=JEWEL_UPGRADE"));
    EXPECT_THAT(payments[0], HasSubstr("diamond_spent=" + std::to_string(price) + ","));
}

TEST_F(JewelDialogTest, InTheTutorialFinishingIsFreeAndOnlyTheButtonCloses)
{
    begin();
    Data_UserStateJewel* pink = pinkIn(State::eUpgrading);
    takeDeviceCalls();
    Dialog_ReriravSystem* dialog = open(pink, /*currentUpgrade=*/true, /*tutorial=*/true);
    EXPECT_EQ(dialog->getPayButton()->rightLabel->getString(), GameText::getTranslation("Various.ID_TXT_FREE"));
    // The player has no diamonds here, as begin set them to zero. The purchase is possible because
    // the tutorial makes it free.
    EXPECT_TRUE(dialog->canBuyUpgrade());
    EXPECT_EQ(dialog->getFinishNowProgressButtonPosition(), dialog->getPayButton()->getPosition());

    // A tap near the corner of the window, outside the dialog, must not close it during the
    // tutorial.
    tap(Vec2(3, 3));
    settle();
    ASSERT_EQ(stack().getCurrentDialog(), dialog);

    tap(dialog->getPayButton());
    settle();
    EXPECT_EQ(userData().getHardCurrency(), 0);
    EXPECT_EQ(pink->getJewelUpgradeState(), State::eDone);
    // A free finish is not a payment, so nothing may be tracked, and the balance above stays at
    // zero instead of going negative.
    EXPECT_THAT(virtualPayments(), IsEmpty());
    EXPECT_THAT(jewelProbe->notes, ElementsAre("to the jewel", "hand hidden"));
}

TEST_F(JewelDialogTest, WithoutEnoughTheExchangeOrTheShopOpensAndNothingIsPaid)
{
    begin();
    const struct {
        State state;
        E_CURRENCY_TYPE currency;
    } cases[] = {{State::eCollecting, E_CURRENCY_TYPE::eSoft}, {State::eUpgrading, E_CURRENCY_TYPE::eHard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        jewelProbe->shopVisits.clear();
        Data_UserStateJewel* pink = pinkIn(c.state);
        Dialog_ReriravSystem* dialog = open(pink);
        // Each state has its own question: collectibles are bought with gold, remaining time with
        // diamonds.
        EXPECT_FALSE(c.state == State::eCollecting ? dialog->canBuyCollectible() : dialog->canBuyUpgrade());
        tap(dialog->getPayButton());
        settle();
        ASSERT_EQ(jewelProbe->shopVisits.size(), 1u);
        EXPECT_EQ(jewelProbe->shopVisits[0].origin, E_SHOP_ORIGIN::eJewelDialog);
        EXPECT_EQ(jewelProbe->shopVisits[0].currency, c.currency);
        // The dialog stays open below the shop visit and the jewel keeps its state, so the player
        // can come back and try again.
        EXPECT_EQ(stack().getCurrentDialog(), dialog);
        EXPECT_EQ(pink->getJewelUpgradeState(), c.state);
        EXPECT_THAT(jewelProbe->notes, IsEmpty());
        dialog->closeDialog();
        settle();
        userData().jewels.clear();
    }
}

TEST_F(JewelDialogTest, TheGoButtonScrollsTheJewelScreenToTheJewel)
{
    begin();
    Data_UserStateJewel* pink = pinkIn(State::eReady);
    // Set to 0 first, so that the pink jewel's 1 found after the tap can only come from the
    // button.
    jewelRules().setJewelToBeForcedScroll(0);
    tap(open(pink)->getGoButton());
    settle();
    EXPECT_EQ(jewelRules().getJewelToBeForcedScroll(), kPinkJewel);
    EXPECT_EQ(pink->getJewelUpgradeState(), State::eReady);
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    EXPECT_THAT(jewelProbe->notes, ElementsAre("to the jewel"));
}

TEST_F(JewelDialogTest, WithoutAJewelTheButtonOnlyCloses)
{
    begin();
    Dialog_ReriravSystem* dialog = open(nullptr);
    EXPECT_FALSE(dialog->canBuyCollectible());
    EXPECT_FALSE(dialog->canBuyUpgrade());
    // Called directly instead of by a tap, so the test does not depend on which button is visible
    // without a jewel. The dialog must close and must not send the scene to a jewel.
    dialog->onButtonPressedAction(nullptr);
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    EXPECT_THAT(jewelProbe->notes, IsEmpty());
}

/// The jewel dialog's states at each window height.
class JewelDialogLooksTest : public LooksTest<JewelDialogTest> {
protected:
    void SetUp() override
    {
        // The base class has to go first, because it prepares the window that begin then starts
        // the game in.
        LooksTest::SetUp();
        begin();
    }
};

TEST_P(JewelDialogLooksTest, EveryState)
{
    const struct {
        State state;
        int jewel;
        const char* name;
    } cases[] = {
        {State::eCollecting, kSpiderJewel, "missing"},
        {State::eReady, kPinkJewel, "ready"},
        {State::eUpgrading, kPinkJewel, "upgrading"},
        {State::eDone, kPinkJewel, "done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // pinkIn makes pink jewels only, so the spider is gained directly and left in the
        // collecting state with 3 found.
        Data_UserStateJewel* shown = c.jewel == kSpiderJewel ? jewel(kSpiderJewel) : pinkIn(c.state);
        if (c.jewel == kSpiderJewel)
            shown->setJewelCollectedStuff(3);
        Dialog_ReriravSystem* dialog = open(shown);
        // Gives the opening animations a second of game time before the picture is taken.
        advance(1.0f);
        photographNow(std::string("jewel-dialog-") + c.name);
        expectWorded(dialog);
        // Also on a tall screen, whose caption keeps clear of the notch.
        const Rect inner = dialog->getTouchRect();
        for (const Node* button :
             {static_cast<const Node*>(dialog->getPayButton()), static_cast<const Node*>(dialog->getGoButton())}) {
            if (button->isVisible()) {
                // Stricter than the stacking check of the other test: the visible button must also
                // keep half the default inner offset from the frame's lower edge.
                EXPECT_GE(button->getBoundingBox().minY(), inner.minY() + C_GUI_DEFAULT_IN_OFFSET / 2);
            }
        }
        dialog->closeDialog();
        settle();
        userData().jewels.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, JewelDialogLooksTest, everyWindowHeight());

} // namespace
} // namespace game
