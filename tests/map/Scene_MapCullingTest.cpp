/*
 * Checks that map content far from the screen is culled without being hidden, and comes back when
 * the map scrolls to it. Each test starts on the main map, moves the scroll layer so that a chosen
 * level is in the middle, draws a frame and then reads the culled flags. The frame matters: the
 * flags are compared after the map has been drawn at its new position. Buttons, gates, map parts,
 * the avatar and animated figures are covered.
 */
#include "animations/map/Spine_AnimationCulled.h"
#include "engine/nodes/Sprite.h"
#include "gui/social/PlayerIcon.h"
#include "map/MapTest.h"
#include "map/widgets/MapGate.h"

#include <algorithm>
#include <typeinfo>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;

using MapCullingTest = MapTest;

/// Shows the stretch of the map around a level, and draws it.
void showLevel(Scene_Map* map, int level)
{
    // Levels are used directly as indexes into the button list, so the level has to be within it.
    const MapButton* button = map->getLevelButtons()[static_cast<std::size_t>(level)];
    // Puts the button at half the screen's height. With a height of 1000, a map scale of 0.5 and a
    // button at 3000, the layer moves to 500 - 1500 = -1000, and the button appears at 1500 - 1000
    // = 500.
    map->getScrollLayer()->setVirtualPosition(
        {0.0f, map->getContentSize().height * 0.5f - button->getPositionY() * map->getMapScale()}, /*animated=*/false);
    EngineTest::screenshot();
}

TEST_F(MapCullingTest, OnlyTheButtonsNearTheScreenAreDrawnAndNoneLosesItsLook)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 150}}});
    ASSERT_NE(map, nullptr);
    ASSERT_GT(map->getLevelButtons().size(), 200u);
    const MapButton* near = map->getLevelButtons()[20];
    const MapButton* far = map->getLevelButtons()[200];

    showLevel(map, 20);
    EXPECT_FALSE(near->isCulled());
    EXPECT_TRUE(far->isCulled());
    EXPECT_TRUE(far->iconSprite->isCulled()) << "its picture in the batch goes with it";
    // Culling is kept apart from visibility. If it cleared the visible flag, a node hidden on
    // purpose could not be told from one that is merely far away.
    EXPECT_TRUE(far->isVisible());
    EXPECT_TRUE(far->iconSprite->isVisible());

    showLevel(map, 200);
    EXPECT_TRUE(near->isCulled());
    EXPECT_FALSE(far->isCulled());
    EXPECT_FALSE(far->iconSprite->isCulled());
    for (const Sprite* star : far->getStars())
        EXPECT_FALSE(star->isCulled());
}

/// Every gate and map part near the level's button is drawn, and every one far from it is culled; gives how many of
/// each kind were near and far.
std::pair<int, int> expectCullingAround(Scene_Map* map, int level)
{
    showLevel(map, level);
    const float levelY = map->getLevelButtons()[static_cast<std::size_t>(level)]->getPositionY();
    // The screen's height in the map's own units, so that it can be compared with positions in the
    // unscaled content.
    const float screen = map->getContentSize().height / map->getMapScale();
    int near = 0;
    int far = 0;
    for (const RefPtr<Node>& child : map->getMapContent()->getChildren()) {
        // The exact type is compared for sprites, so classes derived from Sprite are left out,
        // while gates are recognised by a cast that also accepts derived ones.
        if (!dynamic_cast<MapGate*>(child.get()) && typeid(*child) != typeid(Sprite))
            continue;
        const Rect box = child->getBoundingBox();
        // Zero when the level lies within the box, otherwise the gap to its nearer edge: a box
        // from 100 to 300 and a level at 500 give 200.
        const float distance = std::max({0.0f, box.minY() - levelY, levelY - box.maxY()});
        // Nodes between half a screen and two and a half screens away are not judged, which leaves
        // the culling free to keep a margin.
        if (distance < screen * 0.5f) {
            EXPECT_FALSE(child->isCulled()) << box.minY();
            ++near;
        } else if (distance > screen * 2.5f) {
            EXPECT_TRUE(child->isCulled()) << box.minY();
            ++far;
        }
    }
    return {near, far};
}

TEST_F(MapCullingTest, PartsAndGatesFarFromTheScreenAreCulledAlsoWhenTheGatesAreBuiltAgain)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 150}}});
    ASSERT_NE(map, nullptr);
    const int last = static_cast<int>(map->getLevelButtons().size()) - 1;

    for (const int level : {20, 150, last}) {
        SCOPED_TRACE(level);
        const auto [near, far] = expectCullingAround(map, level);
        // Without these counts the test would also pass if no node had been examined.
        EXPECT_GT(near, 0);
        EXPECT_GT(far, 20);
    }
    // The loop ended at the last button, far from level 150, where the avatar stands.
    EXPECT_TRUE(map->getPlayerIcon()->isCulled());
    showLevel(map, 150);
    EXPECT_FALSE(map->getPlayerIcon()->isCulled()) << "what may move is culled where it stands now";

    map->initMapGates();
    EXPECT_GT(expectCullingAround(map, 20).second, 20) << "gates built anew are culled as the old ones were";
}

TEST_F(MapCullingTest, AFigureFarOffHoldsStillAndMovesAgainNearTheScreen)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 150}}});
    ASSERT_NE(map, nullptr);
    showLevel(map, 20);
    // Takes a looped figure, because one that plays once could stand still for having ended and
    // not for being culled.
    const auto farOff = std::ranges::find_if(map->getMapContent()->getChildren(), [](const RefPtr<Node>& child) {
        const auto* figure = dynamic_cast<Spine_AnimationCulled*>(child.get());
        return figure && figure->isCulled() && figure->isLooped();
    });
    ASSERT_NE(farOff, map->getMapContent()->getChildren().end());
    auto* figure = static_cast<Spine_AnimationCulled*>(farOff->get());
    const auto time = [&] { return figure->getCurrent()->time; };

    const float held = time();
    EngineTest::step(10);
    // Exact equality is meant: the animation's time must not advance at all while the figure is
    // culled.
    EXPECT_EQ(time(), held);

    map->getScrollLayer()->setVirtualPosition(
        {0.0f, map->getContentSize().height * 0.5f - figure->getBoundingBox().midY() * map->getMapScale()},
        /*animated=*/false);
    EngineTest::screenshot();
    EngineTest::step(10);
    EXPECT_FALSE(figure->isCulled());
    EXPECT_GT(time(), held) << "near the screen it moves again";
}

} // namespace
} // namespace game
