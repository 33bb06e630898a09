/*
 * Drives the real engine from a test, one fixed frame at a time. The constructor puts the
 * process-wide state (log sink, clock, time zone, seed, folders) into a known condition, and the
 * destructor detaches the sink and deletes the temporary folder. Time passes through step(), which
 * moves the wall clock and then runs a frame without drawing; the waiting helpers are built on it.
 * Input goes straight to the director's dispatcher, and pictures are drawn only on request.
 */
#include "support/EngineTest.h"

#include "app/UpperFloors.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Seconds.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace support {

using namespace engine;

namespace {

/// A frame, rounded up so that sixty of them turn the wall clock's second.
constexpr std::chrono::microseconds kFrameOnTheClock{16'667};

Director& director()
{
    return *Director::getInstance();
}

EventDispatcher& input()
{
    return *director().getEventDispatcher();
}

std::string makeTemporaryFolder()
{
    // mkdtemp() replaces the six X's in place with a unique ending, so the path must be a writable
    // string and is read only afterwards.
    std::string path = std::filesystem::temp_directory_path() / "wren-test-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Cannot create " + path);
    return path + "/";
}

} // namespace

EngineTest::EngineTest() : _folder(makeTemporaryFolder()), _audio(RecordedAudio::install())
{
    // The sink holds a pointer to this test, so it must not outlive it. The lock lets lines come
    // from another thread while logLines() copies the list.
    setLogSink([this](const std::string& line) {
        const std::lock_guard lock(_logMutex);
        _log.push_back(line);
    });
    setClock(kStartTime);
    setTimeZone("UTC");
    setSeed(kDefaultSeed);
    FileUtils::getInstance()->setAssetRoot(WREN_CONTENT_DIR);
    FileUtils::getInstance()->setWritablePath(saveFolder());
    std::filesystem::create_directories(scratchFolder());
    // Decoding in the calling thread keeps what a frame shows from depending on the timing of
    // another thread.
    Texture::setDecodingInBackground(false);
    // What the game's lower floors ask of the higher ones, as a launch would install it.
    game::installUpperFloors();
}

EngineTest::~EngineTest()
{
    // Detached first, before the log and its mutex go away with the test.
    setLogSink(nullptr);
    if (HasFailure()) {
        for (const std::string& line : logLines())
            std::cout << "log: " << line << '\n';
    }
    // With an error code remove_all() reports a failed removal instead of throwing, which in a
    // destructor would end the whole program.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void EngineTest::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame already sees the new time. Sixty frames
        // add 60 x 16,667 = 1,000,020 microseconds, just over a second; with 16,666 they would add
        // 999,960 and the second would not turn.
        Clock::advance(kFrameOnTheClock);
        director().runFrame(kFrameSeconds, /*draw=*/false);
    }
}

void EngineTest::advance(float seconds)
{
    // The sum is kept in double, since the rounding errors of thousands of float additions could
    // change the number of frames.
    for (double passed = 0.0; !hasReached(passed, seconds); passed += kFrameSeconds)
        step();
}

bool EngineTest::advanceUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is tested before the time limit. One that holds already costs no frame, and
    // one that comes true in the last frame still counts.
    for (double passed = 0.0; !condition(); passed += kFrameSeconds) {
        if (hasReached(passed, maxSeconds))
            return false;
        step();
    }
    return true;
}

void EngineTest::setClock(std::time_t time)
{
    Clock::set(time);
}

void EngineTest::advanceClock(std::chrono::seconds duration)
{
    Clock::advance(duration);
}

void EngineTest::setTimeZone(const std::string& zone)
{
    Clock::setTimeZone(zone);
}

void EngineTest::setSeed(std::uint32_t seed)
{
    Random::setSeed(seed);
}

void EngineTest::setWindowForHeight(int height)
{
    constexpr float kDesktopWindowWidth = 537.0f;
    constexpr float kPhoneWidth = 1080.0f;
    // A height of 716 gives a window of 537 x 716, while 1920 gives 1080 x 1920.
    setWindowSize(height == kDesktopWindowHeight ? kDesktopWindowWidth : kPhoneWidth, static_cast<float>(height));
}

void EngineTest::setWindowSize(float width, float height)
{
    director().getView()->setFrameSize({width, height});
}

Size EngineTest::winSize()
{
    return director().getWinSize();
}

void EngineTest::runScene(Scene* scene)
{
    director().replaceScene(scene);
    // The replacement takes effect in the next frame, so one is run here.
    step();
}

