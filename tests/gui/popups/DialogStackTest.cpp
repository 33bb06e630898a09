/*
 * Takes dialogs on a probe scene through opening, covering, closing, failed creation, a change of
 * scene and purchases. A test asks for a dialog, lets the slides finish with settle or stops part
 * way with step, then looks at the dialog, the stack and the scene around it. A covered dialog
 * stays stacked and comes back when what lies above it goes, while dim layer, top menu and scene
 * elements have to follow the dialog on top.
 */
#include "core/constants/GuiConstants.h"
#include "core/events/NotificationHelper.h"
#include "engine/nodes/LayerColor.h"
#include "gui/ScreenTest.h"
#include "gui/popups/DuvPopupBackground.h"

#include <functional>

namespace game {
namespace {

using namespace engine;
using namespace support;
using Type = E_DIALOG_TYPE;
using Element = E_SCENE_ELEMENTS_MASK;

constexpr Vec2 kOutside{3.0f, 3.0f};

class DialogStackTest : public ScreenTest {
protected:
    void SetUp() override { start(); }

    // Compares the position exactly, so a dialog that is still sliding is not in place even when
    // it is visible and active.
    static bool isInPlace(const MenuNode* dialog)
    {
        return dialog->isVisible() && dialog->getIsActive() && dialog->getPosition() == winSize().center();
    }

    bool shows(Element element) const { return probe->getSceneElement(element)->isVisible(); }

