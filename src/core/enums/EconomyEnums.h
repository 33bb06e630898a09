#pragma once

#include "core/enums/EnumValue.h"

namespace game {

/// What the player pays with.
enum class E_CURRENCY_TYPE : int {
    eNil = 0,
    eHard = 1, ///< Diamonds.
    eSoft = 2, ///< Gold.
    eRare = 3, ///< Tokens.
};

/// A booster used in a level.
enum class E_BONUS_TYPE : int {
    eNil = 0,
    eSpawnPower = 1,
    eSpawnSuperPower = 2,
    eReshuffle = 3,
    eHammer = 4,
};

/// The kind of a reward.
enum class E_MAGIC_BOX_REWARD : int {
    eNil = 0,
    eJewel = 1,
    eLives = 2,
    eGold = 3,
    eDiamonds = 4,
    eTokens = 5,
    eHammer = 6,
    eSpawnPower = 7,
};

/// What a map crate holds.
enum class E_CRATE_REWARD_TYPE : int {
    eNil = 0,
    eJewel = 1,
    eDiamonds = 2,
    eGold = 3,
    eTokens = 4,
    eTutorialPassiveJewel = 5,
    eTutorialHammer = 6,
    eTutorialSpawnPower = 7,
};

/// What a jewel adds damage for.
enum class E_JEWEL_BONUS_TYPE : int {
    eNil = 0,
    eMonster = 1, ///< Against one kind of monster.
    eColour = 2,  ///< With one tile colour.
};

/// Where an owned jewel stands on the way to its next level.
enum class E_JEWEL_UPGRADE_STATE : int {
    eCollecting = 0, ///< Also at the highest level.
    eReady = 1,
    eUpgrading = 2,
    eDone = 3,
};

/// A free reward that has a cool-down.
enum class E_TIME_LIMIT_ITEM : int {
    eNil = 0,
    eLifeFromAds = 1,
    eLifeFromFriend = 2,
    eTurnsFromAds = 3,
    eTokenFromAds = 4,
};

/// The kind of a shop entry.
enum class E_SHOP_ITEM_TYPE : int {
    eNil = 0,
    eDiamondPack = 1,
    eWelcomeBasket = 2,
    eUnused = 3, ///< Entries of this kind are never loaded.
    eRetentionOffer = 4,
    eHeroBasket = 5,
    eLoyaltyBasket = 6,
    eDreamBasket = 7,
    eMountainsBasket = 8,
    eDesertBasket = 9,
    eSeaBasket = 10,
    eCircusBasket = 11,
    eClockworldBasket = 12,
    eScienceBasket = 13,
};

/// One of the ten basket offers.
enum class SPECIAL_OFFER_ID : int {
    eWelcome = 0,
    eDream = 1,
    eHero = 2,
    eLoyalty = 3,
    eMountains = 4,
    eDesert = 5,
    eSea = 6,
    eCircus = 7,
    eClockworld = 8,
    eScience = 9,
};

/// A timed special event.
enum class SPECIAL_EVENT_ID : int {
    eGoldMine = 0,
};

/// Where a shop or an exchange was opened from: a purchase that the player could not afford, or a scene's top bar.
enum class E_SHOP_ORIGIN : int {
    eNil = 0,
    eJewelDialog = 1,
    eOutOfMoves = 2,
    eMagicBoxSpin = 3,
    eBonusShop = 4,
    eTopBarMagicBox = 6,
    eTopBarMap = 7,
    eTopBarJewelScreen = 8,
    eTopBarOther = 9, ///< No scene uses it; it counts as a wish for gold like the three above.
    eCurrencyExchange = 10,
    eRefillLives = 11,
    eTopBarGoldMine = 12,
};

} // namespace game
