// How the changes of the profile get into the queued difference.

#include "core/utils/StoredTime.h"
#include "data/sync/NetworkDiff.h"
#include "online/NetworkHandler.h"

#include <algorithm>

namespace game {

// Runs the given change on the queued difference and then asks for an upload. The change is
// applied even when the upload is turned down for being offline, so it leaves with a later one.
template <class Change>
void NetworkHandler::mergeAndUpload(Change change)
{
    // Without a usable account the change is not run at all, so the caller's news is dropped and
    // not kept for later.
    if (!isAccountUsable())
        return;
    change(*_diffInQueue);
    uploadCurrentDiff();
}

// For amounts, which must reach the disk at once: uploadCurrentDiff returns before it saves when
// the game is offline, so the save here is what keeps an amount earned offline across a restart.
template <class Change>
void NetworkHandler::mergeAmount(Change change)
{
    mergeAndUpload([&](NetworkDiff& diff) {
        change(diff);
        setLocalValue_Diff(&diff);
    });
}

void NetworkHandler::mergeSoftCurrency(const S_VG_VALUE& change)
{
    mergeAmount([&](NetworkDiff& diff) { diff.mergeSoftCurrency(change); });
}

void NetworkHandler::mergeHardCurrency(const S_VG_VALUE& change)
{
    mergeAmount([&](NetworkDiff& diff) { diff.mergeHardCurrency(change); });
}

void NetworkHandler::mergeRareCurrency(const S_VG_VALUE& change)
{
    mergeAmount([&](NetworkDiff& diff) { diff.mergeRareCurrency(change); });
}

void NetworkHandler::mergeBonus(E_BONUS_TYPE bonus, const S_VG_VALUE& change)
{
    mergeAmount([&](NetworkDiff& diff) { diff.mergeBonus(bonus, change); });
}

void NetworkHandler::mergeLevel(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeLevel(world, level, result); });
}

void NetworkHandler::mergeJewelSystem(int jewelId, const S_JEWEL_SYSTEM_DIFF& jewel)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeJewelSystem(jewelId, jewel); });
}

void NetworkHandler::mergeOpenedCrates(E_LEVEL_WORLD_TYPE world, int crateId)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeOpenedCrates(world, crateId); });
}

void NetworkHandler::mergeRetentionOffer(int offerId)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeRetentionOffer(offerId); });
}

void NetworkHandler::mergeSessionsPlayed(int count)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeSessionsPlayed(count); });
}

void NetworkHandler::mergePlayerSince(int time)
{
    mergeAndUpload([&](NetworkDiff& diff) {
        // A time of 0 stands for unset on both sides: as an argument it is ignored, and as the
        // held value it gives way to any other time. Otherwise the earlier time stays: with 1000
        // held, 2000 changes nothing and 500 replaces it.
        if (time != 0 && (diff.getPlayerSince() == 0 || stored32::isEarlier(time, diff.getPlayerSince())))
            diff.mergePlayerSince(time);
    });
}

void NetworkHandler::mergeTimeInitialRun(int time)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.mergeTimeInitialRun(time); });
}

void NetworkHandler::mergeMagicBoxState(E_TUTORIAL_MAGICBOX_STATE state)
{
    // The larger state wins, so a late call with an earlier state cannot take progress back. This
    // needs the enumerators to stay in the order of progress; the three merges of jewel states
    // below rely on the same.
    mergeAndUpload([&](NetworkDiff& diff) { diff.setMagicBoxState(std::max(diff.getMagicBoxState(), state)); });
}

void NetworkHandler::mergeJewelActiveStateHammer(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    mergeAndUpload(
        [&](NetworkDiff& diff) { diff.setJewelActiveStateHammer(std::max(diff.getJewelActiveStateHammer(), state)); });
}

void NetworkHandler::mergeJewelActiveStateSpawnPower(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
{
    mergeAndUpload([&](NetworkDiff& diff) {
        diff.setJewelActiveStateSpawnPower(std::max(diff.getJewelActiveStateSpawnPower(), state));
    });
}

void NetworkHandler::mergeJewelPassiveState(E_TUTORIAL_JEWEL_PASSIVE_STATE state)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.setJewelPassiveState(std::max(diff.getJewelPassiveState(), state)); });
}

void NetworkHandler::mergeTokenClaimed(bool claimed)
{
    // Once true, the flag stays true: merging false leaves it as it was.
    mergeAndUpload([&](NetworkDiff& diff) { diff.setTokenClaimed(diff.getTokenClaimed() || claimed); });
}

void NetworkHandler::mergeLostAllLives(bool lost)
{
    mergeAndUpload([&](NetworkDiff& diff) { diff.setLostAllLives(diff.getLostAllLives() || lost); });
}

void NetworkHandler::mergeBasketUsed(SPECIAL_OFFER_ID basket, bool used)
{
    // The flag is kept for each basket on its own, and a basket once used stays used.
    mergeAndUpload([&](NetworkDiff& diff) { diff.setBasketUsed(basket, diff.getBasketUsed(basket) || used); });
}

void NetworkHandler::mergeSignedInOnce(bool signedIn)
{
    // Neither saves nor queues an upload by itself; the flag waits in the queued difference until
    // another call saves or uploads it.
    if (isAccountUsable())
        _diffInQueue->setSignedInOnce(_diffInQueue->getSignedInOnce() || signedIn);
}

void NetworkHandler::mailDeleteMessage(const S_NETWORK_MESSAGE& message)
{
    // As with the sign-in flag, the message waits in the queued difference for the next save or
    // upload.
    if (isAccountUsable())
        _diffInQueue->mergeMessageToDelete(message);
}

} // namespace game
