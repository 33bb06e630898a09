"""The main-map levels that teach something, by index. The game knows these indexes and the numbers of the steps.

A move leads from one (column, row) to another, counted from the top left corner, in the board as it is by then.
"""

from config.enums import COLOURS, Cascading, Monster, Tile
from levels.board import Board
from levels.forced_moves import fix_board
from levels.level import ALL, Level, monster

GOO_STEP, POWER_STEP, FLOWER_STEP, ICE_STEP, SKULL_STEP = 100, 104, 108, 110, 112
BASICS_STEP, KEY_STEP, BOMB_STEP, GEAR_STEP, FLASK_STEP = 115, 117, 119, 121, 123

LESSONS = {}
FORCED_MOVES = []


def lesson(index, first_step, picture, moves, *, colours=COLOURS, **level):
    """Nothing cascades and no monster throws, so that the board stays as the next move needs it."""
    board = Board(picture)
    FORCED_MOVES.extend(fix_board(board, colours, dict(enumerate(moves, first_step))))
    LESSONS[index] = Level(board, colours=colours, cascading=Cascading.NEVER, **level)


lesson(
    0,
    BASICS_STEP,
    """
    . . . p . .
    . p . . . .
    . . . p . .
    b . . . . .
    . . . . . .
    . b b . . .
    """,
    [((1, 1), (3, 1)), ((0, 3), (0, 5))],
    colours=(Tile.PINK, Tile.GREEN, Tile.BLUE, Tile.YELLOW),
    turns=12,
    goals={"monsters": 1},
    monsters=[monster(Monster.SPIDER, 1500)],
)

lesson(
    2,
    POWER_STEP,
    """
    . . . b . . .
    . . . b . . .
    . b . . . . .
    . . . b . . .
    . . . . . b .
    . . . b . . .
    . . . . . . .
    """,
    [((1, 2), (3, 2)), ((5, 4), (3, 4))],
    colours=(Tile.PINK, Tile.GREEN, Tile.BLUE, Tile.YELLOW),
    turns=14,
    goals={"monsters": 2},
    monsters=[monster(Monster.WASP, 1800), monster(Monster.SPIDER, 1500)],
)

lesson(
    12,
    FLOWER_STEP,
    """
    . .  . .  . .  .
    . @1 . .  . @1 .
    . .  . .  g .  .
    . .  . @1 . .  g
    . .  . .  g .  .
    . @1 . .  . @1 .
    . .  . .  . .  .
    """,
    [((6, 3), (4, 3))],
    turns=16,
    goals={"flowers": 5},
    monsters=[monster(Monster.WASP, 2000)],
)

lesson(
    16,
    GOO_STEP,
    """
    . .   y~1 .   .   .   .
    . .   .~1 .   y   .   .
    . .   y~1 .   .   .   .
    . .   .   .~1 .   .   .
    . .~1 .   .   o~2 .   .
    . .~1 o   .   .~2 .   .
    . .   .   .   o~2 .   .
    """,
    [((4, 1), (2, 1)), ((2, 5), (4, 5))],
    turns=18,
    goals={"goo": 12},
    monsters=[monster(Monster.BOOGIEMAN, 2400)],
)

lesson(
    34,
    ICE_STEP,
    """
    . . .   .   .   . .
    . . .   .   .   . .
    . . .^1 b^1 .^1 . .
    . . .   b   .   . .
    . b .   .   .   . .
    . . .   .   .   . .
    . . .   .   .   . .
    """,
    [((1, 4), (3, 4))],
    turns=18,
    goals={"ice": 3},
    monsters=[monster(Monster.WOLF, 2800)],
)

lesson(
    63,
    SKULL_STEP,
    """
    . . . . . . .
    . . . . . . .
    . . x o . . .
    . . . . . o .
    . . . o . . .
    . . . . . . .
    x . . . . . x
    """,
    [((5, 3), (3, 3))],
    turns=20,
    goals={"skulls": ALL},
    monsters=[monster(Monster.VULTURE, 3000)],
)

# The large key fits only under the square, and each strip hides one of the long ones.
lesson(
    121,
    KEY_STEP,
    """
    .   .   g%1 . .   . .
    .   .   .%1 . g   . .
    .   .   g%1 . .   . .
    .   .   .   . .   . .
    .   .   .   . p%1 . .
    .%1 .%1 .   . .%1 . p
    .%1 .%1 .   . p%1 . .
    """,
    [((4, 1), (2, 1)), ((6, 5), (4, 5))],
    turns=18,
    goals={"keys_1x2": 2, "keys_2x2": 1},
    monsters=[monster(Monster.JELLYFISH, 3200)],
)

lesson(
    161,
    BOMB_STEP,
    """
    . .    y   . . .   .
    . .    .   . . y!9 .
    . .    y   . . .   .
    . g!15 .   . . .   .
    . .    .   . b .   .
    . .    b!9 . . .   .
    . .    .   . b .   .
    """,
    [((5, 1), (2, 1)), ((2, 5), (4, 5))],
    turns=18,
    goals={"bombs": 3},
    monsters=[monster(Monster.CLOWN, 3500)],
)

lesson(
    201,
    GEAR_STEP,
    """
    . . . * . . .
    . . . o . . .
    . o . . . . .
    . . . o . . .
    . . . g . . .
    . . . . . g .
    . . . g . . .
    """,
    [((1, 2), (3, 2)), ((5, 5), (3, 5))],
    turns=24,
    goals={"gears": 2},
    monsters=[monster(Monster.SIR_STEAMALOT, 3800)],
)

lesson(
    241,
    FLASK_STEP,
    """
    . . f . . . .
    . . . . f . .
    . . f . . . .
    . . . . . . .
    . . . . f . .
    . . f . . . .
    . . . . f . .
    """,
    [((4, 1), (2, 1)), ((2, 5), (4, 5))],
    turns=22,
    goals={"flasks": 12},
    monsters=[monster(Monster.DR_UBERSTAIN, 4000)],
    extras={Tile.FLASK: 22},
    flask_capacity=6,
)
