/*
 * Follows the drawing order of a batch that keeps its unculled children while nodes are added,
 * culled, reordered, hidden and removed. Drawn nodes append their names to one string; the frame
 * lambda visits the stage, returns that string and empties it for the next frame.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/scene/Director.h"
#include "support/EngineTest.h"

#include <string>
#include <utility>

namespace engine {
namespace {

using SpriteBatchNodeTest = support::EngineTest;

/// Notes its name when it is drawn.
struct Drawn : Node {
    explicit Drawn(std::string& record) : drawn(record) {}
    void draw(Renderer&, const Transform&, bool) override { drawn += getName(); }

    std::string& drawn;
};

TEST_F(SpriteBatchNodeTest, ABatchThatKeepsItsUnculledChildrenDrawsThemInOrderThroughEveryChange)
{
    std::string drawn;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(nullptr);
    stage()->addChild(batch);
    batch->setKeepsUnculledChildren(true);
    const auto add = [&](const std::string& name, int z = 0) {
        auto* node = makeAutoreleased<Drawn>(drawn);
        node->setName(name);
        batch->addChild(node, z);
        return node;
    };
    const auto frame = [&] {
        stage()->visit(*Director::getInstance()->getRenderer(), Transform(), /*parentMoved=*/false);
        return std::exchange(drawn, "");
    };
    Drawn* a = add("a");
    Drawn* b = add("b");
    Drawn* c = add("c", /*z=*/-1);
    EXPECT_EQ(frame(), "cab");

    b->setCulled(true);
    // A changed culled flag of a child is reported to the batch, and so is the new z order further
    // down; adding, removing and hiding go without a report.
    batch->childCullingChanged();
    EXPECT_EQ(frame(), "ca");
    add("d");
    EXPECT_EQ(frame(), "cad");
    a->setLocalZOrder(2);
    batch->childCullingChanged();
    EXPECT_EQ(frame(), "cda");
    c->removeFromParent();
    EXPECT_EQ(frame(), "da");
    b->setCulled(false);
    batch->childCullingChanged();
    // b comes back ahead of d, since both have z 0 and b was added first; a stays last with z 2.
    EXPECT_EQ(frame(), "bda");
    b->setVisible(false);
    EXPECT_EQ(frame(), "da");
    batch->setCulled(true);
    EXPECT_EQ(frame(), "");
}

} // namespace
} // namespace engine
