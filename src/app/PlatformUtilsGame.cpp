#include "core/device/PlatformUtils.h"

#include "core/events/NotificationHelper.h"
#include "data/config/Rewards.h"
#include "data/profile/Data_UserState.h"
#include "online/services/FacebookKit.h"

namespace game {

void PlatformUtils::enableServer(bool on)
{
    if (on)
        FacebookKit::getInstance()->login(/*interactive=*/true);
    else
        FacebookKit::logout();
}

void PlatformUtils::onSurveyReward(int amount)
{
    Data_UserState::getInstance()->getUserData()->addHardCurrency(amount);
    NotificationHelper::getInstance()->onReward({.type = E_MAGIC_BOX_REWARD::eDiamonds, .amount = amount});
}

} // namespace game
