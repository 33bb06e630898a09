/*
 * Drives the board effects frame by frame and checks what a player would see: node positions,
 * rotations, opacity, texture coordinates, pixels and played sounds. An effect is put on the stage
 * through show or showAt, set going, and then moved on with step, advance or advanceUntil, so the
 * expected values depend on how much time has passed. Effects that remove themselves when they
 * finish are held in a RefPtr, because the checks still read them after they have left their
 * parent. The last test puts several effects on one picture for a look by eye.
 */
#include "core/events/NotificationHelper.h"
#include "data/config/Data_GameConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/WidgetStageTest.h"
#include "level/effects/Animations.h"
#include "level/effects/BigFlask.h"
#include "level/effects/JewelAttackEffect.h"
#include "level/effects/MotionStreakWithHeadAndTail.h"
#include "level/effects/PowerTileAnimation.h"
#include "level/effects/RuneIconEffect.h"

#include <set>
#include <utility>

namespace game {
namespace {

using namespace engine;

class LevelEffectsTest : public WidgetStageTest {
protected:
    // Takes its graphics from the first level of the first configured jewel, so the configuration
    // must hold at least one jewel with one level; front() on an empty list is undefined.
    static JewelAttackEffect* showJewelAttack()
    {
        const auto& jewels = Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels;
        return show(JewelAttackEffect::createJewelEffect(jewels.front().levels.front().graphics));
    }

    static RuneIconEffect* showRune(Vec2 position)
    {
        return show(RuneIconEffect::createWithIcon("effects_green_rune.png", "rune_efect_green.png", position,
                                                   "BigFlask_Pour"));
    }

    // Lists widths in child order and skips hidden strips, so the result shows both how many
    // strips a beam uses and how its length is shared among them.
    static std::vector<float> shownStripLengths(const Node* beam)
    {
        std::vector<float> lengths;
        for (Node* child : beam->getChildren()) {
            if (dynamic_cast<InfiniteProgress*>(child) && child->isVisible())
                lengths.push_back(child->getContentSize().width);
        }
        return lengths;
    }
};

// The using declaration makes the inherited texture coordinates public, so that a test can read
// them without a getter on the trail itself.
struct OpenTrail : MotionStreakWithHeadAndTail {
    using MotionStreak::_uvs;
};

TEST_F(LevelEffectsTest, ATrailFollowsItsNodeAndShowsFromThreePoints)
{
    // An unknown frame name gives null instead of a trail without a picture.
    EXPECT_EQ(MotionStreakWithHeadAndTail::createWithSpriteFrameName(1, 1, 20, kWhite, "no such frame"), nullptr);

    Node* leader = showAt(Node::create(), {50, 100});
    auto* trail = show(MotionStreakWithHeadAndTail::create(1, 1, 20, kWhite, "effects_connection_line_bold.png"));
    trail->setFollowNode(leader);
    trail->setMinPoints(1);
    // The colour of the bare stage, taken before anything is drawn, is what the later pixels are
    // compared with.
    const Color4B bare = pixelAt({135, 100});
    // Two steps give the trail two positions, 100 and 150. That is still too few to draw, even
    // though the minimum was set to 1 above.
    for (float x : {100.0f, 150.0f}) {
        leader->setPositionX(x);
        step();
    }
    EXPECT_EQ(pixelAt({135, 100}), bare);
    EXPECT_EQ(pixelAt({149, 100}), bare);
    // The third position makes the whole trail appear, including the stretch before 150 that
    // stayed bare until now.
    leader->setPositionX(200);
    step();
    EXPECT_NE(pixelAt({175, 100}), bare);
    EXPECT_NE(pixelAt({149, 100}), bare);

    // The followed node now sits inside a moved and scaled parent. Its place is 30 + 2 * 10 = 50
    // across and 40 + 2 * 5 = 50 up, so a trail that copied the local position would land on (10,
    // 5).
    Node* shifted = showAt(Node::create(), {30, 40});
    shifted->setScale(2);
    Node* carried = Node::create();
    shifted->addChild(carried);
    carried->setPosition(10, 5);
    trail->setFollowNode(carried);
    step();
    EXPECT_EQ(trail->getPosition(), Vec2(50, 50)) << "where the node is seen from the trail's own parent";
}

TEST_F(LevelEffectsTest, ATrailLaysATenthOfItsFrameOnTheOldestSegment)
{
    Texture* texture = Sprite::create("effects_connection_line_bold.png")->getTexture();
    // The expected edges place this frame from 0.25 to 0.375 across the texture and from 0.25 to
    // 0.75 up it. Upright, the oldest segment takes a tenth of the 0.5 height, from 0.25 to 0.3,
    // and the other two share the remaining 0.45, giving 0.525 and 0.75. Turned, the trail runs
    // along the width instead, from 0.375 down: a tenth of 0.125 gives 0.3625, then two steps of
    // 0.05625 end at 0.25.
    const Rect rect{{32, 8}, {16, 16}};
    const struct {
        bool rotated;
        std::vector<Vec2> leftEdge;
    } cases[] = {
        {false, {{0.25f, 0.25f}, {0.25f, 0.3f}, {0.25f, 0.525f}, {0.25f, 0.75f}}},
        {true, {{0.375f, 0.25f}, {0.3625f, 0.25f}, {0.30625f, 0.25f}, {0.25f, 0.25f}}},
    };
    for (const auto& c : cases) {
        const std::string name = c.rotated ? "turned" : "upright";
        SCOPED_TRACE(name);
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, rect, c.rotated, {}, rect.size), name);
        auto* trail = show(makeWith<OpenTrail>(&OpenTrail::initWithSpriteFrameName, 1.0f, 1.0f, 9.0f, kWhite, name));
        // Four positions make three segments, hence four pairs of edge coordinates.
        for (float x : {10.0f, 20.0f, 30.0f, 40.0f}) {
            trail->setPosition(x, 0);
            step();
        }
        for (std::size_t i = 0; i < c.leftEdge.size(); ++i)
            EXPECT_LT((trail->_uvs[i].left - c.leftEdge[i]).length(), 1e-4f) << i;
    }
}

