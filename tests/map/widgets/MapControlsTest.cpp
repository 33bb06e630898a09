/*
 * Checks the controls around the map: the scroll arrows, the nightly level and gold mine buttons
 * with their countdowns, and the strips at the map's sides. Time is driven by hand: a test sets
 * the local time, runs frames forward and compares a label with the remaining time the rules
 * report at that moment. The strips are checked through the position and flipping of their tiles,
 * and a last test compares a picture of all the controls.
 */
#include "core/utils/GlobalMethods.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/WidgetTest.h"
#include "gui/buttons/DimmingMenuItem.h"
#include "map/widgets/Button_GoldMineEvent.h"
#include "map/widgets/Button_MapArrow.h"
#include "map/widgets/Button_NightlyLevel.h"
#include "map/widgets/MapParalax.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/events/Manager_NightlyLevel.h"

#include <cmath>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using MapControlsTest = support::WidgetTest;

// Expected labels go through the shared time conversion, so the tests check the number of seconds
// and do not depend on the text format.
std::string shownTime(long seconds)
{
    return GlobalMethods::convertTimeToDisplayString(seconds);
}

long nightlySecondsLeft()
{
    return Manager_NightlyLevel::getInstance()->getTimeRemaining();
}

TEST_F(MapControlsTest, ADownArrowIsTheUpArrowUpsideDownAndDimsWhileDisabled)
{
    Button_MapArrow* up = lay(Button_MapArrow::create(nullptr, /*up=*/true));
    Button_MapArrow* down = lay(Button_MapArrow::create(nullptr, /*up=*/false));
    EXPECT_EQ(down->getContentSize(), up->getContentSize());
    EXPECT_EQ(up->getScaleY(), 1.0f);
    // The flip is a negative vertical scale, which leaves the content size alone, so both arrows
    // take the same room.
    EXPECT_EQ(down->getScaleY(), -1.0f);

    down->setEnabled(false);
    EXPECT_EQ(down->getOpacity(), DimmingMenuItem::kDimmedOpacity);
    // A tap on a disabled arrow does not light it up again.
    tap(down);
    // Long enough for a fade to end, so a tap that started one back to full opacity would show
    // here.
    advance(0.6f);
    EXPECT_EQ(down->getOpacity(), DimmingMenuItem::kDimmedOpacity);
    down->setEnabled(true);
    EXPECT_EQ(down->getOpacity(), kOpaque);

    up->selected();
    advance(0.6f);
    EXPECT_EQ(up->getOpacity(), DimmingMenuItem::kDimmedOpacity);
    up->unselected();
    advance(0.6f);
    EXPECT_EQ(up->getOpacity(), kOpaque);
}

TEST_F(MapControlsTest, TheNightlyButtonCountsDownOnceASecond)
{
    setLocalTime(20h);
    Button_NightlyLevel* nightly = lay(Button_NightlyLevel::create({}));
    ASSERT_NE(nightly, nullptr);
    step();
    const std::string first = nightly->getTimeLabel()->getString();
    EXPECT_EQ(first, shownTime(nightlySecondsLeft()));

    // The clock jumps ten seconds without a frame being run. After 0.5 s the label still has its
    // old text; another 0.6 s makes 1.1 s in all, past the next once-a-second refresh, and the
    // jump shows.
    advanceClock(10s);
    advance(0.5f);
    EXPECT_EQ(nightly->getTimeLabel()->getString(), first);
    advance(0.6f);
    EXPECT_EQ(nightly->getTimeLabel()->getString(), shownTime(nightlySecondsLeft()));
    EXPECT_NE(nightly->getParent(), nullptr);
}

