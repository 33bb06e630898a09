/*
 * Puts real health bars and the fear overlay on a stage and checks what is drawn after a chosen
 * time: widths, labels, colours, opacity and positions. Changes of value, previews, the arrow and
 * the fear all run over several frames, so the checks are tied to the length of the advance()
 * before them. Within a test the steps build on one another, since a bar starts a new change from
 * whatever it shows at that moment.
 */
#include "level/battle/HealthBar.h"

#include "data/levels/Data_Encounter.h"
#include "engine/nodes/Label.h"
#include "gui/WidgetStageTest.h"
#include "level/battle/FearEffect.h"

#include <rapidjson/document.h>

#include <cmath>
#include <string>

namespace game {
namespace {

using namespace engine;

// The expected widths are worked out from the window's size, so they hold whatever window the
// tests run in.
class HealthBarTest : public WidgetStageTest {
protected:
    static RefPtr<Data_Encounter> monster(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        auto encounter = makeRef<Data_Encounter>();
        encounter->initWithJSONValue(document);
        return encounter;
    }

    /// 300 hit points, weak against green, strong against blue, plain against yellow.
    static RefPtr<Data_Encounter> boogieman()
    {
        return monster(R"({"T":0,"H":300,"W":[{"T":5,"M":1.5},{"T":9,"M":0.5},{"T":13,"M":1.0}]})");
    }

    // A null encounter is allowed and gives an empty bar.
    HealthBar* showBar(Data_Encounter* encounter)
    {
        HealthBar* bar = showAt(HealthBar::createWithEncounter(encounter), {300, 600});
        // Longer than the 1.6 seconds in which the tests below expect a change of value to end, so
        // a test starts from a bar at rest.
        advance(2.0f);
        return bar;
    }

    /// How wide the fill is drawn.
    static float drawnWidth(const Scale9Sprite* fill) { return fill->getContentSize().width * fill->getScaleX(); }

