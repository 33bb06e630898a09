/*
 * Runs actions on a node in a scene and checks the values they pass and land on, the order of
 * their calls and how they end. Time moves by steps, by longer stretches or by single frames of a
 * chosen length. Callbacks append letters to one shared string, so its text gives both the number
 * and the order of the calls. The later tests stop actions from inside their own run and count
 * stops and live objects.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Tweened : Node, ActionTweenDelegate {
    void updateTweenAction(float value, const std::string& key) override { values[key] = value; }
    std::map<std::string, float> values;
};

struct ActionTest : support::EngineTest {
    Action* note(char letter)
    {
        return CallFunc::create([this, letter] { calls += letter; });
    }

    Tweened* node = show(makeAutoreleased<Tweened>());
    std::string calls;
};

TEST_F(ActionTest, PropertiesPassTheirMidpointsAndLandExactly)
{
    node->setPosition(0.1f, 0);
    node->runAction(Spawn::create(BezierTo::create(1.0f, {{0, 80}, {80, 80}, {80.3f, 0}}), ScaleTo::create(1.0f, 3, -1),
                                  RotateTo::create(1.0f, 720), FadeTo::create(0.25f, 55), TintTo::create(1.0f, kBlack),
                                  ActionTween::create(1.0f, "score", 10, 20)));
    advance(0.5f);
    // Half way along the curve, x is 0.1/8 + 3 * 80/8 + 80.3/8 = 40.05 and y is 2 * 3 * 80/8 = 60.
    // The fade needs a quarter of a second and already rests at 55; the tint from 255 to 0 stands
    // at 127.5, cut to 127.
    EXPECT_LT(node->getPosition().distance({40, 60}), 0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 360);
    EXPECT_EQ(node->getOpacity(), 55);
    EXPECT_EQ(node->getColor().g, 127);
    EXPECT_FLOAT_EQ(node->values["score"], 15);

    advance(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(80.3f, 0));
    EXPECT_EQ(node->getScaleY(), -1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    node->runAction(Ease::in(Curve::eSine, ActionTween::create(0.0f, "score", 0, 99)));
    step();
    EXPECT_EQ(node->values["score"], 99);
}

TEST_F(ActionTest, TheLaterOfTwoWinsButTurnsAddUp)
{
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    node->runAction(MoveTo::create(1.0f, {0, 100}));
    node->runAction(RotateBy::create(1.0f, 400));
    node->runAction(RotateBy::create(0.5f, -30));
    advance(1.0f);
    // Both moves set the position, and the one started later writes last. The turns each add their
    // own share: 400 - 30 = 370.
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    EXPECT_NEAR(node->getRotation(), 370, 1e-3f);
}

TEST_F(ActionTest, ASequenceBeginsAtTheNextStepAndALongFrameSkipsNothing)
{
    // The null entry is skipped. In the second frame the three rounds move 5 each, giving 15, and
    // call b three times. The action started by the last call waits for the next step, so c is
    // missing from "abbb".
    node->runAction(Sequence::create(note('a'),
                                     Repeat::create(Sequence::create(MoveBy::create(0.1f, {5, 0}), note('b')), 3),
                                     nullptr, Hide::create(), CallFunc::create([&] { node->runAction(note('c')); })));
    EXPECT_EQ(calls, "");
    Director::getInstance()->runFrame(10.0f, /*draw=*/false);
    EXPECT_EQ(calls, "a") << "the time before its start does not count";
    Director::getInstance()->runFrame(10.0f, /*draw=*/false);
    EXPECT_EQ(calls, "abbb");
    EXPECT_EQ(node->getPositionX(), 15);
    EXPECT_FALSE(node->isVisible());
    step();
    EXPECT_EQ(calls, "abbbc");
}

TEST_F(ActionTest, EasesFollowTheirCurves)
{
    using enum Curve;
    // At a quarter of the time the quadratic curve gives 0.25 * 0.25 = 0.0625 in, 1 - 0.75 * 0.75
    // = 0.4375 out, and half of 0.5 * 0.5 = 0.125 for both together.
    const struct {
        Curve curve;
        float inAtQuarter, outAtQuarter, inOutAtQuarter;
    } cases[] = {
        {eSine, 0.0761f, 0.3827f, 0.1464f},      {eQuadratic, 0.0625f, 0.4375f, 0.125f},
        {eCubic, 0.0156f, 0.5781f, 0.0625f},     {eQuartic, 0.0039f, 0.6836f, 0.0313f},
        {eQuintic, 0.0010f, 0.7627f, 0.0156f},   {eExponential, 0.0055f, 0.8232f, 0.0156f},
        {eBack, -0.0641f, 0.8174f, -0.0438f},    {eBounce, 0.0273f, 0.4727f, 0.1172f},
        {eElastic, -0.0055f, 0.9116f, -0.0078f},
    };
    const auto tween = [](const char* key) { return ActionTween::create(1.0f, key, 0, 1); };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        node->runAction(Ease::in(c.curve, tween("in")));
        node->runAction(Ease::out(c.curve, tween("out")));
        node->runAction(Ease::inOut(c.curve, tween("inOut")));
        advance(0.25f);
        EXPECT_NEAR(node->values["in"], c.inAtQuarter, 1e-4f);
        EXPECT_NEAR(node->values["out"], c.outAtQuarter, 1e-4f);
        EXPECT_NEAR(node->values["inOut"], c.inOutAtQuarter, 1e-4f);
        advance(0.75f);
        for (const auto& [key, value] : node->values)
            EXPECT_EQ(value, 1.0f) << key;
    }
}

