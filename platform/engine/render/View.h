#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

#include <memory>
#include <string>

namespace engine {

class Window;

/// The bits per pixel that the graphics context is asked for.
struct ContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
};

/// Something the player did to the window.
struct ViewEvent {
    enum class Type {
        eTouchBegan,
        eTouchMoved,
        eTouchEnded,
        eTouchCancelled,
        eBackPressed,
        eBackReleased,
        eBackspacePressed,
        eTextEntered,
        eEnteredBackground,
        eEnteredForeground,
        eClosed,
    };

    Type type = Type::eClosed;
    /// Of a touch, in design points. The mouse is the only finger.
    Vec2 location;
    /// Of typed text, in UTF-8.
    std::string text;
};

/// The surface the game is shown on, a window or none, and the mapping from its pixels to design points.
/// Until a window is opened the view is headless, and makes its graphics context when something is first drawn.
class View : public Singleton<View> {
public:
    // The surface.
    /// Takes effect when the context is made.
    void setContextAttributes(const ContextAttributes& attributes) { _attributes = attributes; }
    const ContextAttributes& getContextAttributes() const { return _attributes; }
    /// Opens a window of the frame size. On failure, such as having no display, it logs one line and returns false.
    bool openWindow(const std::string& title);
    bool isHeadless() const { return _headless; }
    bool hasContext() const { return _window != nullptr; }
    /// Makes the headless context unless there is one already; false when none can be had.
    bool ensureContext();
    /// Shows the frame that the renderer drew.
    void present();
    /// Takes the next waiting event, if any.
    bool pollEvent(ViewEvent& event);
    /// Typed text arrives only while this is on; an edit box turns it on while it has the keyboard.
    void setTextInput(bool on);
    bool isTextInputOn() const { return _textInput; }

    // Resolution.
    /// In pixels. Set it before the window opens; the design resolution starts over as one point to a pixel.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return _frameSize; }
    /// The height is kept; the width becomes whatever covers the frame, rounded up. A width rounded down would leave
    /// the frame's last pixels outside every node of the window's size, backgrounds and the dim layer among them.
    void setDesignResolutionSize(const Size& points);
    /// The window size in design points.
    const Size& getDesignResolutionSize() const { return _designSize; }
    /// Frame pixels to a design point.
    float getScale() const { return _frameSize.height / _designSize.height; }
    /// From frame pixels, counted from the top-left corner, to design points.
    Vec2 toDesignPoint(const Vec2& pixel) const;
    /// Pixels of a picture to a design point.
    void setContentScaleFactor(float factor) { _contentScale = factor; }
    float getContentScaleFactor() const { return _contentScale; }

private:
    friend class Singleton<View>;

    static constexpr Size kDefaultFrameSize{540.0f, 960.0f};

    View();
    ~View();

    ContextAttributes _attributes;
    Size _frameSize = kDefaultFrameSize;
    Size _designSize = kDefaultFrameSize;
    float _contentScale = 1.0f;
    bool _headless = true;
    bool _contextFailed = false;
    bool _textInput = false;
    std::unique_ptr<Window> _window;
};

} // namespace engine
