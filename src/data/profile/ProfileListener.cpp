/*
 * Holds the process's one listener in a function-local static and hands it out as a reference that
 * callers use without a null check. While the pointer is null, that reference leads to an object
 * whose methods do nothing.
 */
#include "data/profile/ProfileListener.h"

namespace game {
namespace {

class NoProfileListener final : public IProfileListener {
public:
    void onCurrencyChanged(E_CURRENCY_TYPE, const S_VG_VALUE&) override {}
    void onBonusChanged(E_BONUS_TYPE, const S_VG_VALUE&) override {}
    void onLevelChanged(E_LEVEL_WORLD_TYPE, int, const S_USER_LEVEL_STATE&) override {}
    void onPlayerSinceChanged(std::time_t) override {}
    void onTimeInitialRunChanged(std::time_t) override {}
    void onTokensClaimed() override {}
    void onSavedForUpload() override {}
    void onStartedOverForSignIn() override {}
};

std::unique_ptr<IProfileListener>& installedListener()
{
    static std::unique_ptr<IProfileListener> listener;
    return listener;
}

} // namespace

void setProfileListener(std::unique_ptr<IProfileListener> listener)
{
    // The assignment destroys the listener installed before, so a reference taken from
    // profileListener() must not be used after this call.
    installedListener() = std::move(listener);
}

IProfileListener& profileListener()
{
    static NoProfileListener nobody;
    IProfileListener* installed = installedListener().get();
    return installed ? *installed : nobody;
}

} // namespace game
