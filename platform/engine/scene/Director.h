#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class FrameTimer;
class Renderer;
class Scene;
class Scheduler;
class View;

/// Runs the frames: owns the running scene and the services that drive it.
class Director : public Singleton<Director> {
public:
    static constexpr float kDefaultFrameInterval = 1.0f / 60.0f;

    // Scenes.
    /// Makes `scene` the running one (or the first) at the end of this frame. Asked again before that, the scene that
    /// was waiting is dropped without ever being entered.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const;
    /// Carries out a waiting replacement; every frame does this after its actions and timers.
    void switchScene();

    // Frames.
    /// Steps actions and timers, switches the scene, draws if asked, and empties the autorelease pool. Does nothing
    /// while the frame loop is stopped.
    void runFrame(float deltaSeconds, bool draw);
    /// Draws a frame with the real time since the previous one, less any time that the loop was stopped.
    void runRealTimeFrame();
    /// Draws the running scene as it stands, without showing the picture in the window.
    void drawScene();

    // The frame loop. Any thread may stop or start it, also twice.
    void stopFrameLoop();
    void startFrameLoop();
    bool isFrameLoopRunning() const;
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    float getFrameInterval() const { return _frameInterval; }
    /// While on, the frame rate is logged once a second.
    void setDisplayStats(bool display);
    bool isDisplayStats() const;

    // The window.
    View* getView() const;
    /// In design points.
    Size getWinSize() const;
    /// The size in points times the content scale.
    Size getWinSizeInPixels() const { return getWinSize() * getContentScaleFactor(); }
    /// How many pixels of a picture make one design point.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const;

    // Services.
    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }
    Renderer* getRenderer() const;

private:
    friend class Singleton<Director>;
    Director();
    ~Director();

    void logFrameRate(float deltaSeconds);

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<FrameTimer> _frameTimer;

    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    float _frameInterval = kDefaultFrameInterval;
    int _framesSinceStats = 0;
};

} // namespace engine
