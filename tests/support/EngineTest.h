#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/Event.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/RecordedAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Runs the real engine without a window, in fixed steps, drawing only when a picture is asked for.
/// A test starts with no scene, a stopped clock in UTC, seeded random sources, an empty save folder of its own, the
/// sample content as its asset root, and a 540 x 960 window of one point to a pixel.
class EngineTest : public testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// Wednesday, 15 January 2020, 12:00 UTC.
    static constexpr std::time_t kStartTime = 1'579'089'600;
    static constexpr std::uint32_t kDefaultSeed = 1;

    EngineTest();
    ~EngineTest() override;

    // Frames. The wall clock moves along with them, and each one empties the autorelease pool.
    static void step(int frames = 1);
    /// As many frames as cover that time.
    static void advance(float seconds);
    /// Steps until the condition holds; false when it still does not after that time.
    [[nodiscard]] static bool advanceUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f);

    // The surroundings.
    static void setClock(std::time_t time);
    /// Moves the wall clock alone, as if the game had been away.
    static void advanceClock(std::chrono::seconds duration);
    static void setTimeZone(const std::string& zone);
    static void setSeed(std::uint32_t seed);
    /// In pixels; call it before anything is drawn or laid out.
    static void setWindowSize(float width, float height);
    /// The windows that looks tests take, by their height in pixels: the desktop window at its own height, otherwise
    /// a phone 1080 pixels wide.
    static constexpr int kDesktopWindowHeight = 716;
    static void setWindowForHeight(int height);
    /// In design points.
    static engine::Size winSize();

    // The stage.
    /// Makes the scene the running one, which takes a frame.
    static void runScene(engine::Scene* scene);
    /// The running scene. Without one, an empty scene is entered at once: no frame passes.
    static engine::Scene* stage();
    /// Adds the node to stage().
    template <class T>
    static T* show(T* node)
    {
        stage()->addChild(node);
        return node;
    }

    // Input, in world points, through the real dispatch. Only drag() lets frames pass, one after each move.
    static void touchDown(engine::Vec2 point, int finger = 0);
    static void touchMove(engine::Vec2 point, int finger = 0);
    static void touchUp(engine::Vec2 point, int finger = 0);
    static void touchCancel(engine::Vec2 point, int finger = 0);
    static void tap(engine::Vec2 point);
    static void tap(const engine::Node* node) { tap(centerOf(node)); }
    static void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    /// Presses and releases.
    static void pressKey(engine::KeyCode key);
    static void pressBack() { pressKey(engine::KeyCode::eBack); }
    static engine::Vec2 centerOf(const engine::Node* node);

    // Pictures. Each draws the scene as it stands; no time passes.
    static engine::Image screenshot();
    /// Writes screenshots/<name>.png in the build folder and gives the full path.
    static std::string saveScreenshot(const std::string& name);
    static engine::Color4B pixelAt(engine::Vec2 point);
    /// The pixel of a screenshot under a world point.
    static engine::Color4B pixelAt(const engine::Image& screen, engine::Vec2 point);

    // Files. Both folders end in "/" and are removed with the test.
    /// The writable path.
    std::string saveFolder() const;
    /// For whatever else the test wants to put on disk.
    std::string scratchFolder() const;
    /// Writes a file below scratchFolder(), with any folders it needs, and gives its full path.
    std::string writeScratchFile(const std::string& name, std::string_view content) const;

    // What the engine did.
    RecordedAudio& audio() { return *_audio; }
    /// The names of the assets that were missing or damaged.
    static std::vector<std::string> missingAssets();
    /// The log so far. It is printed when the test fails.
    std::vector<std::string> logLines() const;
    /// The lines of the log that tell of a timed way out of a state, a fail-safe: a journey must meet none.
    std::vector<std::string> failSafeLines() const;
    /// How many reference-counted objects exist.
    static std::size_t liveObjects();

private:
    std::string _folder;
    std::shared_ptr<RecordedAudio> _audio;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
};

} // namespace support