    // A null dim layer counts as not dimmed, which covers a scene where no dialog has opened yet.
    // An empty stack alone is not enough: the menu, the own button and the scene elements have to
    // be given back too.
    void expectSceneIsFree() const
    {
        EXPECT_EQ(stack().getDialogCount(), 0u);
        EXPECT_TRUE(probe->getTopMenu()->isEnabled());
        EXPECT_FALSE(probe->getDimLayer() && probe->getDimLayer()->isVisible());
        EXPECT_TRUE(probe->ownButton->isEnabled() && probe->ownButton->isVisible());
        EXPECT_TRUE(shows(Element::eDiamonds) && shows(Element::eGold) && shows(Element::eLives));
    }
};

TEST_F(DialogStackTest, ASecondDialogCoversTheFirstUntilItCloses)
{
    audio().effects.clear();
    const auto lower = open(Type::eShop);
    settle();
    EXPECT_TRUE(isInPlace(lower));
    EXPECT_EQ(probe->getDimLayer()->getOpacity(), C_FADE_LAYER_OPACITY);
    EXPECT_FALSE(probe->getTopMenu()->isEnabled());
    EXPECT_FALSE(probe->ownButton->isVisible());
    EXPECT_TRUE(shows(Element::eDiamonds));
    EXPECT_FALSE(shows(Element::eGold));

    const auto upper = open(Type::ePromoCodes);
    step(3);
    // Three frames in, the lower dialog is still making way, so the upper one is stacked but not
    // shown yet.
    EXPECT_FALSE(upper->isVisible());
    settle();
    EXPECT_TRUE(isInPlace(upper));
    EXPECT_FALSE(lower->isVisible());
    EXPECT_FALSE(lower->isReallyClosing());
    EXPECT_TRUE(shows(Element::eTokens));
    // The animation has to hang under the frame of the dialog on top; the same is asked of the
    // lower dialog once it is uncovered.
    EXPECT_EQ(upper->_frame->getDuvAnimation()->getParent(), upper->_frame);

    tap(upper->getTouchRect().center());
    settle();
    EXPECT_TRUE(isInPlace(upper));
    tap(kOutside);
    settle();
    EXPECT_EQ(upper->getParent(), nullptr);
    EXPECT_TRUE(isInPlace(lower));
    EXPECT_FALSE(shows(Element::eTokens));
    EXPECT_EQ(lower->_frame->getDuvAnimation()->getParent(), lower->_frame);

    pressBack();
    settle();
    EXPECT_TRUE(lower->isReallyClosing());
    expectSceneIsFree();
    EXPECT_EQ(probe->stateChecks, 1);
    const auto played = audio().playedFiles();
    // Three of each for two dialogs: lower opens, upper opens, lower comes back; and lower makes
    // way, upper closes, lower closes.
    EXPECT_EQ(std::ranges::count(played, "Popup_open_01.ogg"), 3);
    EXPECT_EQ(std::ranges::count(played, "Popup_close_01.ogg"), 3);
}

TEST_F(DialogStackTest, AskingForAStackedTypeDropsWhatLiesAboveIt)
{
    const auto lower = open(Type::eAbout);
    const auto upper = open(Type::eRateUs);
    settle();
    // The stacked dialog itself is returned instead of a second one, and the one above it starts
    // closing at once.
    EXPECT_EQ(open(Type::eAbout), lower);
    EXPECT_TRUE(upper->isReallyClosing());
    settle();
    EXPECT_TRUE(isInPlace(lower));
    EXPECT_EQ(upper->getParent(), nullptr);
}

TEST_F(DialogStackTest, ADialogClosedWhileCoveredNeverComesBack)
{
    const auto lower = open(Type::eAbout);
    settle();
    const auto upper = open(Type::eRateUs);
    settle();
    lower->closeDialog();
    settle();
    EXPECT_TRUE(isInPlace(upper));

    upper->closeDialog();
    // Waits up to 1.5 seconds for the lower dialog to flash up; false means the time ran out
    // without it.
    EXPECT_FALSE(advanceUntil([&] { return lower->isVisible(); }, 1.5f));
    EXPECT_EQ(lower->getParent(), nullptr);
    expectSceneIsFree();
}

TEST_F(DialogStackTest, AskingForTheTypeOfADialogClosedWhileCoveredGivesANewOne)
{
    // The reference keeps the closed dialog's memory valid for the comparisons after it has left
    // the scene.
    RefPtr<ProbeDialog> lower = open(Type::eAbout);
    open(Type::eRateUs);
    settle();
    lower->closeDialog();
    settle();

    const auto again = open(Type::eAbout);
    EXPECT_NE(again, lower) << "the old one closes only once";
    settle();
    EXPECT_EQ(lower->getParent(), nullptr);
    EXPECT_TRUE(isInPlace(again));
    EXPECT_EQ(stack().getDialogCount(), 1u);
    pressBack();
    settle();
    expectSceneIsFree();
}

TEST_F(DialogStackTest, ADialogThatShowsWhileAnotherSlidesOutGoesOnSlidingIn)
{
    const struct {
        const char* when;
        std::function<RefPtr<ProbeDialog>()> openWhileAnotherSlidesOut;
    } cases[] = {
        {"it is uncovered",
         [&] {
             open(Type::eAbout);
             open(Type::eRateUs);
             settle();
             audio().effects.clear();
             return open(Type::eAbout);
         }},
        {"the only other one is closing",
         [&] {
             const auto only = open(Type::eAbout);
             settle();
             only->closeDialog();
             // Two frames leave the closing dialog still on its way out when the next one is
             // opened.
             step(2);
             audio().effects.clear();
             return open(Type::eRateUs);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        const RefPtr<ProbeDialog> dialog = c.openWhileAnotherSlidesOut();
        float lastX = dialog->getPositionX();
        bool backwards = false;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            // Dialogs slide in towards larger x, so a smaller x in a later frame means the slide
            // was started again.
            backwards |= dialog->getPositionX() < lastX;
            lastX = dialog->getPositionX();
        }
        EXPECT_FALSE(backwards) << "when the other one has slid out";
        EXPECT_TRUE(isInPlace(dialog));
        EXPECT_EQ(stack().getDialogCount(), 1u);
        EXPECT_EQ(std::ranges::count(audio().playedFiles(), "Popup_open_01.ogg"), 1);
        EXPECT_TRUE(probe->getDimLayer()->isVisible());
        EXPECT_FALSE(probe->getTopMenu()->isEnabled());
        pressBack();
        settle();
        expectSceneIsFree();
    }
}

TEST_F(DialogStackTest, ReopeningATypeThatIsClosingGivesANewDialogThatStays)
{
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered);
        RefPtr<ProbeDialog> old = open(Type::eAbout);
        if (covered)
            open(Type::eRateUs);
        settle();
        old->closeDialog();
        step(2);

        const auto fresh = open(Type::eAbout);
        EXPECT_NE(fresh, old);
        // Dropping the reference lets the old dialog be destroyed as soon as it has slid out,
        // which must not disturb the new one.
        old.reset();
        settle();
        EXPECT_EQ(stack().getCurrentDialog(), fresh);
        EXPECT_TRUE(isInPlace(fresh));
        pressBack();
        settle();
        expectSceneIsFree();
    }
}

TEST_F(DialogStackTest, ADialogThatCannotBeMadeLeavesTheSceneAsItWas)
{
    DialogTable::replaceCreator(Type::eRateUs, nullptr);
    // Creation fails in different ways here: no creator, a creator that returns null, and a type
    // value made from 42.
    DialogTable::replaceCreator(Type::ePrivacy, [](auto*, auto*) { return nullptr; });
    const auto askForMissingOnes = [&] {
        for (const Type type : {Type::eRateUs, Type::ePrivacy, static_cast<Type>(42)}) {
            probe->openDialog(type);
            settle();
        }
    };
    askForMissingOnes();
    expectSceneIsFree();

    const auto dialog = open(Type::eAbout);
    settle();
    for (const Type type : {Type::eRateUs, Type::ePrivacy, static_cast<Type>(42)}) {
        probe->openDialog(type);
        step(5);
        EXPECT_FALSE(isInPlace(dialog)) << "the dialog on top makes way, and comes back";
        settle();
        EXPECT_TRUE(isInPlace(dialog));
        EXPECT_EQ(stack().getDialogCount(), 1u);
    }
}

TEST_F(DialogStackTest, ACoveredDialogThatWasDestroyedDoesNotKeepTheSceneDimmed)
{
    Node* lower = open(Type::eAbout);
    open(Type::eRateUs);
    settle();
    // Removed straight from its parent, the dialog never goes through closeDialog, so the scene
    // has to come free without that call.
    lower->removeFromParent();
    pressBack();
    settle();
    EXPECT_TRUE(probe->getTopMenu()->isEnabled());
    EXPECT_FALSE(probe->getDimLayer()->isVisible());
}

TEST_F(DialogStackTest, LeavingASceneTakesItsDialogsAlong)
{
    const auto visit = [&] {
        RefPtr<ProbeDialog> outliving = open(Type::eAbout);
        settle();
        outliving->closeDialog();
        settle();
        NotificationHelper::getInstance()->registerNotification(open(Type::eShop));
        settle();
        open(Type::eRateUs)->closeDialog();
        // The scene is replaced while one dialog is closing, another is registered for events and
        // a third is still held from here.
        enterProbe();
        NotificationHelper::getInstance()->onStoreItemsPurchaseStarted("pack");
        outliving.reset();
        step(2);
    };
    // The first visit lets objects that are made once and kept come into being, so the second can
    // be held to an unchanged count.
    visit();
    const std::size_t objects = liveObjects();
    visit();
    EXPECT_EQ(liveObjects(), objects);

    const auto dialog = open(Type::eAbout);
    settle();
    EXPECT_EQ(dialog->_frame->getDuvAnimation()->getParent(), dialog->_frame);
}

TEST_F(DialogStackTest, APurchaseHoldsTheBackKeyAndEndsAsTheModeSays)
{
    NotificationHelper& bus = *NotificationHelper::getInstance();
    // The purchase ends for both types; the first dialog closes with it and the second stays open.
    for (const auto& [type, staysOpen] : {std::pair{Type::eHeroBasket, false}, {Type::eShop, true}}) {
        const auto dialog = open(type);
        bus.registerNotification(dialog);
        settle();
        bus.onStoreItemsPurchaseStarted("pack");
        step();
        pressBack();
        settle();
        EXPECT_TRUE(isInPlace(dialog));

        bus.onStoreItemsPurchaseCompleted("unknown");
        settle();
        EXPECT_FALSE(dialog->isShopping());
        EXPECT_EQ(isInPlace(dialog), staysOpen);
    }

    // eNil ends without a message, while ePurchaseFailed puts the message box on the stack.
    bus.onStoreItemsPurchaseFailed("pack", E_STORE_ERROR_CODE::eNil);
    settle();
    EXPECT_FALSE(stack().isDialogStacked(Type::eMessageBox));
    bus.onStoreItemsPurchaseFailed("pack", E_STORE_ERROR_CODE::ePurchaseFailed);
    settle();
    EXPECT_TRUE(stack().isDialogStacked(Type::eMessageBox));
}

} // namespace
} // namespace game
