#pragma once

#include "core/constants/GuiConstants.h"
#include "gui/buttons/DimmingMenuItem.h"

#include <string>
#include <type_traits>

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace game {

/// The button of every screen: a stretched background under the content of a `UB_*` template. A screen creates it,
/// fills it, calls autoSize() and adds it to a menu. It plays no sound itself.
class UniversalButton : public DimmingMenuItem {
public:
    static constexpr engine::Size kDefaultMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};

    /// An empty button of no size: `create<UB_Circle*>(…)`. A font size of 0 is the small font's own.
    template <class Pointer>
    static Pointer create(float labelSize, const engine::MenuCallback& callback)
    {
        return engine::makeWith<std::remove_pointer_t<Pointer>>(&UniversalButton::initButton, labelSize, callback);
    }
    virtual bool initButton(float labelSize, const engine::MenuCallback& callback);

    // What templates override, calling their base first.
    /// Creates the children.
    virtual void initGUI();
    /// Sizes the button to its content with this much room around it.
    virtual void autoSize(const engine::Size& innerMargin);
    /// Places the children for the current size.
    virtual void updateUI();

    /// Rounds up to whole points and lays out.
    void setContentSize(const engine::Size& size) override;

    // Two independent switches: the button reacts only while both are on, and else is never brighter than dimmed.
    void setEnabled(bool enable) override;
    void setEnabledLogic(bool enable);
    void setOpacity(std::uint8_t opacity) override;

    // The background. A new one has its picture's size until the next layout.
    void setBackground_Blue();
    void setBackground_Green();
    void setDefaultBackgroundInsets();

    engine::RefPtr<engine::Scale9Sprite> background;
    float fontSize = 15.0f;
    engine::Size margin = kDefaultMargin;

protected:
    static constexpr int kContentZOrder = 2;
    static constexpr int kAboveContentZOrder = 3;

    // Empty children for a template.
    engine::Label* addLabel(float size, int zOrder = kContentZOrder);
    engine::Label* addCenteredLabel(float size, int zOrder = kContentZOrder);
    engine::Sprite* addSprite();

    static void setText(engine::Label* label, const std::string& text, bool translate);
    void setBackgroundFrame(const std::string& frame);

    float width() const { return getContentSize().width; }
    float height() const { return getContentSize().height; }
    /// The point at `x`, half way up.
    engine::Vec2 midHeightAt(float x) const { return {x, height() / 2}; }

private:
    bool _enabled = true;
    bool _enabledLogic = true;
};

} // namespace game
