/*
 * Runs each frame in a fixed order: the scheduler's update, the scene switch, the drawing, and
 * last the autorelease pool. Actions have no step of their own here, since the constructor
 * registers the action manager with the scheduler. A scene asked for at any time only waits in
 * `_nextScene` until `switchScene` makes it the running one. The frame timer measures real time
 * and also holds whether the loop runs.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/FrameTimer.h"
#include "engine/scene/Scene.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kActionPriority = std::numeric_limits<int>::min();
constexpr float kStatsIntervalSeconds = 1.0f;
constexpr const char* kStatsTimerKey = "stats";

} // namespace

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()), _frameTimer(std::make_unique<FrameTimer>())
{
    _scheduler->scheduleUpdate([this](float seconds) { _actionManager->step(seconds); }, _actionManager.get(),
                               kActionPriority);
}

Director::~Director() = default;

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    const RefPtr<Scene> dropped = std::exchange(_nextScene, scene);
    // Asking for B and then C before the switch drops B here. Asking for B twice, or having the
    // running scene itself in waiting, cleans up nothing.
    if (dropped && dropped != scene && dropped != _runningScene) {
        // Its actions would keep it alive for ever, and it may be the caller.
        dropped->cleanup();
        dropped->autorelease();
    }
}

Scene* Director::getRunningScene() const
{
    return _runningScene;
}

void Director::switchScene()
{
    // Asking for the scene that already runs cancels a waiting switch and does not restart the
    // scene.
    if (_nextScene == _runningScene)
        _nextScene.reset();
    if (!_nextScene)
        return;

    // The old scene leaves, is cleaned up and is let go of before the new one enters.
    // `getRunningScene` gives the old scene during its exit calls and the new one during its enter
    // calls.
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene.reset();
    }
    _runningScene = std::move(_nextScene);
    _runningScene->onEnter();
    _runningScene->onEnterTransitionDidFinish();
}

void Director::runFrame(float deltaSeconds, bool draw)
{
    if (!isFrameLoopRunning())
        return;

    // Frames that are not drawn count too.
    ++_framesSinceStats;
    _scheduler->update(deltaSeconds);
    switchScene();
    // A pending capture needs a picture, so it forces a frame to be drawn even when the caller
    // asked for none.
    if (draw || getRenderer()->isCapturePending()) {
        drawScene();
        getView()->present();
    }
    drainAutoreleasePool();
}

void Director::runRealTimeFrame()
{
    // The timer is read even while the loop is stopped, because the check is inside `runFrame`.
    runFrame(_frameTimer->takeSeconds(std::chrono::steady_clock::now()), /*draw=*/true);
}

void Director::drawScene()
{
    Renderer& renderer = *getRenderer();
    renderer.beginFrame();
    if (_runningScene)
        _runningScene->visit(renderer, Transform(), /*parentMoved=*/false);
    renderer.endFrame();
}

void Director::stopFrameLoop()
{
    _frameTimer->stop(std::chrono::steady_clock::now());
}

void Director::startFrameLoop()
{
    _frameTimer->start(std::chrono::steady_clock::now());
}

bool Director::isFrameLoopRunning() const
{
    return _frameTimer->isRunning();
}

void Director::setDisplayStats(bool display)
{
    // Starting from zero keeps earlier frames out of the first report.
    _framesSinceStats = 0;
    if (display)
        _scheduler->schedule([this](float seconds) { logFrameRate(seconds); }, this, kStatsIntervalSeconds,
                             kStatsTimerKey);
    else
        _scheduler->unschedule(this, kStatsTimerKey);
}

bool Director::isDisplayStats() const
{
    return _scheduler->isScheduled(this, kStatsTimerKey);
}

void Director::logFrameRate(float deltaSeconds)
{
    // Reading the count also restarts it. Dividing by the time that really passed allows for a
    // late timer: 90 frames in 1.5 seconds give 60.0.
    log("%.1f frames a second, %d draw calls", static_cast<float>(std::exchange(_framesSinceStats, 0)) / deltaSeconds,
        getRenderer()->getDrawCallCount());
}

View* Director::getView() const
{
    return View::getInstance();
}

Size Director::getWinSize() const
{
    return getView()->getDesignResolutionSize();
}

void Director::setContentScaleFactor(float factor)
{
    getView()->setContentScaleFactor(factor);
}

float Director::getContentScaleFactor() const
{
    return getView()->getContentScaleFactor();
}

Renderer* Director::getRenderer() const
{
    return Renderer::getInstance();
}

} // namespace engine
