/*
 * Watches map figures on a stage whose visible area the tests set by hand. The fixture is itself
 * the viewport handed to the creatures, so changing sight scrolls the map without moving a node.
 * release() starts a creature with a record of places and delays; the tests then advance the time
 * and follow it by its visibility, position and bounding box.
 */
#include "animations/AnimationTest.h"
#include "animations/map/IMapViewport.h"
#include "animations/map/MapCreatures.h"
#include "animations/map/MapDecorations.h"

#include <set>

namespace game {
namespace {

using namespace engine;

constexpr float kDelaySeconds = 2.0f;

class MapFiguresTest : public support::AnimationTest, public IMapViewport {
public:
    Rect getScrollLayerVisibleRect() const override { return sight; }

    template <class Creature>
    Creature* release(const S_MAP_PART_ANIMATION& record)
    {
        Creature* creature = show(Spine_Animation::create<Creature>());
        creature->initCustomLoopAnimation(this, 0, E_SPINE_CLEANUP::eSpineCleanupAll, record);
        return creature;
    }

    static S_MAP_PART_ANIMATION waitingAt(std::vector<Vec2> positions)
    {
        // Equal bounds take the chance out of the wait: it lasts 2 s each time.
        return {.positions = std::move(positions),
                .minLoopAnimationDelay = kDelaySeconds,
                .maxLoopAnimationDelay = kDelaySeconds};
    }

    static bool waitUntilShown(const Node* node, bool shown)
    {
        // Gives false after 30 s without the change, so a test can also expect that nothing
        // appears.
        return advanceUntil([&] { return node->isVisible() == shown; }, 30.0f);
    }

