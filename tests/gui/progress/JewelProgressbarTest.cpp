/*
 * Feeds sample jewels to progress bars and reads back fill, texts and layout. Two kinds of time
 * are at work: advanceClock moves the game time that an upgrade is measured by, while step and
 * advance run the frames in which the fill moves. A bar takes a jewel through updateWithJewel and
 * may afterwards be refreshed by jewel events, which the tests send with tick and stateChange.
 * Time bars show the passed share of an upgrade, collect bars the share of what the next level
 * needs.
 */
#include "gui/progress/S_PU_Progressbar.h"

#include "core/constants/GuiConstants.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "gui/text/AniNodes.h"
#include "rules/RunningRulesTest.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <chrono>

namespace game {
namespace {

using namespace engine;
using support::labelShowing;
using support::windowBoxOf;
using namespace std::chrono_literals;
using Kind = E_SPU_PROGRESS_TYPE;
using State = E_JEWEL_UPGRADE_STATE;

/// A little longer than a tween of the fill.
constexpr float kTweenOver = 0.8f;

/// The sample jewels' bars, with the jewel events sent by the test alone.
class JewelProgressbarTest : public support::RunningRulesTest {
protected:
    void SetUp() override
    {
        startGame();
        runScene(Scene::create());
        show(LayerColor::create({40, 36, 90, kOpaque}));
        // Frames run by the tests would otherwise let rerirav's own scheduled updates send events
        // between the expected ones.
        Director::getInstance()->getScheduler()->pauseTarget(rules().rerirav.get());
    }

    static S_PU_Progressbar* bar(Kind kind, Size size = {200, 30}, Vec2 at = {270, 300})
    {
        S_PU_Progressbar* bar = S_PU_Progressbar::create(kind, size);
        bar->setPosition(at);
        return show(bar);
    }

    // The share drawn at this moment, so during a tween it lies between the old value and the new
    // one.
    static float percentage(const S_PU_Progressbar* bar) { return bar->getFill()->getPercentage(); }
    static std::string valueText(const S_PU_Progressbar* bar) { return bar->getValueLabel()->getString(); }

    /// A colour jewel of the first level, upgrading to the second (ten minutes).
    static Data_UserStateJewel* upgradingJewel()
    {
        Data_UserStateJewel* jewel = gainJewel(kPinkJewel);
        // With buyMissing the upgrade can start although nothing has been collected for the jewel.
        rules().rerirav->upgradeJewelStart(jewel, /*buyMissing=*/true);
        return jewel;
    }

