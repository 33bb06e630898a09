/*
 * Checks what a screen offers through its base class: the currency counters, payments, rewards,
 * pausing and the tutorial overlays. Each test starts with a ProbeScreen on the stage, which keeps
 * lists of the shop visits, rewards and notes it is asked for. The tests act on the probe, the
 * profile or the notification bus, let frames pass where something is animated or delivered later,
 * and then compare those lists and the state of the nodes. The profile and GlobalSettings are
 * reached through singletons, so a change made there is seen by the probe too.
 */
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserState.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Sprite.h"
#include "gui/ScreenTest.h"
#include "gui/scenes/IControllerSceneObjects.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/tutorial/TutorialLabel.h"
#include "gui/widgets/CurrencyButton.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Currency = E_CURRENCY_TYPE;
using Element = E_SCENE_ELEMENTS_MASK;
using Visit = ProbeScreen::ShopVisit;

class SceneBaseTest : public ScreenTest {
protected:
    void SetUp() override { start(); }
    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }
    // Gives null when the element is not a CurrencyButton, so it should be asked only for elements
    // that are counters.
    CurrencyButton* counter(Element element) const
    {
        return dynamic_cast<CurrencyButton*>(probe->getSceneElement(element));
    }
};

TEST_F(SceneBaseTest, TapsOnTheShownCountersAskForTheirShops)
{
    tap(counter(Element::eDiamonds));
    tap(counter(Element::eGold));
    // Gold is hidden from here on and tokens are shown, so only the second of the next two taps
    // asks for a shop. With the store feature off, the last tap asks for nothing, which leaves
    // three visits.
    probe->switchElementMask(Element::eDiamonds | Element::eTokens, /*animated=*/false);
    tap(counter(Element::eGold));
    tap(counter(Element::eTokens));
    GlobalSettings::getInstance()->storeFeature = false;
    tap(counter(Element::eDiamonds));

    constexpr auto kOrigin = E_SHOP_ORIGIN::eNil;
    EXPECT_THAT(probe->shopVisits, ElementsAre(Visit{kOrigin, Currency::eHard, 0}, Visit{kOrigin, Currency::eSoft, 100},
                                               Visit{kOrigin, Currency::eRare, 3}));
}

TEST_F(SceneBaseTest, ADisabledCounterFadesInOnlyToItsDimmedLook)
{
    // Gold is the exception that stays enabled while the rest of the menu is disabled, hence the
    // two different opacities at the end.
    probe->tutorialEnableMenu(false, {counter(Element::eGold)});
    probe->switchElementMask(Element::eNil, /*animated=*/false);
    // Disabled again while hidden, as a screen does when an animation starts under a dialog that is closing.
    counter(Element::eTokens)->setEnabled(false);
    probe->switchElementMask(Element::eGold | Element::eTokens, /*animated=*/true);
    settle();
    EXPECT_EQ(counter(Element::eGold)->getOpacity(), kOpaque);
    // The fade has to end at the look of the counter's own state; a fade to full opacity would
    // make a disabled counter seem ready for a tap.
    EXPECT_EQ(counter(Element::eTokens)->getOpacity(), 125);
    EXPECT_FALSE(counter(Element::eDiamonds)->isVisible());
}

