#pragma once

#include "engine/base/Singleton.h"

#include <memory>

namespace game {

class Logic_ABTests;
class Logic_Cheats;
class Logic_Currency;
class Logic_DiamondShop;
class Logic_Grid;
class Logic_HowDoIWin;
class Logic_InviteFriendsPopup;
class Logic_MagicBox;
class Logic_Mailbox;
class Logic_MapChests;
class Logic_NewWorldInfo;
class Logic_PushNotificationRequest;
class Logic_RateUsSignInPopup;
class Logic_Rerirav;
class Logic_RetentionOffers;
class Logic_SpecialEvents;
class Logic_SpecialOffers;
class Logic_Tutorials;

/// Owns the game's rule objects. Every one is null until init(); the resets keep the objects and change their state.
class LogicManager final : public engine::Singleton<LogicManager> {
public:
    ~LogicManager();

    /// Makes every rule object afresh. The profile and the configuration must be loaded.
    void init();

    // Back to a new player, once the profile itself has been reset. The invite-friends prompt outlasts all three.
    void reset();
    /// Keeps the new-world information and the pacing of the rate-us and sign-in prompts.
    void resetFacebookLogout();
    /// Keeps the events, the offers and the pacing of the rate-us and sign-in prompts.
    void resetFacebookLogin();

    std::unique_ptr<Logic_SpecialEvents> specialEvents;
    std::unique_ptr<Logic_SpecialOffers> specialOffers;
    std::unique_ptr<Logic_InviteFriendsPopup> inviteFriendsPopup;
    std::unique_ptr<Logic_MagicBox> magicBox;
    std::unique_ptr<Logic_NewWorldInfo> newWorldInfo;
    std::unique_ptr<Logic_PushNotificationRequest> pushNotificationRequest;
    std::unique_ptr<Logic_Currency> currency;
    std::unique_ptr<Logic_Grid> grid;
    /// The jewels.
    std::unique_ptr<Logic_Rerirav> rerirav;
    std::unique_ptr<Logic_Tutorials> tutorials;
    std::unique_ptr<Logic_RateUsSignInPopup> rateUsSignInPopup;
    std::unique_ptr<Logic_HowDoIWin> howDoIWin;
    std::unique_ptr<Logic_MapChests> mapChests;
    std::unique_ptr<Logic_ABTests> abTests;
    std::unique_ptr<Logic_Cheats> cheats;
    std::unique_ptr<Logic_DiamondShop> diamondShop;
    std::unique_ptr<Logic_RetentionOffers> retentionOffers;
    std::unique_ptr<Logic_Mailbox> mailbox;

private:
    friend class engine::Singleton<LogicManager>;
    LogicManager();
};

} // namespace game
