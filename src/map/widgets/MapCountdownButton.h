#pragma once

#include "engine/nodes/MenuItem.h"

#include <ctime>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

/// A map button with a picture over the count-down of the time that its event has left; the label changes once a
/// second.
class MapCountdownButton : public engine::MenuItem {
public:
    void update(float deltaSeconds) override;
    void setEnabled(bool enabled) override;

    /// Asks the event for its time again.
    void updateTimerValue();

    engine::Label* getTimeLabel() const { return _timeLabel; }

protected:
    bool initWithPicture(const engine::MenuCallback& callback, const std::string& frame);
    /// The seconds left; what to do when they run out is the event's own.
    virtual std::time_t secondsRemaining() = 0;

private:
    void initGUI(const std::string& frame);

    engine::Sprite* _picture = nullptr;
    engine::Label* _timeLabel = nullptr;
    /// Above a second, so that the first frame refreshes at once.
    float _sinceRefresh = 2.0f;
};

} // namespace game
