/*
 * Turns the server switch into an interactive Facebook login or a logout, and passes a survey's
 * amount to CallbackGate as a credit.
 */
#include "online/OnlinePlatformHooks.h"

#include "online/java/CallbackGate.h"
#include "online/services/FacebookKit.h"

namespace game {

void OnlinePlatformHooks::enableServer(bool on)
{
    if (on)
        FacebookKit::getInstance()->login(/*interactive=*/true);
    else
        FacebookKit::logout();
}

void OnlinePlatformHooks::onSurveyReward(int amount)
{
    CallbackGate::credit(JavaCredit::surveyReward(amount));
}

} // namespace game
