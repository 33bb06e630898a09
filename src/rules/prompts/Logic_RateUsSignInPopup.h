#pragma once

#include "rules/prompts/PromptPacing.h"

namespace game {

/// Asks a player who has never signed in, every few levels and in turns, to sign in and to rate the game.
class Logic_RateUsSignInPopup {
public:
    void init() { _pacing.load(); }
    void reset();
    void serializeAtempt() const { _pacing.save(); }

    /// Raises the flag of the popup that is due after winning this level, if one is.
    void rateUsCheckForLevel(int level);

    // The player's answer to the rate-us popup.
    void rateUsShow();
    void rateUsLater();

    // The popups that wait to be shown.
    bool getShowRateUs() const { return _showRateUs; }
    void setShowRateUs(bool show) { _showRateUs = show; }
    bool getShowSignIn() const { return _showSignIn; }
    void setShowSignIn(bool show) { _showSignIn = show; }
    bool getShowInviteFriends() const { return _showInviteFriends; }
    void setShowInviteFriends(bool show) { _showInviteFriends = show; }

private:
    bool _showRateUs = false;
    bool _showSignIn = false;
    bool _showInviteFriends = false;
    PromptPacing _pacing{"Logic_RateUs_Atempt"};
};

} // namespace game
