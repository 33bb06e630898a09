/*
 * Checks the gates between the map and the parallel worlds: when a gate opens, what its doors,
 * portal and labels show, and how its swirls behave while it is far off. The tests set the
 * player's progress with reachLevel and change the configured worlds, then build a gate, since
 * most of the checks read the state it was created with. The gates share one map piece, and the
 * gate number selects the world behind.
 */
#include "map/widgets/MapGate.h"
#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/worlds/Data_MapPart.h"
#include "data/worlds/Data_Worlds.h"
#include "gui/WidgetTest.h"
#include "map/widgets/Button_MapGate.h"

#include <cmath>

namespace game {
namespace {

using namespace engine;
using World = E_LEVEL_WORLD_TYPE;

class MapGateTest : public support::WidgetTest {
protected:
    // Hands out the configuration's own list by reference, so a level count written by a test is
    // what a gate created afterwards reads.
    static std::vector<S_CFG_PARALLEL_WORLDS>& parallelWorlds()
    {
        return tune(Data_GameConfig::getInstance()->getParallelWorlds());
    }

    // Portal sprites are told apart by their picture, because the gate offers no accessor for them
    // here. An open gate with a world has one, a closed or coming soon gate none.
    static std::size_t portalCount(const MapGate& gate)
    {
        return std::ranges::count_if(gate.getChildren(), [](const RefPtr<Node>& child) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && shows(sprite, "map_gate_portal.png");
        });
    }

