#pragma once

#include "core/enums/SceneEnums.h"
#include "core/events/IGeneralNotification.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// A small count of things that wait for the player. It keeps itself up to date, pops when the count changes and hides
/// at zero.
class BadgeIcon : public engine::Sprite, public IGeneralNotification {
public:
    static BadgeIcon* create(E_BADGE_TYPE type);
    BadgeIcon();
    bool initWithType(E_BADGE_TYPE type);

    void updateValue(bool animated);
    engine::Label* getLabel() const { return _label; }

    void onBadgeChange(Notification* event) override;
    void onUserStateCurrencyChanged(Notification* event) override;

private:
    void appear(bool animated);
    void disappear(bool animated);

    E_BADGE_TYPE _type = E_BADGE_TYPE::eNil;
    engine::RefPtr<engine::Label> _label;
    int _lastCount = 0;
};

} // namespace game
