#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// A screen of the game.
enum class E_GAME_SCENE : int {
    eNil = 0,
    eMap = 1,
    eGame = 2, ///< The level screen.
    eDebugSpine = 3,
    eMagicBox = 4,
    eDebugAll = 5,
    ePlayground = 6,
    eReriravUpgrade = 8, ///< The jewel screen.
    eGoldMineEvent = 9,
    eMapParallelForest = 10,
    eMapParallelMountains = 11,
    eMapParallelDesert = 12,
    eMapParallelSea = 13,
    eMapParallelCircus = 14,
    eMapParallelClockwork = 15,
    eMapParallelScience = 16,
};

/// A set of the top bar's counters.
enum class E_SCENE_ELEMENTS_MASK : unsigned {
    eNil = 0,
    eDiamonds = 1,
    eGold = 2,
    eTokens = 4,
    eLives = 8, ///< Shares its place with the tokens.
};

constexpr E_SCENE_ELEMENTS_MASK operator|(E_SCENE_ELEMENTS_MASK a, E_SCENE_ELEMENTS_MASK b)
{
    return static_cast<E_SCENE_ELEMENTS_MASK>(toInt(a) | toInt(b));
}

constexpr bool hasElement(E_SCENE_ELEMENTS_MASK mask, E_SCENE_ELEMENTS_MASK element)
{
    return (toInt(mask) & toInt(element)) != 0;
}

/// A popup dialog, named after its class.
enum class E_DIALOG_TYPE : int {
    eDebugMenu = 0,
    eSettings = 1,
    ePauseGame = 2,
    eOutOfMoves = 3,
    eInfoWinLoose = 4,
    eReriravSystem = 5,
    eMessageBox = 6,
    eAbout = 7,
    eRefillLives = 8,
    eFirstLostAllLives = 9,
    eHowDoIWin = 10,
    eShop = 11,
    eBonusShop = 12,
    eClaimShopOffer = 13,
    eCircusBasket = 14,
    eClockworldBasket = 15,
    eScienceBasket = 16,
    eDesertBasket = 17,
    eDreamBasket = 18,
    eHeroBasket = 19,
    eLoyaltyBasket = 20,
    eMountainsBasket = 21,
    eSeaBasket = 22,
    eWelcomeBasket = 23,
    eSocialAllowNotify = 24,
    eSocialMailbox = 25,
    eSocialAskForLife = 26,
    eSocialInvite = 27,
    eSocialShare = 28,
    eRewardScreen = 29,
    eCurrencyExchangeSoft = 30,
    eCurrencyExchangeRare = 31,
    eDreamIsSaved = 32,
    eRateUs = 33,
    eSignInEncouragement = 34,
    ePromoCodes = 35,
    eNightlyLevelLost = 36,
    eQuestRecapitulation = 37,
    eNewWorldInfo = 38,
    eWorldsTransfer = 39,
    ePrivacy = 40,
    eEnableAds = 41,
};

/// The frame that a dialog is built in.
enum class E_DUV_POPUP_TYPE : int {
    eNil = 0,
    eWithCompanionToo = 1, ///< The same as the next.
    eWithCompanion = 2,    ///< The companion that all dialogs share.
    eWithOwnCompanion = 3,
    eFrameOnly = 4,
};

/// The buttons of a message box.
enum class E_MESSAGEBOX_TYPE : int {
    eNoButton = 0,
    eOkCancel = 1,
    eOk = 2,
};

/// Why the refill-lives dialog was opened.
enum class E_REFILL_TYPE : int {
    eNil = 0,
    eFromLivesCounter = 1,
    eOutOfLives = 2,
};

/// What a badge counts.
enum class E_BADGE_TYPE : int {
    eNil = 0,
    eMailbox = 1,
    eTokens = 2,
    eUpgrades = 3,
    eDiscounts = 4,
    eAlwaysOne = 5,
    eJewels = 6,
    eSupportMessages = 7,
};

/// The button that an "unavailable" overlay covers.
enum class E_DISABLED_GUI_INDICATOR_TYPE : int {
    eNil = 0,
    eLifeFromAds = 1,
    eTurnsFromAds = 2,
    eLifeFromFriend = 3,
    eTokenFromAds = 4,
};

/// What an "unavailable" overlay shows.
enum class E_DISABLED_GUI_INDICATOR_STATE : int {
    eNil = 0,
    eAvailable = 1,
    eCountDown = 2,    ///< Unavailable until an end time.
    eNotAvailable = 3, ///< With no known end.
};

} // namespace game
