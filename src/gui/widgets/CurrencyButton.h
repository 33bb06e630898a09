#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/events/IGeneralNotification.h"
#include "gui/SecondTicker.h"
#include "gui/buttons/DimmingMenuItem.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace game {

class BadgeIcon;

/// The top bar's counter of one currency, which grows with its number. That of diamonds also counts down to the end of
/// the next basket offer.
class CurrencyButton : public DimmingMenuItem, public IGeneralNotification {
public:
    /// Null for anything but the three currencies.
    static CurrencyButton* create(E_CURRENCY_TYPE currency, const engine::MenuCallback& callback);
    CurrencyButton();
    bool init(E_CURRENCY_TYPE currency, const engine::MenuCallback& callback);

    // The number.
    void setValue(int value);
    int getValue() const { return _value; }
    void increaseValueByOne() { setValue(_value + 1); }
    /// A counter follows the player's amount until its scene takes over the number.
    void setFollowsAmounts(bool follows) { _followsAmounts = follows; }

    /// The position is in fractions of the counter's size.
    void addBadge(BadgeIcon* badge, const engine::Vec2& relativePosition);
    /// Where flying currency lands, in the parent's space.
    engine::Vec2 getIconPosition() const;
    E_CURRENCY_TYPE getCurrency() const { return _currency; }
    /// Null while no offer is counted down.
    engine::Label* getTimerLabel() const { return _timerLabel; }

    void setEnabled(bool enable) override;
    void update(float deltaSeconds) override;
    void onUserStateCurrencyChanged(Notification* event) override;

private:
    void addBackground(const std::string& frame);
    void placeBadge();
    void runOfferTimer(bool run);
    void showOfferTime(long seconds);

    E_CURRENCY_TYPE _currency = E_CURRENCY_TYPE::eNil;
    int _value = 0;
    bool _followsAmounts = true;
    engine::RefPtr<engine::Scale9Sprite> _background;
    engine::RefPtr<engine::Label> _amountLabel;
    engine::RefPtr<engine::Label> _timerLabel;
    SecondTicker _ticker;
    engine::RefPtr<BadgeIcon> _badge;
    engine::Vec2 _badgeAnchor;
};

} // namespace game
