/*
 * Draws tiny scenes through the renderer and reads the pixels back as rows of letters, top row
 * first, so back() is the row at y = 0 and a dot is a pixel that nothing covered. The tests hang
 * nodes under root, draw a frame, then compare its rows and often the number of draw calls. That
 * number belongs to the latest frame, so it is read before another one is drawn. Small helpers
 * supply the scenes: a node that scissors its children, a picture still packed as PNG, and a
 * clipping node with a box for its stencil.
 */
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/render/PixelTest.h"
#include "engine/render/formats/Png.h"

namespace engine {
namespace {

// Cuts its children to a rectangle in points, so that tests can mix a scissor with stencils,
// scaling and global order.
class Scissors : public Node {
public:
    explicit Scissors(const Rect& rect) : _rect(rect) {}

    void visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved) override
    {
        // The scissor is renderer state and outlives this visit, so the previous one is put back;
        // otherwise nodes visited later would be cut as well. With no outer scissor the optional
        // is empty, and handing it back restores that state too.
        const std::optional<Rect> outer = renderer.getScissor();
        renderer.setScissor(_rect);
        Node::visit(renderer, parentTransform, parentMoved);
        renderer.setScissor(outer);
    }

private:
    Rect _rect;
};

class RendererTest : public PixelTest {
protected:
    static constexpr Rect kEverything{0, 0, 6, 3};

    /// A picture whose pixels stay packed until it is first drawn.
    static Texture* packed(const Rows& rows)
    {
        return Texture::createWithFileData(*png::encode(imageOf(rows)), "packed");
    }

