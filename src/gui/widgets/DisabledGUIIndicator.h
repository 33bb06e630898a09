#pragma once

#include "core/enums/SceneEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/scene/Node.h"

#include <ctime>

namespace game {

class AdvancedLabel;
class Spine_LoadingIndicator;

/// Covers a button whose feature is unavailable with a spinner and the time until it returns. It follows the bus, so
/// its screen only posts the new state.
class DisabledGUIIndicator : public engine::Node, public IGeneralNotification {
public:
    static DisabledGUIIndicator* create(E_DISABLED_GUI_INDICATOR_TYPE type, E_DISABLED_GUI_INDICATOR_STATE state,
                                        std::time_t timeEnd);
    DisabledGUIIndicator();
    bool init(E_DISABLED_GUI_INDICATOR_TYPE type, E_DISABLED_GUI_INDICATOR_STATE state, std::time_t timeEnd);

    void updateState(E_DISABLED_GUI_INDICATOR_STATE state);
    E_DISABLED_GUI_INDICATOR_STATE getState() const { return _state; }
    AdvancedLabel* getLabel() const { return _label; }
    /// Lets the spinner and the text fade with the button.
    void enableCascadingArt(bool enable);

    void setOpacity(std::uint8_t opacity) override;
    void update(float deltaSeconds) override;
    void onDisabledGUIIndicatorChanged(Notification* event) override;

private:
    void addSpinner();
    void addLabel();
    void appear(bool animated);
    void disappear(bool animated);
    std::time_t secondsLeft() const;
    void showTime(std::time_t seconds);

    engine::RefPtr<Spine_LoadingIndicator> _animation;
    engine::RefPtr<AdvancedLabel> _label;
    E_DISABLED_GUI_INDICATOR_TYPE _type = E_DISABLED_GUI_INDICATOR_TYPE::eNil;
    E_DISABLED_GUI_INDICATOR_STATE _state = E_DISABLED_GUI_INDICATOR_STATE::eNil;
    std::time_t _timeEnd = 0;
    std::time_t _shownSeconds = 0;
};

} // namespace game
