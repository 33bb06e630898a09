/*
 * Ties the engine's application hooks to the game. A launch makes sure of a window, sets up the
 * director and then starts CMain. Going to the background halts the fast timer, the frame loop and
 * the effects, and coming back starts them again in the same order.
 */
#include "app/AppDelegate.h"

#include "app/SaveRetries.h"
#include "app/UpperFloors.h"
#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "core/Manager_FastTimer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kWindowTitle = "My Game";
constexpr float kFrameSeconds = 1.0f / 60.0f;

bool openWindowIfNone()
{
    View* view = View::getInstance();
    if (view->hasContext())
        return true;
    // The size has to be set first, since openWindow() is given only the title.
    view->setFrameSize(CommandLineHelper::getInstance()->getWindowResolution());
    return view->openWindow(kWindowTitle);
}

} // namespace

AppDelegate::AppDelegate(bool headless) : _headless(headless)
{
    // Done on construction, so that the upper floors are in place before onLaunch() asks for
    // CMain.
    installUpperFloors();
}

void AppDelegate::onConfigureContext(ContextAttributes& attributes)
{
    attributes = {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::onLaunch()
{
    // A desktop start without a window has nothing to play on; on the phone the view always stands ready.
    if (!_headless && !openWindowIfNone())
        return false;

    Director::getInstance()->setDisplayStats(false);
    Director::getInstance()->setFrameInterval(kFrameSeconds);
    // Comes after the director's settings, because init() already hands the director its first
    // scene.
    CMain::getInstance()->init();
    return true;
}

void AppDelegate::onEnterBackground()
{
    // A phone may end a game in the background without a word.
    SaveRetries::retryNow();
    Manager_FastTimer::getInstance()->onAppSuspended();
    Director::getInstance()->stopFrameLoop();
    AudioEngine::getInstance()->pauseAllEffects();
}

void AppDelegate::onEnterForeground()
{
    Manager_FastTimer::getInstance()->onAppResumed();
    Director::getInstance()->startFrameLoop();
    AudioEngine::getInstance()->resumeAllEffects();
}

void AppDelegate::onTerminate()
{
    CMain::getInstance()->end();
    // Follows end(), so that a save that failed during it gets another try too.
    SaveRetries::retryNow();
}

} // namespace game
