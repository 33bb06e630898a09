"""The jewels and what each of their ranks costs and gives."""

from dataclasses import dataclass

from config.enums import JewelBonus, Monster, Tile
from kit.texts import texts

MINUTE = 60
HOUR = 60 * MINUTE


@dataclass(frozen=True)
class Jewel:
    id: int
    name: str
    title: str
    helps_with: object  # A Tile or a Monster.

    def front(self, level):
        """The frame of the stone, without ".png"."""
        return f"jewel_{self.name}_{level}"

    def back(self, level):
        """The frame of the loop that passes behind the necklace's rope."""
        return f"jewel_loop_{level}"

    def full(self, level):
        """The whole jewel: the only frame of a sheet of the same name."""
        return f"jewel_{self.name}_{level}_full"

    def text_key(self, level):
        return f"ID_TXT_JEWEL_{self.name.upper()}_{level}"


JEWELS = (
    Jewel(1, "pink", "Rose Heart", Tile.PINK),
    Jewel(2, "green", "Moss Leaf", Tile.GREEN),
    Jewel(3, "blue", "Dew Drop", Tile.BLUE),
    Jewel(4, "yellow", "Star Shard", Tile.YELLOW),
    Jewel(5, "orange", "Ember", Tile.ORANGE),
    Jewel(6, "spider", "Silk Knot", Monster.SPIDER),
    Jewel(7, "wolf", "Moon Fang", Monster.WOLF),
    Jewel(8, "boogieman", "Night Light", Monster.BOOGIEMAN),
    Jewel(9, "vulture", "Sky Feather", Monster.VULTURE),
    Jewel(10, "troll", "Sun Pebble", Monster.TROLL),
    Jewel(11, "mummy", "Scarab", Monster.MUMMY),
    Jewel(12, "shark", "Sea Pearl", Monster.SHARK),
    Jewel(13, "clown", "Jingle Bell", Monster.CLOWN),
    Jewel(14, "steamalot", "Brass Cog", Monster.SIR_STEAMALOT),
    Jewel(15, "uberstain", "Bright Idea", Monster.DR_UBERSTAIN),
)
JEWEL_ID = {jewel.name: jewel.id for jewel in JEWELS}

GRADES = ("Rough", "Polished", "Shining", "Radiant")
LEVELS = range(1, len(GRADES) + 1)

# What it takes to reach each rank. Collectibles add up from rank to rank.
# (damage factor, collectibles, seconds, diamonds to finish now, gold for all collectibles, magic-box drop)
COLOUR_RANKS = (
    (1.1, 0, 0, 0, 0, 40),
    (1.2, 150, 10 * MINUTE, 3, 150, 60),
    (1.35, 600, 2 * HOUR, 10, 450, 90),
    (1.5, 1800, 8 * HOUR, 25, 1200, 120),
)
MONSTER_RANKS = (
    (1.15, 0, 0, 0, 0, 2),
    (1.3, 8, 15 * MINUTE, 4, 200, 3),
    (1.5, 24, 3 * HOUR, 12, 500, 4),
    (1.75, 60, 12 * HOUR, 30, 1400, 5),
)

texts("Jewels", **{jewel.text_key(n): f"{GRADES[n - 1]} {jewel.title}" for jewel in JEWELS for n in LEVELS})


def _rank(rank, damage, collectibles, seconds, diamonds, gold, drop):
    return {
        "Rank": rank,
        "ExtraDmg": damage,
        "GrindToUpgrade": collectibles,
        "TimeToUpgrade": seconds,
        "CostToSpeedUp_Hard": diamonds,
        "CostToSpeedUp_Eur": diamonds // 10,
        "PrizeToUpgrade_Soft": gold,
        "PrizeToUpgrade_Eur": gold // 200,
        "DropInMagicBox": drop,
    }


def _bonus(target):
    if isinstance(target, Tile):
        return {"Type": JewelBonus.COLOUR, "PassiveTileType": target, "PassiveMonserType": -1}
    return {"Type": JewelBonus.MONSTER, "PassiveTileType": Tile.NONE, "PassiveMonserType": target}


# Where a jewel picture hangs on the necklace's rope, as a share of its height from the bottom: the loop at its top.
# A jewel that flies back onto the necklace lands with that point on the rope too.
HANGING_POINT = 0.85


def _level(jewel, level):
    return {
        "Level": level,
        "OldID": 100 * jewel.id + level,
        "Name": f"Jewels.{jewel.text_key(level)}",
        "Graphics": {
            "IconFront": jewel.front(level),
            "IconBack": jewel.back(level),
            "IconFull": jewel.full(level),
            "AnchorNecklaceY": HANGING_POINT,
            "AnchorCellX": 0.5,
            "AnchorCellY": HANGING_POINT,
        },
    }


def _jewel(jewel):
    return {
        "ID": jewel.id,
        "Order": jewel.id,
        "TrackingName": jewel.name.upper(),
        "Bonus": _bonus(jewel.helps_with),
        "Levels": [_level(jewel, level) for level in LEVELS],
    }


SECTIONS = {
    "JewelSystem": {
        "MaxLevel": len(LEVELS),
        "Stones": [_rank(rank, *row) for rank, row in zip(LEVELS, COLOUR_RANKS)],
        "Monsters": [_rank(rank, *row) for rank, row in zip(LEVELS, MONSTER_RANKS)],
        "Jewels": [_jewel(jewel) for jewel in JEWELS],
    }
}
