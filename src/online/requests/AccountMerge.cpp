/*
 * Copies the current profile into a NetworkDiff, in two parts that can be filled separately. The
 * general part takes the player's own values, the tutorials, the claimed messages and the main
 * map; the other takes the remaining worlds. Their filters are exact opposites, so a world falls
 * into one part and not into both. The profile must be loaded before either is called, as its data
 * is dereferenced unchecked.
 */
#include "online/requests/AccountMerge.h"

#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateInbox.h"
#include "data/sync/NetworkDiff.h"

namespace game {

namespace {

template <class Filter>
void addWorlds(NetworkDiff& diff, Filter isWanted)
{
    // Results and crates are filtered in separate loops, because they are separate maps and a
    // world may appear in just one of them. With a result for level 3 of eMap, the general filter
    // merges it and the parallel one skips the whole world.
    const Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    for (const auto& [world, results] : data.levels) {
        if (!isWanted(world))
            continue;
        for (const auto& [level, result] : results)
            diff.mergeLevel(world, level, result);
    }
    for (const auto& [world, crates] : data.openedCrates) {
        if (!isWanted(world))
            continue;
        for (const int crate : crates)
            diff.mergeOpenedCrates(world, crate);
    }
}

void addTutorials(NetworkDiff& diff)
{
    const Data_UserStateTutorial& tutorial = *Data_UserState::getInstance()->getUserTutorial();
    diff.setMagicBoxState(tutorial.getTutorialStateMagicBox());
    diff.setJewelPassiveState(tutorial.getTutorialStateJewelPassive());
    diff.setJewelActiveStateHammer(tutorial.getTutorialStateJewelActiveHammer());
    diff.setJewelActiveStateSpawnPower(tutorial.getTutorialStateJewelActiveSpawnPower());
    // The cast limits the assignment to the OneTimeFlags part, so the states set above and
    // whatever else the diff already holds stay as they are.
    static_cast<OneTimeFlags&>(diff) = tutorial;
}

} // namespace

void AccountMerge::getPlayFabUserDataFromCurrentStateGeneral(NetworkDiff& diff)
{
    const Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    for (const auto& jewel : data.jewels)
        diff.mergeJewelSystem(jewel->getJewelCFG().id, jewel->getJewelDiff());
    // Lists are merged entry by entry, while the single values below are set and replace what the
    // diff held.
    for (const int offer : data.retentionOffers)
        diff.mergeRetentionOffer(offer);
    diff.setPlayerSince(static_cast<int>(data.getPlayerSince()));
    diff.setSessionsPlayed(static_cast<int>(data.getSessionCount()));
    diff.setTokenClaimed(data.getTokensClaimed());
    diff.setTimeInitialRun(static_cast<int>(data.getTimeInitialRun()));
    addTutorials(diff);
    addWorlds(diff, [](E_LEVEL_WORLD_TYPE world) { return world == E_LEVEL_WORLD_TYPE::eMap; });
    // A claim whose deletion a run that ended took with it.
    for (const S_NETWORK_MESSAGE& claimed : Data_UserState::getInstance()->getUserInbox()->getMessagesClaimed())
        diff.mergeMessageToDelete(claimed);
}

void AccountMerge::getPlayFabUserDataFromCurrentStateParallelWorlds(NetworkDiff& diff)
{
    // Any world other than eMap counts, so a new world type is included here without a change.
    addWorlds(diff, [](E_LEVEL_WORLD_TYPE world) { return world != E_LEVEL_WORLD_TYPE::eMap; });
}

} // namespace game
