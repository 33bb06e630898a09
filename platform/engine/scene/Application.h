#pragma once

#include <optional>

namespace engine {

struct ContextAttributes;
struct ViewEvent;

/// The hooks through which the engine drives a game, and the real-time loop that calls them.
class Application {
public:
    virtual ~Application() = default;

    // The hooks.
    /// Called before the view makes its graphics context.
    virtual void onConfigureContext(ContextAttributes& attributes);
    /// Sets up the view and the first scene; false gives up.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    virtual void onTerminate() {}

    // For the host.
    /// Calls the context and launch hooks and tells whether the game started.
    bool launch();
    /// Hands on the view's events, runs one frame and waits out the frame interval. False once the game has ended.
    bool runLoopOnce();
    /// Launches, loops until the window is closed or that many turns have passed, and terminates.
    bool run(std::optional<int> frameLimit = std::nullopt);
    /// Calls the terminate hook, once.
    void terminate();
    /// Turns an event of the view into input or a hook's call.
    void handleEvent(const ViewEvent& event);

private:
    void setInBackground(bool inBackground);

    bool _inBackground = false;
    bool _terminated = false;
};

} // namespace engine