TEST_F(ActionTest, AnEasedSequenceFiresEachCallOnceAndItsLastOneAtTheEnd)
{
    // These curves run backwards or past their end in places, so eased time can cross the 0.8 mark
    // of b repeatedly and reach the end early. Each call must still come once, and c not before
    // the sixtieth step.
    for (const Curve curve : {Curve::eBack, Curve::eBounce, Curve::eElastic}) {
        for (const auto ease : {Ease::in, Ease::out, Ease::inOut}) {
            calls.clear();
            node->runAction(ease(curve,
                                 Sequence::create(note('a'), ScaleTo::create(0.8f, 1.5f), note('b'),
                                                  ScaleTo::create(0.2f, 1.0f), note('c')),
                                 /*period=*/0.6f));
            step(59);
            EXPECT_EQ(calls, "ab");
            step();
            EXPECT_EQ(calls, "abc");
            EXPECT_EQ(node->getScale(), 1.0f);
        }
    }
}

TEST_F(ActionTest, RepeatingForeverKeepsTimeAndStopsByTag)
{
    constexpr int kTag = 7;
    node->runAction(tagged(kTag, RepeatForever::create(Sequence::create(DelayTime::create(0.025f), note('a')))));
    // An instant action repeated for ever takes no time, so the repetition has to give way within
    // each step, or advance would not return.
    node->runAction(tagged(kTag, RepeatForever::create(Show::create())));
    advance(1.01f);
    // Time left over from one round counts for the next: 1.01 / 0.025 = 40.4, so 40 rounds are
    // complete.
    EXPECT_EQ(calls.size(), 40u);

    node->stopActionByTag(kTag);
    step(5);
    EXPECT_EQ(calls.size(), 40u);
    EXPECT_NE(node->getActionByTag(kTag), nullptr);
    node->stopAllActionsByTag(kTag);
    EXPECT_EQ(node->getActionByTag(kTag), nullptr);
}

TEST_F(ActionTest, ACallbackMayStopItsSequenceOrDestroyItsNode)
{
    const std::function<void(Node*)> endings[] = {
        [](Node* own) { own->stopAllActions(); },
        [](Node* own) { own->removeFromParent(); },
        [](Node* own) { own->getParent()->removeFromParent(); },
    };
    step();
    const auto before = liveObjects();
    for (const auto& ending : endings) {
        Node* child = Node::create();
        node->addChild(Node::create());
        // The child sits two levels down, so that the third ending can remove its parent and take
        // the child along. The callback fires inside four nested actions, which must not go on to
        // x, and the child's other action must not reach y.
        node->getChildren().front()->addChild(child);
        Action* inner = Sequence::create(DelayTime::create(0.1f), CallFunc::createWithTarget(ending), note('x'));
        child->runAction(RepeatForever::create(Ease::out(Curve::eSine, Spawn::create(inner, FadeOut::create(0.2f)))));
        child->runAction(Sequence::create(DelayTime::create(0.3f), note('y')));
        advance(0.5f);
        node->removeAllChildren();
        EXPECT_EQ(calls, "");
        EXPECT_EQ(liveObjects(), before);
    }
}

TEST_F(ActionTest, RemoveSelfLetsTheNextCallRunAndLeavesNothingBehind)
{
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
    node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), note('a')));
    advance(0.1f);
    EXPECT_EQ(calls, "a");
    // The node itself is gone in spite of its endless rotation, so the fixture's pointer to it
    // must not be used from here on.
    EXPECT_EQ(liveObjects(), 1u) << "only the scene";
}

TEST_F(ActionTest, ASubclassIsStoppedOnceHoweverItsRunEnds)
{
    struct Counted : ActionInterval {
        explicit Counted(int& count) : ActionInterval(0.1f), stops(count) {}
        void update(float) override {}
        void stop() override
        {
            // A stop with a target adds 1 and one without adds 100, so a total of 2 means that
            // both actions were stopped once, with their target still set. The target is read
            // before the base class stops the action.
            stops += getTarget() ? 1 : 100;
            ActionInterval::stop();
        }
        int& stops;
    };
    const std::function<void()> endings[] = {[] { advance(1.0f); }, [&] { node->stopAllActions(); },
                                             [&] { node->cleanup(); }};
    for (const auto& ending : endings) {
        int stops = 0;
        node->runAction(makeAutoreleased<Counted>(stops));
        node->runAction(Sequence::create(Spawn::create(Ease::in(Curve::eSine, makeAutoreleased<Counted>(stops)))));
        step();
        ending();
        node->cleanup();
        EXPECT_EQ(stops, 2);
    }
}

TEST_F(ActionTest, AStopStepMayEndTheRepetitionAroundIt)
{
    struct Quitter : ActionInterval {
        Quitter() : ActionInterval(0.1f) {}
        void update(float) override {}
        void stop() override
        {
            Node* target = getTarget();
            ActionInterval::stop();
            target->stopAllActions();
        }
    };
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, {5, 0}), makeAutoreleased<Quitter>())));
    advance(1.0f);
    node->runAction(RepeatForever::create(Ease::in(Curve::eSine, makeAutoreleased<Quitter>())));
    advance(1.0f);
    // A round lasts 0.2 seconds, so five would fit into the second; an x of 5 shows that the first
    // round was the last.
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

} // namespace
} // namespace engine
