"""Makes a level from a seed: a board outline, one or two features that each bring a goal, and monsters to match."""

import random

from config.enums import COLOURS, Cascading, Difficulty, MonsterSize, Object, Tile
from levels.board import BOMB_OF, FLOWER, GOO, ICE, POWER_OF, STONE, Board, Cell, layered
from levels.level import ALL, Level, monster, throw

# What a turn is asked to bring: more than a player who slides at random brings, less than one who takes the best slide.
DAMAGE_PER_TURN = 1000
POINTS_PER_TURN = 1200
TILES_PER_TURN = 2.1  # Of one colour.
# Covers and the skulls on the board can be aimed at, and a player who does so needs fewer turns for them than for the
# rest; skulls that monsters throw come at their pace, and stones stand over keys.
COVER_TURNS = -2
SKULL_TURNS = -4
KEY_TURNS = 2
POWER_COLOURS = 4

# The gaps in the top left quarter of a board; the other quarters mirror them.
OUTLINES = ((), (), ((0, 0),), ((0, 0), (1, 0), (0, 1)), ((0, 3),), ((3, 0),), ((0, 0), (3, 3)))
SIZES = ((7, 7), (7, 8), (8, 8), (9, 8), (9, 9))


class Recipe:
    """One level in the making. `ramp` rises from 0 to 1 over the game; every amount grows with it."""

    def __init__(self, seed, ramp, kinds, hard=False):
        self.chance = random.Random(seed)
        self.ramp = ramp
        self.kinds = kinds
        self.hard = hard
        self.effort = 0.75 + 0.1 * ramp + (0.1 if hard else 0)
        self.turns = self.chance.randint(12, 15) + round(4 * ramp)
        self.colours = COLOURS if self.chance.random() < 0.4 + 0.5 * ramp else self._some(COLOURS, 4)
        self.board = None
        self.goals, self.extras, self.throws = {}, {}, []
        self.thrown_for = {}  # Of a goal's count, what only the monsters' throws bring.
        self.flask_capacity = 0

    def make(self, features):
        """At most one of the features may place something on the board."""
        self._lay_out_board(with_gaps=not NEED_WHOLE_BOARD.intersection(features))
        for feature in features:
            feature(self)
        if "monsters" in self.goals:
            # Defeated monsters throw nothing more, so a player who defeats them quickly would find too few.
            for goal, thrown in self.thrown_for.items():
                self.goals[goal] -= thrown
        monsters = self._monsters()
        self.turns -= self._held_back(features)
        usual = Difficulty.MEDIUM if self.ramp > 0.3 else Difficulty.EASY
        return Level(
            self.board,
            self.turns,
            self.goals,
            monsters,
            self.colours,
            self.extras,
            difficulty=Difficulty.HARD if self.hard else usual,
            cascading=Cascading.UNDER_REFILLED_CELL if self.hard else Cascading.ALWAYS,
            flask_capacity=self.flask_capacity,
        )

    # Goals that need nothing on the board.

    def collect(self):
        for colour in self._some(self.colours, self.chance.randint(1, 2)):
            self.goals[colour] = round(self.turns * self.effort * TILES_PER_TURN)

    def power_tiles(self):
        """A run of four of one given colour comes seldom, so a few power tiles are enough, and four colours make them
        likelier. A level with bombs keeps every colour, for a thrown bomb may have any."""
        colour = self.chance.choice(self.colours)
        if len(self.colours) > POWER_COLOURS and "bombs" not in self.goals:
            self.colours = (colour, *[other for other in self.colours if other != colour][: POWER_COLOURS - 1])
        self.goals[POWER_OF[colour]] = self._scaled(3, 5) if len(self.colours) <= POWER_COLOURS else self._scaled(2, 3)

    def score(self):
        self.goals["score"] = int(round(self.turns * self.effort * POINTS_PER_TURN, -2))

    def battle(self):
        self.goals["monsters"] = self.chance.randint(2, 3)

    def treasure(self):
        self.extras |= {Tile.GOLD: 8, Tile.DIAMOND: 0.3, Tile.TOKEN: 0.3}
        self.throws.append(throw(Tile.GOLD, 2, at_most=6, every=3))

    def flasks(self):
        self.extras[Tile.FLASK] = 20
        self.flask_capacity = 6
        self.goals["flasks"] = 3 * self._scaled(7, 9)

    # Goals that stand on the board.

    def flowers(self):
        self._cover("flowers", FLOWER, self._mirrored(self._scaled(3, 5)))
        self._maybe_throw(Object.FLOWER_1, at_most=4)

    def goo(self):
        self._cover("goo", GOO, self._mirrored(self._scaled(5, 8)))
        self._maybe_throw(Object.GOO_1, at_most=8)

    def ice(self):
        """Ice locks its row and its column, so it keeps to two of each."""
        x, y = self.chance.randint(1, 2), self.chance.randint(1, 2)
        self._cover("ice", ICE, self._four_times(x, y))
        self._maybe_throw(Object.ICE_1, at_most=2)

    def skulls(self):
        places = self._mirrored(self._scaled(3, 5))
        self.board.cells |= dict.fromkeys(places, Cell(Tile.SKULL))
        if self.chance.random() < 0.5:
            self.goals["skulls"] = ALL
            self.turns += SKULL_TURNS
        else:
            self.thrown_for["skulls"] = self._scaled(2, 5)
            self.goals["skulls"] = len(places) + self.thrown_for["skulls"]
            self.throws.append(throw(Tile.SKULL, 2, at_most=5, every=2))

    def keys(self):
        """Each key has a patch of stones to itself, so all find room wherever the game puts the first ones."""
        top = self.chance.randint(2, self.board.rows - 3)
        for left in (1, self.board.columns - 3):
            patch = [(left + dx, top + dy) for dx in range(2) for dy in range(3)]
            self.board.cells |= {place: layered(STONE, self._strength()) for place in patch}
            size = self.chance.choice(("keys_1x1", "keys_1x2", "keys_2x2", "keys_2x3"))
            self.goals[size] = self.goals.get(size, 0) + 1
        self.turns += KEY_TURNS
        self._maybe_throw(Object.STONE_1, at_most=4)

    def bombs(self):
        places = self._mirrored(1)
        for place in places:
            self.board.cells[place] = Cell(BOMB_OF[self.chance.choice(self.colours)], fuse=self.chance.randint(20, 24))
        self.thrown_for["bombs"] = self._scaled(2, 4)
        self.goals["bombs"] = len(places) + self.thrown_for["bombs"]
        self.colours = COLOURS  # A thrown bomb may have any colour.
        self.throws.append(throw(Tile.PINK_BOMB, 1, at_most=3, every=2, fuse=20))

    def gears(self):
        for x in (2, self.board.columns - 3):
            self.board.cells[x, self.board.rows - 4] = Cell(Tile.GEAR)
        self.goals["gears"] = self.chance.randint(1, 2)

    def deliveries(self):
        """A few places in the bottom row, which hold no tile. Nothing is delivered in play: the goal is met at once."""
        last, bottom = self.board.columns - 1, self.board.rows - 1
        free = [x for x in range(1, self.board.columns // 2) if self.board.cells[x, bottom] == Cell()]
        pairs = self.chance.sample(free, min(2, len(free)))
        places = [place for x in pairs for place in ((x, bottom), (last - x, bottom))]
        self.board.cells |= dict.fromkeys(places, Cell(Tile.NONE, Object.DELIVERY_PLACE))
        self.goals["deliveries"] = ALL

    def _held_back(self, features):
        """The turns that the goals are worth and the level does not give."""
        if len(features) > 1:
            return HELD_BACK_IN_A_PAIR if features[0] in HOLD_BACK_IN_A_PAIR else 0
        (feature,) = features
        if feature == Recipe.skulls and "skulls" in self.thrown_for:
            return HELD_BACK_THROWN_SKULLS
        return HELD_BACK.get(feature, 0)

    def _lay_out_board(self, with_gaps):
        columns, rows = self.chance.choice(SIZES[: self._scaled(2, len(SIZES))])
        self.board = Board((". " * columns + "\n") * rows)
        for x, y in self.chance.choice(OUTLINES) if with_gaps else ():
            self.board.cells |= dict.fromkeys(self._four_times(x, y), Cell(Tile.NONE, Object.GAP))

    def _monsters(self):
        count = self.goals.get("monsters", 2)
        hit_points = self.turns * self.effort * DAMAGE_PER_TURN / count
        sizes = {2: (MonsterSize.NORMAL, MonsterSize.NORMAL), 3: tuple(MonsterSize)}[count]
        monsters = []
        for size in sizes:
            weak, strong = self.chance.sample(self.colours, 2)
            life = int(round(hit_points * (0.75 + 0.25 * size), -2))
            kind = self.chance.choice(self.kinds)
            monsters.append(monster(kind, life, size, weak, strong if self.ramp > 0.15 else None, self.throws))
        return monsters

    def _cover(self, goal, layer, places):
        strengths = {row: self._strength() for row in sorted({y for _, y in places})}
        self.board.cells |= {(x, y): layered(layer, strengths[y]) for x, y in places}
        self.goals[goal] = self.board.hits(layer)
        self.turns += COVER_TURNS

    def _maybe_throw(self, what, at_most):
        if self.chance.random() < 0.3 + 0.4 * self.ramp:
            self.throws.append(throw(what, 1, at_most, every=3))

    def _mirrored(self, pairs):
        """Free places off the board's edge, in pairs across its middle."""
        last = self.board.columns - 1
        inner = [(x, y) for x in range(1, self.board.columns // 2) for y in range(1, self.board.rows - 1)]
        free = [place for place in inner if self.board.cells[place] == Cell()]
        return [place for x, y in self.chance.sample(free, pairs) for place in ((x, y), (last - x, y))]

    def _four_times(self, x, y):
        return [(i, j) for i in (x, self.board.columns - 1 - x) for j in (y, self.board.rows - 1 - y)]

    def _strength(self):
        """The hits that a cover or a stone takes: one alone would come off by chance."""
        return self.chance.randint(2, 3)

    def _scaled(self, at_first, at_last):
        return round(at_first + (at_last - at_first) * self.ramp)

    def _some(self, choices, count):
        return tuple(sorted(self.chance.sample(choices, count)))


NEED_WHOLE_BOARD = {Recipe.ice, Recipe.keys, Recipe.gears}
# The turns that a level holds back from what its goals are worth, where a player who aims at the goals reaches them
# with turns to spare: one who slides at random needs most of the turns, and only luck wins it such a level. Goo, ice,
# bombs and tiles to collect take nearly all the turns even of a player who aims, as do two goals of which one is a
# cover or bombs, so those levels keep them. By a level's only goal:
HELD_BACK = {
    Recipe.flowers: 2,
    Recipe.keys: 1,
    Recipe.skulls: 2,
    Recipe.power_tiles: 2,
    Recipe.score: 4,
    Recipe.battle: 5,
    Recipe.gears: 5,
    Recipe.flasks: 6,
}
HELD_BACK_THROWN_SKULLS = 4
# By the goal on the board of a level with two goals:
HOLD_BACK_IN_A_PAIR = {Recipe.keys, Recipe.skulls, Recipe.gears, Recipe.flasks}
HELD_BACK_IN_A_PAIR = 2
