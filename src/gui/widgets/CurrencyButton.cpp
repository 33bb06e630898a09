/*
 * Draws a counter whose width is worked out again from its text each time the number is set.
 * Currency notifications pull the current amount from the rules into setValue(), which sizes the
 * background and places the number and the badge in one pass, unless following has been switched
 * off. The hard currency's counter also runs a per-frame update, which shows or removes a second
 * label with the smallest special offer time whenever the ticker fires.
 */
#include "gui/widgets/CurrencyButton.h"

#include "core/constants/GuiConstants.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/widgets/BadgeIcon.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/offers/Logic_SpecialOffers.h"

namespace game {

using namespace engine;

namespace {

constexpr LookupRow<E_CURRENCY_TYPE> kBackgrounds[] = {
    {E_CURRENCY_TYPE::eHard, "diamond_counter.png"},
    {E_CURRENCY_TYPE::eSoft, "gold_counter.png"},
    {E_CURRENCY_TYPE::eRare, "token_counter.png"},
};

constexpr float kFontSize = 12.0f;
constexpr float kTextLift = 0.5f;

} // namespace

CurrencyButton* CurrencyButton::create(E_CURRENCY_TYPE currency, const MenuCallback& callback)
{
    return make<CurrencyButton>(currency, callback);
}

CurrencyButton::CurrencyButton()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool CurrencyButton::init(E_CURRENCY_TYPE currency, const MenuCallback& callback)
{
    // A currency without a row in the table gives an empty name, and init() then fails before any
    // child is built.
    const std::string frame(lookUp(kBackgrounds, currency));
    if (frame.empty() || !initWithCallback(callback))
        return false;

    // Set before the calls below, since the background's inset, the offer timer and the first
    // amount all depend on it.
    _currency = currency;
    addBackground(frame);
    _amountLabel = GameText::getLabelWithFont("", kFontSize);
    addChild(_amountLabel);
    runOfferTimer(/*run=*/true);
    // The handler ignores its argument, so null is fine here. This first call also gives the
    // counter its size.
    onUserStateCurrencyChanged(nullptr);
    return true;
}

void CurrencyButton::addBackground(const std::string& frame)
{
    // The left border holds the currency's picture; the number starts where it ends.
    _background = Scale9Sprite::createWithSpriteFrameName(frame);
    const float pictureWidth = widthOf(_background);
    // A frame 40 wide gets a left inset of 20, or 21 for soft currency, and a right inset of 10.
    _background->setInsetLeft(pictureWidth / 2 + (_currency == E_CURRENCY_TYPE::eSoft ? 1.0f : 0.0f));
    _background->setInsetRight(pictureWidth / 4);
    addChild(_background);
}

void CurrencyButton::setValue(int value)
{
    _value = value;
    _amountLabel->setString(std::to_string(value));

    const float left = _background->getInsets().left;
    const Size size(left + C_GUI_DEFAULT_IN_OFFSET + C_NEW_UI_GLOW_OFFSET + widthOf(_amountLabel),
                    heightOf(_background));
    _background->setContentSize(size);
    setContentSize(size);
    placeAt(_background, kAnchorLeft, {0.0f, size.height / 2});
    placeAt(_amountLabel, kAnchorLeft, {left, size.height / 2 + kTextLift});
    // Comes last because the badge is placed by the counter's new size.
    placeBadge();
}

void CurrencyButton::addBadge(BadgeIcon* badge, const Vec2& relativePosition)
{
    _badge = badge;
    _badgeAnchor = relativePosition;
    addChild(badge);
    placeBadge();
}

void CurrencyButton::placeBadge()
{
    if (_badge)
        _badge->setPosition(widthOf(this) * _badgeAnchor.x, heightOf(this) * _badgeAnchor.y);
}

Vec2 CurrencyButton::getIconPosition() const
{
    // With a size of 80 by 30, half is (40, 15). The rare counter's point then lies 26 to the left
    // of its position and 13 below it, the others' 15 straight below.
    const Vec2 half = getContentSize().center();
    if (_currency == E_CURRENCY_TYPE::eRare)
        return getPosition() - Vec2(half.x - half.y + 1, half.y - 2);
    return getPosition() - Vec2(0.0f, half.y);
}

void CurrencyButton::setEnabled(bool enable)
{
    DimmingMenuItem::setEnabled(enable);
    // A disabled counter stops updating but keeps its timer label, which shows the last time until
    // the counter is enabled again.
    runOfferTimer(enable);
}

void CurrencyButton::runOfferTimer(bool run)
{
    if (run && _currency == E_CURRENCY_TYPE::eHard)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void CurrencyButton::update(float deltaSeconds)
{
    if (_ticker.tick(deltaSeconds))
        showOfferTime(LogicManager::getInstance()->specialOffers->getSmallestTimer());
}

void CurrencyButton::showOfferTime(long seconds)
{
    // Dropping the reference as well makes getTimerLabel() return null and lets the next offer
    // build a new label.
    if (seconds <= 0) {
        if (_timerLabel)
            _timerLabel->removeFromParent();
        _timerLabel.reset();
        return;
    }
    if (!_timerLabel) {
        _timerLabel = GameText::getLabelWithFont("", kFontSize);
        _timerLabel->setAlignment(TextHAlignment::eCenter);
        _timerLabel->setPosition(widthOf(this) / 2, 0.0f);
        addChild(_timerLabel);
    }
    _timerLabel->setString(GlobalMethods::convertTimeToDisplayString(seconds));
}

void CurrencyButton::onUserStateCurrencyChanged(Notification*)
{
    if (_followsAmounts)
        setValue(static_cast<int>(LogicManager::getInstance()->currency->currencyGetAmount(_currency)));
}

} // namespace game
