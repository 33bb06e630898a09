/*
 * Forwards each profile event straight to the `NetworkHandler` singleton and keeps no state of its
 * own. Change events only merge into what is to be uploaded, while the save event asks for the
 * upload. Starting over for a sign-in goes to `FacebookKit` instead.
 */
#include "online/BackendProfileListener.h"

#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"

namespace game {

void BackendProfileListener::onCurrencyChanged(E_CURRENCY_TYPE currency, const S_VG_VALUE& change)
{
    NetworkHandler* backend = NetworkHandler::getInstance();
    // The last branch takes every type that is neither soft nor hard, so a newly added currency
    // would be booked as rare until it gets its own branch.
    if (currency == E_CURRENCY_TYPE::eSoft)
        backend->mergeSoftCurrency(change);
    else if (currency == E_CURRENCY_TYPE::eHard)
        backend->mergeHardCurrency(change);
    else
        backend->mergeRareCurrency(change);
}

void BackendProfileListener::onBonusChanged(E_BONUS_TYPE bonus, const S_VG_VALUE& change)
{
    NetworkHandler::getInstance()->mergeBonus(bonus, change);
}

void BackendProfileListener::onLevelChanged(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result)
{
    NetworkHandler::getInstance()->mergeLevel(world, level, result);
}

void BackendProfileListener::onPlayerSinceChanged(std::time_t time)
{
    // The merge takes an int, so the time is narrowed here.
    NetworkHandler::getInstance()->mergePlayerSince(static_cast<int>(time));
}

void BackendProfileListener::onTimeInitialRunChanged(std::time_t time)
{
    NetworkHandler::getInstance()->mergeTimeInitialRun(static_cast<int>(time));
}

void BackendProfileListener::onTokensClaimed()
{
    NetworkHandler::getInstance()->mergeTokenClaimed(true);
}

void BackendProfileListener::onSavedForUpload()
{
    NetworkHandler::getInstance()->uploadCurrentDiff();
}

void BackendProfileListener::onStartedOverForSignIn()
{
    FacebookKit::getInstance()->serializeSocialUser();
}

} // namespace game
