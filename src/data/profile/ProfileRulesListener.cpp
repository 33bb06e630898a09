/*
 * Keeps one owned listener in a function-local static and answers with an object of empty methods
 * while none is set, so the profile's code can call it unconditionally.
 */
#include "data/profile/ProfileRulesListener.h"

namespace game {
namespace {

class NoProfileRulesListener final : public IProfileRulesListener {
public:
    void onOldTokensOwed() override {}
    void onOldVersionsChecked() override {}
    void onLevelsMerged() override {}
    void onProgressMerged() override {}
};

std::unique_ptr<IProfileRulesListener>& installedListener()
{
    static std::unique_ptr<IProfileRulesListener> listener;
    return listener;
}

} // namespace

void setProfileRulesListener(std::unique_ptr<IProfileRulesListener> listener)
{
    // Destroys the former listener; references to it end here.
    installedListener() = std::move(listener);
}

IProfileRulesListener& profileRulesListener()
{
    static NoProfileRulesListener nobody;
    IProfileRulesListener* installed = installedListener().get();
    return installed ? *installed : nobody;
}

} // namespace game
