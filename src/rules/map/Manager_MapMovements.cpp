/*
 * Keeps, for each world, the avatar walk, the map scroll and the info screen that its map still
 * has to play. Starting a level fixes where the movement begins, ending one or hearing from the
 * server moves where it ends, and mapMovementFinished() brings the two together again. All of them
 * share the world's record in _movements.
 */
#include "rules/map/Manager_MapMovements.h"

#include "core/sound/Manager_Sound.h"
#include "rules/RuleAccess.h"

namespace game {
namespace {

void clearFlags(MapMovementData& movement)
{
    movement.walkPending = false;
    movement.scrollPending = false;
    movement.showNextInfo = false;
}

} // namespace

void Manager_MapMovements::init()
{
    initWorldPerType(E_LEVEL_WORLD_TYPE::eMap, userData().getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap));
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        initWorldPerType(world, userData().getLastLevelOpened(world));
}

void Manager_MapMovements::initWorldPerType(E_LEVEL_WORLD_TYPE world, const S_OPENED_LEVEL& opened)
{
    const int level = opened.level;
    // Replaces the whole record, so the flags not named here fall back to false.
    _movements[world] = {
        .iconFrom = level, .iconTo = level, .scrollFrom = level, .scrollTo = level, .lastOpened = level};
}

void Manager_MapMovements::levelStarted(E_LEVEL_WORLD_TYPE world, int level)
{
    MapMovementData& movement = _movements[world];
    movement.iconFrom = getReachedLevel(world);
    movement.scrollFrom = level;
    clearFlags(movement);
}

// If lastOpened is 7 and the player has now reached 8, avatar and map both head for 8. If level 3
// is replayed and won while 8 is open, scrollTo becomes 4 and its info screen is due, but no flag
// for a walk or scroll is set.
void Manager_MapMovements::levelEnded(E_LEVEL_WORLD_TYPE world, bool won)
{
    MapMovementData& movement = _movements[world];
    const int opened = getReachedLevel(world);
    if (movement.lastOpened < opened) {
        movement.lastOpened = movement.iconTo = movement.scrollTo = opened;
        movement.walkPending = movement.scrollPending = true;
        movement.showNextInfo = won;
    } else if (won && movement.scrollFrom < opened) {
        movement.scrollTo = movement.scrollFrom + 1;
        movement.showNextInfo = true;
    }
}

void Manager_MapMovements::levelWorldsUpdatedFromServer()
{
    levelUpdatedFromServer(E_LEVEL_WORLD_TYPE::eMap);
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        levelUpdatedFromServer(world);
}

// Leaves lastOpened alone, so the next levelEnded() still sees a level opened this way as new.
void Manager_MapMovements::levelUpdatedFromServer(E_LEVEL_WORLD_TYPE world)
{
    MapMovementData& movement = _movements[world];
    const int opened = getReachedLevel(world);
    if (movement.iconTo < opened) {
        movement.iconTo = opened;
        movement.walkPending = true;
    }
    // After a win the map stays with the level that follows it.
    if (!movement.showNextInfo && movement.scrollTo < opened) {
        movement.scrollTo = opened;
        movement.scrollPending = true;
    }
}

void Manager_MapMovements::mapMovementFinished(E_LEVEL_WORLD_TYPE world)
{
    MapMovementData& movement = _movements[world];
    // Must come before clearFlags(), which would wipe walkPending and silence the sound.
    if (movement.walkPending)
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eLevelUnlocked);
    clearFlags(movement);
    movement.iconFrom = movement.iconTo;
    movement.scrollFrom = movement.scrollTo;
}

int Manager_MapMovements::getLastFinishedLevel(E_LEVEL_WORLD_TYPE world) const
{
    // With lastOpened at 5, the result is 5 if the newest level has a star and 4 if not. at()
    // throws for a world that was never set up.
    const int lastOpened = _movements.at(world).lastOpened;
    return userData().getLastLevelOpened(world).state < E_MAP_ITEM_STATE::eOneStar ? lastOpened - 1 : lastOpened;
}

} // namespace game
