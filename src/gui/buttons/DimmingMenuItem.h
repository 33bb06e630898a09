#pragma once

#include "engine/nodes/MenuItem.h"

namespace game {

/// A menu item that dims, with all its children, while it is held or disabled.
class DimmingMenuItem : public engine::MenuItem {
public:
    static constexpr std::uint8_t kDimmedOpacity = 125;

    void selected() override;
    void unselected() override;
    /// Also ends a running fade.
    void setEnabled(bool enable) override;

protected:
    DimmingMenuItem();

private:
    void fadeIfEnabled(std::uint8_t opacity);
};

} // namespace game
