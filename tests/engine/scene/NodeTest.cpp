/*
 * Checks the node tree: transforms, drawing order, culling, cascading colour, and the work that
 * nodes run on stage. Test nodes append their name to a string when drawn, with a mark when they
 * are told they moved, so a frame reads as a short word. Several tests visit the tree by hand,
 * which draws without letting time pass, while those about actions and timers step the engine. The
 * last ones let nodes remove each other in the middle of a callback and count the live objects
 * afterwards.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

#include <string>
#include <utility>

namespace engine {
namespace {

using NodeTest = support::EngineTest;

/// Notes its name when it is drawn, with a "!" when it had moved.
struct Drawn : Node {
    // The string is held by reference, so it has to outlive every visit to the node.
    explicit Drawn(std::string& record) : drawn(record) {}
    void draw(Renderer&, const Transform& transform, bool moved) override
    {
        drawn += getName() + (moved ? "!" : "");
        // Where the node's own origin ends up, to catch a stale transform that the moved flag
        // alone would not show.
        origin = transform.apply(Vec2());
    }
    using Node::setRunning;

    std::string& drawn;
    Vec2 origin;
};

Drawn* addDrawn(Node* parent, const std::string& name, std::string& record, int z = 0)
{
    auto* node = makeAutoreleased<Drawn>(record);
    node->setName(name);
    parent->addChild(node, z);
    return node;
}

void visitOnce(Node* root)
{
    root->visit(*Director::getInstance()->getRenderer(), Transform(), /*parentMoved=*/false);
}

TEST_F(NodeTest, TurnsClockwiseAndScalesAboutItsAnchor)
{
    Node* node = Node::create();
    node->setContentSize({20, 10});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition(100, 50);
    node->setScale(2, -1);
    // The anchor at the middle lies on (100, 50). Twice the width gives 80 to 120, and the
    // negative height scale turns the picture over but leaves a box of positive size.
    EXPECT_EQ(node->getBoundingBox(), Rect(80, 45, 40, 10));
    EXPECT_EQ(node->getContentSize(), Size(20, 10));

    node->setRotation(90);
    // The middle of the right edge lies 10 from the anchor, or 20 when scaled. A quarter turn
    // clockwise takes it straight down to (100, 30).
    EXPECT_LT(node->convertToWorldSpace({20, 5}).distance({100, 30}), 1e-4f);
    EXPECT_LT(node->convertToNodeSpace({100, 30}).distance({20, 5}), 1e-4f);

    Layer* layer = Layer::create();
    layer->setPosition(10, 0);
    // A layer's position is that of its lower left corner, yet it scales about its centre, so
    // halving it leaves the centre in place.
    EXPECT_EQ(layer->getBoundingBox(), Rect({10, 0}, winSize()));
    layer->setScale(0.5f);
    EXPECT_EQ(centerOf(layer), winSize().center() + Vec2(10, 0));
}

TEST_F(NodeTest, DrawsByZThenArrivalAndTellsWhoMoved)
{
    std::string drawn;
    Drawn* parent = addDrawn(stage(), "p", drawn);
    Drawn* a = addDrawn(parent, "a", drawn, 1);
    Drawn* b = addDrawn(parent, "b", drawn, 0);
    addDrawn(parent, "c", drawn, -1);
    addDrawn(parent, "d", drawn, 0);
    const auto frame = [&] {
        visitOnce(stage());
        // Takes the record and empties it in one go, so each frame starts a new word.
        return std::exchange(drawn, "");
    };
    // Children below zero come before their parent, the others after it. Equal values keep the
    // order of arrival, so b precedes d, and everything counts as moved on the first visit.
    EXPECT_EQ(frame(), "c!p!b!d!a!");
    EXPECT_EQ(frame(), "cpbda");

    // A new Z counts as a new arrival, which puts a behind d although both are now at 0. Changing
    // the order does not count as moving; only b has moved.
    a->setLocalZOrder(0);
    b->setLocalZOrder(2);
    b->setPositionX(1);
    EXPECT_EQ(frame(), "cpdab!");

    b->setVisible(false);
    stage()->setPositionY(7);
    EXPECT_EQ(frame(), "c!p!d!a!");
    b->setVisible(true);
    // Hidden, b missed the stage's move, so it alone is marked when it comes back.
    EXPECT_EQ(frame(), "cpdab!");

    // Visited by itself, b gets the identity as its parent's transform. The next ordinary frame
    // must put it back under the stage, at 1 across and 7 up.
    visitOnce(b);
    frame();
    EXPECT_EQ(b->origin, Vec2(1, 7));
}

