"""A level, and the short keys under which its file holds it."""

import json
from dataclasses import dataclass, field

from config.enums import COLOURS, Cascading, Difficulty, MonsterSize, Object, Tile
from levels.board import Board

ALL = -1  # As a count: skulls until none is left; deliveries met from the start, for none is counted in play.

GOAL_KEYS = {
    "monsters": "M",
    "score": "S",
    "ice": "I",
    "goo": "G",
    "skulls": "B",
    "flowers": "DT",
    "bombs": "BB",
    "gears": "GR",
    "flasks": "F",
    "deliveries": "D",
    "keys_1x1": "H11",
    "keys_1x2": "H12",
    "keys_2x2": "H22",
    "keys_2x3": "H23",
}
STAR_POINTS_PER_TURN = (80, 180, 280)
GOLD_PER_TILE = 2
GEAR_CHANCES = (60.0, 20.0)  # In percent, by the number of gears on the board.


def throw(what, amount, at_most, every, fuse=0):
    """An Object or a Tile that a monster throws every `every` or `every` + 1 moves, up to `at_most` on the board."""
    tile, cover = (Tile.NONE, what) if isinstance(what, Object) else (what, Object.NONE)
    return {"T": tile, "P": cover, "A": amount, "TH": at_most, "CD": fuse, "TR": {"F": every, "T": every + 1}}


def monster(kind, hit_points, size=MonsterSize.NORMAL, weak=None, strong=None, throws=()):
    factors = [{"T": colour, "M": factor} for colour, factor in ((weak, 2.0), (strong, 0.5)) if colour]
    return {"T": kind, "H": hit_points, "Z": size, "W": factors, "S": list(throws)}


@dataclass
class Level:
    board: Board
    turns: int
    goals: dict  # Counts by a name of GOAL_KEYS or by Tile.
    monsters: list
    colours: tuple = COLOURS
    extras: dict = field(default_factory=dict)  # Other tiles that refill the board, with their chance in percent.
    difficulty: Difficulty = Difficulty.EASY
    cascading: Cascading = Cascading.ALWAYS
    flask_capacity: int = 0

    def as_text(self, number):
        level = {
            "L": number,
            **{f"S{stars}": points * self.turns for stars, points in enumerate(STAR_POINTS_PER_TURN, 1)},
            "A": GOLD_PER_TILE,
            "I": "monsters" not in self.goals,  # Without a monster goal, the last one keeps coming back.
            "CA": self.cascading,
            "D": self.difficulty,
            "F": self.flask_capacity,
            "G": self.board.as_dict(),
            "Q": self._quest(),
            "R": self._refill(),
            "E": self.monsters,
        }
        if "gears" in self.goals:
            level["GSS"] = [{"R": 0, "C": x} for x in range(self.board.columns)]
            level["GR"] = [{"T": Tile.GEAR, "P": GEAR_CHANCES}]
        return json.dumps(level, separators=(",", ":"))

    def _quest(self):
        counts = {GOAL_KEYS[goal]: count for goal, count in self.goals.items() if not isinstance(goal, Tile)}
        tiles = [{"T": goal, "A": count} for goal, count in self.goals.items() if isinstance(goal, Tile)]
        return {"TU": self.turns, **counts, "T": tiles}

    def _refill(self):
        share = (100 - sum(self.extras.values())) / len(self.colours)
        chances = dict.fromkeys(self.colours, share) | self.extras
        return [{"T": tile, "P": round(float(chance), 2)} for tile, chance in chances.items()]
