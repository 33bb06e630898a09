#pragma once

#include "rules/events/ISpecialEvent.h"

namespace game {

/// The gold mine: a new run every day, which ends at local midnight whatever durations are configured.
class GoldMineEvent final : public ISpecialEvent {
public:
    GoldMineEvent();

private:
    void setFinished() override { _finished = true; }
    void setupTimerAfterEvent(const std::time_t& start) override;
    std::chrono::seconds getLongestWait() const override;
    void loadEventData() override;
};

} // namespace game
