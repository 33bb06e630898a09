/*
 * Raises the flag of at most one popup per check and leaves showing it to the caller. Once a
 * sign-in has been recorded in the profile, checks raise no more flags, even if the player signs
 * out later.
 */
#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include "core/CMain.h"
#include "core/constants/ProductSettings.h"
#include "core/device/PlatformUtils.h"
#include "online/NetworkHandler.h"
#include "rules/RuleAccess.h"

namespace game {
namespace {

void recordFirstSignIn()
{
    if (userTutorial().getSignedInOnce() || CMain::getInstance()->loginType == E_LOGIN_TYPE::eNil)
        return;
    userTutorial().setSignedInOnce(true);
    NetworkHandler::getInstance()->mergeSignedInOnce(true);
    saveUserTutorial(/*upload=*/false);
}

} // namespace

void Logic_RateUsSignInPopup::reset()
{
    _showRateUs = false;
    _showSignIn = false;
    _showInviteFriends = false;
    _pacing.reset();
}

void Logic_RateUsSignInPopup::rateUsCheckForLevel(int level)
{
    if (!PromptPacing::hasBegun(level))
        return;
    // Runs before the test below, so a player who is signed in now is recorded and skipped at
    // once.
    recordFirstSignIn();
    if (userTutorial().getSignedInOnce())
        return;

    if (const std::optional<int> occasion = _pacing.takeOccasion(level)) {
        // Occasion 0 asks for the sign-in, 1 for the rating, 2 for the sign-in again.
        _showSignIn = *occasion % 2 == 0;
        _showRateUs = !_showSignIn;
    }
}

void Logic_RateUsSignInPopup::rateUsShow()
{
    PlatformUtils::showRateUsDialog(C_SDK_CONFIG_GAME_ID);
    saveUserTutorial(/*upload=*/false);
    _showRateUs = false;
}

void Logic_RateUsSignInPopup::rateUsLater()
{
    _showRateUs = false;
    _pacing.save();
}

} // namespace game
