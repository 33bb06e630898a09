#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/WorldEnums.h"

#include <ctime>
#include <memory>

namespace game {

struct S_USER_LEVEL_STATE;
struct S_VG_VALUE;

/// Hears the changes of the profile that the backend keeps too. The profile's parts tell it after each change; the
/// start-up installs the backend as the listener, and until then the changes stay in the profile.
class IProfileListener {
public:
    virtual ~IProfileListener() = default;

    // What the player owns.
    virtual void onCurrencyChanged(E_CURRENCY_TYPE currency, const S_VG_VALUE& change) = 0;
    virtual void onBonusChanged(E_BONUS_TYPE bonus, const S_VG_VALUE& change) = 0;
    virtual void onLevelChanged(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result) = 0;

    // The player's history.
    virtual void onPlayerSinceChanged(std::time_t time) = 0;
    virtual void onTimeInitialRunChanged(std::time_t time) = 0;
    virtual void onTokensClaimed() = 0;

    /// A save that asked for the changes to be uploaded.
    virtual void onSavedForUpload() = 0;
    /// The profile started over for a player who signs in, keeping the friends; the signed-in player comes next.
    virtual void onStartedOverForSignIn() = 0;
};

/// Replaces the installed listener; null removes it.
void setProfileListener(std::unique_ptr<IProfileListener> listener);
/// The installed listener, or one that hears nothing while none is installed.
IProfileListener& profileListener();

} // namespace game