    // Keeps the order of the gate's children, so the same index in two gates means the same swirl.
    static std::vector<Sprite*> swirls(const MapGate& gate)
    {
        std::vector<Sprite*> found;
        for (const RefPtr<Node>& child : gate.getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (sprite && shows(sprite, "map_gate_portal_effect.png"))
                found.push_back(sprite);
        }
        return found;
    }
};

Data_MapPart* gatePiece()
{
    return CMain::getInstance()->getWorldDefinition(World::eMap)->getArrMapGates().at(0);
}

MapGate* mainMapGate(int number)
{
    return MapGate::createWithMapPart(gatePiece(), number, World::eMap);
}

TEST_F(MapGateTest, AGateOpensOnceTheFirstLevelWithoutAScoreLiesBehindIt)
{
    // Gate n opens once 40 * (n + 1) levels are passed: 40 for gate 0 and 80 for gate 1. The cases
    // stand right on both sides of each limit.
    const struct {
        int gate;
        int reached;
        bool closed;
    } cases[] = {{0, 39, true}, {0, 40, false}, {1, 79, true}, {1, 80, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gate " << c.gate << " reached " << c.reached);
        reachLevel(c.reached);
        MapGate* gate = mainMapGate(c.gate);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->isClosed(), c.closed);
        EXPECT_EQ(gate->getOpenSprite()->isVisible(), !c.closed);
        EXPECT_EQ(gate->getClosedSprite()->isVisible(), c.closed);
        EXPECT_EQ(portalCount(*gate), c.closed ? 0u : 1u);
    }
}

TEST_F(MapGateTest, AGateAlsoOpensWhenTheLastStoredResultHasIndex280)
{
    // Gate 7 lies beyond level 320, so only the second test can open it.
    const struct {
        int lastIndex;
        bool closed;
    } cases[] = {{279, true}, {280, false}, {281, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastIndex);
        // The level after the passed ones is stored as open, so it is the last result.
        reachLevel(c.lastIndex);
        // Filled in by the call below; -1 makes a call that stores nothing fail the assertion.
        int index = -1;
        userData().getLastLevelStateAndIndex(World::eMap, index);
        ASSERT_EQ(index, c.lastIndex);
        EXPECT_EQ(mainMapGate(7)->isClosed(), c.closed);
    }
}

TEST_F(MapGateTest, AWorldWithoutLevelsAndAGateBeyondTheListAreComingSoon)
{
    // Far enough for gate 0 to count as open, so its closed doors below come from the missing
    // world and not from the player's progress.
    reachLevel(41);
    parallelWorlds().at(0).levelCount = 0;
    EXPECT_FALSE(mainMapGate(0)->isClosed());
    // The first number is a world without levels, the second is one past the end of the list,
    // which has to be handled without reading a world.
    for (int number : {0, static_cast<int>(parallelWorlds().size())}) {
        SCOPED_TRACE(number);
        MapGate* gate = mainMapGate(number);
        EXPECT_FALSE(gate->hasWorld());
        EXPECT_EQ(gate->getProgressLabel()->getString(), "Coming soon");
        EXPECT_THAT(gate->getNameLabel()->getString(), testing::Not(testing::HasSubstr("ID_TXT")));
        EXPECT_TRUE(gate->getClosedSprite()->isVisible());
        EXPECT_FALSE(gate->getOpenSprite()->isVisible());
        EXPECT_EQ(portalCount(*gate), 0u);
    }
}

TEST_F(MapGateTest, AnOpenGateShowsTheProgressBehindItAndItsTapArea)
{
    reachLevel(40);
    S_CFG_PARALLEL_WORLDS& behind = parallelWorlds().at(2);
    behind.levelCount = 40;
    EXPECT_EQ(mainMapGate(2)->getProgressLabel()->getString(), "0/40");
    // A first result at index 0 leaves the progress at 0/40, as it was before any result.
    userData().setStateForLevel(behind.worldType, 0, {E_MAP_ITEM_STATE::eTwoStars, /*score=*/500});
    MapGate* gate = lay(mainMapGate(2));
    EXPECT_TRUE(gate->hasWorld());
    EXPECT_EQ(gate->getProgressLabel()->getString(), "0/40");
    EXPECT_EQ(gate->getNameLabel()->getString(), "Far Desert");

    Button_MapGate* area = Button_MapGate::create(gate, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getGateNumber(), 2);
    EXPECT_EQ(area->getContentSize(), gate->getOpenSprite()->getContentSize());
    // The tap area is placed in the same space as the gate, so the door's offset is added to the
    // gate's position. The gate is laid out first to give it that position.
    EXPECT_EQ(area->getPosition(), gate->getPosition() + gate->getOpenSprite()->getPosition());
}

TEST_F(MapGateTest, AnimatedClosingFadesTheDoorsAcross)
{
    reachLevel(40);
    MapGate* gate = show(mainMapGate(0));
    // The gate starts open, so both doors have to change: the closed one fades in and the open one
    // fades out to transparent.
    gate->setState(/*closed=*/true, /*animate=*/true);
    advance(0.6f);
    EXPECT_TRUE(gate->isClosed());
    EXPECT_EQ(gate->getClosedSprite()->getOpacity(), kOpaque);
    EXPECT_TRUE(gate->getClosedSprite()->isVisible());
    EXPECT_EQ(gate->getOpenSprite()->getOpacity(), kTransparent);
}

TEST_F(MapGateTest, AFarGatesSwirlsRestAndComeBackAsFarTurnedAsThoseThatWentOn)
{
    reachLevel(40);
    MapGate* resting = show(mainMapGate(0));
    // A twin that keeps turning gives the angle the resting gate should have on its return, so the
    // test needs no turning speed of its own.
    MapGate* going = show(mainMapGate(0));
    const std::vector<Sprite*> rested = swirls(*resting);
    const std::vector<Sprite*> turned = swirls(*going);
    ASSERT_EQ(rested.size(), 2u);
    ASSERT_EQ(turned.size(), rested.size());
    advance(0.5f);

    resting->setFarOff(true);
    EXPECT_TRUE(resting->isCulled());
    advance(2.25f);
    for (const Sprite* swirl : rested)
        EXPECT_EQ(swirl->getNumberOfRunningActions(), 0) << "a far gate's swirl costs no step";

    resting->setFarOff(false);
    EXPECT_FALSE(resting->isCulled());
    // The first round checks the angle right on return, before time passes; the second checks that
    // the swirls then turn at the same pace.
    for (const float more : {0.0f, 0.75f}) {
        SCOPED_TRACE(more);
        advance(more);
        for (std::size_t index = 0; index < rested.size(); ++index) {
            // Angles are compared around the circle: 359.995 and 0.003 differ by -0.008 here and
            // not by 359.992.
            const float difference =
                std::remainder(rested[index]->getRotation() - turned[index]->getRotation(), 360.0f);
            EXPECT_NEAR(difference, 0.0f, 0.01f);
            EXPECT_GT(rested[index]->getNumberOfRunningActions(), 0);
        }
    }
}

TEST_F(MapGateTest, ClosedOpenAndComingSoonGates)
{
    // With 80 levels passed, gate 0 is open, gate 1 is open but has no levels and so is coming
    // soon, and gate 2 is still closed.
    reachLevel(80);
    parallelWorlds().at(1).levelCount = 0;
    for (int number : {0, 1, 2}) {
        MapGate* gate = mainMapGate(number);
        gate->setScale(0.5f);
        lay(gate);
    }
    advance(0.5f);
    expectCompletePicture("map_gates");
}

} // namespace
} // namespace game
