#pragma once

#include "app/AppDelegate.h"
#include "core/CMain.h"
#include "support/EngineTest.h"
#include "support/JavaDevice.h"

#include <chrono>

namespace game {
class Scene_Basic;
}

namespace support {

/// Runs the real game on the sample content: the engine of EngineTest, an English-speaking Java side whose callbacks
/// arrive at the start of each frame, and the game's own hooks. The game is not started until the test says so, which
/// leaves room to prepare saves, the clock, the window or the command line.
class GameTest : public EngineTest {
public:
    GameTest();
    ~GameTest() override;

    /// launch() and finishStartUp().
    void startGame();
    /// Calls the launch hook and enters the splash scene: assets can be found, but no content is loaded yet.
    void launch();
    /// Runs frames until the first scene is up and the events held back since launch are delivered.
    static void finishStartUp();
    /// Sends the game to the background for that long, and brings it back.
    void stayInBackground(std::chrono::seconds duration);

    /// The screen that is on stage; null during the splash.
    static game::Scene_Basic* screen();
    game::AppDelegate& app() { return _app; }
    static game::CMain& cmain() { return *game::CMain::getInstance(); }

private:
    game::AppDelegate _app{/*headless=*/true};
};

} // namespace support
