/*
 * Checks the order in which the director changes scenes, how the frame loop stops and starts, and
 * how an application hears of its life cycle. Scenes that write each callback into a shared string
 * make the order visible, so a test compares one whole sentence. replaceScene only notes the next
 * scene, and the following step carries out the change. The timer is tested apart, with times made
 * up by the test.
 */
#include "engine/scene/Director.h"

#include "engine/actions/CompositeActions.h"
#include "engine/render/View.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameTimer.h"
#include "support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Shared by the narrators and by the application below, because the last words of a scene come
// from its destructor, when the test no longer holds it.
std::string story;

// Each callback is noted before the base class runs it. The base passes it on to the children, so
// a parent's entry stands ahead of its child's.
struct Narrator : Scene {
    explicit Narrator(const std::string& name) { setName(name); }
    ~Narrator() override { tell("gone"); }
    void onEnter() override { tell("enter"), Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { tell("entered"), Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { tell("leaving"), Scene::onExitTransitionDidStart(); }
    void onExit() override { tell("exit"), Scene::onExit(); }
    void cleanup() override { tell("cleanup"), Scene::cleanup(); }
    void tell(const std::string& what) const { story += getName() + ":" + what + " "; }
};

/// A scene with one child, which an endless action holds on to.
Scene* narratedScene(const std::string& name, const std::string& childName)
{
    // The new scene belongs to the autorelease pool, so it lives until the pool is drained unless
    // something else holds it.
    Scene* scene = makeAutoreleased<Narrator>(name);
    Node* child = makeAutoreleased<Narrator>(childName);
    child->runAction(RepeatForever::create(DelayTime::create(1.0f)));
    scene->addChild(child);
    return scene;
}

struct DirectorTest : support::EngineTest {
    Director& director = *Director::getInstance();
};

TEST_F(DirectorTest, TheOldSceneIsGoneBeforeTheNextOneEnters)
{
    runScene(narratedScene("A", "a"));
    story.clear();
    director.replaceScene(narratedScene("B", "b"));
    // Nothing happens inside the call, so a scene may replace itself from its own code without
    // being torn down under it.
    EXPECT_EQ(story, "");
    step();
    // The old scene and its child are gone before the next one enters, so the two are never both
    // on stage. The child's endless action must be dropped by the cleanup, or "a:gone" would not
    // come.
    EXPECT_EQ(story, "A:leaving a:leaving A:exit a:exit A:cleanup a:cleanup A:gone a:gone "
                     "B:enter b:enter B:entered b:entered ");
}

TEST_F(DirectorTest, ASceneReplacedBeforeItRanIsNeverEnteredAndLastsOutTheFrame)
{
    director.replaceScene(narratedScene("A", "a"));
    // Takes away the pool's hold, which leaves the director as the one keeping scene A alive.
    drainAutoreleasePool();
    director.replaceScene(makeAutoreleased<Narrator>("B"));
    step();
    // A never entered, so it has nothing to leave, but its cleanup still runs and frees the
    // child's action. Its destruction comes last, after B has entered.
    EXPECT_EQ(story, "A:cleanup a:cleanup B:enter B:entered A:gone a:gone ");
}

TEST_F(DirectorTest, AnotherThreadMayStopAndStartTheFrameLoopTwice)
{
    int frames = 0;
    stage()->schedule([&](float) { ++frames; }, 0.0f, "count");
    // Each thread is joined before the next starts, so the calls are over before the frames below.
    // The second call repeats the first and must do no harm.
    for (int i = 0; i < 2; ++i)
        std::thread(&Director::stopFrameLoop, &director).join();
    step(3);
    EXPECT_EQ(frames, 0);
    for (int i = 0; i < 2; ++i)
        std::thread(&Director::startFrameLoop, &director).join();
    step(3);
    // Exactly three calls: the frames missed while stopped are not made up for.
    EXPECT_EQ(frames, 3);
}

TEST(FrameTimerTest, LeavesOutTheTimeForWhichItWasStopped)
{
    const FrameTimer::TimePoint start;
    FrameTimer timer;
    // The first reading has nothing to measure from and gives zero.
    EXPECT_EQ(timer.takeSeconds(start + 5s), 0.0f);
    timer.stop(start + 6s);
    // A second stop must not move the moment of the first, and the second start below must not
    // move that either.
    timer.stop(start + 50s);
    EXPECT_EQ(timer.takeSeconds(start + 60s), 0.0f);
    timer.start(start + 100s);
    timer.start(start + 101s);
    // One second ran from 5 to 6 before the stop and two from 100 to 102 after the start, which
    // makes 3. Counting from the second start would give 2.
    EXPECT_EQ(timer.takeSeconds(start + 102s), 3.0f);
}

TEST_F(DirectorTest, TheApplicationHearsOfEachChangeOnce)
{
    struct Game : Application {
        // The context is configured before onLaunch, so the depth asked for here can already be
        // read there.
        void onConfigureContext(ContextAttributes& attributes) override { attributes.depthBits = 24; }
        bool onLaunch() override { return View::getInstance()->getContextAttributes().depthBits == 24; }
        void onEnterBackground() override { story += "background "; }
        void onEnterForeground() override { story += "foreground "; }
        void onTerminate() override { story += "terminate"; }
    } game;
    ASSERT_TRUE(game.launch());

    using enum ViewEvent::Type;
    // The first foreground event changes nothing, as the game starts there, and the repeated
    // background event is dropped.
    for (const auto type : {eEnteredForeground, eEnteredBackground, eEnteredBackground, eEnteredForeground, eClosed})
        game.handleEvent({type});
    // The closing event above and this call together still give one "terminate".
    game.terminate();
    EXPECT_FALSE(game.runLoopOnce());
    EXPECT_EQ(story, "background foreground terminate");
}

} // namespace
} // namespace engine