    /// 15 % of the window's width, in whole points.
    static float barWidth() { return std::floor(winSize().width * 0.15f); }
};

TEST_F(HealthBarTest, TakesItsLayoutFromItsPictures)
{
    const RefPtr<Data_Encounter> encounter = boogieman();
    HealthBar* bar = showBar(encounter);
    EXPECT_EQ(bar->getContentSize(), Size(barWidth(), 50));
    const Scale9Sprite* fill = bar->getFill();
    const float fillHeight = fill->getContentSize().height;
    EXPECT_EQ(fill->getOriginalSize().height, fillHeight);
    // The rows hang from the top of the bar by the height of the fill's picture. For a fill 20
    // high they come to y = 40 for the fill, 20 for the hit points and 13 for the damage.
    EXPECT_EQ(fill->getPosition(), Vec2(barWidth(), 50 - fillHeight / 2));
    EXPECT_EQ(bar->getHitPointLabel()->getPosition(), Vec2(barWidth(), fill->getPositionY() - fillHeight));
    EXPECT_EQ(bar->getDamageLabel()->getPositionY(), fill->getPositionY() - fillHeight - 7);
    EXPECT_EQ(bar->getHitPointLabel()->getString(), "300");
    EXPECT_FLOAT_EQ(drawnWidth(fill), barWidth());
    EXPECT_FALSE(bar->getPreviewFill()->isVisible());

    // A weakness and a strength; a colour of multiplier 1 shows nothing.
    ASSERT_EQ(bar->getTileIcons().size(), 2u);
    EXPECT_EQ(bar->getMarkers().size(), 2u);
    // The icons follow the order of the monster's list, and the weakness and strength icons are
    // entries of that same array, not extra sprites.
    EXPECT_EQ(bar->getWeaknessIcon(), bar->getTileIcons()[0].get());
    EXPECT_EQ(bar->getStrengthIcon(), bar->getTileIcons()[1].get());
    EXPECT_GT(bar->getTileIcons()[1]->getPositionX(), bar->getTileIcons()[0]->getPositionX());

    // The same bar is handed to another monster. Its one colour has multiplier 1, so the old icons
    // must go and both icon pointers must become null instead of pointing at removed sprites.
    bar->updateWithEncounter(monster(R"({"T":2,"H":500,"W":[{"T":1,"M":1.0}]})"));
    EXPECT_TRUE(bar->getTileIcons().empty());
    EXPECT_EQ(bar->getWeaknessIcon(), nullptr);
    EXPECT_EQ(bar->getStrengthIcon(), nullptr);
}

TEST_F(HealthBarTest, RunsToANewValueAfterAPauseAndShowsTheLoss)
{
    const RefPtr<Data_Encounter> encounter = boogieman();
    HealthBar* bar = showBar(encounter);
    bar->updateHP(150);
    EXPECT_EQ(bar->getDamageLabel()->getString(), "-150");
    // Still in the pause before the run: the loss is announced at once, but the number has not
    // moved yet.
    advance(0.4f);
    EXPECT_EQ(bar->getHitPointLabel()->getString(), "300");
    advance(1.2f);
    EXPECT_EQ(bar->getHitPointLabel()->getString(), "150");
    // The loss is cleared when the run ends, 1.6 seconds after the call at the latest.
    EXPECT_EQ(bar->getDamageLabel()->getString(), "");
    EXPECT_FLOAT_EQ(drawnWidth(bar->getFill()), barWidth() / 2);
    // Half the bar is still wider than the fill's picture, so the width comes from the content
    // size and the scale stays at 1.
    EXPECT_EQ(bar->getFill()->getScaleX(), 1.0f);

    // Narrower than its picture, the fill is scaled down rather than squeezed.
    bar->updateHP(30);
    advance(0.6f);
    // A new value while the last one still runs starts from what is shown.
    const unsigned shown = bar->getShownHitPoints();
    EXPECT_LT(shown, 150u);
    EXPECT_GT(shown, 30u);
    bar->updateHP(60);
    // The loss is counted from the shown value, not from the last target: with 100 shown the text
    // is "-40". The cast keeps the subtraction signed; unsigned, 60 - 100 would wrap to a huge
    // number.
    EXPECT_EQ(bar->getDamageLabel()->getString(), std::to_string(60 - static_cast<int>(shown)));
    advance(1.6f);
    const Scale9Sprite* fill = bar->getFill();
    EXPECT_EQ(fill->getContentSize().width, fill->getOriginalSize().width);
    EXPECT_FLOAT_EQ(drawnWidth(fill), barWidth() * 60 / 300);

    // The value that is shown already changes nothing.
    bar->updateHP(60);
    // No difference gives an empty text, not "-0" or "0".
    EXPECT_EQ(bar->getDamageLabel()->getString(), "");
    advance(1.6f);
    EXPECT_FLOAT_EQ(drawnWidth(fill), barWidth() * 60 / 300);
}

TEST_F(HealthBarTest, AMonsterWithoutHitPointsHasAnEmptyBar)
{
    // With a maximum of 0 the share of the bar would be 0 / 0, so the fill and the preview must
    // come out as width 0 and not as an undefined number.
    const RefPtr<Data_Encounter> encounter = monster(R"({"T":0,"H":0})");
    HealthBar* bar = showBar(encounter);
    EXPECT_EQ(bar->getHitPointLabel()->getString(), "0");
    EXPECT_EQ(drawnWidth(bar->getFill()), 0.0f);
    bar->showDmg(10);
    EXPECT_EQ(drawnWidth(bar->getPreviewFill()), 0.0f);

    HealthBar* empty = showBar(nullptr);
    EXPECT_EQ(drawnWidth(empty->getFill()), 0.0f);
    EXPECT_TRUE(empty->getTileIcons().empty());
}

TEST_F(HealthBarTest, PreviewsTheDamageOfAMoveByBlinkingWhatItWouldTake)
{
    const RefPtr<Data_Encounter> encounter = boogieman();
    HealthBar* bar = showBar(encounter);
    bar->showDmg(100);
    EXPECT_TRUE(bar->getPreviewFill()->isVisible());
    // The preview fill shows what would be left, 300 - 100 = 200 of 300, while the real fill
    // blinks red.
    EXPECT_FLOAT_EQ(drawnWidth(bar->getPreviewFill()), barWidth() * 200 / 300);
    EXPECT_EQ(bar->getDamageLabel()->getString(), "-100");
    advance(0.5f);
    EXPECT_EQ(bar->getFill()->getColor(), Color3B(255, 0, 0));
    // One blink takes a second, half of it down and half up. The bounds leave room for the frame
    // on which the lowest and highest points fall.
    EXPECT_LT(bar->getFill()->getOpacity(), 40);
    advance(0.5f);
    EXPECT_GT(bar->getFill()->getOpacity(), 215);

    // More damage than the monster has leaves nothing of the preview.
    bar->showDmg(500);
    // 300 - 500 is held at 0; a negative share must not turn into a width.
    EXPECT_EQ(drawnWidth(bar->getPreviewFill()), 0.0f);
    bar->showDmg(0);
    EXPECT_EQ(bar->getDamageLabel()->getString(), "");
    // A preview of 0 empties the text but does not end the preview; that is left to hideDmg().
    EXPECT_TRUE(bar->getPreviewFill()->isVisible());

    bar->hideDmg(/*clearLabel=*/true);
    // Hiding runs out over a moment instead of cutting the blink off, so the preview is still
    // there right after the call.
    EXPECT_TRUE(bar->getPreviewFill()->isVisible());
    advance(0.6f);
    EXPECT_FALSE(bar->getPreviewFill()->isVisible());
    EXPECT_EQ(bar->getFill()->getColor(), kWhite);
    EXPECT_EQ(bar->getFill()->getOpacity(), kOpaque);
    advance(1.0f);
    // Still opaque a second later, so the blinking has not come back after the colour was reset.
    EXPECT_EQ(bar->getFill()->getOpacity(), kOpaque);
}

TEST_F(HealthBarTest, TheArrowBouncesAtAWeaknessAndIgnoresAMissingOne)
{
    const RefPtr<Data_Encounter> weakOnly = monster(R"({"T":0,"H":300,"W":[{"T":5,"M":2.0}]})");
    HealthBar* bar = showBar(weakOnly);
    bar->pointArrowAtStrength(/*front=*/true);
    // Pointing at a strength that the monster lacks must not even create the arrow.
    EXPECT_EQ(bar->getArrow(), nullptr);

    bar->pointArrowAtWeakness(/*front=*/true);
    const Sprite* arrow = bar->getArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isVisible());
    // In front means a global z-order of 10, which lifts the arrow out of the order of the node
    // tree; the last call of this test puts it back to 0.
    EXPECT_EQ(arrow->getGlobalZOrder(), 10.0f);
    const Vec2 rest = arrow->getPosition();
    const Rect icon = bar->getWeaknessIcon()->getBoundingBox();
    EXPECT_FLOAT_EQ(rest.x, icon.midX() + 2.5f);
    EXPECT_LT(rest.y, icon.minY());
    advance(0.5f);
    // The arrow dips 10 points in half a second and is back after a whole one.
    EXPECT_NEAR(arrow->getPositionY(), rest.y - 10, 0.01f);
    advance(0.5f);
    EXPECT_NEAR(arrow->getPositionY(), rest.y, 0.01f);

