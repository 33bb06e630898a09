/*
 * Opens an SDL window with its context and turns SDL's events into the engine's. Both ways of
 * opening choose a video driver, start SDL's video and share `create`. `pollEvent` then takes
 * events from the queue until one translates into something the engine knows. The left mouse
 * button plays a single finger, whose last place is kept so that a touch has a beginning before it
 * moves or ends. Minimising is noted as a state and reported apart from the event that caused it.
 */
#include "engine/render/gl/Window.h"

#include "engine/base/Log.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <utility>

namespace engine {
namespace {

/// A mouse reports many times a frame, a touch screen once, and the game reads a drag's speed from a single move.
void skipToLastMotion(SDL_Event& event)
{
    SDL_Event next;
    // Peeking at events of every type keeps the order: in move, move, release, move, the first two
    // merge and the last stays behind the release.
    while (event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION)
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
}

using Type = ViewEvent::Type;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing when there is no display.
const char* findDisplayDriver()
{
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    // With both displays on offer, X11 is taken.
    if (isSet("DISPLAY"))
        return "x11";
    return isSet("WAYLAND_DISPLAY") ? "wayland" : nullptr;
}

bool startVideo(const char* driver)
{
    // The override priority beats the environment variable of the same name, so a headless window
    // gets the offscreen driver whatever that variable says.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // The ES functions are linked directly, so the context has to come from the same library.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL reads these attributes when it makes a window and its context, so they must be set before
// `create` does either.
void requestContext(const ContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

} // namespace

std::unique_ptr<Window> Window::open(const std::string& title, const Size& size, const ContextAttributes& attributes)
{
    const char* driver = findDisplayDriver();
    if (!driver) {
        log("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
        return nullptr;
    }
    // If video does not start, `create` is not called.
    std::unique_ptr<Window> window = startVideo(driver) ? create(title, size, attributes) : nullptr;
    if (!window) {
        // The error is read before the shutdown below, which could replace it.
        log("Cannot open a window on the display: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Asks `present` to wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // SDL may turn text input on by itself as video starts; here it stays off until
    // `setTextInput`.
    SDL_StopTextInput();
    return window;
}

std::unique_ptr<Window> Window::openHeadless(const ContextAttributes& attributes)
{
    // Nobody would read the event that SDL makes of a signal to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window = startVideo("offscreen") ? create("", {1.0f, 1.0f}, attributes) : nullptr;
    if (!window)
        log("Cannot make a headless graphics context: %s", SDL_GetError());
    return window;
}

std::unique_ptr<Window> Window::create(const std::string& title, const Size& size, const ContextAttributes& attributes)
{
    requestContext(attributes);
    std::unique_ptr<Window> window(new Window());
    window->_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(size.width), static_cast<int>(size.height),
                                           SDL_WINDOW_OPENGL));
    // A context needs a window. If either is missing, the result is null and the local pointer
    // destroys what was made.
    if (window->_window)
        window->_context.reset(SDL_GL_CreateContext(window->_window.get()));
    return window->_context ? std::move(window) : nullptr;
}

// Members are destroyed in reverse order of declaration, so the context goes before the window it
// was made for.
Window::Window() : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {}

void Window::present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::flush()
{
    glFlush();
}

std::optional<ViewEvent> Window::pollEvent()
{
    SDL_Event event;
    // Differing flags mean a change still to be reported. Minimising with the button down returns
    // the touch's cancellation first, and the next call skips the loop and reports the background.
    // With no touch to cancel, the loop ends and the same call reports it.
    while (_minimized == _reportedMinimized) {
        if (!SDL_PollEvent(&event))
            return std::nullopt;
        skipToLastMotion(event);
        if (std::optional<ViewEvent> translated = translate(event))
            return translated;
    }
    _reportedMinimized = _minimized;
    return ViewEvent{_minimized ? Type::eEnteredBackground : Type::eEnteredForeground};
}

void Window::setTextInput(bool on)
{
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<ViewEvent> Window::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return touch(event.type == SDL_MOUSEBUTTONDOWN ? Type::eTouchBegan : Type::eTouchEnded, event.button.x,
                     event.button.y);
    case SDL_MOUSEMOTION: return touch(Type::eTouchMoved, event.motion.x, event.motion.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held backspace goes on deleting.
        if (event.key.keysym.sym == SDLK_BACKSPACE && event.type == SDL_KEYDOWN)
            return ViewEvent{Type::eBackspacePressed};
        // Escape acts as the back key, and a held one counts as a single press.
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat)
            return std::nullopt;
        return ViewEvent{event.type == SDL_KEYDOWN ? Type::eBackPressed : Type::eBackReleased};
    case SDL_TEXTINPUT: return ViewEvent{.type = Type::eTextEntered, .text = event.text.text};
    case SDL_WINDOWEVENT: return translateWindowChange(event.window.event);
    case SDL_QUIT: return ViewEvent{Type::eClosed};
    default: return std::nullopt;
    }
}

std::optional<ViewEvent> Window::translateWindowChange(int change)
{
    if (change == SDL_WINDOWEVENT_RESTORED)
        _minimized = false;
    if (change != SDL_WINDOWEVENT_MINIMIZED)
        return std::nullopt;

    _minimized = true;
    // Taking the finger away here also makes `touch` drop the button's later release, so a
    // cancelled touch does not end a second time.
    const std::optional<Vec2> finger = std::exchange(_finger, std::nullopt);
    return finger ? std::optional(ViewEvent{Type::eTouchCancelled, *finger}) : std::nullopt;
}

std::optional<ViewEvent> Window::touch(Type type, int x, int y)
{
    // A touch begins only without a finger and moves or ends only with one. Moving the mouse with
    // no button down therefore gives no event.
    const bool needsFinger = type != Type::eTouchBegan;
    if (_finger.has_value() != needsFinger)
        return std::nullopt;

    const Vec2 location(static_cast<float>(x), static_cast<float>(y));
    _finger = type == Type::eTouchEnded ? std::nullopt : std::optional(location);
    return ViewEvent{type, location};
}

} // namespace engine
