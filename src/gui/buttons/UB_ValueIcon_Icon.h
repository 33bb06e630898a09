#pragma once

#include "gui/buttons/UB_Template_RedOrange.h"

namespace game {

/// A text and an icon on the left, an icon on the right.
class UB_ValueIcon_Icon : public UB_Template_RedOrange {
public:
    void setValueLeft(const std::string& text, bool translate) { setText(leftLabel, text, translate); }
    /// An empty name leaves that icon out. Also sizes the button, with the default margin.
    void setIcons(const std::string& leftFrame, const std::string& rightFrame);

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> leftLabel;
    engine::RefPtr<engine::Sprite> leftIcon;
    engine::RefPtr<engine::Sprite> rightIcon;

protected:
    float contentHeight() const;
};

/// A text and an icon in each part.
class UB_ValueIcon_ValueIcon : public UB_ValueIcon_Icon {
public:
    void setValueRight(const std::string& text, bool translate) { setText(rightLabel, text, translate); }

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> rightLabel;
};

/// As its base, with the icons at the outer edges.
class UB_IconValue_IconValue : public UB_ValueIcon_ValueIcon {
public:
    void updateUI() override;
};

/// A text on the left, a text and an icon on the right.
class UB_Value_ValueIcon : public UB_ValueIcon_ValueIcon {
public:
    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;
};

} // namespace game