TEST_F(NodeTest, ACulledNodeIsLeftOutWithItsChildrenButStaysVisible)
{
    std::string drawn;
    Drawn* parent = addDrawn(stage(), "p", drawn);
    Drawn* child = addDrawn(parent, "c", drawn);
    const auto frame = [&] {
        visitOnce(stage());
        return std::exchange(drawn, "");
    };
    frame();

    parent->setCulled(true);
    // The stage moves while the parent is culled, so there is a change to catch up with later.
    stage()->setPositionY(3);
    EXPECT_EQ(frame(), "");
    EXPECT_TRUE(parent->isVisible());
    EXPECT_TRUE(child->isVisibleInTree());

    // Back in the frame, both catch up with the move they missed.
    parent->setCulled(false);
    EXPECT_EQ(frame(), "p!c!");
    EXPECT_EQ(child->origin, Vec2(0, 3));
}

/// Removes a sibling when it is drawn.
struct Remover : Drawn {
    using Drawn::Drawn;
    void draw(Renderer& renderer, const Transform& transform, bool moved) override
    {
        Drawn::draw(renderer, transform, moved);
        if (sibling)
            std::exchange(sibling, nullptr)->removeFromParent();
    }

    Node* sibling = nullptr;
};

TEST_F(NodeTest, AParentThatKeepsItsUnculledChildrenDrawsThemInOrderThroughEveryChange)
{
    // Keeping a list of unculled children is a shortcut that must not show. Both rounds expect the
    // same words, so a list that falls out of step with the children fails the second.
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps);
        std::string drawn;
        Node* parent = Node::create();
        stage()->addChild(parent);
        parent->setKeepsUnculledChildren(keeps);
        const auto frame = [&] {
            visitOnce(stage());
            return std::exchange(drawn, "");
        };
        Drawn* a = addDrawn(parent, "a", drawn);
        Drawn* b = addDrawn(parent, "b", drawn);
        Drawn* c = addDrawn(parent, "c", drawn, -1);
        frame();
        EXPECT_EQ(frame(), "cab");

        b->setCulled(true);
        // Culling twice must not take a second child off a list that has already lost this one.
        b->setCulled(true);
        EXPECT_EQ(frame(), "ca");
        addDrawn(parent, "d", drawn);
        EXPECT_EQ(frame(), "cad!");
        a->setLocalZOrder(2);
        EXPECT_EQ(frame(), "cda");
        c->removeFromParent();
        EXPECT_EQ(frame(), "da");
        b->setCulled(false);
        // Back from culling, b takes its old place ahead of d. It carries no mark, since nothing
        // moved meanwhile.
        EXPECT_EQ(frame(), "bda");
        b->setVisible(false);
        EXPECT_EQ(frame(), "da");
        b->setVisible(true);
        a->setCulled(true);
        a->setCulled(false);
        // Showing a hidden node marks it as moved even though nothing did; a was culled and
        // brought back between two frames and stays unmarked.
        EXPECT_EQ(frame(), "b!da");
        parent->setCulled(true);
        EXPECT_EQ(frame(), "");
        parent->setCulled(false);
        b->setCulled(true);
        // Switching the setting while b is culled means building or dropping the list halfway, in
        // either direction.
        parent->setKeepsUnculledChildren(!keeps);
        EXPECT_EQ(frame(), "da");
        parent->setKeepsUnculledChildren(keeps);
        EXPECT_EQ(frame(), "da");

        // A child that takes a sibling away while the frame walks ends that walk, and the next frame goes on.
        auto* remover = makeAutoreleased<Remover>(drawn);
        remover->setName("r");
        parent->addChild(remover, 1);
        remover->sibling = a;
        // Only the parent holds the sibling now, so the removal destroys it.
        drainAutoreleasePool();
        // The remover at 1 is drawn before a at 2, so a goes before its turn and the walk must not
        // touch it any more.
        EXPECT_EQ(frame(), "dr!");
        EXPECT_EQ(frame(), "dr");
        // The nodes write into this round's string, so they leave the stage before it goes.
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhenSwitchedOn)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(102);
    parent->setOpacity(51);
    parent->setColor({255, 0, 51});
    EXPECT_EQ(child->getDisplayedOpacity(), 102);

    parent->setCascadeOpacityEnabled(true);
    // 102 * 51 / 255 = 20.4, shown as 20. Colour has its own switch, still off, and the child
    // passes no opacity on to the grandchild.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    EXPECT_EQ(child->getDisplayedColor(), kWhite);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), kOpaque);

    child->setCascadeColorEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(grandchild->getDisplayedColor(), parent->getColor());
    child->removeFromParent();
    // Cut off from the parent, the whole branch has to be worked out again, not just the child
    // that was removed.
    EXPECT_EQ(grandchild->getDisplayedColor(), kWhite);
}