    // x runs from 0 to 320 and y from 1000 to 2000.
    Rect sight{0, 1000, 320, 1000};
};

TEST_F(MapFiguresTest, OffScreenALoopFreezesButASinglePlayGoesOn)
{
    Node* map = show(Node::create());
    auto* looping = Spine_Animation::create<Spine_Map_Forest1>();
    auto* once = Spine_Animation::create<Spine_Map_Desert1>();
    for (Spine_Animation* figure : std::initializer_list<Spine_Animation*>{looping, once}) {
        map->addChild(figure);
        figure->setPosition(100, 5000);
        figure->playAnimation(0, figure->getMapAnimation(), figure == looping, E_SPINE_CLEANUP::eSpineCleanupAll);
    }

    screenshot();
    step(3);
    EXPECT_EQ(looping->getCurrent()->time, 0.0f);
    EXPECT_GT(once->getCurrent()->time, 0.0f);

    // Brings the figures from 5000 to 5000 - 4900 = 100, into view.
    map->setPositionY(-4900);
    screenshot();
    step();
    // The loop has just one frame behind it: the time spent off screen is not made up.
    EXPECT_FLOAT_EQ(looping->getCurrent()->time, kFrameSeconds);
}

TEST_F(MapFiguresTest, ACreatureAppearsNearTheScreenAgainAndAgain)
{
    // At 2020 it lies 20 above the visible area, which is still near enough; farAway comes first
    // in the list and has to be passed over.
    const Vec2 inTheMargin(100, sight.maxY() + 20);
    const Vec2 farAway(100, 9000);
    auto* wolf = release<Spine_MapCreatures_Wolf>(waitingAt({farAway, inTheMargin}));

    for (int round = 0; round < 2; ++round) {
        // 1.9 s is just short of the delay and 2.1 s just past it. The next delay starts when the
        // creature disappears, so each round ends by waiting for that.
        advance(kDelaySeconds - 0.1f);
        EXPECT_FALSE(wolf->isVisible());
        EXPECT_EQ(wolf->getNumberOfRunningActions(), 0) << "a long map's waiting creatures cost no action each";
        advance(0.2f);
        EXPECT_TRUE(wolf->isVisible());
        EXPECT_EQ(wolf->getPosition(), inTheMargin);
        EXPECT_EQ(playing(wolf), "map wolf");
        ASSERT_TRUE(waitUntilShown(wolf, false));
    }

    // With 5000 to 6000 in sight neither place is near, so 30 s pass without the wolf; 8900 to
    // 9900 then takes in farAway.
    sight.origin.y = 5000;
    EXPECT_FALSE(waitUntilShown(wolf, true));
    sight.origin.y = farAway.y - 100;
    ASSERT_TRUE(waitUntilShown(wolf, true));
    EXPECT_EQ(wolf->getPosition(), farAway);
}

TEST_F(MapFiguresTest, ARandomCreatureWithoutDelayStaysAndKeepsItsBox)
{
    // Beyond the margin, but its box reaches into it.
    const Vec2 place(200, sight.maxY() + 70);
    // The place is at 2070 and the box reaches 50 down from it, to 2020.
    auto* hand = release<Spine_MapCreatures_YetiHand>({.positions = {place}, .randomAnimation = true});
    std::set<std::string> played;
    hand->setStartListener([&](const skeleton::TrackEntry& entry) { played.insert(entry.animation->name); });
    ASSERT_TRUE(waitUntilShown(hand, true));

    EXPECT_FALSE(advanceUntil([&] { return !hand->isVisible(); }, 60.0f));
    EXPECT_EQ(played.size(), 2u);

    // The box stays where the creature was released although the node moves; only after the reset
    // does it follow the node again.
    hand->setPosition(0, 0);
    EXPECT_EQ(hand->getBoundingBox(), Rect(place - Vec2(50, 50), Size(100, 100)));
    hand->resetBoundingBox();
    EXPECT_EQ(hand->getBoundingBox(), Rect(-50, -50, 100, 100));
}

TEST_F(MapFiguresTest, AFlightCrossesTheScreenAtASlant)
{
    for (const bool rotates : {false, true}) {
        // No places are given: a flight gets its course from the visible area.
        S_MAP_PART_ANIMATION record = waitingAt({});
        record.minAnimationDuration = 1.0f;
        record.maxAnimationDuration = 2.0f;
        record.rotateAnimation = rotates;
        auto* bat = release<Spine_MapCreatures_SmallCreaturesBat>(record);

        std::set<bool> fliesRight;
        for (int flight = 0; flight < 10; ++flight) {
            // The offset turns the node's position into the centre of its box, by which the course
            // is measured.
            const Vec2 toCenter = bat->getBoundingBox().center() - bat->getPosition();
            ASSERT_TRUE(waitUntilShown(bat, true));
            const Vec2 start = bat->getPosition() + toCenter;
            ASSERT_TRUE(waitUntilShown(bat, false));
            const Vec2 end = bat->getPosition() + toCenter;

            EXPECT_LT(std::min(start.x, end.x), sight.minX());
            EXPECT_GT(std::max(start.x, end.x), sight.maxX());
            // The middles of the lowest and the highest third of the band, give or take half a third.
            EXPECT_NEAR(std::min(start.y, end.y), 1266.7f, 116.7f);
            // The numbers describe a band from 1150 to 1850: a third of it is 233.3, so the
            // middles lie at 1150 + 116.7 = 1266.7 and 1850 - 116.7 = 1733.3.
            EXPECT_NEAR(std::max(start.y, end.y), 1733.3f, 116.7f);
            const Vec2 facing = Vec2(1, 0).rotated(-toRadians(bat->getRotation()));
            EXPECT_LT(facing.distance(rotates ? (end - start).normalized() : Vec2(1, 0)), 0.001f);
            fliesRight.insert(end.x > start.x);
        }
        // A bat that turns along its course flies both ways, one that doesn't only to the right.
        // Ten flights let both directions turn up.
        EXPECT_EQ(fliesRight, rotates ? (std::set{false, true}) : std::set{true});
    }
}

} // namespace
} // namespace game
