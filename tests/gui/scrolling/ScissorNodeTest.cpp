/*
 * Draws oversized boxes inside clipping windows and compares the resulting pixels, row by row from
 * the top, with letters for colours and dots for empty ones.
 */
#include "gui/scrolling/ScissorNode.h"
#include "engine/render/PixelTest.h"

namespace game {
namespace {

using namespace engine;

class ScissorNodeTest : public PixelTest {
protected:
    static ScissorNode* window(Node* parent, const Rect& rect)
    {
        ScissorNode* node = put(parent, ScissorNode::create(), rect.origin);
        node->setContentSize(rect.size);
        node->setIsScissorsEnabled(true);
        return node;
    }
};

TEST_F(ScissorNodeTest, NestedWindowsClipToWhatTheyShareAndGiveTheOuterOneBack)
{
    ScissorNode* outer = window(root, {1, 0, 3, 3});
    // The inner window begins at x = 2 and would reach 11, but the outer one ends at 4, so only
    // two red pixels remain. Green, drawn afterwards, shows that the outer clip is back, and blue
    // that none is left outside it.
    box(window(outer, {1, 1, 9, 1}), 'R', {-9, -9, 20, 20});
    box(outer, 'G', {-9, 0, 20, 1});
    box(root, 'B', {5, 2, 1, 1});
    EXPECT_EQ(frame(), (Rows{".....B", "..RR..", ".GGG.."}));
}

TEST_F(ScissorNodeTest, AMirroredWindowClipsWhereItShows)
{
    ScissorNode* mirrored = window(root, {5, 0, 1, 1});
    // A width of 1 scaled by -2 reaches from x = 5 back to 3, so the clip must cope with edges in
    // reverse order.
    mirrored->setScale(-2, 2);
    box(mirrored, 'R', {-9, -9, 20, 20});
    EXPECT_EQ(frame(), (Rows{"......", "...RR.", "...RR."}));
}

} // namespace
} // namespace game
