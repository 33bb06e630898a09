/*
 * Shows a count on a small badge and hides the badge when the count is zero. The constructor
 * registers for notifications; the two handlers filter them by the badge's type and call
 * updateValue(), which fetches the count afresh, sets the text and picks appear() or disappear().
 * The scale actions of both carry one tag, so that a changed count can stop whichever is running.
 */
#include "gui/widgets/BadgeIcon.h"

#include "core/events/NotificationHelper.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "online/services/CRMHelper.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/social/Logic_Mailbox.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFontSize = 8.0f;
constexpr int kLargestShownCount = 99;

constexpr int kScaleActionTag = 1;
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettlePeriod = 0.8f;
constexpr float kShrinkSeconds = 0.5f;

int countOf(E_BADGE_TYPE type)
{
    const Data_UserStateData* profile = Data_UserState::getInstance()->getUserData();
    switch (type) {
    case E_BADGE_TYPE::eMailbox: return LogicManager::getInstance()->mailbox->getNumberOfOnreadedMessages();
    case E_BADGE_TYPE::eTokens: return profile->getRareCurrency();
    case E_BADGE_TYPE::eUpgrades: return static_cast<int>(profile->getUpgradeCount());
    case E_BADGE_TYPE::eDiscounts: return profile->getDiscountCount();
    case E_BADGE_TYPE::eAlwaysOne: return 1;
    case E_BADGE_TYPE::eJewels: return LogicManager::getInstance()->rerirav->getReriravBedgeCount();
    case E_BADGE_TYPE::eSupportMessages: return CRMHelper::getMailCountUnreaded();
    // A type without a source counts as zero, which keeps its badge hidden.
    default: return 0;
    }
}

} // namespace

BadgeIcon* BadgeIcon::create(E_BADGE_TYPE type)
{
    return makeWith<BadgeIcon>(&BadgeIcon::initWithType, type);
}

BadgeIcon::BadgeIcon()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool BadgeIcon::initWithType(E_BADGE_TYPE type)
{
    _type = type;
    setSpriteFrame("badge.png");
    setCascadeOpacityEnabled(true);
    _label = GameText::getLabelWithFont("99", kFontSize);
    _label->setPosition(getContentSize().center());
    addChild(_label);
    // Has to come last, since it uses both the type and the label. A new badge takes its state at
    // once, without a pop.
    updateValue(/*animated=*/false);
    return true;
}

void BadgeIcon::updateValue(bool animated)
{
    const int count = countOf(_type);
    // 99 is still written out, 100 becomes "!". Discounts show "!" whatever their number.
    _label->setString(_type == E_BADGE_TYPE::eDiscounts || count > kLargestShownCount ? "!" : std::to_string(count));

    // Stores the new count and compares it with the old one in a single step. Going from 3 to 5
    // pops the badge; a notification that finds 5 again sets the resting state without animation.
    const bool changed = std::exchange(_lastCount, count) != count;
    // A shrink that ran on would hide the new count.
    if (changed)
        stopActionByTag(kScaleActionTag);
    if (count > 0)
        appear(animated && changed);
    else
        disappear(animated && changed);
}

void BadgeIcon::appear(bool animated)
{
    // A badge that had disappeared is invisible as well as scaled to zero, so scaling alone would
    // not bring it back.
    setVisible(true);
    if (!animated) {
        setScale(1.0f);
        return;
    }
    Action* settle = Ease::out(Curve::eElastic, ScaleTo::create(kSettleSeconds, 1.0f), kSettlePeriod);
    // Grows to 1.5 in 0.25 seconds, then springs back to 1 in 0.5.
    runAction(tagged(kScaleActionTag, Sequence::create(ScaleTo::create(kPopSeconds, kPopScale), settle)));
}

void BadgeIcon::disappear(bool animated)
{
    if (!animated) {
        setScale(0.0f);
        setVisible(false);
        return;
    }
    Action* shrink = Ease::out(Curve::eExponential, ScaleTo::create(kShrinkSeconds, 0.0f));
    // Hiding is part of the tagged sequence, so stopping the shrink for a new count also cancels
    // the hiding.
    runAction(tagged(kScaleActionTag, Sequence::create(shrink, Hide::create())));
}

void BadgeIcon::onBadgeChange(Notification* event)
{
    if (Notification_onBadgeChange::read(event) == _type)
        updateValue(/*animated=*/true);
}

void BadgeIcon::onUserStateCurrencyChanged(Notification*)
{
    // Of the counts shown here, the tokens are the one read from the rare currency, so other types
    // ignore the change.
    if (_type == E_BADGE_TYPE::eTokens)
        updateValue(/*animated=*/true);
}

} // namespace game
