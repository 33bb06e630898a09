#pragma once

#include "core/enums/LayoutEnums.h"
#include "gui/buttons/DimmingMenuItem.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace game {

/// A menu item of the caller's label with an icon beside it, centred on a background. Any of the three may be left out.
class MenuItemLabelIconOpacity : public DimmingMenuItem {
public:
    /// `value` is the caller's own, kept with the item.
    static MenuItemLabelIconOpacity* create(engine::Label* label, const std::string& iconFrame,
                                            const std::string& backgroundFrame, const engine::MenuCallback& callback,
                                            float value);
    bool initButton(engine::Label* label, const std::string& iconFrame, const std::string& backgroundFrame,
                    const engine::MenuCallback& callback, float value);

    // These shrink or grow the item to its content.
    void setString(const std::string& text);
    /// Any side but the left one puts the icon after the label.
    virtual void setIconSide(E_SIDE side);
    void recalcLayout();

    void setContentSize(const engine::Size& size) override;

    virtual E_SIDE getIconSide() const { return _iconSide; }
    virtual engine::Label* getLabel() const { return _label; }
    virtual engine::Sprite* getIcon() const { return _icon; }
    virtual engine::Scale9Sprite* getBackground() const { return _background; }

    float extraValue = 0.0f;

private:
    void addBackground(const std::string& frame);
    engine::Size measureContent() const;
    void placePair();

    E_SIDE _iconSide = E_SIDE::eLeft;
    engine::RefPtr<engine::Label> _label;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Scale9Sprite> _background;
};

} // namespace game
