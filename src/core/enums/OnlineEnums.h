#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// The social network that the player is signed in with.
enum class E_LOGIN_TYPE : int {
    eNil = 0,
    eFacebook = 1,
};

/// A status light, of the backend connection or of a level pack.
enum class E_NETWORK_STATUS : int {
    eRed = 0,    ///< Not signed in; the install failed.
    eOrange = 1, ///< Busy; installing.
    eGreen = 2,  ///< Idle; ready.
};

/// A call to the backend.
enum class E_PLAYFAB_ACTIONS : int {
    eIdle = 0,
    eLoginWithFacebook = 1,
    eGetAccountInfo = 2,
    eGetPlayFabIDsFromFacebookIDs = 3,
    eFacebookAccountLink = 4,
    eFacebookAccountUnlink = 5,
    eGetFriendsList = 6,
    eGetContentDownloadUrl = 7,
    eCloudScript_UploadLocalProfile = 8,
    eCloudScript_UploadDiff = 9,
    eCloudScript_UploadDiffParallelWorlds = 10,
    eCloudScript_GetLeaderBoards = 11,
    eCloudScript_MailViewMessages = 12,
    eCloudScript_MailSendMessages = 13,
    eCloudScript_RedeemCoupon = 14,
    eGetUserInventory = 15,
    eAddUserVirtualCurrency = 16,
    eSubtractUserVirtualCurrency = 17,
    eConsumeItem = 18,
    ePurchaseItem = 19,
    eWritePlayerEvent = 20,
};

/// The kind of a message between friends.
enum class E_MAIL_MESSAGE_TYPE : int {
    eNil = 0,
    eLifeRequest = 1,
    eLifeGift = 2,
    eGoldGift = 3,
    eOther = 4, ///< Goes to the backend like eNil.
};

/// What became of a message that the player accepted.
enum class E_MAIL_CLAIM : int {
    eNil = 0,
    eAwaiting = 1,  ///< The backend's inbox is asked whether it still lists the message.
    eProcessed = 2, ///< Answered or credited.
    eGone = 3,      ///< No longer in the inbox: claimed on another device, or here. Nothing is paid.
    eKept = 4,      ///< A kind that cannot be accepted; nothing is paid, and the message stays.
    eUnreached = 5, ///< The backend's inbox could not be read; nothing is paid, and the message stays.
};

/// Why a purchase ended without success.
enum class E_STORE_ERROR_CODE : int {
    eNil = 0,
    ePurchaseFailed = 1, ///< The only code that the player is told about.
};

/// An article of the customer support.
enum class E_CRM_CATEGORY : int {
    eNil = 0,
    eHowDoIWin = 1,
    eHowToPlay = 2,
    ePrivacy = 3,
    eTerms = 4,
};

/// Where a rewarded video was asked for.
enum class ADS_PLACEMENT : int {
    eNil = 0,
    eOutOfMoves = 1,
    eRefillLives = 2,
    eMagicBox = 3,
    eMap = 4,
    eRewardScreen = 5,
};

/// Where game currency was spent, for analytics.
enum class E_VIRTUAL_PAYMENT_LOCATION : int {
    eNil = 0,
    eInGameBonusShop = 1,
    eCurrencyExchange = 2,
    eJewelDetail = 3,
    eOutOfMovesDialog = 4,
    eLifeDialog = 5,
};

/// What game currency was spent on, for analytics.
enum class E_VIRTUAL_PAYMENT_TYPE : int {
    eNil = 0,
    ePowerUp = 1,
    eCurrency = 2,
    eJewelCollectible = 3,
    eJewelUpgrade = 4,
    eLife = 5,
    eMove = 6,
};

} // namespace game
