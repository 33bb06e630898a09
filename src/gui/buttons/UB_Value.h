#pragma once

#include "gui/buttons/UniversalButton.h"

namespace game {

/// A button with one text.
class UB_Value : public UniversalButton {
public:
    void setValue(const std::string& text, bool translate) { setText(valueLabel, text, translate); }

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> valueLabel;
};

/// A text link.
class UB_ValueNoBackground : public UB_Value {
public:
    void initGUI() override;
};

/// A check box with a text on its right. The mark shows until the first setIsChecked().
class UB_Checkbox : public UB_ValueNoBackground {
public:
    void setCheckGraphics(const std::string& boxFrame, const std::string& checkFrame);
    void setIsChecked(bool checked, bool animated);
    /// The callback already sees the new state.
    void activate() override;

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Sprite> boxSprite;
    engine::RefPtr<engine::Sprite> checkSprite;
    bool isChecked = false;
};

} // namespace game
