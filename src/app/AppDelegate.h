#pragma once

#include "engine/scene/Application.h"

namespace game {

/// The game as the engine sees it: the hooks of its launch, of going to the background and back, and of its end.
class AppDelegate final : public engine::Application {
public:
    /// A headless game takes the view as the host has sized it and opens no window. Installs the upper floors.
    explicit AppDelegate(bool headless = false);

    void onConfigureContext(engine::ContextAttributes& attributes) override;
    /// False only when the window cannot be opened.
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onTerminate() override;

private:
    bool _headless = false;
};

} // namespace game
