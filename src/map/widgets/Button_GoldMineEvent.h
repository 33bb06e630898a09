#pragma once

#include "map/widgets/MapCountdownButton.h"

namespace game {

/// The map's button of the gold-mine event. When the run's time is up it shows 0 and stays until the map removes it.
class Button_GoldMineEvent : public MapCountdownButton {
public:
    static Button_GoldMineEvent* create(const engine::MenuCallback& callback);
    bool init(const engine::MenuCallback& callback);

protected:
    std::time_t secondsRemaining() override;
};

} // namespace game
