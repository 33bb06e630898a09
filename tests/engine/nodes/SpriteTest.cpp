/*
 * Draws single sprites into a frame of six by three pixels and compares the letters read back.
 * Nodes hang under root, and frame() draws afresh, so a test can change a sprite and look again.
 */
#include "engine/render/PixelTest.h"
#include "engine/render/formats/Png.h"

namespace engine {
namespace {

class SpriteTest : public PixelTest {};

TEST_F(SpriteTest, TheTextureRectChoosesWhatShowsAndMayRepeat)
{
    Sprite* sprite = put(root, picture({"RGB", "WWY"}));
    sprite->setTextureRect({1, 0, 5, 1});
    EXPECT_EQ(sprite->getContentSize(), Size(5, 1));
    // The rect starts at the second texel of the top row and is five wide on a picture of three,
    // so the edge texel B fills the rest until the texture repeats.
    EXPECT_EQ(frame(), (Rows{"......", "......", "GBBBB."}));

    sprite->getTexture()->setWrap(Texture::Wrap::eRepeat);
    EXPECT_EQ(frame().back(), "GBRGB.");
}

TEST_F(SpriteTest, ThePictureFollowsTurnsStretchesAndTints)
{
    Sprite* sprite = put(root, picture({"RW"}), {0, 3});
    sprite->getTexture()->setFilter(Texture::Filter::eNearest);
    sprite->setRotation(90);
    EXPECT_EQ(frame(), (Rows{"R.....", "W.....", "......"}));

    // After the turn, the width of 2 runs down the screen and the height of 3 to the right.
    sprite->setContentSize({2, 3});
    root->setCascadeColorEnabled(true);
    root->setColor({255, 255, 0});
    EXPECT_EQ(frame(), (Rows{"RRR...", "YYY...", "......"}));
}

TEST_F(SpriteTest, APicturelessSpriteOnlyHoldsItsChildren)
{
    Sprite* holder = put(root, Sprite::create());
    holder->setContentSize({6, 3});
    box(holder, 'G', {1, 0, 1, 1});
    EXPECT_EQ(frame(), (Rows{"......", "......", ".G...."}));
}

TEST_F(SpriteTest, ANewFrameKeepsAChosenBlendFunctionAndAMissingOneChangesNothing)
{
    addAsset("wide.png", *png::encode(imageOf({"GGG"})));
    Sprite* sprite = put(root, picture({"R"}));
    sprite->setBlendFunc(kBlendAdditive);
    sprite->setSpriteFrame("wide.png");
    sprite->setSpriteFrame("absent.png");

    EXPECT_EQ(sprite->getBlendFunc(), kBlendAdditive);
    EXPECT_EQ(frame().back(), "GGG...");
}

TEST_F(SpriteTest, APolygonShowsOnlyItsTriangles)
{
    addAsset("flag.png", *png::encode(imageOf({"RGB", "WWY"})));
    Sprite* sprite = put(root, Sprite::create(PolygonInfo{"flag.png", {{0, 0}, {3, 0}, {0, 1.9f}}}));
    // At x = 0.5, 1.5 and 2.5 the slanted side is 1.58, 0.95 and 0.32 high, so it covers two pixel
    // centres at y = 0.5 and one at 1.5.
    EXPECT_EQ(frame(), (Rows{"......", "R.....", "WW...."}));
    sprite->setFlippedX(true);
    EXPECT_EQ(frame(), (Rows{"......", "..R...", ".WW..."}));
}

} // namespace
} // namespace engine