    static void tick(const Data_UserStateJewel* jewel)
    {
        NotificationHelper::getInstance()->onJewelProgressTimeChanged(jewel->getJewelCFG().id);
        step();
    }
    static void stateChange(const Data_UserStateJewel* jewel, State from, State to)
    {
        // The event is sent whatever the jewel's real state is, so a test can report a change that
        // has not happened to the data.
        NotificationHelper::getInstance()->onJewelStateChanged(jewel->getJewelCFG().id, from, to);
        step();
    }
};

TEST_F(JewelProgressbarTest, EachKindIsBuiltOnItsPictures)
{
    // A zero in a size leaves that side to the bar: eSmallTime asked for width 0 still gets a fill
    // 16 wide, and the bars asked for height 0 must end up with some height.
    const struct {
        Kind kind;
        Size size;
        float fillWidth;
        bool captioned;
    } cases[] = {
        {Kind::eTimeWithCaption, {200, 0}, 183, true}, {Kind::eNecklace, {60, 0}, 60, false},
        {Kind::eSmallTime, {0, 30}, 16, true},         {Kind::eCollect, {220, 30}, 200, true},
        {Kind::eCollectStill, {220, 30}, 200, true},
    };
    float y = 650;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        S_PU_Progressbar* made = bar(c.kind, c.size, {150, y -= 110});
        ASSERT_NE(made->getFill(), nullptr);
        EXPECT_EQ(made->getFill()->getContentSize().width, c.fillWidth);
        EXPECT_EQ(made->getCaption() != nullptr, c.captioned);
        EXPECT_GT(made->getContentSize().height, 0.0f);
        EXPECT_EQ(made->getIcon() != nullptr, c.kind == Kind::eCollect || c.kind == Kind::eCollectStill);
    }
    const S_PU_Progressbar* upgrading = bar(Kind::eTimeWithCaption);
    const auto* caption = static_cast<const Label*>(upgrading->getCaption()->getNodeActive());
    EXPECT_EQ(caption->getString(), GameText::getTranslation("Jewels.ID_TXT_JWL_UPGRADING"));
    EXPECT_EQ(S_PU_Progressbar::create(Kind::eSmallTime, {0, 0})->getContentSize().width, 16.0f);
}

TEST_F(JewelProgressbarTest, ATimeBarFollowsTheUpgradeAndIsEmptyOnceItIsDone)
{
    Data_UserStateJewel* jewel = upgradingJewel();
    S_PU_Progressbar* time = bar(Kind::eSmallTime);
    time->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
    EXPECT_EQ(percentage(time), 0.0f);
    EXPECT_EQ(valueText(time), jewel->getJewelUpdateTime());

    // 300 of the upgrade's 600 seconds make 50 percent, reached when the tween has ended.
    advanceClock(300s);
    tick(jewel);
    EXPECT_TRUE(time->isTweening());
    advance(kTweenOver);
    EXPECT_FALSE(time->isTweening());
    EXPECT_NEAR(percentage(time), 50.0f, 0.5f);
    EXPECT_EQ(valueText(time), jewel->getJewelUpdateTime());

    advanceClock(300s);
    stateChange(jewel, State::eUpgrading, State::eDone);
    // Done is shown without a tween: one frame after the event the bar is empty, not full, and its
    // label gives a word in place of a time.
    EXPECT_EQ(percentage(time), 0.0f);
    EXPECT_EQ(valueText(time), GameText::getTranslation("OtherPopups.ID_TXT_POP_HEAD_DONE"));
}

TEST_F(JewelProgressbarTest, EventsDuringATweenAreTakenUpOnceWhenItEnds)
{
    Data_UserStateJewel* jewel = upgradingJewel();
    S_PU_Progressbar* time = bar(Kind::eSmallTime);
    advanceClock(150s);
    // The first tween aims at 25 percent, 150 of 600 seconds; the game time then moves on to 300,
    // which is 50 percent.
    time->updateWithJewel(jewel, /*animated=*/true, /*fromZero=*/true);
    advanceClock(150s);
    tick(jewel);
    tick(jewel);
    // Each tick already ran one frame of 1/60 second, so two are taken off to land 0.8 seconds
    // after the start.
    advance(kTweenOver - 2 * (1.0f / 60));
    // The first tween went on to its own end, and the one refresh it left started the next.
    EXPECT_TRUE(time->isTweening());
    // The second tween starts from 25, so just after the change the fill is still below 30; a jump
    // to 50 would fail here.
    EXPECT_LT(percentage(time), 30.0f);
    advance(kTweenOver);
    EXPECT_FALSE(time->isTweening());
    EXPECT_NEAR(percentage(time), 50.0f, 0.5f);
}

TEST_F(JewelProgressbarTest, AnUpgradeThatEndsDuringATweenLeavesTheBarFreeForTheNext)
{
    Data_UserStateJewel* jewel = upgradingJewel();
    S_PU_Progressbar* time = bar(Kind::eSmallTime);
    advanceClock(300s);
    time->updateWithJewel(jewel, /*animated=*/true, /*fromZero=*/true);
    rules().rerirav->upgradeJewelAddCollectible(jewel);
    stateChange(jewel, State::eUpgrading, State::eDone);
    // The done event ends the running tween at once, while progress events wait for its end.
    EXPECT_FALSE(time->isTweening());
    EXPECT_EQ(percentage(time), 0.0f);

    rules().rerirav->upgradeJewelFinished(jewel);
    // Having collected exactly what the next level needs, the jewel can start its upgrade with
    // buyMissing off.
    jewel->setJewelCollectedStuff(jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).grindToUpgrade);
    rules().rerirav->upgradeJewelStart(jewel, /*buyMissing=*/false);
    // A quarter of the new upgrade's time passes, hence the 25 percent below.
    advanceClock(std::chrono::seconds(jewel->getTimeToUpgradeEnd() / 4));
    time->updateWithJewel(jewel, /*animated=*/true, /*fromZero=*/true);
    // A bar that still took itself to be busy with the ended tween would not start this one.
    EXPECT_TRUE(time->isTweening());
    advance(kTweenOver);
    EXPECT_NEAR(percentage(time), 25.0f, 0.5f);
}