    bar->hideArrow();
    // A little longer than one bounce of a second, so a bounce under way may end before the
    // position is taken.
    advance(1.1f);
    const Vec2 stopped = arrow->getPosition();
    advance(1.0f);
    EXPECT_EQ(arrow->getPosition(), stopped);
    EXPECT_FALSE(arrow->isVisible());

    bar->pointArrowAtWeakness(/*front=*/false);
    EXPECT_EQ(arrow->getGlobalZOrder(), 0.0f);
}

TEST_F(HealthBarTest, FearCoversTheScreenAndAStrongOneShakesIt)
{
    // The overlay shakes its parent, so it gets a parent of its own at the origin, whose position
    // can be compared with zero.
    Node* screen = showAt(Node::create(), {0, 0});
    FearEffect* fear = FearEffect::create();
    ASSERT_NE(fear, nullptr);
    // Starts hidden and transparent, so that showFear() has to change both by itself.
    fear->setVisible(false);
    fear->setOpacity(kTransparent);
    screen->addChild(fear);
    const Rect covered = fear->getBoundingBox();
    // The overlay reaches a point beyond the window on the left, the right and the top; at the
    // bottom the edge itself is enough.
    EXPECT_LE(covered.minX(), -1.0f);
    EXPECT_LE(covered.minY(), 0.0f);
    EXPECT_GE(covered.maxX(), winSize().width + 1);
    EXPECT_GE(covered.maxY(), winSize().height + 1);

    fear->showFear(/*strong=*/true);
    EXPECT_TRUE(fear->isVisible());
    bool moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        // Collected over 30 frames, because a shake may pass through the origin on a single one.
        moved = moved || screen->getPosition() != Vec2();
    }
    EXPECT_TRUE(moved);
    EXPECT_GT(fear->getOpacity(), 200);

    // A weak fear in the middle of it stops the flicker and the shake, and puts the screen back.
    fear->showFear(/*strong=*/false);
    // No frame has passed since the weak fear began, so the screen is put back by the call itself.
    EXPECT_EQ(screen->getPosition(), Vec2());
    advance(1.0f);
    EXPECT_EQ(screen->getPosition(), Vec2());
    EXPECT_NEAR(fear->getOpacity(), 155, 3);
    advance(1.1f);
    EXPECT_FALSE(fear->isVisible());
}

} // namespace
} // namespace game
