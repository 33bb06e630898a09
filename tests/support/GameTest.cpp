#include "support/GameTest.h"

#include "engine/base/Scheduler.h"
#include "engine/jni/Jni.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "gui/scenes/Scene_Transition.h"
#include "support/EmbeddedJava.h"

#include <limits>
#include <stdexcept>

namespace support {

using namespace engine;
using namespace game;

namespace {

constexpr int kBeforeEveryOtherUpdate = std::numeric_limits<int>::min();

/// Ends the test, which would only crash on a game that has not started.
void require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

} // namespace

GameTest::GameTest()
{
    startJava();
    setDeviceLanguage("en");
    Director::getInstance()->getScheduler()->scheduleUpdate([](float) { runJavaCallbacks(); }, this,
                                                            kBeforeEveryOtherUpdate);
}

GameTest::~GameTest()
{
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    // Nothing of Java's stand-ins may still be answering when the process ends and the leak check stops every thread.
    jni::callStatic("org.DozyWren.Sandbox", "awaitAnswers", "()V");
}

void GameTest::startGame()
{
    launch();
    finishStartUp();
}

void GameTest::launch()
{
    require(_app.launch(), "The game did not launch");
    step();
}

void GameTest::finishStartUp()
{
    require(advanceUntil([] { return cmain().getCurrentScene() != E_GAME_SCENE::eNil; }),
            "The start-up sequence chose no scene");
    require(advanceUntil([] { return screen() && !dynamic_cast<Scene_Transition*>(screen()); }),
            "The loading scene did not give way");
    // The general queue follows one frame after the start-up queue.
    step();
}

Scene_Basic* GameTest::screen()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Scene_Basic*>(scene->getChildren().front().get())
                                                  : nullptr;
}

void GameTest::stayInBackground(std::chrono::seconds duration)
{
    _app.handleEvent({.type = ViewEvent::Type::eEnteredBackground});
    advanceClock(duration);
    _app.handleEvent({.type = ViewEvent::Type::eEnteredForeground});
}

} // namespace support
