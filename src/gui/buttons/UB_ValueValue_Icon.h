#pragma once

#include "gui/buttons/UB_Template_RedOrange.h"

namespace game {

/// Two texts on the left, an icon on the right.
class UB_ValueValue_Icon : public UB_Template_RedOrange {
public:
    void setValueLeft(const std::string& text, bool translate) { setText(leftLabel, text, translate); }
    void setValueLeftSecond(const std::string& text, bool translate) { setText(leftSecondLabel, text, translate); }
    /// An empty name changes nothing.
    void setIconRight(const std::string& frame);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> leftLabel;
    engine::RefPtr<engine::Label> leftSecondLabel;
    engine::RefPtr<engine::Sprite> rightIcon;

protected:
    void sizeWithRightPart(float right);
};

/// Two texts on the left, a text and an icon on the right.
class UB_ValueValue_ValueIcon : public UB_ValueValue_Icon {
public:
    void setValueRight(const std::string& text, bool translate) { setText(rightLabel, text, translate); }

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> rightLabel;
};

} // namespace game
