#pragma once

#include "engine/render/View.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// An SDL window with its OpenGL ES 2 context. Its events give touch locations in pixels from the top-left corner.
class Window {
public:
    // Both log one line and give null on failure.
    static std::unique_ptr<Window> open(const std::string& title, const Size& size,
                                        const ContextAttributes& attributes);
    /// Only for its context; it needs no display.
    static std::unique_ptr<Window> openHeadless(const ContextAttributes& attributes);

    void present();
    /// Hands what was drawn to the renderer, for a frame that nobody sees: a software renderer keeps it until then.
    void flush();
    std::optional<ViewEvent> pollEvent();
    /// While it is off, keys give no text.
    void setTextInput(bool on);

private:
    static std::unique_ptr<Window> create(const std::string& title, const Size& size,
                                          const ContextAttributes& attributes);
    Window();

    std::optional<ViewEvent> translate(const SDL_Event& event);
    std::optional<ViewEvent> translateWindowChange(int change);
    std::optional<ViewEvent> touch(ViewEvent::Type type, int x, int y);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// Where the mouse is while its button is down.
    std::optional<Vec2> _finger;
    bool _minimized = false;
    bool _reportedMinimized = false;
};

} // namespace engine