TEST_F(SceneBaseTest, AFrozenCounterCountsTheIconsThatFlyIntoIt)
{
    // Counted before any icon flies, so that an equal count at the end shows that the icons were
    // removed after landing.
    const std::size_t children = probe->getChildren().size();
    probe->fakeElementValue(Element::eLives, 1);
    probe->fakeElementValue(Element::eGold, 500);
    // The faked value hides this change: the counter goes from 500 to 505 with the five icons, and
    // the 77 never show.
    profile().addSoftCurrency(77);
    probe->animateElementValue(winSize().center(), Element::eGold, 5);
    probe->animateElementValue(winSize().center(), Element::eLives, 5);
    advance(0.9f);
    EXPECT_EQ(counter(Element::eGold)->getValue(), 500);
    advance(0.2f);
    EXPECT_EQ(counter(Element::eGold)->getValue(), 505);
    EXPECT_EQ(probe->getChildren().size(), children);
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(SceneBaseTest, APriceIsPaidInItsFirstCurrencyOrTheShopIsOffered)
{
    profile().drainSoftCurrency(profile().getSoftCurrency());
    profile().addSoftCurrency(250);
    const int diamonds = profile().getHardCurrency();
    EXPECT_TRUE(probe->purchaseWithCurrency({}));
    // With two currencies in the price only the soft one is charged: 250 becomes 200, and the
    // diamonds stay as they were.
    EXPECT_TRUE(probe->purchaseWithCurrency({.soft = 50, .hard = 1}));
    EXPECT_FALSE(probe->purchaseWithCurrency({.soft = 500}));
    // The shop is offered for what the shown price lacks, 220 - 200 = 20, and not for 500 - 200 =
    // 300 as in the purchase above.
    EXPECT_FALSE(probe->haveEnoughMoney(E_SHOP_ORIGIN::eJewelDialog, Currency::eSoft, 500, /*shown=*/220));
    GlobalSettings::getInstance()->storeFeature = false;
    // One diamond more than the profile holds, so the purchase must fail; with the store feature
    // off, it adds no shop visit.
    EXPECT_FALSE(probe->purchaseWithCurrency({.hard = diamonds + 1}));

    EXPECT_EQ(profile().getSoftCurrency(), 200);
    EXPECT_EQ(profile().getHardCurrency(), diamonds);
    EXPECT_THAT(probe->shopVisits, ElementsAre(Visit{E_SHOP_ORIGIN::eBonusShop, Currency::eSoft, 300},
                                               Visit{E_SHOP_ORIGIN::eJewelDialog, Currency::eSoft, 20}));
    EXPECT_THAT(audio().playedFiles(), Contains("Not_enough_currency_01.ogg"));
}

TEST_F(SceneBaseTest, ARewardEventIsPresentedWithoutItsItem)
{
    NotificationHelper::getInstance()->onReward({E_MAGIC_BOX_REWARD::eDiamonds, /*itemId=*/9, /*amount=*/4});
    // The reward reaches the probe only with a frame, so the list is read after this step.
    step();
    ASSERT_EQ(probe->rewards.size(), 1u);
    EXPECT_EQ(probe->rewards[0].type, E_MAGIC_BOX_REWARD::eDiamonds);
    EXPECT_EQ(probe->rewards[0].itemId, 0);
    EXPECT_EQ(probe->rewards[0].amount, 4);
}

TEST_F(SceneBaseTest, RegisteredNodesPauseAndStopWithTheScene)
{
    const RefPtr<Node> node = Node::create();
    probe->addChild(node);
    node->runAction(MoveBy::create(10.0f, {100, 0}));
    probe->getSceneObjects()->registerObjectForPause(node);
    // Registering the node twice is deliberate: one resume must still set it moving again, and no
    // second reference may be left over.
    probe->getSceneObjects()->registerObjectForPause(node);
    probe->pause();
    settle();
    EXPECT_EQ(node->getPositionX(), 0.0f);
    probe->resume();
    settle();
    EXPECT_GT(node->getPositionX(), 0.0f);

    enterProbe();
    // Entering a new probe drops the old screen. Only the test's own reference remains, so the
    // registrations, the parent and the running action have all let go.
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(SceneBaseTest, TutorialTextsStandWhereTheMessageSays)
{
    // Hiding reports whether there was a message to hide: false before the first one, true after
    // the loop.
    EXPECT_FALSE(probe->onTutorialHideMessage());
    probe->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
    const Vec2 center = winSize().center();
    const float height = winSize().height;
    using enum E_TUTORIAL_PLACEMENT;
    // The same position is passed in each case, but only eOnPoint uses it; the others are measured
    // from the centre of the window. The offset of (1, 2) is added in all four.
    const std::pair<E_TUTORIAL_PLACEMENT, Vec2> cases[] = {{eHigh, center + Vec2(0, 0.25f * height)},
                                                           {eLow, center - Vec2(0, 0.25f * height)},
                                                           {eUnderHeroine, center - Vec2(0, 0.1f * height)},
                                                           {eOnPoint, {100, 50}}};
    for (const auto& [placement, expected] : cases) {
        probe->onTutorialShowMessage(
            {.text = "Hello", .placement = placement, .position = {100, 50}, .offset = {1, 2}});
        EXPECT_LT(probe->_tutorialLabel->getPosition().distance(expected + Vec2(1, 2)), 0.01f) << toInt(placement);
    }
    EXPECT_TRUE(probe->onTutorialHideMessage());

    probe->onTutorialShowMessage({.text = "Tap your gold",
                                  .placement = eAbovePoint,
                                  .position = center,
                                  .bubble = E_TUTORIAL_BUBBLE::eBottom,
                                  .useBubble = true});
    probe->onTutorialHandShow(center - Vec2(0, 80), E_TUTORIAL_HAND_TYPE::eUpright, /*moveToPosition=*/true);
    probe->tutorialArrowPointAt(counter(Element::eGold), E_SIDE::eBelow);
    advance(1.2f);
    saveScreenshot("tutorial-overlays");
    // With eAbovePoint the lower edge of the bubble rests on the point, so the bubble grows
    // upwards from there.
    EXPECT_NEAR(probe->_tutorialBubble->getBoundingBox().minY(), center.y, 0.01f);
    EXPECT_THAT(probe->notes, Contains("text hidden"));

    probe->tutorialArrowHide();
    advance(1.1f);
    EXPECT_FALSE(probe->_tutorialArrow->isVisible());
    // Being invisible is not enough: an action still running on the hidden arrow would go on using
    // frames.
    EXPECT_EQ(probe->_tutorialArrow->getNumberOfRunningActions(), 0);
}

} // namespace
} // namespace game
