/*
 * Draws a masked sprite pixel by pixel and shows that a new mask reaches the picture when the
 * opacity node is redrawn, not when the mask is set.
 */
#include "gui/masks/SpriteMasked.h"

#include "engine/render/PixelTest.h"
#include "gui/masks/SpriteMaskedOpacity.h"

namespace game {
namespace {

using namespace engine;
using SpriteMaskedTest = PixelTest;

TEST_F(SpriteMaskedTest, ShowsThroughItsMaskAsOfTheLastRedraw)
{
    SpriteMasked* masked = put(nullptr, SpriteMasked::createWithTexture(picture({"RRGG", "RRGG"})->getTexture()));
    masked->setMask(put(nullptr, picture({"W  W", " WW "})));
    box(root, 'B', {0, 0, 6, 3});
    SpriteMaskedOpacity* shown = put(root, SpriteMaskedOpacity::create(masked), {3, 1});
    const Rows first{"BBBBBB", "BRBBGB", "BBRGBB"};
    EXPECT_EQ(frame(), first);

    masked->setMask(put(nullptr, picture({"WWW ", "    "})));
    // The mask has changed but the drawn picture has not, so the old rows are still expected here.
    EXPECT_EQ(frame(), first);
    shown->redraw();
    EXPECT_EQ(frame(), (Rows{"BBBBBB", "BRRGBB", "BBBBBB"}));

    masked->setMask(Node::create());
    EXPECT_TRUE(masked->getChildren().empty());
}

} // namespace
} // namespace game
