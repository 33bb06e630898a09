/*
 * Draws nodes into textures and compares the pixels with small pictures made of letters. A drawing
 * runs from begin or beginWithClear through drawNode to end, and it must keep what the nodes
 * looked like then, even if the graphics work waits until the texture is shown or read.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/render/PixelTest.h"

namespace engine {
namespace {

class RenderTextureTest : public PixelTest {
protected:
    static void redraw(RenderTexture* target, Node* node)
    {
        target->beginWithClear();
        target->drawNode(*node);
        target->end();
    }
};

TEST_F(RenderTextureTest, DestinationAlphaMasksAPicture)
{
    Sprite* fill = put(nullptr, picture({"RRR", "GGG"}));
    fill->setBlendFunc({BlendFactor::eDstAlpha, BlendFactor::eZero});
    Sprite* mask = put(fill, picture({"Wr", " W"}));
    // A child below zero is drawn before its parent. The mask therefore puts its alpha into the
    // texture first, and the fill then multiplies its colours by it: W lets the full colour
    // through, a blank or no mask lets none.
    mask->setLocalZOrder(-1);
    mask->setBlendFunc(kBlendReplace);

    RenderTexture* target = RenderTexture::create(3, 2);
    redraw(target, fill);
    EXPECT_EQ(rowsOf(target->toImage()), (Rows{"Rr ", " G "}));
}

TEST_F(RenderTextureTest, DrawingNeedsNoContextUntilItIsSeenAndIsASnapshot)
{
    RenderTexture* target = put(root, RenderTexture::create(2, 2), {3, 1});
    Sprite* source = put(nullptr, picture({"RG", "B "}));
    redraw(target, box(nullptr, 'W', {0, 0, 2, 2}));
    redraw(target, source);
    // Hiding the source after the drawing must not change the picture.
    source->setVisible(false);
    EXPECT_FALSE(view.hasContext());

    // Centred on (3, 1), the texture covers the two middle columns of the two lower rows. The
    // clear has wiped the white box drawn before.
    EXPECT_EQ(frame(), (Rows{"......", "..RG..", "..B..."}));
    target->setOpacity(kTransparent);
    EXPECT_EQ(frame(), Rows(3, "......"));
}

TEST_F(RenderTextureTest, WithoutAClearDrawingsAddUpAndACopyKeepsWhatItSaw)
{
    RenderTexture* target = RenderTexture::create(2, 1);
    RenderTexture* copy = RenderTexture::create(2, 1);
    redraw(target, box(nullptr, 'R', {0, 0, 1, 1}));
    redraw(copy, put(nullptr, Sprite::createWithTexture(target->getTexture())));
    // Starts without a clear, so the red stays. The copy was drawn before the green came and must
    // not show it.
    target->begin();
    target->drawNode(*box(nullptr, 'G', {1, 0, 1, 1}));
    target->end();

    EXPECT_EQ(rowsOf(target->toImage()), Rows{"RG"});
    EXPECT_EQ(rowsOf(copy->toImage()), Rows{"R "});
}

TEST_F(RenderTextureTest, AutomaticDrawingWorksWithinAClippedFrameAndKeepsItsLastPicture)
{
    Node* outer = put(root, ClippingNode::create(box(nullptr, 'W', {0, 0, 6, 1})));
    RenderTexture* target = put(outer, RenderTexture::create(4, 2), {4, 1});
    Node* inner = put(target, ClippingNode::create(box(nullptr, 'W', {0, 0, 2, 2})));
    box(inner, 'R', {0, 0, 4, 2});
    EXPECT_EQ(frame().back(), "......");

    target->setAutoDraw(true);
    // The outer clip leaves only the bottom row, and the inner one two of the four columns.
    // Clipping within the texture must not disturb the clip of the frame around it.
    EXPECT_EQ(frame(), (Rows{"......", "......", "..RR.."}));
    inner->setPositionX(1);
    EXPECT_EQ(frame().back(), "...RR.");
    target->setAutoDraw(false);
    // With automatic drawing off, this move no longer reaches the texture.
    inner->setPositionX(2);
    EXPECT_EQ(frame().back(), "...RR.");
}

TEST_F(RenderTextureTest, ANodeOfTheSceneStaysInPlaceAfterBeingDrawnIntoATexture)
{
    Sprite* sprite = box(put(root, Node::create(), {4, 0}), 'R', {0, 0, 1, 1});
    // Gives the sprite its place in the scene first. In the texture it then appears without its
    // parent's offset of 4, which must be back in the next frame.
    drawFrame();
    RenderTexture* target = RenderTexture::create(2, 1);
    redraw(target, sprite);

    EXPECT_EQ(rowsOf(target->toImage()), Rows{"R "});
    EXPECT_EQ(frame().back(), "....R.");
}

TEST_F(RenderTextureTest, ItsSizeIsInPointsAndItSavesAsPng)
{
    view.setContentScaleFactor(2);
    EXPECT_EQ(RenderTexture::create(0, 1), nullptr);
    RenderTexture* target = RenderTexture::create(2, 1);
    redraw(target, box(nullptr, 'G', {1, 0, 1, 1}));

    ASSERT_TRUE(target->saveToFile("picture.png"));
    // At a scale of 2, the 2 x 1 points make 4 x 2 pixels, and the box from x = 1 fills the last
    // two columns.
    EXPECT_EQ(rowsOf(Image::decode(files.getStringFromFile(savePath("picture.png"))).value()), Rows(2, "  GG"));
}

} // namespace
} // namespace engine