    // Puts a clipping node under the parent, with a white box as its stencil. The box gets no
    // parent of its own: it shapes what is seen and is not one of the children.
    static ClippingNode* clip(Node* parent, const Rect& shape, bool inverted = false)
    {
        ClippingNode* node = put(parent, ClippingNode::create(box(nullptr, 'W', shape)));
        node->setInverted(inverted);
        return node;
    }
};

TEST_F(RendererTest, ConsecutiveQuadsOfOneMaterialAreOneDrawCall)
{
    Texture* red = Texture::createWithImage(imageOf({"R"}));
    Node* batch = put(root, SpriteBatchNode::createWithTexture(red));
    put(batch, Sprite::createWithTexture(red), {0, 0});
    // The blue sprite lies between two red ones in drawing order, but one point left of the frame.
    // Left out, it lets the three red quads join across the batch node's border into one call.
    Sprite* other = put(batch, picture({"B"}), {-1, 0});
    put(batch, Sprite::createWithTexture(red), {2, 0});
    Sprite* last = put(root, Sprite::createWithTexture(red), {3, 0});

    EXPECT_EQ(frame().back(), "R.RR..");
    EXPECT_EQ(renderer.getDrawCallCount(), 1) << "what lies off screen breaks no batch";
    // On screen the blue quad splits the run: red, then blue, then the two reds at 2 and 3, which
    // makes three calls.
    other->setPositionX(1);
    EXPECT_EQ(frame().back(), "RBRR..");
    EXPECT_EQ(renderer.getDrawCallCount(), 3);
    // The last two reds still share a texture, but a different blend function is a different
    // material, so the pair falls apart and a fourth call appears.
    last->setBlendFunc(kBlendAdditive);
    drawFrame();
    EXPECT_EQ(renderer.getDrawCallCount(), 4);
}

TEST_F(RendererTest, MoreVerticesThanAnIndexCanCountStillDraw)
{
    Quad red;
    red.setRect({0, 0, 1, 1});
    red.setColor(ink('R'));
    const Vertex corners[] = {{{2, 0}, ink('G')}, {{3, 0}, ink('G')}, {{2, 1}, ink('G')}, {{3, 1}, ink('G')}};
    const std::uint16_t indices[] = {0, 1, 2, 2, 1, 3};

    renderer.beginFrame();
    // 20000 quads have 80000 vertices, more than the 65536 that a 16-bit index can tell apart. The
    // quads therefore need two calls, and a total of two means that the triangles after them join
    // the second.
    renderer.drawQuads(std::vector(20000, red), {}, {});
    // The corners span x from 2 to 3 and the transform adds 1, so the green square lands in column
    // 3. Wrapped indices or a forgotten transform would show in the row below.
    renderer.drawTriangles(corners, indices, Transform{.tx = 1}, {});
    renderer.endFrame();
    EXPECT_EQ(rowsOf(renderer.readPixels()).back(), "R..G..");
    EXPECT_EQ(renderer.getDrawCallCount(), 2);
}

// Each column lays red over blue in its own way. Half red comes out the same whether the alpha is
// in the picture, premultiplied or straight, in the sprite's opacity or in a layer's colour.
TEST_F(RendererTest, BlendFunctionsAndOpacityMixWithWhatIsBehind)
{
    const Image straightRed(1, 1, {255, 0, 0, 128}, /*premultipliedAlpha=*/false);
    put(root, LayerColor::create(ink('B'), 6, 3));
    put(root, picture({"r"}), {0, 0});
    put(root, Sprite::createWithTexture(Texture::createWithImage(straightRed)), {1, 0});
    put(root, picture({"R"}), {2, 0})->setOpacity(128);
    put(root, LayerColor::create({255, 0, 0, 128}, 1, 1), {3, 0});
    put(root, picture({"R"}), {4, 0})->setBlendFunc(kBlendAdditive);
    put(root, picture({"r"}), {5, 0})->setBlendFunc(kBlendReplace);

    // For the first four columns red is 128 and blue is 255 * (1 - 128 / 255) = 127. Adding keeps
    // the blue at 255, and replacing drops it, leaving the premultiplied 128 alone.
    const Color3B expected[] = {{128, 0, 127}, {128, 0, 127}, {128, 0, 127}, {128, 0, 127}, {255, 0, 255}, {128, 0, 0}};
    const Image image = drawFrame();
    // Images count rows from the top, so row 2 of three is the one at y = 0 where the sprites
    // stand. The tolerance of 1 leaves room for rounding.
    for (int x = 0; x < image.getWidth(); ++x) {
        EXPECT_NEAR(image.getPixel(x, 2).r, expected[x].r, 1) << x;
        EXPECT_NEAR(image.getPixel(x, 2).b, expected[x].b, 1) << x;
    }
}

// A cover that surely hides all beneath it lets the renderer drop the earlier quads. The cases
// come close to that without reaching it, and there everything must still be drawn.
TEST_F(RendererTest, AnOpaquePictureOverTheWholeFrameHidesWhatCameBeforeIt)
{
    const Rows opaque(2, std::string(17, 'B'));
    Rows pierced = opaque;
    pierced[1][3] = ' ';
    // The picture is one pixel wider than the frame. With a width of 16 the sprite leaves out
    // column 16, where the hole is, yet a filter sampling at the sprite's right edge can still
    // read it, so the cover does not count as opaque.
    Rows besideAnEdge = opaque;
    besideAnEdge[0][16] = ' ';
    const struct {
        const char* why = nullptr;
        Rows cover;
        float width = 0;
        std::uint8_t opacity = kOpaque;
        bool hides = false;
    } cases[] = {
        {"opaque", opaque, 17, kOpaque, true},
        {"beside a transparent pixel that a filter reads", besideAnEdge, 16, kOpaque, false},
        {"pierced", pierced, 17, kOpaque, false},
        {"faded", opaque, 17, kOpaque - 1, false},
        {"short of the edge", opaque, 15, kOpaque, false},
    };
    constexpr float kFrameWidth = 16;
    view.setFrameSize({kFrameWidth, 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        root->removeAllChildren();
        box(root, 'G', {0, 0, kFrameWidth, 2});
        // A fresh texture for each case, since isUploaded() would otherwise tell of an earlier
        // round.
        Texture* beneath = packed({"R"});
        put(root, Sprite::createWithTexture(beneath), {3, 0});
        Texture* coverPicture = Texture::createWithImage(imageOf(c.cover));
        Sprite* cover = put(root, Sprite::createWithTexture(coverPicture, {0, 0, c.width, 2}));
        cover->setOpacity(c.opacity);
        box(root, 'Y', {0, 0, 1, 1});

        const Rows drawn = frame();
        // Drawn in full, the green box, the red picture, the cover and the yellow box make four
        // calls. When the cover hides the first two, only the cover and the yellow box remain.
        EXPECT_EQ(renderer.getDrawCallCount(), c.hides ? 2 : 4);
        // The red picture is uploaded even when its quad is dropped, so its first visible frame
        // does not have to pay for that.
        EXPECT_TRUE(beneath->isUploaded());
        // Only an unbroken, unfaded cover has rows that are this simple to spell out. At a width
        // of 17 it covers all 16 columns and no green is left; at 15 the last column stays green.
        // The yellow box replaces the first pixel of the bottom row.
        if (c.cover == opaque && c.opacity == kOpaque) {
            const auto covered = static_cast<std::size_t>(std::min(c.width, kFrameWidth));
            const std::string uncovered(static_cast<std::size_t>(kFrameWidth) - covered, 'G');
            EXPECT_EQ(drawn,
                      (Rows{std::string(covered, 'B') + uncovered, "Y" + std::string(covered - 1, 'B') + uncovered}));
        }
    }
}

TEST_F(RendererTest, WhatWouldLeaveEveryPixelAsItIsIsNotDrawnYetItsPictureIsUploaded)
{
    // Opacity 0 changes nothing under the first three blend functions. Opacity 1 already may, and
    // replacing writes its transparent pixels over the green, so those two cases must be drawn.
    const struct {
        const char* why = nullptr;
        BlendFunc blend;
        std::uint8_t opacity = kTransparent;
        bool drawn = false;
    } cases[] = {
        {"transparent", kBlendPremultiplied, kTransparent, false},
        {"transparent with straight alpha", kBlendNonPremultiplied, kTransparent, false},
        {"transparent and added", kBlendAdditive, kTransparent, false},
        {"nearly transparent", kBlendPremultiplied, 1, true},
        {"replacing", kBlendReplace, kTransparent, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        root->removeAllChildren();
        box(root, 'G', kEverything);
        Texture* picture = packed({"R"});
        Sprite* sprite = put(root, Sprite::createWithTexture(picture), {1, 0});
        sprite->setBlendFunc(c.blend);
        sprite->setOpacity(c.opacity);

        const Rows drawn = frame();
        // The green box is one call, and the sprite adds a second when it is drawn.
        EXPECT_EQ(renderer.getDrawCallCount(), c.drawn ? 2 : 1);
        EXPECT_TRUE(picture->isUploaded());
        if (!c.drawn) {
            EXPECT_EQ(drawn.back(), "GGGGGG");
        }
    }

    // A stencil with opacity 0 must escape this shortcut: if its quad were skipped, the clipping
    // node would have no shape and the green would vanish.
    root->removeAllChildren();
    ClippingNode* clipped = clip(root, {0, 0, 2, 1});
    static_cast<Sprite*>(clipped->getStencil())->setOpacity(kTransparent);
    box(clipped, 'G', kEverything);
    EXPECT_EQ(frame().back(), "GG....") << "a stencil's shape counts, seen or not";
}

TEST_F(RendererTest, StencilsNestInvertAndLeaveNoTrace)
{
    // The outer shape covers columns 0 to 3 and the inner one 2 to 4. With both upright, red shows
    // where they overlap, in 2 and 3. With only the outer one inverted, columns 4 and 5 are open
    // and the inner shape leaves red in 4.
    const struct {
        bool outerInverted;
        bool innerInverted;
        const char* row;
    } cases[] = {
        {false, false, "GGRR.B"},
        {false, true, "RRGG.B"},
        {true, false, "....RB"},
        {true, true, "....GB"},
    };
    for (const auto& c : cases) {
        root->removeAllChildren();
        Node* outer = clip(root, {0, 0, 4, 1}, c.outerInverted);
        box(outer, 'G', kEverything);
        box(clip(outer, {2, 0, 3, 1}, c.innerInverted), 'R', kEverything);
        // A sibling clipped to column 5 comes after the nested pair. It shows in every case, which
        // it could not do if the earlier stencils left marks behind.
        box(clip(root, {5, 0, 1, 1}), 'B', kEverything);
        EXPECT_EQ(frame().back(), c.row);
    }
}

TEST_F(RendererTest, AStencilCountsByItsAlphaOnlyWithAThresholdAndNotAtAllWhenHidden)
{
    // From x = 1 the shape has an opaque, an empty and a half transparent pixel, so each threshold
    // below tells them apart differently.
    Sprite* shape = put(nullptr, picture({"R r"}), {1, 0});
    ClippingNode* node = put(root, ClippingNode::create(shape));
    box(node, 'G', kEverything);

    EXPECT_EQ(frame().back(), ".GGG..");
    // Without a threshold the whole quad counts. At 0 a pixel needs an alpha above 0, which drops
    // the empty one; at 0.6 the half transparent one, with about 0.5, goes too.
    node->setAlphaThreshold(0);
    EXPECT_EQ(frame().back(), ".G.G..");
    node->setAlphaThreshold(0.6f);
    EXPECT_EQ(frame().back(), ".G....");
    // A hidden stencil has no shape at all: nothing is inside it, so nothing shows, and inverted
    // everything does.
    shape->setVisible(false);
    EXPECT_EQ(frame().back(), "......");
    node->setInverted(true);
    EXPECT_EQ(frame().back(), "GGGGGG");
}

TEST_F(RendererTest, AStencilIsOnStageWithItsClippingNode)
{
    ClippingNode* node = clip(root, kEverything);
    // The reference keeps the first stencil alive after it is replaced, so that its state can
    // still be asked for.
    const RefPtr<Node> first = node->getStencil();
    root->onEnter();
    EXPECT_TRUE(first->isRunning());

    // Changing the stencil while the node runs must take the old one off stage and bring the new
    // one on at once, without waiting for the node to enter again.
    node->setStencil(Node::create());
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(node->getStencil()->isRunning());
    root->onExit();
    EXPECT_FALSE(node->getStencil()->isRunning());
}

TEST_F(RendererTest, TheScissorIsInPointsAndHoldsAroundAStencil)
{
    view.setFrameSize({8, 4});
    // Eight pixels for four points gives two pixels to a point. The scissor from (1, 1) therefore
    // starts at pixel 2 in both directions, and its height of 5 runs past the top of the frame
    // without harm.
    view.setDesignResolutionSize({4, 2});
    Node* scissors = put(root, makeAutoreleased<Scissors>(Rect(1, 1, 2, 5)));
    box(scissors, 'G', kEverything);
    // The stencil reaches down to y = 0, but the scissor still holds there, so red stays out of
    // the two lower rows. The blue box comes after the scissor was put back and is not cut.
    box(clip(scissors, {2, 0, 2, 2}), 'R', kEverything);
    box(root, 'B', {0, 0, 1, 1});

    EXPECT_EQ(frame(), (Rows{"..GGRR..", "..GGRR..", "BB......", "BB......"}));
}

TEST_F(RendererTest, GlobalZLiftsANodeButNotItsChildrenOutOfOrderAndClips)
{
    Node* clipped = clip(put(root, makeAutoreleased<Scissors>(Rect(0, 0, 1, 1))), {0, 0, 1, 1});
    clipped->setScale(2);
    // Scaled by 2, this box covers columns 2 and 3 of the two lower rows, outside both the scissor
    // and the stencil. It shows because a global Z takes it out of both.
    Sprite* lifted = box(clipped, 'R', {1, 0, 1, 1});
    lifted->setGlobalZOrder(10);
    // The yellow child keeps the usual order and stays clipped. It begins at column 2, beyond the
    // scissor's single column, so no yellow may appear.
    box(lifted, 'Y', {0, 0, 2, 2});
    box(root, 'G', {0, 0, 5, 1});
    // A negative global Z puts this box beneath everything, though it is added last.
    box(root, 'B', kEverything)->setGlobalZOrder(-1);

    EXPECT_EQ(frame(), (Rows{"BBBBBB", "BBRRBB", "GGRRGB"}));
}

TEST_F(RendererTest, ACaptureSavesTheNextFrameAndTellsWhetherItWorked)
{
    std::vector<std::pair<bool, std::string>> results;
    const auto record = [&](bool succeeded, const std::string& path) { results.emplace_back(succeeded, path); };
    box(root, 'R', {0, 2, 1, 1});
    renderer.captureScreen(record, "shot.png");
    // There is no folder of that name, so this file cannot be written. The callback still has to
    // come, with false and the full path.
    renderer.captureScreen(record, "absent/shot.png");
    drawFrame();
    // The second frame shows that a request is used up by the first: there are two results, not
    // four.
    drawFrame();

    EXPECT_EQ(results, (decltype(results){{true, savePath("shot.png")}, {false, savePath("absent/shot.png")}}));
    EXPECT_EQ(rowsOf(Image::decode(files.getStringFromFile(savePath("shot.png"))).value()),
              (Rows{"R.....", "......", "......"}));
}

} // namespace
} // namespace engine
