/*
 * Shows the player's lives against the maximum on a stretched background, with a countdown label
 * below. Both counts are read afresh from the user state and the game config whenever they are
 * needed, so the button holds no copy that could go stale. A change of lives updates the
 * countdown's visibility and the layout, a change of time the layout alone.
 */
#include "gui/widgets/RefillLiveButton.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/events/NotificationHelper.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "gui/NodeLayout.h"
#include "rules/time/Manager_Life.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLivesFontSize = 12.0f;
constexpr float kCountdownFontSize = 10.0f;
constexpr float kTextLift = 0.5f;

int lives()
{
    return Data_UserState::getInstance()->getUserData()->getLives();
}

int maximumLives()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().LivesMax;
}

bool isLifeMissing()
{
    // Lives above the maximum count as none missing, so 12 of 10 hides the countdown.
    return lives() < maximumLives();
}

} // namespace

RefillLiveButton* RefillLiveButton::create(const MenuCallback& callback)
{
    return make<RefillLiveButton>(callback);
}

RefillLiveButton::RefillLiveButton()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

bool RefillLiveButton::init(const MenuCallback& callback)
{
    if (!initWithCallback(callback))
        return false;
    setAnchorPoint(kAnchorTop);

    _background = Scale9Sprite::createWithSpriteFrameName("energy_counter.png");
    // A frame 42 wide gets borders of 20 on both sides, which leaves a strip of 2 in the middle to
    // stretch.
    const float border = widthOf(_background) / 2 - 1;
    _background->setInsetLeft(border);
    _background->setInsetRight(border);
    addChild(_background);

    _countdownLabel = CMain::getLabelWithFont("00:00", kCountdownFontSize);
    _countdownLabel->setAnchorPoint(kAnchorRight);
    addChild(_countdownLabel);

    _livesLabel = CMain::getLabelWithFont("10/10", kLivesFontSize);
    _livesLabel->setAlignment(TextHAlignment::eCenter);
    addChild(_livesLabel);

    updateType();
    updateGUI();
    return true;
}

void RefillLiveButton::updateType()
{
    _countdownLabel->setVisible(isLifeMissing());
}

void RefillLiveButton::updateGUI()
{
    _livesLabel->setString(format("%d/%d", lives(), maximumLives()));
    // Written even while the label is hidden. Visibility belongs to updateType() alone.
    _countdownLabel->setString(CMain::getInstance()->managerLife->getTimeForNextLife());

    const float left = _background->getInsets().left;
    const Size size(left + widthOf(_livesLabel) + C_GUI_DEFAULT_EDGE_OFFSET, heightOf(_background));
    setContentSize(size);
    _background->setContentSize(size);
    _background->setPosition(size.center());
    // The text starts where the left border ends: with a border of 20 and a text 30 wide, its
    // centre is at x = 35.
    _livesLabel->setPosition(left + widthOf(_livesLabel) / 2, size.height / 2 + kTextLift);
    // Has to follow the placement of the lives label, from which the countdown takes its position.
    GlobalMethods::positionNodeSnapToNodeCenter(_countdownLabel, _livesLabel, E_SIDE::eBelow, C_NEW_UI_GLOW_OFFSET);
}

void RefillLiveButton::onUserStateLivesChanged(Notification*)
{
    // Gaining or losing a life can cross the maximum, so the visibility is checked here and not on
    // each time change.
    updateType();
    updateGUI();
}

void RefillLiveButton::onUserStateTimeChanged(Notification*)
{
    if (isLifeMissing())
        updateGUI();
}

} // namespace game
