/*
 * Drives the small widgets that mirror the profile and the clock: badges, currency and life
 * counters, feature overlays, a fading sprite and semaphores. A test changes the user data, posts
 * an event or moves the clock, then lets frames run, since the widgets catch up during those and
 * not within the call. Most checks therefore depend on the seconds passed to advance, some of
 * which stop on purpose in the middle of an animation.
 */
#include "core/events/NotificationHelper.h"
#include "engine/base/Clock.h"
#include "gui/NodeLayout.h"
#include "gui/WidgetTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/BadgeIcon.h"
#include "gui/widgets/CurrencyButton.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "gui/widgets/RefillLiveButton.h"
#include "gui/widgets/Semaphores.h"
#include "gui/widgets/SpriteFadeAnimation.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using CountersAndIndicatorsTest = support::WidgetTest;
using Feature = E_DISABLED_GUI_INDICATOR_TYPE;
using State = E_DISABLED_GUI_INDICATOR_STATE;

TEST_F(CountersAndIndicatorsTest, ABadgePopsAndSurvivesACountDuringItsShrink)
{
    BadgeIcon* badge = show(BadgeIcon::create(E_BADGE_TYPE::eUpgrades));
    EXPECT_FALSE(badge->isVisible());
    userData().setUpgradeCount(3);
    // This looks into the middle of the pop, when the badge is larger than its resting scale of 1.
    advance(0.28f);
    EXPECT_GT(badge->getScale(), 1.2f);
    EXPECT_EQ(badge->getLabel()->getString(), "3");

    userData().setUpgradeCount(0);
    advance(0.2f);
    // The new count arrives while the badge is still shrinking from the 0 before. The shrink must
    // not go on to hide it: a second later it stands visible at full scale.
    userData().setUpgradeCount(120);
    advance(1);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getScale(), 1);
    // A count of 3 is written out, but 120 is too large for the badge and becomes a mark.
    EXPECT_EQ(badge->getLabel()->getString(), "!");

    userData().setUpgradeCount(0);
    advance(1);
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(CountersAndIndicatorsTest, ACounterGrowsWithTheAmountUntilItsSceneTakesOver)
{
    EXPECT_EQ(CurrencyButton::create(E_CURRENCY_TYPE::eNil, {}), nullptr);
    CurrencyButton* gold = lay(CurrencyButton::create(E_CURRENCY_TYPE::eSoft, {}));
    BadgeIcon* badge = BadgeIcon::create(E_BADGE_TYPE::eAlwaysOne);
    gold->addBadge(badge, kAnchorTopRight);
    const float narrow = widthOf(gold);

    userData().addSoftCurrency(100'000);
    step();
    // Read back from the profile, because the player may own some currency before the 100,000 are
    // added.
    const int amount = userData().getSoftCurrency();
    EXPECT_EQ(gold->getValue(), amount);
    EXPECT_GT(widthOf(gold), narrow);
    // The badge was added at the top right corner of the narrow button, so it has to move along
    // when the amount widens it.
    EXPECT_EQ(badge->getPosition(), gold->getContentSize().toVec2());

    gold->setFollowsAmounts(false);
    userData().addSoftCurrency(50);
    step();
    // The counter no longer follows the profile, so the 50 stay out of sight and the step counts
    // from the shown value: amount + 1, not amount + 51.
    gold->increaseValueByOne();
    EXPECT_EQ(gold->getValue(), amount + 1);
}

TEST_F(CountersAndIndicatorsTest, OnlyAnEnabledDiamondCounterTimesTheOffer)
{
    CurrencyButton* diamonds = lay(CurrencyButton::create(E_CURRENCY_TYPE::eHard, {}));
    CurrencyButton* gold = lay(CurrencyButton::create(E_CURRENCY_TYPE::eSoft, {}));
    diamonds->setEnabled(false);
    startWelcomeOffer();
    // Longer than one second, so that a counter which looks once a second has had its chance to
    // show a timer.
    advance(1.1f);
    EXPECT_EQ(diamonds->getTimerLabel(), nullptr);

    diamonds->setEnabled(true);
    // Enabling brings the timer within two frames, without a wait for the next full second.
    step(2);
    EXPECT_NE(diamonds->getTimerLabel(), nullptr);
    EXPECT_EQ(gold->getTimerLabel(), nullptr);
    // This puts the clock past the end of the offer; the frames that follow let the counter notice
    // and remove its timer.
    advanceClock(72h);
    advance(1.1f);
    EXPECT_EQ(diamonds->getTimerLabel(), nullptr);
}

TEST_F(CountersAndIndicatorsTest, TheLivesCountDownOnlyWhileOneIsMissing)
{
    RefillLiveButton* lives = lay(RefillLiveButton::create({}));
    EXPECT_FALSE(lives->getCountdownLabel()->isVisible());
    userData().drainLives(1);
    advance(1.5f);
    EXPECT_EQ(lives->getLivesLabel()->getString(), "4/5");
    EXPECT_TRUE(lives->getCountdownLabel()->isVisible());
    const std::string earlier = lives->getCountdownLabel()->getString();
    advance(2);
    // Strings are compared by character here, which agrees with the order of the times as long as
    // both have the same number of digits.
    EXPECT_LT(lives->getCountdownLabel()->getString(), earlier);
}

TEST_F(CountersAndIndicatorsTest, AnOverlayFollowsTheEventsOfItsOwnFeature)
{
    auto* overlay = show(DisabledGUIIndicator::create(Feature::eLifeFromAds, State::eAvailable, 0));
    // Posts a change whose end is counted from now, runs two frames and gives the text on the
    // overlay, or "hidden" when it is not visible.
    const auto post = [&](Feature feature, State state, std::time_t secondsLeft) {
        NotificationHelper::getInstance()->onDisabledGUIIndicatorChanged(feature, state, Clock::now() + secondsLeft);
        step(2);
        return overlay->isVisible() ? overlay->getLabel()->getString() : "hidden";
    };
    EXPECT_EQ(post(Feature::eTokenFromAds, State::eCountDown, 90), "hidden");
    // An end that already lies 5 seconds back is shown as zero, not as a negative time.
    EXPECT_EQ(post(Feature::eLifeFromAds, State::eCountDown, -5), "00:00");
    EXPECT_EQ(post(Feature::eLifeFromAds, State::eCountDown, 90), "01:30");
    EXPECT_EQ(post(Feature::eLifeFromAds, State::eNotAvailable, 0), "Not available");
    EXPECT_EQ(post(Feature::eLifeFromAds, State::eCountDown, 90), "01:30");
    // Becoming available starts a fade-out, during which the old text stays readable; 0.6 seconds
    // later the overlay is gone.
    EXPECT_EQ(post(Feature::eLifeFromAds, State::eAvailable, 0), "01:30");
    advance(0.6f);
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(CountersAndIndicatorsTest, AFadingSpriteTakesEveryOtherFrame)
{
    SpriteFadeAnimation* sprite = show(SpriteFadeAnimation::create());
    sprite->animationStartWithSpeed("shop_diamonds_%d.png", 3, 0.5f, E_ANIMATION_ROTATION::eNil);
    // The sprite moves on by two frames and wraps around the three: 1, 3, then 5 - 3 = 2.
    for (const char* frame : {"shop_diamonds_1.png", "shop_diamonds_3.png", "shop_diamonds_2.png"}) {
        EXPECT_TRUE(shows(sprite, frame)) << frame;
        advance(1);
    }
    // Stops the animation part way through a frame's turn, so full opacity afterwards has to come
    // from animationStop.
    advance(0.3f);
    sprite->animationStop();
    step();
    EXPECT_EQ(sprite->getOpacity(), kOpaque);
}

TEST_F(CountersAndIndicatorsTest, AllHaveTheirPictures)
{
    // The offer, the missing lives and the discounts are set before the widgets are created, so
    // each one has something to show in the picture.
    startWelcomeOffer();
    userData().drainLives(2);
    userData().setDiscountCount(2);
    lay(RefillLiveButton::create({}));
    lay(CurrencyButton::create(E_CURRENCY_TYPE::eHard, {}))
        ->addBadge(BadgeIcon::create(E_BADGE_TYPE::eDiscounts), {0.9f, 0.7f});
    lay(CurrencyButton::create(E_CURRENCY_TYPE::eSoft, {}));
    lay(CurrencyButton::create(E_CURRENCY_TYPE::eRare, {}));
    for (State state : {State::eCountDown, State::eNotAvailable}) {
        auto* button = UniversalButton::create<UB_Value*>(25, {});
        button->setContentSize({150, 48});
        button->setEnabled(false);
        auto* overlay = DisabledGUIIndicator::create(Feature::eLifeFromFriend, state, Clock::now() + 300);
        overlay->setPosition(button->getContentSize().center());
        lay(button)->addChild(overlay);
        // With the overlay itself fully opaque, the label's displayed opacity depends only on
        // whether it takes over the dimming of the disabled button.
        overlay->setOpacity(kOpaque);
        overlay->enableCascadingArt(true);
        EXPECT_EQ(overlay->getLabel()->getDisplayedOpacity(), DimmingMenuItem::kDimmedOpacity);
        overlay->enableCascadingArt(false);
        EXPECT_EQ(overlay->getLabel()->getDisplayedOpacity(), kOpaque);
    }
    EXPECT_TRUE(shows(lay(NetworkSemaphore::create()), "semaphore_red.png"));
    EXPECT_TRUE(shows(lay(LevelSemaphore::create()), "semaphore_green.png"));
    advance(1.2f);
    expectCompletePicture("counters");
}

} // namespace
} // namespace game
