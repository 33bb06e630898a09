"""GameConfig.json: scores, lives and timers from here, the other sections from the modules beside this one."""

from config import jewels, rewards, shop, tutorials
from config.enums import Banner, Difficulty
from config.shape import CHAPTER_LEVELS, THEMES
from kit.files import as_json, file

MINUTE = 60
HOUR = 60 * MINUTE
OPEN_END = -1

SCORES = {
    "Creature": 20,
    "CreaturePower": 100,
    "Black": 60,
    "Bomb": 50,
    "Key": 300,
    "Gear": 300,
    "Flask": 40,
    "DeliveryItem": 300,
    "CurrencySoft": 40,
    "CurrencyRare": 100,
    "CurrencyHard": 100,
    "GroupBonus4": 60,
    "GroupBonus5": 120,
    "ExtraTurn": 150,
    **{f"ChainBonus{step}": 40 * step for step in range(1, 7)},
    **{
        f"{layer}{strength}": 30 + 20 * strength
        for layer in ("GooLevel", "IceLevel", "ObstructionLevel", "DestroyableTeleport")
        for strength in (1, 2, 3)
    },
}

# The points of one move from which each banner shows.
PRAISE = (
    (0, Banner.NONE),
    (600, Banner.DREAMY),
    (1000, Banner.SUPERB),
    (1500, Banner.FANTASTIC),
    (2200, Banner.BRILLIANT),
    (3200, Banner.MAGIC_BURST),
)


def praise():
    ends = [points - 1 for points, _ in PRAISE[1:]] + [OPEN_END]
    return [{"ValueFrom": points, "ValueTo": end, "Animation": banner} for (points, banner), end in zip(PRAISE, ends)]


def dynamic_difficulty(level_type):
    return {
        "LevelTypeId": level_type,
        "Enabled": True,
        "LowDifficultyThreshold": 2,
        "TooManyNonAlmostWinAttemptsThreshold": 2 + 2 * level_type,
        "TurnsRemainingThreshold": 5,
        "TooFewAttemptsThreshold": int(level_type),
        "SlightIncreaseDifficulty": 1,
        "SlightDecreaseDifficilty": 1,
        "AlmostWinThreshold": 0.8,
        "SinglelevelDifficultyDecreaseCoefficient": 0.5,
        "DifficultyUpperLimit": 5,
        "DifficultyLowerLimit": -5,
    }


SECTIONS = {
    "Others": {"Version": 1, "VersionCompatibility": 1, "TileDmg": 100.0},
    "Score": {f"Score{name}": points for name, points in SCORES.items()},
    "BonusScoreLabels": praise(),
    "FivePlusBonuses": [{"MinTileCount": 5 + i, "ExtraPowerTiles": 1 + i} for i in range(3)],
    "ExchangeAndCurrency": {
        "LivesMax": 5,
        "HardToLiveConversion": 10,
        "LivesFromAds": 1,
        "MovesFromAds": 3,
        "MovesFromCurrency": 5,
        "InitialSoftCurrency": 200,
        "InitialHardCurrency": 30,
        "InitialRareCurrency": 2,
        "HardCurrencyFromSignIn": 10,
        # The two rates are each other's inverse, so that the hundred gold of the top bar's exchange cost 5 diamonds,
        # which buy back exactly the hundred that the dialog names. A price is rounded up to whole diamonds, and 1/20
        # is near enough to its float that a multiple of 20 gold is never rounded up by a diamond.
        "HardToSoftExchange": float(shop.GOLD_FOR_A_DIAMOND),
        "SoftToHardExchange": 1 / shop.GOLD_FOR_A_DIAMOND,
        "RareCurrencyCostInSoft": float(shop.GOLD_FOR_A_TOKEN),
        "RareCurrencyGetForSoft": 3.0,
        "RechargePrizeInHard": 5.0,
    },
    "Times": {
        "LiveReplenishSeconds": 20 * MINUTE,
        "RefillLifeAds": HOUR,
        "RefillLifeFriend": 6 * HOUR,
        "RefillTurnAds": 10 * MINUTE,
        "FreeTokenMagicBox": 4 * HOUR,
        "DoubleValueMagicBox": 30 * MINUTE,
        "RateUsOrSignInLevel": 20,
        "RateUsSignInRetry": 15,
        "HowDoIWinLossCount": 3,
    },
    "PetCare": {
        "SadTimeInSec": 24 * HOUR,
        "RechargeTimeInSec": 4 * HOUR,
        "Ranges": [
            {"From": 0, "To": 39, "Amount": 10},
            {"From": 40, "To": 119, "Amount": 20},
            {"From": 120, "To": OPEN_END, "Amount": 30},
        ],
    },
    "SocialFeatures": {"FriendReward": 25, "LifeReward": 1},
    "ParallelWorlds": [{"WorldName": f"LevelsParallel{theme.name}", "LevelCount": CHAPTER_LEVELS} for theme in THEMES],
    "DynamicDifficulty": {"LevelTypesDDConfigs": [dynamic_difficulty(level_type) for level_type in Difficulty]},
}


@file("Common/GameConfig.json")
def game_config():
    return as_json(SECTIONS | jewels.SECTIONS | rewards.SECTIONS | shop.SECTIONS | tutorials.SECTIONS)
