/*
 * Keeps the tutorial states and one-time flags in a property list and merges the backend's answers
 * into them. Loading moves interrupted tutorials back to a step from which they can resume, while
 * saving writes the states as they are. Merging never takes progress away: states only move
 * forward and flags only become set. Listeners are told of changed states, but not of changed
 * flags.
 */
#include "data/profile/Data_UserStateTutorial.h"

#include "core/constants/ProfileKeys.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkDiff.h"
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <tuple>

namespace game {

using namespace engine;

namespace {

/// A state outside the steps of its tutorial reads as not started.
template <class State>
State readState(SaveReader& file, const std::string& key, State last)
{
    // The allowed range ends at the given last step, so each caller passes the final state of its
    // own enum.
    return static_cast<State>(file.stateAt(key, 0, {0, toInt(last)}));
}

/// These steps only make sense inside the running level.
bool isMidLevel(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    using enum E_TUTORIAL_JEWEL_ACTIVE_STATE;
    return isBetween(state, eSelectBooster, eBonusShop);
}

E_TUTORIAL_JEWEL_ACTIVE_STATE checkpointOf(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    return isMidLevel(state) ? E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel : state;
}

E_TUTORIAL_MAGICBOX_STATE checkpointOf(E_TUTORIAL_MAGICBOX_STATE state)
{
    using enum E_TUTORIAL_MAGICBOX_STATE;
    // Every step between the first and the last goes back to eMap.
    return state == eNotStarted || state == eDone ? state : eMap;
}

E_TUTORIAL_JEWEL_ACTIVE_STATE merged(E_TUTORIAL_JEWEL_ACTIVE_STATE local, E_TUTORIAL_JEWEL_ACTIVE_STATE answer)
{
    // The larger value wins, so the enum's order has to follow the tutorial's progress. An answer
    // from the middle of a level is ignored, since this device may not be in that level.
    return isMidLevel(answer) ? local : std::max(local, answer);
}

} // namespace

std::string Data_UserStateTutorial::getPath() const
{
    return profile::getPathOf("UserStateTutorial.plist");
}

void Data_UserStateTutorial::serializeToDisk()
{
    ValueMap stored{
        {C_UD_KEY_MAGIC_BOX_STATE, toInt(_magicBox)},
        {C_UD_KEY_JEWEL_PASSIVE_STATE, toInt(_passiveJewel)},
        {C_UD_KEY_JEWEL_ACTIVE_STATE_HAMMER, toInt(_hammer)},
        {C_UD_KEY_JEWEL_ACTIVE_STATE_SPAWN_POWER, toInt(_spawnPower)},
    };
    // Has to run before the save below, which moves the map away.
    writeFlags([&](const std::string& key, bool value) { stored[key] = value; });
    // Its flags tell which offer baskets the player has bought.
    PropertyList::save(getPath(), std::move(stored), SaveKind::eValuable);
}

void Data_UserStateTutorial::deserializeFromDisk()
{
    SaveReader file(getPath());
    if (!file.exists())
        return;
    using BoosterState = E_TUTORIAL_JEWEL_ACTIVE_STATE;
    // Going back to a checkpoint does not count as a repair of the file, so it causes no save by
    // itself.
    _magicBox = checkpointOf(readState(file, C_UD_KEY_MAGIC_BOX_STATE, E_TUTORIAL_MAGICBOX_STATE::eDone));
    _passiveJewel = readState(file, C_UD_KEY_JEWEL_PASSIVE_STATE, E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone);
    _hammer = checkpointOf(readState(file, C_UD_KEY_JEWEL_ACTIVE_STATE_HAMMER, BoosterState::eDone));
    _spawnPower = checkpointOf(readState(file, C_UD_KEY_JEWEL_ACTIVE_STATE_SPAWN_POWER, BoosterState::eDone));
    // A flag that the file lacks reads as not set.
    readFlags([&](const std::string& key) { return file.truthAt(key, false); });
    // What was read is saved at once, so that the damage is told once.
    if (file.hasRepairs())
        serializeToDisk();
}

void Data_UserStateTutorial::reset()
{
    profile::removeFile(getPath());
}

void Data_UserStateTutorial::updateFromNetworkDiff(NetworkDiff* answer)
{
    // Both merges run before either result is tested; joined in one condition, a changed state
    // would skip the flags.
    const bool statesChanged = mergeStates(*answer);
    const bool flagsDiffered = mergeFlags(*answer);
    if (statesChanged)
        NotificationHelper::getInstance()->onUpdateTutorial();
    if (statesChanged || flagsDiffered)
        serializeToDisk();
    // Set even when the answer changed nothing.
    _updatedFromNet = true;
}

bool Data_UserStateTutorial::mergeStates(const NetworkDiff& answer)
{
    // Holds copies, so the comparison at the end sees what the merge changed.
    const std::tuple before{_magicBox, _hammer, _spawnPower, _passiveJewel};
    // Only a finished tutorial is taken over; an answer with an earlier step leaves the local
    // state alone.
    if (answer.getMagicBoxState() == E_TUTORIAL_MAGICBOX_STATE::eDone)
        _magicBox = E_TUTORIAL_MAGICBOX_STATE::eDone;
    _hammer = merged(_hammer, answer.getJewelActiveStateHammer());
    _spawnPower = merged(_spawnPower, answer.getJewelActiveStateSpawnPower());
    _passiveJewel = std::max(_passiveJewel, answer.getJewelPassiveState());
    return before != std::tuple{_magicBox, _hammer, _spawnPower, _passiveJewel};
}

} // namespace game