TEST_F(JewelProgressbarTest, ACollectBarCountsFromItsLevelUpToTheNext)
{
    // A monster jewel needs 8 for its second level and 24 for its third.
    Data_UserStateJewel* jewel = gainJewel(kSpiderJewel);
    S_PU_Progressbar* collect = bar(Kind::eCollect);
    // At level 2 the count starts at 8 and the span is 24 - 8 = 16, so 16 collected reads 8 / 16.
    // What goes beyond the span is cut off: 20 at level 1 reads 8 / 8, and 99 at level 2 reads 16
    // / 16.
    const struct {
        int level;
        int collected;
        float percentage;
        const char* text;
    } cases[] = {
        {1, 0, 0, "0 / 8"}, {1, 4, 50, "4 / 8"}, {1, 20, 100, "8 / 8"}, {2, 16, 50, "8 / 16"}, {2, 99, 100, "16 / 16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collected);
        jewel->setJewelLevel(c.level);
        jewel->setJewelCollectedStuff(c.collected);
        collect->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
        EXPECT_EQ(percentage(collect), c.percentage);
        EXPECT_EQ(valueText(collect), c.text);
    }
    const auto* caption = static_cast<const Label*>(collect->getCaption()->getNodeActive());
    EXPECT_EQ(caption->getString(), jewel->getJewelUpgradeActionDescription());

    // With no level left to count towards, the count is still expected to read full, with 99
    // collected.
    jewel->setJewelLevel(Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel);
    collect->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
    EXPECT_EQ(valueText(collect), "16 / 16");
}

TEST_F(JewelProgressbarTest, ASwitchToAnotherJewelStartsFromTheOldShareOfTheBar)
{
    Data_UserStateJewel* spider = gainJewel(kSpiderJewel);
    spider->setJewelCollectedStuff(4);
    Data_UserStateJewel* pink = gainJewel(kPinkJewel);
    pink->setJewelCollectedStuff(30);
    S_PU_Progressbar* collect = bar(Kind::eCollect);
    collect->updateWithJewel(spider, /*animated=*/false, /*fromZero=*/false);

    collect->updateWithJewel(pink, /*animated=*/true, /*fromZero=*/false);
    step();
    // Half of the old 8 is half of the new 150, not 4 of them.
    EXPECT_NEAR(collect->getShownValue(), 75.0f, 1.0f);
    advance(kTweenOver);
    EXPECT_EQ(valueText(collect), "30 / 150");
}

TEST_F(JewelProgressbarTest, ANewJewelEndsTheLastOnesTween)
{
    Data_UserStateJewel* spider = gainJewel(kSpiderJewel);
    spider->setJewelCollectedStuff(6);
    Data_UserStateJewel* pink = gainJewel(kPinkJewel);
    pink->setJewelCollectedStuff(30);
    S_PU_Progressbar* collect = bar(Kind::eCollect);
    collect->updateWithJewel(spider, /*animated=*/true, /*fromZero=*/true);
    step();
    ASSERT_TRUE(collect->isTweening());

    // If the old tween lived on, it would write the spider's numbers over the new ones; 30 of 150
    // has to stay at 20 percent.
    collect->updateWithJewel(pink, /*animated=*/false, /*fromZero=*/false);
    advance(kTweenOver);
    EXPECT_FALSE(collect->isTweening());
    EXPECT_EQ(valueText(collect), "30 / 150");
    EXPECT_EQ(percentage(collect), 20.0f);
}

// A caption that reached the top of its bar would run into the bar's rim.
TEST_F(JewelProgressbarTest, ACollectBarsCaptionStandsInTheBarAboveItsIcon)
{
    for (const int kind : {kSpiderJewel, kPinkJewel}) {
        SCOPED_TRACE(kind);
        Data_UserStateJewel* jewel = gainJewel(kind);
        S_PU_Progressbar* collect = bar(Kind::eCollect, {240, 0});
        collect->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
        advance(kTweenOver);
        const Rect caption = collect->getCaption()->getBoundingBox();
        const Rect icon = collect->getIcon()->getBoundingBox();
        const Rect fill = collect->getFill()->getBoundingBox();
        ASSERT_GT(caption.size.height, 0.0f);
        // The caption's bottom is at or above the icon's top, and its own top stays below the
        // fill's by at least the glow offset.
        EXPECT_GE(caption.minY(), icon.maxY());
        EXPECT_LE(caption.maxY(), fill.maxY() - C_NEW_UI_GLOW_OFFSET);
        EXPECT_FLOAT_EQ(icon.midY(), fill.midY());
    }
}

TEST_F(JewelProgressbarTest, AFullCollectBarsFreeUpgradeTextStaysOnTheFillBesideTheCount)
{
    Data_UserStateJewel* jewel = gainJewel(kPinkJewel);
    jewel->setJewelCollectedStuff(jewel->getJewelLevelValues(jewel->getJewelLevel() + 1).grindToUpgrade);
    for (const float width : {200.0f, 240.0f, 300.0f}) {
        SCOPED_TRACE(width);
        S_PU_Progressbar* collect = bar(Kind::eCollect, {width, 0});
        collect->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
        ASSERT_EQ(percentage(collect), 100.0f);
        const Label* freeUpgrade = labelShowing(collect, GameText::getTranslation("Jewels.ID_TXT_BAR_FREE_UPGRADE"));
        ASSERT_NE(freeUpgrade, nullptr);
        // Window boxes make the text, the count and the fill comparable even if they hang under
        // different parents.
        const Rect text = windowBoxOf(freeUpgrade);
        const Rect fill = windowBoxOf(collect->getFill());
        EXPECT_GE(text.minX(), windowBoxOf(collect->getValueLabel()).maxX());
        EXPECT_LE(text.maxX(), fill.maxX() - C_NEW_UI_GLOW_OFFSET);
        EXPECT_GE(text.minY(), fill.minY());
        EXPECT_LE(text.maxY(), fill.maxY());
        collect->removeFromParent();
    }
}

TEST_F(JewelProgressbarTest, LevelsThatNeedTheSameGiveAFullBar)
{
    auto& ranks = tune(Data_GameConfig::getInstance()->getCFGJJewelSystem()).monsters;
    // Both thresholds are now equal, so the span is 0 and a plain division for the share would
    // have nothing to divide by; the bar has to read 0 / 0 and be full.
    ranks[1].grindToUpgrade = ranks[0].grindToUpgrade;
    Data_UserStateJewel* jewel = gainJewel(kSpiderJewel);
    S_PU_Progressbar* collect = bar(Kind::eCollect);
    for (const bool animated : {false, true}) {
        SCOPED_TRACE(animated);
        collect->updateWithJewel(jewel, animated, /*fromZero=*/true);
        advance(kTweenOver);
        EXPECT_EQ(percentage(collect), 100.0f);
        EXPECT_EQ(valueText(collect), "0 / 0");
    }
}

TEST_F(JewelProgressbarTest, OnlyVisibleBarsOfTheJewelFollowItsEvents)
{
    Data_UserStateJewel* jewel = gainJewel(kSpiderJewel);
    jewel->setJewelCollectedStuff(4);
    Data_UserStateJewel* other = gainJewel(kBlueJewel);
    S_PU_Progressbar* following = bar(Kind::eCollect, {200, 30}, {270, 500});
    S_PU_Progressbar* still = bar(Kind::eCollectStill, {200, 30}, {270, 400});
    S_PU_Progressbar* hidden = bar(Kind::eCollect, {200, 30}, {270, 300});
    for (S_PU_Progressbar* each : {following, still, hidden})
        each->updateWithJewel(jewel, /*animated=*/false, /*fromZero=*/false);
    // Hidden after its first update, so it holds the old 4 / 8 and shows below that the events
    // pass it by.
    hidden->setVisible(false);

    jewel->setJewelCollectedStuff(6);
    // Neither another jewel's event nor this jewel's change from collecting to ready refreshes the
    // bar, although 6 are collected by now.
    stateChange(other, State::eUpgrading, State::eDone);
    stateChange(jewel, State::eCollecting, State::eReady);
    EXPECT_EQ(valueText(following), "4 / 8");
    // The end of an upgrade does refresh the following bar, but not the still or the hidden one.
    stateChange(jewel, State::eUpgrading, State::eDone);
    EXPECT_EQ(valueText(following), "6 / 8");
    EXPECT_EQ(valueText(still), "4 / 8");
    EXPECT_EQ(valueText(hidden), "4 / 8");
}

TEST_F(JewelProgressbarTest, LooksOfEveryKind)
{
    Data_UserStateJewel* upgrading = upgradingJewel();
    advanceClock(200s);
    Data_UserStateJewel* collecting = gainJewel(kSpiderJewel);
    collecting->setJewelCollectedStuff(5);
    const struct {
        Kind kind;
        Size size;
        Data_UserStateJewel* jewel;
    } bars[] = {
        {Kind::eTimeWithCaption, {220, 0}, upgrading}, {Kind::eNecklace, {70, 0}, upgrading},
        {Kind::eSmallTime, {200, 30}, upgrading},      {Kind::eCollect, {240, 0}, collecting},
        {Kind::eCollectStill, {240, 40}, collecting},
    };
    float top = winSize().height - C_GUI_DEFAULT_EDGE_OFFSET;
    for (const auto& each : bars) {
        S_PU_Progressbar* made = bar(each.kind, each.size, {});
        // The bar's height is known once it is made, so it is placed in a second step; top moves
        // down by height and margin from bar to bar.
        made->setPosition(
            {C_GUI_DEFAULT_EDGE_OFFSET, top -= made->getContentSize().height + C_GUI_DEFAULT_EDGE_OFFSET});
        made->updateWithJewel(each.jewel, /*animated=*/true, /*fromZero=*/true);
    }
    advance(2.0f);
    saveScreenshot("jewel-bars");
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

} // namespace
} // namespace game
