// The whole game in a real window, under the sanitizers of the test build, for a person to play with the mouse. It runs
// only when WREN_WINDOW_SAVES names the folder of its saves, which is kept from one run to the next. WREN_WINDOW_SIZE
// ("720x1280") opens the window at another size than the desktop's own, to play a phone's or a tablet's shape.

#include "app/AppDelegate.h"
#include "engine/io/FileUtils.h"
#include "engine/render/View.h"
#include "support/EmbeddedJava.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// The game opens no window of its own when one is open already.
void openWindowOfTheAskedSize()
{
    const char* asked = std::getenv("WREN_WINDOW_SIZE");
    if (!asked || !*asked)
        return;
    int width = 0;
    int height = 0;
    ASSERT_EQ(std::sscanf(asked, "%dx%d", &width, &height), 2) << "WREN_WINDOW_SIZE is width x height: " << asked;
    engine::View* view = engine::View::getInstance();
    view->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    ASSERT_TRUE(view->openWindow("My Game"));
}

TEST(WindowedGame, PlaysUntilTheWindowCloses)
{
    const char* saves = std::getenv("WREN_WINDOW_SAVES");
    if (!saves)
        GTEST_SKIP() << "a game to play by hand, which WREN_WINDOW_SAVES starts";
    std::filesystem::create_directories(saves);
    engine::FileUtils::getInstance()->setAssetRoot(WREN_CONTENT_DIR);
    engine::FileUtils::getInstance()->setWritablePath(std::filesystem::path(saves) / "");
    support::startJava();
    support::setDeviceLanguage("en");
    // The player at the window answers the store's sheet, as in the desktop app.
    support::setSandboxOutcome("purchase", support::SandboxOutcome::eAsk);
    ASSERT_NO_FATAL_FAILURE(openWindowOfTheAskedSize());
    game::AppDelegate app{/*headless=*/false};
    ASSERT_TRUE(app.launch());
    do {
        support::runJavaCallbacks();
    } while (app.runLoopOnce());
    app.terminate();
}

} // namespace
