/*
 * Shifts the shared pacing by two levels, so an occasion at level 10 comes at 12, and uses none
 * while signed out.
 */
#include "rules/prompts/Logic_InviteFriendsPopup.h"

#include "core/CMain.h"
#include "rules/RuleAccess.h"

namespace game {
namespace {

constexpr int kLevelsAfterRateUs = 2;

} // namespace

bool Logic_InviteFriendsPopup::showInviteFriends(E_LEVEL_WORLD_TYPE world)
{
    if (CMain::getInstance()->loginType == E_LOGIN_TYPE::eNil)
        return false;
    return _pacing.takeOccasion(getReachedLevel(world) - kLevelsAfterRateUs).has_value();
}

} // namespace game
