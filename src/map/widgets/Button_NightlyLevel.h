#pragma once

#include "map/widgets/MapCountdownButton.h"

namespace game {

/// The map's button of the nightly challenge. It leaves by itself when the night is over or the level is gone.
class Button_NightlyLevel : public MapCountdownButton {
public:
    static Button_NightlyLevel* create(const engine::MenuCallback& callback);
    bool init(const engine::MenuCallback& callback);

    /// Disables the button, fades it out and removes it.
    void fadeAndRemove();
    bool isLeaving() const { return _leaving; }

protected:
    std::time_t secondsRemaining() override;

private:
    bool _leaving = false;
};

} // namespace game