TEST_F(NodeTest, ReparentingWithoutCleanupKeepsTheNodeAndItsActions)
{
    Node* node = show(Node::create());
    node->runAction(MoveTo::create(1.0f, {60, 0}));
    step(30);
    // Halfway through its second the action is still needed. With cleanup it would be dropped and
    // the node would stop short of 60.
    node->removeFromParent(/*cleanup=*/false);
    show(Node::create())->addChild(node);
    step(30);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(NodeTest, WorkWaitsOffStageAndPauseHoldsOneNodeOnly)
{
    std::string calls;
    // Starts an action and a timer that are both due at once. The small letter stands for the
    // action and the capital for the timer.
    const auto start = [&](Node* node, char action, char timer) {
        node->runAction(callAfter(0.0f, [&calls, action] { calls += action; }));
        node->scheduleOnce([&calls, timer](float) { calls += timer; }, 0.0f, "timer");
    };
    const auto frame = [&] {
        step();
        return std::exchange(calls, "");
    };
    const RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setVisible(false);
    start(parent, 'p', 'P');
    start(child, 'c', 'C');
    EXPECT_EQ(frame(), "");

    show(parent.get())->pause();
    // The child runs although it is invisible and its parent is paused: neither visibility nor a
    // parent's pause holds its work.
    EXPECT_EQ(frame(), "cC");
    parent->resume();
    EXPECT_EQ(frame(), "pP");

    parent->pause();
    start(parent, 'p', 'P');
    EXPECT_EQ(frame(), "pP") << "a paused node that had nothing to hold runs what is started on it";

    const auto loose = makeRef<Drawn>(calls);
    start(loose, 'l', 'L');
    // A node without a parent runs its work as soon as it counts as running, so the tree itself is
    // not what matters.
    loose->setRunning(true);
    EXPECT_EQ(frame(), "lL");
}

TEST_F(NodeTest, ATimerMayDestroyItsOwnNode)
{
    // The stage is made first so that it is not counted as something left over.
    stage();
    const auto before = liveObjects();
    Node* node = show(Node::create());
    node->schedule(
        [node](float) {
            // The timer removes the node, and with it itself, while still running. The node has to
            // last until this function returns, as the next line uses it.
            node->removeFromParent();
            EXPECT_EQ(node->getParent(), nullptr);
        },
        0.1f, "remove");
    // Half a second is long enough for several more calls at this interval, none of which may
    // come.
    advance(0.5f);
    EXPECT_EQ(liveObjects(), before);
}

TEST_F(NodeTest, ALeavingChildMayDestroyItsParent)
{
    struct LastGuest : Node {
        void cleanup() override
        {
            Node::cleanup();
            // The child is still being removed and can still name its parent, which now goes as
            // well. The removal under way has to survive losing the node it works on.
            getParent()->removeFromParent(/*cleanup=*/true);
        }
    };
    stage();
    const auto before = liveObjects();
    Node* parent = show(Node::create());
    Node* child = makeAutoreleased<LastGuest>();
    parent->addChild(child);
    step();
    child->removeFromParent();
    // No step comes in between, so both nodes must be destroyed by the time the removal returns.
    EXPECT_EQ(liveObjects(), before);
}

} // namespace
} // namespace engine
