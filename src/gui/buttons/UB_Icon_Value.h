#pragma once

#include "gui/buttons/UB_Value.h"

namespace game {

/// A button with an icon at its left edge and a text at its right edge.
class UB_Icon_Value : public UB_Value {
public:
    void setIcon(const std::string& frame);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Sprite> iconSprite;
};

/// A button with a text and then an icon.
class UB_ValueIcon : public UB_Icon_Value {
public:
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;
};

/// A switch with an icon for each state. A tap does not change the state: the press handler does.
class UB_Icon_ValueToggle : public UB_Icon_Value {
public:
    /// They show from the next setToggleState() on.
    void setToggleIcons(const std::string& onFrame, const std::string& offFrame);
    virtual bool getToggleState() const { return _toggleState; }
    virtual void setToggleState(bool on);

private:
    bool _toggleState = false;
    std::string _toggleIconOn;
    std::string _toggleIconOff;
};

} // namespace game
