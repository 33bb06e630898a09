"""What the magic box, the crates on the maps, the gold mine and the nightly challenge give."""

from config import shape
from config.enums import Crate, Reward
from config.jewels import JEWEL_ID

# reward: (weight, {amount: weight})
MAGIC_BOX = {
    Reward.NOTHING: (8, {}),
    Reward.JEWEL: (25, {}),
    Reward.LIVES: (10, {1: 80, 2: 20}),
    Reward.GOLD: (32, {10: 50, 25: 35, 60: 15}),
    Reward.DIAMONDS: (10, {1: 60, 2: 30, 5: 10}),
    Reward.TOKENS: (5, {1: 85, 2: 15}),
    Reward.HAMMER: (5, {1: 100}),
    Reward.SPAWN_POWER: (5, {1: 100}),
}
JACKPOT = {Reward.DIAMONDS: 25, Reward.GOLD: 500, Reward.TOKENS: 3, Reward.HAMMER: 2, Reward.SPAWN_POWER: 2}

# A crate opens when the level of its number (counted from 1) is won, just before the level of that index.
TUTORIAL_CRATES = {
    shape.JEWEL_LEVEL: Crate.JEWEL_TUTORIAL,
    shape.HAMMER_LEVEL: Crate.HAMMER_TUTORIAL,
    shape.SPAWN_POWER_LEVEL: Crate.SPAWN_POWER_TUTORIAL,
}
# The pink jewel comes with its tutorial.
JEWEL_CRATES = {
    16: "blue", 20: "spider", 26: "green", 32: "wolf", 38: "boogieman", 46: "yellow", 56: "vulture",
    68: "troll", 86: "orange", 104: "mummy", 132: "shark", 172: "clown", 212: "steamalot", 252: "uberstain",
}  # fmt: skip
TREASURES = ((Crate.GOLD, 100), (Crate.TOKENS, 3), (Crate.DIAMONDS, 10))
TREASURE_INTERVAL = 10


def _rewards(amounts):
    return [{"Type": reward, "Value": amount} for reward, amount in amounts.items()]


def _drop(reward, weight, amounts):
    table = [{"Value": amount, "Percentage": share} for amount, share in amounts.items()]
    return {"Type": reward, "Percentage": weight, "DropTable": table}


def _treasures(first, last):
    """Gold, tokens and diamonds in turn, by level number."""
    numbers = range(first, last, TREASURE_INTERVAL)
    return {
        number: dict(zip(("Reward", "RewardAmount"), TREASURES[i % len(TREASURES)])) for i, number in enumerate(numbers)
    }


def _main_map_crates():
    crates = _treasures(23, len(shape.THEMES) * shape.CHAPTER_LEVELS)
    crates |= {number: {"Reward": Crate.JEWEL, "ItemId": JEWEL_ID[name]} for number, name in JEWEL_CRATES.items()}
    for number, kind in TUTORIAL_CRATES.items():
        crates[number] = {"Reward": kind, "RewardAmount": 1, "IsTutorial": True}
    return crates


def _section(crates):
    """Profiles remember opened crates by id, so the id follows the level and not the place in the list."""
    return [{"CrateId": number, "LevelNumber": number} | crates[number] for number in sorted(crates)]


SECTIONS = {
    "MagicBoxDrop": [_drop(reward, *row) for reward, row in MAGIC_BOX.items()],
    "MagicBoxJackpot": _rewards(JACKPOT),
    "MagicBoxChances": {"JackpotChance": 0.5, "ForthChance": 30, "FifthChance": 10},
    "CratesOnMap": _section(_main_map_crates()),
    **{f"CratesOnParallel{theme.name}": _section(_treasures(5, shape.CHAPTER_LEVELS)) for theme in shape.THEMES},
    "GoldMineEvent": {
        "LevelPack": "GoldMine",
        "LevelCount": shape.GOLD_MINE_LEVELS,
        "LevelVariationsCount": shape.GOLD_MINE_VARIANTS,
        "AvailableFromLevel": 18,
        "ActiveDuration": 24,
        "NextAttemptTime": 24,
        "Reward": _rewards({Reward.GOLD: 300}),
    },
    "NightlyChallenge": {
        "VariationCount": shape.NIGHTLY_LEVELS,
        "WinItems": _rewards({Reward.GOLD: 80, Reward.DIAMONDS: 2, Reward.TOKENS: 1}),
    },
}
