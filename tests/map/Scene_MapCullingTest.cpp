#include "engine/nodes/Sprite.h"
#include "map/MapTest.h"

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;

using MapCullingTest = MapTest;

/// Shows the stretch of the map around a level, and draws it.
void showLevel(Scene_Map* map, int level)
{
    const MapButton* button = map->getLevelButtons()[static_cast<std::size_t>(level)];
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
    EXPECT_TRUE(far->isVisible());
    EXPECT_TRUE(far->iconSprite->isVisible());

    showLevel(map, 200);
    EXPECT_TRUE(near->isCulled());
    EXPECT_FALSE(far->isCulled());
    EXPECT_FALSE(far->iconSprite->isCulled());
    for (const Sprite* star : far->getStars())
        EXPECT_FALSE(star->isCulled());
}

} // namespace
} // namespace game