TEST_F(LevelEffectsTest, ABeamGrowsToThreeStripsWithoutGapsAndLeaves)
{
    // The beam takes itself off the stage at the end of its flight, so this reference keeps it
    // alive for the last checks.
    RefPtr<PowerTileAnimation> beam = show(PowerTileAnimation::createWithType(E_GAME_TILE::eBluePower));
    // The tween value is the length to cover. 138 fills one strip of 128 and leaves 10 for the
    // second.
    beam->updateTweenAction(138, "tile");
    EXPECT_EQ(shownStripLengths(beam), (std::vector<float>{128, 10}));
    // Three full strips cover 384, and a longer length such as 900 adds no further strip.
    beam->updateTweenAction(900, "tile");
    EXPECT_EQ(shownStripLengths(beam), (std::vector<float>{128, 128, 128}));

    beam->animateArrow(E_SIDE::eRight, 0.5f, {0, 50}, {900, 50});
    advance(0.6f);
    EXPECT_EQ(beam->getPosition(), Vec2(900, 50));
    EXPECT_EQ(beam->getParent(), nullptr);

    // Unturned, the beam flies to the left with its trail behind it.
    const struct {
        E_SIDE side;
        float degrees;
    } turns[] = {
        {E_SIDE::eLeft, 0}, {E_SIDE::eCenter, 0}, {E_SIDE::eRight, 180}, {E_SIDE::eAbove, 270}, {E_SIDE::eBelow, 90}};
    for (const auto& c : turns) {
        SCOPED_TRACE(toInt(c.side));
        PowerTileAnimation* turned = show(PowerTileAnimation::createWithType(E_GAME_TILE::eYellowPower));
        // Start and end are the same point, so the rotation can come only from the side and not
        // from the direction of travel.
        turned->animateArrow(c.side, 0.3f, {100, 100}, {100, 100});
        EXPECT_EQ(turned->getRotation(), c.degrees);
    }
}

TEST_F(LevelEffectsTest, StripsChainTheirOffsetsAndScrollWithinBounds)
{
    // The strip works on this variable itself: it takes its own start from it and leaves the start
    // for the next strip. 900 plus a strip of 128 is 1028, which comes back as 28.
    float offset = 900;
    InfiniteProgress* strip = show(InfiniteProgress::createProgress("effects_connection_line_bold.png", offset));
    // A reference, not a copy, so the later checks read the rectangle as it scrolls.
    const Rect& rect = static_cast<Sprite*>(strip->getChildren().front().get())->getTextureRect();
    strip->updateStaticOffset();
    EXPECT_EQ(rect.origin.x, 900);
    EXPECT_EQ(offset, 28);

    // Thirty frames at this speed move the picture by 300, from 900 to 1200, which wraps to 200.
    // The thirty frames after the stop must add nothing.
    strip->animationStart(600);
    step(30);
    strip->animationStop();
    step(30);
    EXPECT_NEAR(rect.origin.x, 200, 0.1f);
}

TEST_F(LevelEffectsTest, RingingTwiceRingsOnce)
{
    Node* bomb = show(Node::create());
    Animations::animateBombRinging(bomb);
    Animations::animateBombRinging(bomb);
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 1);
    // The bomb has to swing past 15 degrees one way and then past 10 the other, both within short
    // limits, so a slow or one-sided swing fails.
    EXPECT_TRUE(advanceUntil([&] { return bomb->getRotation() > 15; }, 0.15f));
    EXPECT_TRUE(advanceUntil([&] { return bomb->getRotation() < -10; }, 0.15f));
    Animations::animateStop(bomb);
    EXPECT_EQ(bomb->getNumberOfRunningActions(), 0);
}