TEST_F(MapControlsTest, TheNightlyButtonLeavesWhenTheNightIsOverOrTheLevelIsGone)
{
    setLocalTime(24h - 2s);
    // The reference keeps the button alive after it has left its parent, so that its parent can
    // still be asked for.
    RefPtr<Button_NightlyLevel> lastSeconds = lay(Button_NightlyLevel::create({}));
    EXPECT_FALSE(lastSeconds->isLeaving());
    // Starting two seconds before midnight, 2.5 s carries the button past the end of the night;
    // the following second is for its way out.
    advance(2.5f);
    EXPECT_TRUE(lastSeconds->isLeaving());
    advance(1.0f);
    EXPECT_EQ(lastSeconds->getParent(), nullptr);

    // At 21h the night is on, so in the first case it is the win that sends the button away. Both
    // buttons have to be leaving, and disabled, as soon as they are laid out.
    const struct {
        const char* name;
        std::chrono::seconds localTime;
        bool won;
    } cases[] = {
        {"won tonight", 21h, true},
        {"before the night", 12h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLocalTime(c.localTime);
        if (c.won)
            Manager_NightlyLevel::getInstance()->setTodayLevelWon();
        RefPtr<Button_NightlyLevel> nightly = lay(Button_NightlyLevel::create({}));
        EXPECT_TRUE(nightly->isLeaving());
        EXPECT_FALSE(nightly->isEnabled());
        advance(1.0f);
        EXPECT_EQ(nightly->getParent(), nullptr);
    }
}

TEST_F(MapControlsTest, TheGoldMineButtonStaysAtZeroAndThenCountsDownTheNextRun)
{
    // The rules are restarted after the configuration is set, and the level reached matches
    // AvailableFromLevel, so that the event is running when the button is created.
    configure(R"({"GoldMineEvent": {"AvailableFromLevel": 5, "LevelCount": 4, "LevelVariationsCount": 3}})");
    restartRules();
    reachLevel(5);
    setLocalTime(23h + 59min + 58s);
    ASSERT_TRUE(rules().specialEvents->isEventPeriod(SPECIAL_EVENT_ID::eGoldMine));
    Button_GoldMineEvent* mine = lay(Button_GoldMineEvent::create({}));
    EXPECT_EQ(mine->getTimeLabel()->getString(), shownTime(2));

    // The event ends at midnight, two seconds after the start. Half a second later the label
    // stands at zero, and the button stays in place and enabled, unlike the nightly one.
    advance(2.5f);
    EXPECT_EQ(mine->getTimeLabel()->getString(), shownTime(0));
    EXPECT_NE(mine->getParent(), nullptr);
    EXPECT_TRUE(mine->isEnabled());

    advance(2.0f);
    EXPECT_EQ(mine->getTimeLabel()->getString(),
              shownTime(rules().specialEvents->getEventsTimer(SPECIAL_EVENT_ID::eGoldMine)));
    // Rules out that the label and the timer agree merely because both are still zero.
    EXPECT_GT(rules().specialEvents->getEventsTimer(SPECIAL_EVENT_ID::eGoldMine), 0);
}

TEST_F(MapControlsTest, AStripHoldsOneTileMoreThanItsHeightNeedsMirroredInTurn)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("paralax_left.png");
    ASSERT_NE(frame, nullptr);
    const float tile = frame->getOriginalSize().height;
    const float height = 1000.0f;
    MapParalax* left = show(MapParalax::create({40, height}, /*right=*/false));
    MapParalax* right = show(MapParalax::create({40, height}, /*right=*/true));
    ASSERT_NE(left, nullptr);
    // The extra tile covers the gap that opens when scrolling shifts the strip by up to one tile.
    // With tiles 300 high, 1000 needs ceil(3.33) = 4, so 5 are made.
    const auto expected = static_cast<std::size_t>(std::ceil(height / tile)) + 1;
    ASSERT_EQ(left->getSprites().size(), expected);
    for (std::size_t i = 0; i < expected; ++i) {
        SCOPED_TRACE(i);
        // Odd tiles are flipped so that neighbours meet at the same edge of the picture.
        EXPECT_EQ(left->getSprites()[i]->isFlippedY(), i % 2 == 1);
        EXPECT_FLOAT_EQ(left->getSprites()[i]->getPosition().y, tile * static_cast<float>(i));
        EXPECT_EQ(left->getSprites()[i]->getPosition().x, 0.0f);
        EXPECT_EQ(right->getSprites()[i]->getPosition().x, 40.0f);
    }

    // A new size has to rebuild the tiles: a height of exactly one tile needs 1 + 1 = 2.
    left->setContentSize({40, tile});
    EXPECT_EQ(left->getSprites().size(), 2u);
}

TEST_F(MapControlsTest, ScrollingWrapsTheStripWithoutChangingItsLook)
{
    MapParalax* strip = show(MapParalax::create({40, 700}, /*right=*/false));
    const float tile = strip->getSprites().front()->getContentSize().height;
    // The first call sets the starting point, so a map already scrolled to 100 does not shift the
    // strip.
    strip->scroll(100.0f);
    EXPECT_EQ(strip->getScrollOffset(), 0.0f);

    // The strip moves a quarter as far as the map, so four tiles of map are one tile of strip. The
    // offset wraps to 0, and the flipping of the tiles swaps to keep the look continuous.
    strip->scroll(100.0f + 4 * tile);
    EXPECT_FLOAT_EQ(strip->getScrollOffset(), 0.0f);
    EXPECT_TRUE(strip->getSprites()[0]->isFlippedY());
    EXPECT_FALSE(strip->getSprites()[1]->isFlippedY());

    // A quarter of 40 is 10, which puts the strip at one tile less 10. That wraps to -10 with the
    // flipping still swapped.
    strip->scroll(100.0f + 4 * tile - 40.0f);
    EXPECT_FLOAT_EQ(strip->getScrollOffset(), -10.0f);
    EXPECT_FLOAT_EQ(strip->getSprites()[1]->getPosition().y, tile - 10.0f);

    // Eight tiles of map back are two of strip, giving one tile below zero less 10. The odd number
    // of wraps has to swap the flipping for negative distances too.
    strip->scroll(100.0f + 4 * tile - 40.0f - 8 * tile);
    EXPECT_FLOAT_EQ(strip->getScrollOffset(), -10.0f);
    EXPECT_TRUE(strip->getSprites()[0]->isFlippedY());
}

TEST_F(MapControlsTest, ArrowsCountDownsAndStrips)
{
    setLocalTime(20h);
    configure(R"({"GoldMineEvent": {"AvailableFromLevel": 5, "LevelCount": 4, "LevelVariationsCount": 3}})");
    restartRules();
    reachLevel(5);
    // Stops before the picture is taken if the event is not running, since the gold mine button
    // would then show something else.
    ASSERT_TRUE(rules().specialEvents->isEventPeriod(SPECIAL_EVENT_ID::eGoldMine));
    lay(Button_MapArrow::create(nullptr, /*up=*/true));
    lay(Button_MapArrow::create(nullptr, /*up=*/false));
    lay(Button_NightlyLevel::create({}));
    lay(Button_GoldMineEvent::create({}));
    lay(MapParalax::create({40, 400}, /*right=*/false));
    lay(MapParalax::create({40, 400}, /*right=*/true));
    advance(0.5f);
    expectCompletePicture("map_controls");
}

} // namespace
} // namespace game
