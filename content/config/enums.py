"""The numbers that content files share with the enumerations of src/core/enums."""

from enum import IntEnum


class Tile(IntEnum):
    NONE = 0
    PINK = 1
    PINK_POWER = 2
    GOLD = 3
    GREEN = 5
    GREEN_POWER = 6
    BLUE = 9
    BLUE_POWER = 10
    DIAMOND = 11
    YELLOW = 13
    YELLOW_POWER = 14
    ORANGE = 17
    ORANGE_POWER = 18
    TOKEN = 19
    RANDOM = 21
    SKULL = 23
    PINK_BOMB = 25
    GREEN_BOMB = 26
    BLUE_BOMB = 27
    YELLOW_BOMB = 28
    ORANGE_BOMB = 29
    GEAR = 30
    FLASK = 31


class Object(IntEnum):
    NONE = 0
    GAP = 1
    DELIVERY_PLACE = 3
    GOO_1 = 4
    GOO_2 = 5
    GOO_3 = 6
    ICE_1 = 7
    ICE_2 = 8
    ICE_3 = 9
    FLOWER_1 = 10
    FLOWER_2 = 11
    FLOWER_3 = 12
    STONE_1 = 13
    STONE_2 = 14
    STONE_3 = 15


COLOURS = (Tile.PINK, Tile.GREEN, Tile.BLUE, Tile.YELLOW, Tile.ORANGE)

Monster = IntEnum(
    "Monster",
    "BOOGIEMAN SPIDER WOLF WASP VULTURE GOAT_THING TROLL SNAKE SCORPION MUMMY SHARK JELLYFISH MERFOLK CLOWN "
    "SIR_STEAMALOT DR_UBERSTAIN MIA",
    start=0,
)
MonsterSize = IntEnum("MonsterSize", "SMALL NORMAL BIG", start=0)
Cascading = IntEnum("Cascading", "NEVER ALWAYS UNDER_REFILLED_CELL", start=0)
Difficulty = IntEnum("Difficulty", "EASY MEDIUM HARD", start=1)

Currency = IntEnum("Currency", "DIAMONDS GOLD TOKENS", start=1)
Booster = IntEnum("Booster", "SPAWN_POWER SPAWN_SUPER_POWER RESHUFFLE HAMMER", start=1)
Reward = IntEnum("Reward", "NOTHING JEWEL LIVES GOLD DIAMONDS TOKENS HAMMER SPAWN_POWER", start=0)
Crate = IntEnum("Crate", "JEWEL DIAMONDS GOLD TOKENS JEWEL_TUTORIAL HAMMER_TUTORIAL SPAWN_POWER_TUTORIAL", start=1)
JewelBonus = IntEnum("JewelBonus", "MONSTER COLOUR", start=1)
ShopItem = IntEnum(
    "ShopItem",
    "DIAMONDS WELCOME UNUSED GIFT HERO LOYALTY DREAM MOUNTAINS DESERT SEA CIRCUS CLOCKWORLD SCIENCE",
    start=1,
)
Banner = IntEnum("Banner", "NONE BRILLIANT DREAMY FANTASTIC MAGIC_BURST SUPERB", start=0)
