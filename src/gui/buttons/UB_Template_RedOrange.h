#pragma once

#include "gui/buttons/UniversalButton.h"

namespace game {

/// A button in two parts, mostly what the player gets and what it costs. A screen lines up the parts of several such
/// buttons with setInnerWidth().
class UB_Template_RedOrange : public UniversalButton {
public:
    // The setters only store.
    virtual float getLeftPartWidth() const { return _leftPartWidth; }
    virtual void setLeftPartWidth(float partWidth) { _leftPartWidth = partWidth; }
    virtual float getRightPartWidth() const { return _rightPartWidth; }
    virtual void setRightPartWidth(float partWidth) { _rightPartWidth = partWidth; }
    /// Makes the button as wide as the two together.
    void setInnerWidth(float left, float right);

protected:
    // The width of a part that holds these.
    float partAround(const engine::Node* item) const;
    float partAround(const engine::Node* first, const engine::Node* second) const;
    /// Sizes the button to its parts and to content of this height within the margin, and adds `extra` to that.
    void sizeToParts(float left, float right, float contentHeight, engine::Size extra = {});

private:
    float _leftPartWidth = 0.0f;
    float _rightPartWidth = 0.0f;
};

/// A text in each part.
class UB_Value_Value : public UB_Template_RedOrange {
public:
    void setValueLeft(const std::string& text, bool translate) { setText(leftLabel, text, translate); }
    void setValueRight(const std::string& text, bool translate) { setText(rightLabel, text, translate); }

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> leftLabel;
    engine::RefPtr<engine::Label> rightLabel;
};

} // namespace game