Scene* EngineTest::stage()
{
    // A scene may have been handed to the director and still be waiting for its frame. It is
    // entered first, so that the empty scene does not take its place.
    if (!director().getRunningScene())
        director().switchScene();
    if (!director().getRunningScene()) {
        director().replaceScene(makeRef<Scene>());
        director().switchScene();
    }
    return director().getRunningScene();
}

void EngineTest::touchDown(Vec2 point, int finger)
{
    input().dispatchTouch(TouchPhase::eBegan, point, finger);
}

void EngineTest::touchMove(Vec2 point, int finger)
{
    input().dispatchTouch(TouchPhase::eMoved, point, finger);
}

void EngineTest::touchUp(Vec2 point, int finger)
{
    input().dispatchTouch(TouchPhase::eEnded, point, finger);
}

void EngineTest::touchCancel(Vec2 point, int finger)
{
    input().dispatchTouch(TouchPhase::eCancelled, point, finger);
}

void EngineTest::tap(Vec2 point)
{
    // Both phases use finger 0 and no frame passes between them, so nothing that needs time, such
    // as a long press, can happen.
    touchDown(point);
    touchUp(point);
}

void EngineTest::drag(Vec2 from, Vec2 to, int moves)
{
    touchDown(from);
    for (int move = 1; move <= moves; ++move) {
        // With ten moves the third lies 0.3 of the way along, and the last one lies on the end
        // point. The casts prevent an integer division, which would give 0 for every move but the
        // last.
        touchMove(from.lerp(to, static_cast<float>(move) / static_cast<float>(moves)));
        step();
    }
    touchUp(to);
}

void EngineTest::pressKey(KeyCode key)
{
    input().dispatchKey(key, /*pressed=*/true);
    input().dispatchKey(key, /*pressed=*/false);
}

Vec2 EngineTest::centerOf(const Node* node)
{
    // The center is taken in the node's own space and then converted, so the position and scale of
    // its parents are included.
    return node->convertToWorldSpace(node->getContentSize().center());
}

Image EngineTest::screenshot()
{
    // Frames run by step() draw nothing, so the scene has to be drawn before its pixels are read.
    director().drawScene();
    return director().getRenderer()->readPixels();
}

std::string EngineTest::saveScreenshot(const std::string& name)
{
    std::filesystem::create_directories(WREN_SCREENSHOT_DIR);
    const std::string path = WREN_SCREENSHOT_DIR "/" + name + ".png";
    // A failed write marks the test as failed but does not stop it, and the path is returned
    // either way.
    EXPECT_TRUE(screenshot().savePng(path)) << path;
    return path;
}

Color4B EngineTest::pixelAt(Vec2 point)
{
    // Draws the scene again on each call. To read several points, take one screenshot and pass it
    // to the other overload.
    return pixelAt(screenshot(), point);
}

Color4B EngineTest::pixelAt(const Image& screen, Vec2 point)
{
    // World points count upwards from the bottom, image rows downwards from the top. At scale 2 in
    // a window 400 pixels high, the point (9.5, 19.5) becomes pixel (19, 39) and is read from row
    // 400 - 1 - 39 = 360.
    const Vec2 pixel = point * director().getView()->getScale();
    return screen.getPixel(static_cast<int>(pixel.x), screen.getHeight() - 1 - static_cast<int>(pixel.y));
}

std::string EngineTest::saveFolder() const
{
    return _folder + "saves/";
}

std::string EngineTest::scratchFolder() const
{
    return _folder + "scratch/";
}

std::string EngineTest::writeScratchFile(const std::string& name, std::string_view content) const
{
    const std::filesystem::path path = scratchFolder() + name;
    // The name may itself contain folders, as in "a/b.txt", so the parent of the full path is
    // created, not just the scratch folder.
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(std::ofstream(path, std::ios::binary) << content) << path;
    // Lookups remembered from before the file existed are dropped, so that the engine can find it.
    FileUtils::getInstance()->purgeCachedEntries();
    return path;
}

std::vector<std::string> EngineTest::missingAssets()
{
    return AssetProblems::getNames();
}

std::vector<std::string> EngineTest::logLines() const
{
    // The list is copied under the lock, so the caller can read it while further lines arrive.
    const std::lock_guard lock(_logMutex);
    return _log;
}

std::vector<std::string> EngineTest::failSafeLines() const
{
    std::vector<std::string> lines = logLines();
    // Works on the copy: lines without "fail-safe" are removed from the result, and the log itself
    // stays complete.
    std::erase_if(lines, [](const std::string& line) { return line.find("fail-safe") == std::string::npos; });
    return lines;
}

std::size_t EngineTest::liveObjects()
{
    // The count covers the whole process, not just this test, so it tells something only when
    // compared with an earlier one.
    return Ref::getLiveCount();
}

} // namespace support
