/*
 * Owns the one installed rules object in a function's static; installing another destroys it, so a
 * reference from onlineRules must not be kept beyond that.
 */
#include "online/OnlineRules.h"

#include "engine/base/Assert.h"

namespace game {
namespace {

std::unique_ptr<IOnlineRules>& installedRules()
{
    static std::unique_ptr<IOnlineRules> rules;
    return rules;
}

} // namespace

void setOnlineRules(std::unique_ptr<IOnlineRules> rules)
{
    installedRules() = std::move(rules);
}

IOnlineRules& onlineRules()
{
    WREN_ASSERT(installedRules());
    return *installedRules();
}

} // namespace game
