// Whether an answer of the backend holds only what a profile can hold. One that does not is refused whole, since a
// backend that sends one impossible value cannot be trusted with the others.

#include "core/constants/GameConstants.h"
#include "data/config/Data_GameConfig.h"
#include "data/sync/NetworkDiff.h"
#include "data/worlds/Data_Worlds.h"
#include "data/worlds/WorldDefinitions.h"
#include "engine/base/Log.h"

namespace game {

using namespace engine;

namespace {

template <class State>
bool isInRange(State state, State last)
{
    return static_cast<int>(state) >= 0 && static_cast<int>(state) <= static_cast<int>(last);
}

std::string findImplausibleResult(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result)
{
    const int kind = static_cast<int>(world);
    // Without its definition, a world's levels can only be told to start at 0.
    const Data_Worlds* map = WorldDefinitions::get(world);
    if (level < 0 || (map && !map->getLevelWithID(level)))
        return format("world %d has no level %d", kind, level);
    if (!isInRange(result.state, E_MAP_ITEM_STATE::eThreeStars))
        return format("level %d of world %d has the state %d", level, kind, static_cast<int>(result.state));
    if (result.score < 0 || result.score > C_LEVEL_SCORE_MAX)
        return format("level %d of world %d has the score %d", level, kind, result.score);
    return {};
}

} // namespace

std::string NetworkDiff::findImplausibleValue() const
{
    for (const auto& [world, results] : levels) {
        for (const auto& [level, result] : results) {
            if (std::string fault = findImplausibleResult(world, level, result); !fault.empty())
                return fault;
        }
    }
    const int maxLevel = Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel;
    for (const auto& [id, jewel] : jewels) {
        if (jewel.level < 0 || jewel.level > maxLevel)
            return format("jewel %d has the level %d", id, jewel.level);
    }
    if (!isInRange(_magicBoxState, E_TUTORIAL_MAGICBOX_STATE::eDone) ||
        !isInRange(_passiveState, E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone) ||
        !isInRange(_hammerState, E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone) ||
        !isInRange(_spawnPowerState, E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone))
        return "a tutorial has a state that it does not have";
    return {};
}

} // namespace game
