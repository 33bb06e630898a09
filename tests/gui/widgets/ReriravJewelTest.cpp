/*
 * Builds jewels from the configured graphics and checks their size, their touch area and which
 * part they show. One jewel is updated step by step, so each check rests on the graphics and part
 * that the calls before it left behind.
 */
#include "gui/widgets/ReriravJewel.h"

#include "core/constants/GuiConstants.h"
#include "data/config/Data_GameConfig.h"
#include "engine/input/Touch.h"
#include "gui/WidgetStageTest.h"

namespace game {
namespace {

using namespace engine;

class ReriravJewelTest : public WidgetStageTest {
protected:
    static const std::vector<S_CFG_JEWEL>& jewels()
    {
        return Data_GameConfig::getInstance()->getCFGJJewelSystem().jewels;
    }
};

TEST_F(ReriravJewelTest, EveryConfiguredJewelHasAllItsPictures)
{
    for (const S_CFG_JEWEL& jewel : jewels()) {
        for (const S_JEWEL_LEVEL& level : jewel.levels) {
            // Nothing reads this result; the jewel is created so that the pictures of its back and
            // front are asked for too.
            ReriravJewel::createWithJewel(level.graphics, E_JEWEL_PART::eBackAndFront);
            EXPECT_GT(ReriravJewel::createWithJewel(level.graphics, E_JEWEL_PART::eFull)->getContentSize().width,
                      C_JEWEL_ICON_FIXED_SIZE.width);
        }
    }
}

TEST_F(ReriravJewelTest, KeepsItsPartAndIgnoresGraphicsThatAreNotValid)
{
    const S_JEWEL_GRAPHICS& graphics = jewels().front().levels.back().graphics;
    ReriravJewel* jewel = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eFull);
    EXPECT_EQ(jewel->getContentSize(), Size());
    // With eNil the jewel keeps the part it was created with, eFull, although its graphics were
    // null until now.
    jewel->updateWithJewel(graphics, E_JEWEL_PART::eNil);
    const Size full = jewel->getContentSize();
    // Null graphics make the whole call void, the new part included, so the copy still has the
    // full size.
    jewel->updateWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eFront);
    EXPECT_EQ(showAt(jewel->getCopy(), {150, 400})->getContentSize(), full);

    jewel->updateWithJewel(graphics, E_JEWEL_PART::eBackAndFront);
    showAt(jewel, {150, 200})->setRotation(45);
    // This point is 38 to the right of the centre, the other 27 right and 27 up, about 38.2 away.
    // Turned by 45 degrees, the square's corner reaches out to the first, which is about (26.9,
    // 26.9) in the jewel's own axes, while the second now faces a flat side and falls outside.
    const Touch beyondTheEdge(0, {188, 200});
    const Touch inTheOldCorner(0, {177, 227});
    EXPECT_TRUE(jewel->isInRect(&beyondTheEdge, nullptr));
    EXPECT_FALSE(jewel->isInRect(&inTheOldCorner, nullptr));

    jewel->showEffectGlow(/*show=*/true, /*animated=*/true);
    jewel->showEffectFlare(/*show=*/true, /*animated=*/true);
    advance(5.2f);
    saveScreenshot("jewel");
}

} // namespace
} // namespace game
