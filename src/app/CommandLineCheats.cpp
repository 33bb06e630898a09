/*
 * Applies the cheat file named on the command line, and does nothing without one.
 */
#include "core/CommandLineHelper.h"

#include "rules/LogicManager.h"
#include "rules/tuning/Logic_Cheats.h"

namespace game {

void CommandLineHelper::loadAndApplyCheats() const
{
    if (getCheatFile().empty())
        return;
    LogicManager::getInstance()->cheats->applyCheats(getCheatFile());
}

} // namespace game
