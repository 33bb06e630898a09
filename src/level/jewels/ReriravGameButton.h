#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/nodes/MenuItem.h"

namespace game {

/// The button of one booster in a level, showing the player's stock of it.
// PENDING: the icon, the plus and the count, the pulse of a chosen booster, and the stock read from the profile.
class ReriravGameButton : public engine::MenuItem, public IGeneralNotification {
public:
    static ReriravGameButton* create(engine::MenuCallback callback, E_BONUS_TYPE type)
    {
        return engine::makeWith<ReriravGameButton>(&ReriravGameButton::initWithType, std::move(callback), type);
    }
    bool initWithType(engine::MenuCallback callback, E_BONUS_TYPE type)
    {
        _type = type;
        return initWithCallback(std::move(callback));
    }

    void updateGUI() {}
    /// Chosen is the booster that the next tap on the board applies.
    void setStatus(bool selected, bool /*animated*/, bool /*force*/) { _selected = selected; }
    bool getStatus() const { return _selected; }
    void setEnabled(bool enabled) override
    {
        _wantedEnabled = enabled;
        engine::MenuItem::setEnabled(_wantedEnabled && _logicEnabled);
    }
    /// Whether the running turn state allows boosters.
    void setEnabledLogic(bool enabled)
    {
        _logicEnabled = enabled;
        engine::MenuItem::setEnabled(_wantedEnabled && _logicEnabled);
    }
    void updateSpriteFrame() {}
    virtual E_BONUS_TYPE getType() const { return _type; }

private:
    E_BONUS_TYPE _type = E_BONUS_TYPE::eNil;
    bool _selected = false;
    bool _logicEnabled = true;
    bool _wantedEnabled = true;
};

} // namespace game
