#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/nodes/MenuItem.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace game {

/// The button of one booster in a level: its picture, and the player's stock of it or a plus when none is left. The
/// chosen booster pulses. It is usable only while both the level screen and the running turn state allow it.
class ReriravGameButton : public engine::MenuItem, public IGeneralNotification {
public:
    /// The action tag of the pulse.
    static constexpr int kPulseTag = 100;

    /// The callback is given the button after a tap has toggled it.
    static ReriravGameButton* create(engine::MenuCallback callback, E_BONUS_TYPE type);
    bool initWithType(engine::MenuCallback callback, E_BONUS_TYPE type);

    /// Reads the stock again from the profile.
    void updateGUI();

    // Chosen is the booster that the next tap on the board applies.
    void setStatus(bool selected, bool animated, bool force);
    bool getStatus() const { return _selected; }
    /// Shows the picture of the present state again.
    void updateSpriteFrame();

    // Usable while both are true.
    void setEnabled(bool enabled) override;
    /// Whether the running turn state allows boosters.
    void setEnabledLogic(bool enabled);
    bool isEnabledLogic() const { return _logicEnabled; }

    void activate() override;
    virtual E_BONUS_TYPE getType() const { return _type; }

    // The parts, for tests.
    engine::Sprite* getIcon() const { return _icon; }
    engine::Sprite* getPlus() const { return _plus; }
    engine::Label* getCount() const { return _count; }

private:
    void startPulse();

    E_BONUS_TYPE _type = E_BONUS_TYPE::eNil;
    engine::RefPtr<engine::Sprite> _icon;
    engine::RefPtr<engine::Sprite> _plus;
    engine::RefPtr<engine::Label> _count;
    bool _selected = false;
    bool _logicEnabled = true;
    bool _wantedEnabled = true;
};

} // namespace game
