"""How many levels there are, and where the tutorials that the configuration places begin."""

from dataclasses import dataclass

from config.enums import Monster

CHAPTER_LEVELS = 40
GOLD_MINE_LEVELS = 5
GOLD_MINE_VARIANTS = 3
NIGHTLY_LEVELS = 8

# Main-map levels counted from 0. None may be a level that teaches a lesson of its own (levels/lessons.py).
MAGIC_BOX_LEVEL = 5
JEWEL_LEVEL = 8
HAMMER_LEVEL = 10
SPAWN_POWER_LEVEL = 14


@dataclass(frozen=True)
class Theme:
    """One chapter of the main map, and the parallel world that repeats it."""

    name: str
    monsters: tuple


THEMES = (
    Theme("Forest", (Monster.SPIDER, Monster.WASP, Monster.WOLF, Monster.BOOGIEMAN)),
    Theme("Mountains", (Monster.VULTURE, Monster.GOAT_THING, Monster.TROLL)),
    Theme("Desert", (Monster.SNAKE, Monster.SCORPION, Monster.MUMMY)),
    Theme("Sea", (Monster.JELLYFISH, Monster.MERFOLK, Monster.SHARK)),
    Theme("Circus", (Monster.SPIDER, Monster.WOLF, Monster.CLOWN)),
    Theme("Clockwork", (Monster.WASP, Monster.TROLL, Monster.SIR_STEAMALOT)),
    Theme("Science", (Monster.MUMMY, Monster.MIA, Monster.DR_UBERSTAIN)),
)
