/*
 * Connects PlatformUtils to the online services: the server switch signs in to or out of Facebook,
 * and survey rewards pass through CallbackGate.
 */
#include "core/device/PlatformUtils.h"

#include "online/java/CallbackGate.h"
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
    CallbackGate::credit(JavaCredit::surveyReward(amount));
}

} // namespace game
