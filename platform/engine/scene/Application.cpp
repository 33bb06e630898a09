#include "engine/scene/Application.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"

#include <malloc.h>

#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// Blocks of this size and more, such as a decoded picture's pixels, are mapped apart and go back to the system as
/// soon as they are freed. Without a fixed threshold the C library raises it to the largest block freed so far, and
/// the pixels of every picture uploaded since would stay in the process.
constexpr int kMappedBlockBytes = 256 * 1024;

} // namespace

void Application::onConfigureContext(ContextAttributes&) {}

bool Application::launch()
{
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    View& view = *View::getInstance();
    ContextAttributes attributes = view.getContextAttributes();
    onConfigureContext(attributes);
    view.setContextAttributes(attributes);
    return onLaunch();
}

bool Application::runLoopOnce()
{
    Director& director = *Director::getInstance();
    const auto start = std::chrono::steady_clock::now();

    for (ViewEvent event; !_terminated && director.getView()->pollEvent(event);)
        handleEvent(event);
    if (_terminated)
        return false;

    director.runRealTimeFrame();

    // Waking a little early leaves the pace to the display, where showing a frame waits for it.
    constexpr std::chrono::microseconds kWakeMargin{200};
    std::this_thread::sleep_for(std::chrono::duration<float>(director.getFrameInterval()) - kWakeMargin -
                                (std::chrono::steady_clock::now() - start));
    return true;
}

bool Application::run(std::optional<int> frameLimit)
{
    if (!launch())
        return false;
    while ((!frameLimit || (*frameLimit)-- > 0) && runLoopOnce()) {
    }
    terminate();
    return true;
}

void Application::terminate()
{
    if (!std::exchange(_terminated, true))
        onTerminate();
}

void Application::handleEvent(const ViewEvent& event)
{
    EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
    using enum ViewEvent::Type;
    switch (event.type) {
    case eTouchBegan: input.dispatchTouch(TouchPhase::eBegan, event.location); break;
    case eTouchMoved: input.dispatchTouch(TouchPhase::eMoved, event.location); break;
    case eTouchEnded: input.dispatchTouch(TouchPhase::eEnded, event.location); break;
    case eTouchCancelled: input.dispatchTouch(TouchPhase::eCancelled, event.location); break;
    case eBackPressed: input.dispatchKey(KeyCode::eBack, /*pressed=*/true); break;
    case eBackReleased: input.dispatchKey(KeyCode::eBack, /*pressed=*/false); break;
    case eBackspacePressed: input.dispatchKey(KeyCode::eBackspace, /*pressed=*/true); break;
    case eTextEntered: input.dispatchText(event.text); break;
    case eEnteredBackground: setInBackground(true); break;
    case eEnteredForeground: setInBackground(false); break;
    case eClosed: terminate(); break;
    }
}

void Application::setInBackground(bool inBackground)
{
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;
    if (inBackground) {
        Director::getInstance()->getEventDispatcher()->cancelTouches();
        onEnterBackground();
    } else {
        onEnterForeground();
    }
}

} // namespace engine
