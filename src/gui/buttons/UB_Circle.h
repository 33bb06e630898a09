#pragma once

#include "gui/buttons/UniversalButton.h"

namespace game {

/// The symbol on a round button.
enum class E_CIRCLE_ICON_TYPE : int {
    eNil = 0,
    eCancel = 1,
    eConfirm = 2,
    eDownload = 3,
    eForward = 4,
    eHelp = 5,
    eJewel = 6,
    eMagicBox = 7,
    eMailbox = 8,
    eMap = 9,
    eNecklace = 10,
    eOption = 11,
    ePause = 12,
    ePlay = 13,
    eRestart = 14,
};

/// The background of a round button. The wide ones have room for an extra node on their right.
enum class E_CIRCLE_BUTTON_STYLE : int {
    eNil = 0,
    eBlue = 1,
    eGreen = 2,
    eBlueWide = 3,
    eGreenWide = 4,
};

/// A round button with a symbol. It needs a style, and takes its size from that rather than from the margin.
class UB_Circle : public UniversalButton {
public:
    /// The common round button: blue, with the symbol, auto-sized with `margin`. Null when it cannot be made.
    static UB_Circle* createBlue(E_CIRCLE_ICON_TYPE icon, const engine::MenuCallback& onPress,
                                 const engine::Size& margin);
    /// A price in lives, for setExtra().
    static engine::Node* getDefaultNodeEnergy(int cost);

    void setIcon(E_CIRCLE_ICON_TYPE type);
    void setStyle(E_CIRCLE_BUTTON_STYLE style);
    /// Shown by the wide styles only. Null removes it.
    void setExtra(engine::Node* node);
    /// Scales the background to the symbol and the margin around it.
    void autoScaleBackground();

    E_CIRCLE_ICON_TYPE getIconType() const { return _iconType; }
    E_CIRCLE_BUTTON_STYLE getStyle() const { return _buttonStyle; }

    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Node> extraNode;
    engine::RefPtr<engine::Sprite> iconSprite;

private:
    void measureStyles();

    // The sizes of the round and of the wide background, which the first button measures for all.
    static inline engine::Size _standardSize;
    static inline engine::Size _wideSize;

    engine::Vec2 _iconOffset;
    E_CIRCLE_ICON_TYPE _iconType = E_CIRCLE_ICON_TYPE::eNil;
    E_CIRCLE_BUTTON_STYLE _buttonStyle = E_CIRCLE_BUTTON_STYLE::eNil;
    bool _isWide = false;
};

} // namespace game
