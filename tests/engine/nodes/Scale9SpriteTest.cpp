/*
 * Draws nine-slice panels from tiny letter pictures and compares the cells read back from the
 * screen. showPanel hangs a panel in the tree with its bottom-left corner at the origin, and look
 * then reads one letter for each ten points. The areas read are mostly wider than the panel, which
 * also catches drawing past its edge.
 */
#include "engine/nodes/Scale9Sprite.h"

#include "engine/io/AssetProblems.h"
#include "engine/nodes/WidgetTest.h"

namespace engine {
namespace {

class Scale9SpriteTest : public WidgetTest {
protected:
    Scale9Sprite* showPanel(SpriteFrame* frame, Size size)
    {
        Scale9Sprite* panel = show(Scale9Sprite::create());
        EXPECT_TRUE(panel->initWithSpriteFrame(frame));
        panel->setAnchorPoint(kAnchorBottomLeft);
        panel->setContentSize(size);
        return panel;
    }
};

TEST_F(Scale9SpriteTest, KeepsItsCornersStretchesTheRestAndMirrorsInPlace)
{
    Scale9Sprite* panel = showPanel(frameOf({"RWG", "WBW", "BWR"}), {50, 40});
    EXPECT_EQ(look({0, 0, 60, 40}), (Rows{"RWWWG.", "WBBBW.", "WBBBW.", "BWWWR."}));
    panel->setFlippedX(true);
    EXPECT_EQ(look({0, 0, 60, 40}), (Rows{"GWWWR.", "WBBBW.", "WBBBW.", "RWWWB."}));
}

TEST_F(Scale9SpriteTest, CutsARotatedTrimmedFrameAsTheWholePicture)
{
    // Upright it is {".RWG", ".BBB"}, whose empty column the sheet leaves out.
    Texture* sheet = frameOf({"BR", "BW", "BG"})->getTexture();
    // The sheet holds 30 by 20 of a 40 by 20 picture, and the offset of 5 is half the missing
    // column. The left inset of 20 covers that column and the R, so a width of 60 leaves 30 for
    // the W.
    Scale9Sprite* panel =
        showPanel(SpriteFrame::createWithTexture(sheet, {0, 0, 30, 20}, /*rotated=*/true, {5, 0}, {40, 20}), {60, 30});
    panel->setInsets({.left = 20, .right = 10, .top = 10, .bottom = 0});
    EXPECT_EQ(look({0, 0, 60, 30}), (Rows{".RWWWG", ".BBBBB", ".BBBBB"}));
}

TEST_F(Scale9SpriteTest, BordersShareASizeThatIsTooSmall)
{
    Scale9Sprite* panel = showPanel(frameOf({"RRRRWGG"}), {30, 10});
    panel->setInsets({.left = 40, .right = 20});
    // The insets want 60 points where there are 30, so they shrink to 20 and 10 and the W gets no
    // room.
    EXPECT_EQ(look({0, 0, 40, 10}), Rows{"RRG."});
}

TEST_F(Scale9SpriteTest, TakesANewPictureInPlaceAndStaysEmptyWithoutOne)
{
    Scale9Sprite* panel = show(Scale9Sprite::create("absent.png"));
    EXPECT_EQ(AssetProblems::getNames(), std::vector<std::string>{"absent.png"});
    panel->setPosition(20, 5);
    panel->setContentSize({40, 10});
    EXPECT_EQ(look({0, 0, 40, 10}), Rows{"...."});

    EXPECT_TRUE(panel->initWithSpriteFrame(frameOf({"RG"})));
    // The frame's own 20 by 10 replaces the size set before, centred on x = 20.
    EXPECT_EQ(look({0, 0, 40, 10}), Rows{".RG."});
    panel->setOpacity(kTransparent);
    EXPECT_EQ(look({0, 0, 40, 10}), Rows{"...."});
}

} // namespace
} // namespace engine
