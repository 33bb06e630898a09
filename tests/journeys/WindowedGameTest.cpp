// The whole game in a real window, under the sanitizers of the test build, for a person to play with the mouse. It runs
// only when WREN_WINDOW_SAVES names the folder of its saves, which is kept from one run to the next.

#include "core/AppDelegate.h"
#include "engine/io/FileUtils.h"
#include "support/EmbeddedJava.h"
#include "support/JavaDevice.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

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
    game::AppDelegate app{/*headless=*/false};
    ASSERT_TRUE(app.launch());
    do {
        support::runJavaCallbacks();
    } while (app.runLoopOnce());
    app.terminate();
}

} // namespace
