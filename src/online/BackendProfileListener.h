#pragma once

#include "data/profile/ProfileListener.h"

namespace game {

/// Takes the profile's changes to the backend: each one joins the pending difference of `NetworkHandler`, and a save
/// that asks for it uploads that difference.
class BackendProfileListener final : public IProfileListener {
public:
    void onCurrencyChanged(E_CURRENCY_TYPE currency, const S_VG_VALUE& change) override;
    void onBonusChanged(E_BONUS_TYPE bonus, const S_VG_VALUE& change) override;
    void onLevelChanged(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result) override;
    void onPlayerSinceChanged(std::time_t time) override;
    void onTimeInitialRunChanged(std::time_t time) override;
    void onTokensClaimed() override;
    void onSavedForUpload() override;
    /// The signed-in social user becomes the player.
    void onStartedOverForSignIn() override;
};

} // namespace game
