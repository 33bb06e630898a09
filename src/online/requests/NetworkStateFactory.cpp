/*
 * Holds the request machine's map of moves: each state is built together with the set of states
 * that may follow it. A new moveTo() in a state therefore needs its target in that state's set
 * here, and a state that calls returnToIdle() needs eIdle. Retries need no entry, since the timer
 * repeats execute() without a move.
 */
#include "online/requests/NetworkStateFactory.h"

#include "online/requests/AccountStates.h"
#include "online/requests/CurrencyStates.h"
#include "online/requests/NetworkState_WritePlayerEvent.h"
#include "online/requests/SocialStates.h"
#include "online/requests/UploadStates.h"

#include <set>

namespace game {

using enum E_PLAYFAB_ACTIONS;

namespace {

using Successors = std::set<E_PLAYFAB_ACTIONS>;

// The set comes by value and is moved into the state. A named set is copied for the call, so the
// states that share one do not affect each other.
template <class State>
std::unique_ptr<NetworkState> make(NetworkFSM* machine, Successors successors)
{
    auto state = std::make_unique<State>(machine);
    state->setAllowedStates(std::move(successors));
    return state;
}

// Everything but the upload of the parallel worlds, which only follows another upload.
const Successors kAfterIdle = {eLoginWithFacebook,
                               eGetAccountInfo,
                               eGetPlayFabIDsFromFacebookIDs,
                               eGetFriendsList,
                               eGetContentDownloadUrl,
                               eCloudScript_UploadLocalProfile,
                               eCloudScript_UploadDiff,
                               eCloudScript_GetLeaderBoards,
                               eCloudScript_MailViewMessages,
                               eCloudScript_MailSendMessages,
                               eCloudScript_RedeemCoupon,
                               eGetUserInventory,
                               eAddUserVirtualCurrency,
                               eSubtractUserVirtualCurrency,
                               eConsumeItem,
                               ePurchaseItem,
                               eWritePlayerEvent};
// A linked account goes on to eCloudScript_UploadLocalProfile, any other back to eIdle. Currency
// pushes, coupons, content requests, the upload of a difference and player events are not in the
// set, so they have to go through Idle.
const Successors kAfterAccountInfo = {eIdle,
                                      eGetAccountInfo,
                                      eGetPlayFabIDsFromFacebookIDs,
                                      eGetFriendsList,
                                      eCloudScript_UploadLocalProfile,
                                      eCloudScript_GetLeaderBoards,
                                      eCloudScript_MailViewMessages,
                                      eCloudScript_MailSendMessages,
                                      eGetUserInventory};
// No other set names the parallel worlds, which keeps their upload behind one of the two that use
// this set.
const Successors kAfterUpload = {eIdle, eCloudScript_UploadDiffParallelWorlds};
// Lets a push follow the reading of the balances without a stop in Idle. The read itself is not
// listed: a refused inventory is asked for again by the timer, within the state.
const Successors kAfterInventory = {eIdle, eAddUserVirtualCurrency, eSubtractUserVirtualCurrency, eConsumeItem,
                                    ePurchaseItem};
// Adds eGetUserInventory to the set above. A push whose outcome is in doubt needs it, because it
// moves there after its wait. With both pushes listed, a gain in one currency can be followed
// directly by a loss in another.
const Successors kAfterInventoryChange = {
    eIdle, eGetUserInventory, eAddUserVirtualCurrency, eSubtractUserVirtualCurrency, eConsumeItem, ePurchaseItem};

} // namespace

// The named sets are filled during static initialization, so this must not be called from the
// initializer of a static object in another source file: the sets might still be empty then.
std::unique_ptr<NetworkState> NetworkStateFactory::createState(E_PLAYFAB_ACTIONS action, NetworkFSM* machine)
{
    switch (action) {
    case eIdle: return make<NetworkState_Idle>(machine, kAfterIdle);
    // Only a successful sign-in moves on to the account query; a failed one stays in its state and
    // tries again.
    case eLoginWithFacebook: return make<NetworkState_LoginWithFacebook>(machine, {eIdle, eGetAccountInfo});
    case eGetAccountInfo: return make<NetworkState_GetAccountInfo>(machine, kAfterAccountInfo);
    case eGetPlayFabIDsFromFacebookIDs: return make<NetworkState_GetPlayFabIDsFromFacebookIDs>(machine, {eIdle});
    case eGetFriendsList: return make<NetworkState_GetFriendsList>(machine, {eIdle, eCloudScript_GetLeaderBoards});
    case eGetContentDownloadUrl: return make<NetworkState_GetContentDownloadUrl>(machine, {eIdle});
    case eCloudScript_UploadLocalProfile:
        return make<NetworkState_CloudScript_UploadLocalProfile>(machine, kAfterUpload);
    case eCloudScript_UploadDiff: return make<NetworkState_CloudScript_UploadDiff>(machine, kAfterUpload);
    case eCloudScript_UploadDiffParallelWorlds:
        return make<NetworkState_CloudScript_UploadDiffParallelWorlds>(machine, {eIdle, eGetUserInventory});
    // Further batches of friends do not follow directly. The state returns to Idle first and has
    // the next batch queued, so eIdle is enough.
    case eCloudScript_GetLeaderBoards: return make<NetworkState_CloudScript_GetLeaderBoards>(machine, {eIdle});
    case eCloudScript_MailViewMessages: return make<NetworkState_CloudScript_MailViewMessages>(machine, {eIdle});
    case eCloudScript_MailSendMessages: return make<NetworkState_CloudScript_MailSendMessages>(machine, {eIdle});
    case eCloudScript_RedeemCoupon: return make<NetworkState_CloudScript_RedeemCoupon>(machine, {eIdle});
    case eGetUserInventory: return make<NetworkState_GetUserInventory>(machine, kAfterInventory);
    case eAddUserVirtualCurrency: return make<NetworkState_AddUserVirtualCurrency>(machine, kAfterInventoryChange);
    case eSubtractUserVirtualCurrency:
        return make<NetworkState_SubtractUserVirtualCurrency>(machine, kAfterInventoryChange);
    case eConsumeItem: return make<NetworkState_ConsumeItem>(machine, kAfterInventoryChange);
    case ePurchaseItem: return make<NetworkState_PurchaseItem>(machine, kAfterInventoryChange);
    // A run of events stays within the one state, driven by its timer, and needs no move to
    // itself.
    case eWritePlayerEvent: return make<NetworkState_WritePlayerEvent>(machine, {eIdle});
    // The machine's constructor skips a null, so an action without a case is left without a state.
    default: return nullptr;
    }
}

} // namespace game
