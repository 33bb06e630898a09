/*
 * Creates, resets and destroys the rule objects as one group. init() drops whatever exists and
 * builds the full set through renew(), in a fixed order. The three resets leave the objects where
 * they are and call reset() on them through resetInOrder(), each with its own list, so what
 * differs between them is which rules are named.
 */
#include "rules/LogicManager.h"

#include "rules/Renew.h"
#include "rules/board/Logic_Grid.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_HowDoIWin.h"
#include "rules/prompts/Logic_InviteFriendsPopup.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"
#include "rules/social/Logic_Mailbox.h"
#include "rules/tuning/Logic_ABTests.h"
#include "rules/tuning/Logic_Cheats.h"

namespace game {
namespace {

// The comma fold runs from left to right, so the argument order is the reset order. Null pointers
// are skipped, which makes a reset before init() do nothing.
template <class... Rules>
void resetInOrder(const std::unique_ptr<Rules>&... rules)
{
    ((rules ? rules->reset() : void()), ...);
}

} // namespace

// Defined here, like the destructor, because the header only forward-declares the rule classes and
// std::unique_ptr needs them complete to delete them.
LogicManager::LogicManager() = default;

LogicManager::~LogicManager() = default;

// A rule's init() may use those before it: the map chests step the tutorials.
void LogicManager::init()
{
    // On a second call too, all the pointers are emptied first, so a rule that reaches for a later
    // one during init() finds null.
    renew(specialEvents, specialOffers, inviteFriendsPopup, magicBox, currency, grid, rerirav, tutorials,
          rateUsSignInPopup, howDoIWin, newWorldInfo, pushNotificationRequest, mapChests, abTests, cheats, diamondShop,
          retentionOffers, mailbox);
}

void LogicManager::reset()
{
    // The lists are kept by hand: a rule added to init() takes part in a reset only when it is
    // named there too.
    resetInOrder(specialEvents, specialOffers, magicBox, newWorldInfo, pushNotificationRequest, currency, grid, rerirav,
                 tutorials, rateUsSignInPopup, howDoIWin, mapChests, abTests, cheats, diamondShop, retentionOffers,
                 mailbox);
}

void LogicManager::resetFacebookLogout()
{
    resetInOrder(specialEvents, specialOffers, magicBox, currency, grid, pushNotificationRequest, rerirav, tutorials,
                 howDoIWin, mapChests, abTests, cheats, diamondShop, retentionOffers, mailbox);
}

void LogicManager::resetFacebookLogin()
{
    // The special and the retention offers are both left out here, whereas a logout resets both.
    resetInOrder(magicBox, currency, grid, rerirav, newWorldInfo, pushNotificationRequest, tutorials, howDoIWin,
                 mapChests, abTests, cheats, diamondShop, mailbox);
}

} // namespace game
