#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include "core/CMain.h"
#include "core/constants/ProductSettings.h"
#include "core/device/PlatformUtils.h"
#include "data/profile/Data_UserState.h"
#include "online/NetworkHandler.h"

namespace game {
namespace {

void recordFirstSignIn()
{
    Data_UserState* profile = Data_UserState::getInstance();
    if (profile->getUserTutorial()->getSignedInOnce() || CMain::getInstance()->loginType == E_LOGIN_TYPE::eNil)
        return;
    profile->getUserTutorial()->setSignedInOnce(true);
    NetworkHandler::getInstance()->mergeSignedInOnce(true);
    profile->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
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
    recordFirstSignIn();
    if (Data_UserState::getInstance()->getUserTutorial()->getSignedInOnce())
        return;

    if (const std::optional<int> occasion = _pacing.takeOccasion(level)) {
        _showSignIn = *occasion % 2 == 0;
        _showRateUs = !_showSignIn;
    }
}

void Logic_RateUsSignInPopup::rateUsShow()
{
    PlatformUtils::showRateUsDialog(C_SDK_CONFIG_GAME_ID);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eTutorial, /*upload=*/false);
    _showRateUs = false;
}

void Logic_RateUsSignInPopup::rateUsLater()
{
    _showRateUs = false;
    _pacing.save();
}

} // namespace game
