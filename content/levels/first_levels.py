"""The hand-made levels at the start of the main map, by index; the lessons between them are in lessons.py."""

from config.enums import Monster, MonsterSize, Tile
from config.shape import HAMMER_LEVEL, SPAWN_POWER_LEVEL
from levels.board import Board
from levels.level import Level, monster

PINK, GREEN, BLUE, YELLOW, ORANGE = Tile.PINK, Tile.GREEN, Tile.BLUE, Tile.YELLOW, Tile.ORANGE

SMALL = ". . . . . .\n" * 6
SQUARE = ". . . . . . .\n" * 7
ROUND = """
    # . . . . . #
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    # . . . . . #
"""
FIREWORKS = """
    . . . . . . .
    . P . . . G .
    . . . . . . .
    . . . O . . .
    . . . . . . .
    . Y . . . B .
    . . . . . . .
"""
HEART = """
    # . . # . . #
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    # . . . . . #
    # # . . . # #
"""
POCKET_MONEY = """
    . . . . . . .
    . . . . . . .
    . . $ . $ . .
    . . . # . . .
    . . $ . $ . .
    . . . . . . .
    . . . . . . .
"""
HOURGLASS = """
    . . . . . . .
    . . . . . . .
    # . . . . . #
    # # . . . # #
    # . . . . . #
    . . . . . . .
    . . . . . . .
"""

FIRST_LEVELS = {
    1: Level(
        Board(SMALL),
        turns=14,
        goals={PINK: 12},
        monsters=[monster(Monster.SPIDER, 1200, MonsterSize.SMALL)],
        colours=(PINK, GREEN, BLUE, YELLOW),
    ),
    3: Level(
        Board(ROUND),
        turns=15,
        goals={GREEN: 15, YELLOW: 15},
        monsters=[monster(Monster.WASP, 1600)],
        colours=(GREEN, BLUE, YELLOW, ORANGE),
    ),
    4: Level(
        Board(FIREWORKS),
        turns=14,
        goals={"monsters": 2},
        monsters=[monster(Monster.SPIDER, 1800, weak=ORANGE), monster(Monster.WOLF, 2400, weak=BLUE)],
    ),
    5: Level(
        Board(HEART),
        turns=16,
        goals={PINK: 24},
        monsters=[monster(Monster.WASP, 1800, weak=PINK)],
        colours=(PINK, GREEN, BLUE, ORANGE),
    ),
    6: Level(
        Board(POCKET_MONEY),
        turns=16,
        goals={"score": 1800},
        monsters=[monster(Monster.SPIDER, 2000)],
        colours=(PINK, BLUE, YELLOW, ORANGE),
        extras={Tile.GOLD: 3},
    ),
    7: Level(
        Board(SQUARE),
        turns=18,
        goals={"monsters": 1},
        monsters=[monster(Monster.BOOGIEMAN, 5000, MonsterSize.BIG, weak=YELLOW, strong=BLUE)],
        colours=(PINK, GREEN, BLUE, YELLOW),
    ),
    8: Level(
        Board(HOURGLASS),
        turns=18,
        goals={"monsters": 2, PINK: 18},
        monsters=[monster(Monster.WASP, 1800, weak=PINK), monster(Monster.WOLF, 2400, weak=PINK)],
        colours=(PINK, GREEN, YELLOW, ORANGE),
    ),
    9: Level(
        Board(ROUND),
        turns=20,
        goals={Tile.BLUE_POWER: 1, GREEN: 20},
        monsters=[monster(Monster.WOLF, 2200)],
        colours=(GREEN, BLUE, YELLOW, ORANGE),
    ),
    # The two booster tutorials point at the middle cell.
    HAMMER_LEVEL: Level(
        Board(SQUARE), turns=18, goals={BLUE: 18, ORANGE: 18}, monsters=[monster(Monster.SPIDER, 2200, weak=GREEN)]
    ),
    11: Level(
        Board(HEART),
        turns=20,
        goals={"monsters": 3},
        monsters=[
            monster(Monster.SPIDER, 1200, MonsterSize.SMALL),
            monster(Monster.WASP, 1800, weak=GREEN),
            monster(Monster.WOLF, 2600, MonsterSize.BIG, weak=ORANGE),
        ],
    ),
    SPAWN_POWER_LEVEL: Level(
        Board(ROUND),
        turns=18,
        goals={"monsters": 2},
        monsters=[monster(Monster.WOLF, 2600, weak=YELLOW), monster(Monster.BOOGIEMAN, 2800, weak=PINK)],
    ),
}
