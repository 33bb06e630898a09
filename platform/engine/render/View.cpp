/*
 * Makes the graphics context, with a window or without, and maps frame pixels to design points.
 * _window tells whether there is a context, _headless whether it lacks a visible window; both can
 * hold at once.
 */
#include "engine/render/View.h"

#include "engine/render/gl/Window.h"

#include <cmath>

namespace engine {

View::View() = default;
View::~View() = default;

bool View::openWindow(const std::string& title)
{
    // Uploaded textures would not survive a change of context.
    if (!_window) {
        _window = Window::open(title, _frameSize, _attributes);
        _headless = !_window;
        // Passes on a setting made before there was a window.
        setTextInput(_textInput);
    }
    return !_headless;
}

bool View::ensureContext()
{
    if (!_window && !_contextFailed) {
        _window = Window::openHeadless(_attributes);
        // Remembered, so that a failed attempt is not repeated on later calls.
        _contextFailed = !_window;
    }
    return hasContext();
}

void View::present()
{
    if (!_headless)
        _window->present();
    else if (_window)
        _window->flush();
}

bool View::pollEvent(ViewEvent& event)
{
    const std::optional<ViewEvent> polled = _headless ? std::nullopt : _window->pollEvent();
    if (polled) {
        event = *polled;
        event.location = toDesignPoint(polled->location);
    }
    return polled.has_value();
}

void View::setTextInput(bool on)
{
    _textInput = on;
    if (!_headless)
        _window->setTextInput(on);
}

void View::setFrameSize(const Size& pixels)
{
    _frameSize = pixels;
    _designSize = pixels;
}

void View::setDesignResolutionSize(const Size& points)
{
    // A frame of 1080 by 1920 with a height of 960 gets a width of 540.
    if (points.height > 0.0f)
        _designSize = {std::ceil(_frameSize.width * points.height / _frameSize.height), points.height};
}

Vec2 View::toDesignPoint(const Vec2& pixel) const
{
    // Flips y, since design points count upwards from the bottom.
    return Vec2(pixel.x, _frameSize.height - pixel.y) / getScale();
}

} // namespace engine
