/*
 * Carries the player from a social sign-in to the upload of the local profile, and fetches the
 * friends and content addresses on the side. A successful sign-in moves straight on to the account
 * query, and that moves on to the upload if the backend reports a social link. The states share no
 * data directly: each writes its findings to the handler before it moves on.
 */
#include "online/requests/AccountStates.h"

#include "core/constants/ProductSettings.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"

namespace game {

using namespace backend;
using namespace backend::ClientModels;

void NetworkState_LoginWithFacebook::execute()
{
    call(PlayFabClientAPI::LoginWithFacebook,
         LoginWithFacebookRequest{
             .TitleId = C_SDK_CONFIG_PLAYFAB_APP_ID,
             .AccessToken = FacebookKit::getInstance()->getSocialUser().accessToken,
             .CreateAccount = true,
         });
}

void NetworkState_LoginWithFacebook::onSuccess(const Result& result)
{
    // Asked before setHasPlayfab() below, so that the first sign-in of a handler without an
    // account counts as new even if the backend already knew the account.
    if (result.NewlyCreated || !handler().hasPlayfab())
        handler().onNewlyCreatedAccount();
    handler().setHasPlayfab();
    handler().setPlayFabID(result.PlayFabId);
    handler().setLoggedIn(true);
    handler().setLocalValue_SocialFBLinked(true);

    PlatformUtils::setPlayfabID(result.PlayFabId);
    GlobalSettings::getInstance()->serverOptIn = true;
    GlobalSettings::getInstance()->serialize();
    NotificationHelper::getInstance()->onLoggedInByFacebook();
    moveTo(E_PLAYFAB_ACTIONS::eGetAccountInfo);
}

void NetworkState_LoginWithFacebook::onError(const PlayFabError&)
{
    handler().setLoggedIn(false);
    retryLater();
}

void NetworkState_GetAccountInfo::execute()
{
    call(PlayFabClientAPI::GetAccountInfo, GetAccountInfoRequest{handler().getPlayFabID()});
}

void NetworkState_GetAccountInfo::onSuccess(const Result& result)
{
    handler().setHasAccountInfo(true);
    // An account without a link ends the chain here: nothing is uploaded, and the local flag keeps
    // its value.
    if (!result.AccountInfo.FacebookInfo) {
        returnToIdle();
        return;
    }
    handler().setLocalValue_SocialFBLinked(true);
    moveTo(E_PLAYFAB_ACTIONS::eCloudScript_UploadLocalProfile);
}

void NetworkState_GetAccountInfo::onError(const PlayFabError&)
{
    handler().setHasAccountInfo(false);
    retryLater();
}

void NetworkState_GetFriendsList::execute()
{
    call(PlayFabClientAPI::GetFriendsList, GetFriendsListRequest{.IncludeFacebookFriends = true});
}

void NetworkState_GetFriendsList::onSuccess(const Result& result)
{
    // Maps backend ids to social ids; friends without a social identity are left out. After a
    // failed call the inherited onError() returns to Idle and the handler's map is not touched.
    FriendMap friends;
    for (const Friend& entry : result.Friends) {
        if (entry.FacebookInfo)
            friends[entry.FriendPlayFabId] = entry.FacebookInfo->FacebookId;
    }
    handler().setFriendsMap(std::move(friends));
    returnToIdle();
}

void NetworkState_GetContentDownloadUrl::execute()
{
    // The front request is only read here. It stays in the handler until the answer arrives, so a
    // state left early does not lose it.
    if (const auto& requests = handler().getContentRequests(); !requests.empty())
        call(PlayFabClientAPI::GetContentDownloadUrl, GetContentDownloadUrlRequest{requests.front().key});
    else
        returnToIdle();
}

void NetworkState_GetContentDownloadUrl::dropRequest()
{
    // A failed request is not tried again, so it cannot hold up those behind it.
    handler().dropOldestContentRequest();
    returnToIdle();
}

} // namespace game
