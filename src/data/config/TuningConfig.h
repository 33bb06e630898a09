#pragma once

#include "core/enums/WorldEnums.h"
#include "data/config/Rewards.h"

#include <vector>

namespace game {

/// The configuration's versions, and the damage of a tile.
struct S_CFG_OTHERS {
    int version = 0;
    int versionCompatibility = 0;
    /// What one destroyed tile takes from the monster, before its weaknesses.
    float tileDamage = 0.0f;
};

/// The points that level play awards. The fields are named after their keys in the file.
struct S_CFG_SCORE {
    int ScoreBlack = 0;
    int ScoreCreature = 0;
    int ScoreCreaturePower = 0;
    int ScoreCurrencyHard = 0;
    int ScoreCurrencyRare = 0;
    int ScoreCurrencySoft = 0;
    int ScoreDeliveryItem = 0;
    int ScoreDestroyableTeleport1 = 0;
    int ScoreDestroyableTeleport2 = 0;
    int ScoreDestroyableTeleport3 = 0;
    int ScoreGear = 0;
    int ScoreFlask = 0;
    int ScoreGooLevel1 = 0;
    int ScoreGooLevel2 = 0;
    int ScoreGooLevel3 = 0;
    int ScoreIceLevel1 = 0;
    int ScoreIceLevel2 = 0;
    int ScoreIceLevel3 = 0;
    int ScoreBomb = 0;
    int ScoreKey = 0;
    int ScoreGroupBonus4 = 0;
    int ScoreGroupBonus5 = 0;
    int ScoreChainBonus1 = 0;
    int ScoreChainBonus2 = 0;
    int ScoreChainBonus3 = 0;
    int ScoreChainBonus4 = 0;
    int ScoreChainBonus5 = 0;
    int ScoreChainBonus6 = 0;
    int ScoreObstructionLevel1 = 0;
    int ScoreObstructionLevel2 = 0;
    int ScoreObstructionLevel3 = 0;
    int ScoreExtraTurn = 0;
};

/// Lives, starting balances and exchange rates. The fields are named after their keys in the file.
struct S_CFG_EXCHANGE_AND_CURRENCY {
    int LivesMax = 0;
    int HardToLiveConversion = 0;
    int MovesFromAds = 0;
    int MovesFromCurrency = 0;
    int LivesFromAds = 0;
    int InitialSoftCurrency = 0;
    int InitialHardCurrency = 0;
    int InitialRareCurrency = 0;
    int HardCurrencyFromSignIn = 0;
    float HardToSoftExchange = 0.0f;
    float SoftToHardExchange = 0.0f;
    float RareCurrencyCostInSoft = 0.0f;
    float RareCurrencyGetForSoft = 0.0f;
    float RechargePrizeInHard = 0.0f;
};

/// Cool-downs and the thresholds of prompts. The fields are named after their keys in the file.
struct S_CFG_TIMES {
    int RefillLifeAds = 0;
    int RefillLifeFriend = 0;
    int RefillTurnAds = 0;
    int LiveReplenishSeconds = 0;
    int RateUsOrSignInLevel = 0;
    int HowDoIWinLossCount = 0;
    int RateUsSignInRetry = 0;
    int DoubleValueMagicBox = 0;
    int FreeTokenMagicBox = 0;
};

/// The care that a full recharge gives, for a range of reached levels (a `to` of -1 leaves it open).
struct S_CFG_PET_CARE_RANGE {
    int from = 0;
    int to = 0;
    int amount = 0;
};

/// How the heroine's mood changes with time.
struct S_CFG_PET_CARE {
    int sadTimeInSec = 0;
    int rechargeTimeInSec = 0;
    std::vector<S_CFG_PET_CARE_RANGE> ranges;
};

/// What the gifts between friends hold.
struct S_CFG_SOCIAL_FEATURES {
    /// The gold of a gold gift.
    int friendReward = 0;
    /// The lives of a life gift.
    int lifeReward = 0;
};

/// The praise banner for a range of values.
struct S_BONUS_LABEL {
    static constexpr int kOpenEnd = -1;

    int valueFrom = 0;
    /// May be kOpenEnd.
    int valueTo = 0;
    /// An animation of the banner skeleton; 0 shows none.
    int animation = 0;
};

/// The extra power tiles that a large group leaves.
struct S_FIVE_PLUS_BONUS {
    int minTileCount = 0;
    int extraPowerTiles = 0;
};

/// One parallel world and how many levels it has.
struct S_CFG_PARALLEL_WORLDS {
    E_LEVEL_WORLD_TYPE worldType{};
    int levelCount = 0;
};

/// The nightly challenge: its level files and what a win gives.
struct S_CFG_NIGHTLY_CHALLENGE {
    /// How many level files the challenge draws from.
    int variationCount = 1;
    std::vector<S_MAGIC_BOX_REWARD> winItems;
};

/// The dynamic difficulty of one type of level.
struct S_CFG_DYNAMIC_DIFFICLUTY_LEVEL_TYPE {
    int lowDifficultyThreshold = 0;
    int tooManyNonAlmostWinAttemptsThreshold = 0;
    int turnsRemainingThreshold = 0;
    int tooFewAttemptsThreshold = 0;
    int slightIncreaseDifficulty = 0;
    int slightDecreaseDifficulty = 0;
    float almostWinThreshold = 0.0f;
    float singleLevelDifficultyDecreaseCoefficient = 0.0f;
    bool enabled = true;
    int difficultyUpperLimit = 0;
    int difficultyLowerLimit = 0;
    int levelTypeId = 0;
};

} // namespace game