TEST_F(LevelEffectsTest, AJewelAttackKeepsItsNumberUprightAndCanBeReplayed)
{
    JewelAttackEffect* attack = showJewelAttack();
    const std::size_t children = attack->getChildren().size();
    const Vec2 from{100, 200};
    // The same effect is played twice, so whatever the first run leaves behind would show up in
    // the second.
    for (bool far : {true, false}) {
        attack->animateWithFromAndRotation(from, -90, 0.5f, far, 12);
        // At -90 degrees the jewel lies straight above the start: no sideways reach, and about 66
        // up for a far attack or 50 for a near one.
        const Vec2 reach = attack->getJewelPosition() - from;
        EXPECT_NEAR(reach.x, 0, 0.01f);
        EXPECT_NEAR(reach.y, far ? 66 : 50, far ? 6 : 10);
        // The number is the last child, and its 90 degrees cancel the -90 of the attack.
        EXPECT_EQ(attack->getChildren().back()->getRotation(), 90);

        advance(3.2f);
        // A finished run is back at the child count from before the first one, with the remaining
        // children transparent and idle, ready for another call.
        EXPECT_EQ(attack->getChildren().size(), children);
        for (Node* child : attack->getChildren()) {
            EXPECT_EQ(child->getOpacity(), kTransparent);
            EXPECT_EQ(child->getNumberOfRunningActions(), 0);
        }
    }
}

TEST_F(LevelEffectsTest, AJewelAttackReplayedBeforeItsEndPlaysInFull)
{
    JewelAttackEffect* attack = showJewelAttack();
    attack->animateWithFromAndRotation({100, 200}, 20, 0.5f, /*far=*/false, 5);
    // Stops partway, so that the second call meets actions of the first that are still running.
    advance(0.9f);
    attack->animateWithFromAndRotation({100, 200}, 20, 2.0f, /*far=*/false, 7);
    const Node* jewel = nullptr;
    for (Node* child : attack->getChildren()) {
        if (dynamic_cast<ReriravJewel*>(child))
            jewel = child;
    }
    ASSERT_NE(jewel, nullptr);

    // The first attack's vanishing does not reach into the second, which pops out and floats about.
    advance(0.8f);
    EXPECT_FLOAT_EQ(jewel->getScale(), 0.5f);
    EXPECT_EQ(jewel->getOpacity(), kOpaque);
    std::set<std::pair<float, float>> places;
    // A jewel standing still would give one place, and more than 30 different ones in 60 frames
    // show that it keeps moving.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        places.insert({jewel->getPositionX(), jewel->getPositionY()});
    }
    EXPECT_GT(places.size(), 30u);
}

TEST_F(LevelEffectsTest, ARuneSoundsAndWaitsWhileTheLevelIsPaused)
{
    RefPtr<RuneIconEffect> rune = showRune({100, 100});
    advance(1);
    EXPECT_EQ(std::ranges::count(audio().playedFiles(), "BigFlask_Pour.ogg"), 1);
    NotificationHelper::getInstance()->onGamePaused();
    // Longer than the rune needs to finish once resumed, so a rune that ran on through the pause
    // would be gone by now.
    advance(5);
    EXPECT_NE(rune->getParent(), nullptr);
    NotificationHelper::getInstance()->onGameResumed();
    advance(2.7f);
    EXPECT_EQ(rune->getParent(), nullptr);
}

TEST_F(LevelEffectsTest, TheFlaskEarnsThreePowerTilesAFillingAndShowsTheRest)
{
    BigFlask* flask = showAt(BigFlask::create(3), {150, 300});
    const Vec2 belly{150, 235};
    const Color4B empty = pixelAt(belly);
    flask->addFlasks(1);
    // Eight units in a flask of three make two fillings and a rest of 2. Two fillings at three
    // tiles earn 6, and the label shows 2/3.
    flask->addFlasks(7);
    EXPECT_EQ(flask->getEarnedPowerTiles(), 6);
    EXPECT_EQ(dynamic_cast<Label&>(*flask->getChildren().back()).getString(), "2/3");
    advance(0.4f);
    EXPECT_GT(pixelAt(belly).g, empty.g + 50);

    // Using the powers clears the earned tiles but keeps the rest of 2. One more unit then
    // completes a filling, so the count is 3 and not 9, and the belly looks empty again.
    flask->setPowersUsed();
    flask->addFlasks(1);
    EXPECT_EQ(flask->getEarnedPowerTiles(), 3);
    advance(0.1f);
    EXPECT_EQ(pixelAt(belly), empty);

    // A flask that holds nothing would never fill.
    for (int capacity : {0, -1})
        EXPECT_EQ(BigFlask::create(capacity), nullptr);
}

TEST_F(LevelEffectsTest, AllFindTheirPictures)
{
    showAt(BigFlask::create(5), {80, 150});
    showAt(BigFlask::create(5), {220, 150})->addFlasks(3);
    showRune({230, 330});
    show(PowerTileAnimation::createWithType(E_GAME_TILE::ePinkPower))
        ->animateArrow(E_SIDE::eRight, 1.5f, {20, 220}, {300, 220});
    showJewelAttack()->animateWithFromAndRotation({50, 320}, -30, 0.5f, /*far=*/true, 25);
    // Stops while the beam, which flies for 1.5 seconds, is still on its way, so that it is in the
    // picture.
    advance(0.9f);
    saveScreenshot("level_effects");
}

} // namespace
} // namespace game
