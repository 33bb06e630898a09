#pragma once

#include "engine/nodes/MenuItem.h"

#include <string>

namespace engine {

class Label;

/// A menu item that is only a line of text. It has the size of its text, and greys the text while disabled.
class MenuItemLabel : public MenuItem {
public:
    static constexpr Color3B kDisabledColor{126, 126, 126};

    static MenuItemLabel* create(Label* label, MenuCallback callback);
    bool init(Label* label, MenuCallback callback);

    /// Resizes the item to the new text.
    void setString(const std::string& text);
    Label* getLabel() const { return _label; }

    void setEnabled(bool enabled) override;

private:
    void fitToLabel();

    RefPtr<Label> _label;
    Color3B _enabledColor = kWhite;
};

} // namespace engine
