"""Boards, drawn as text. A cell is a tile, optionally followed by an object and its strength, as in "p~2".

    .  a random colour      p g b y o  the colours      P G B Y O  their power tiles      p!9  a bomb with 9 turns
    x  a skull              *  a gear                   f  a flask                        $  gold
    ~  goo      ^  ice      %  stone                    @  a flower, with no tile: "@2"   #  a gap
"""

import re
from dataclasses import dataclass

from config.enums import COLOURS, Object, Tile

POWER_OF = {colour: Tile[f"{colour.name}_POWER"] for colour in COLOURS}
BOMB_OF = {colour: Tile[f"{colour.name}_BOMB"] for colour in COLOURS}
GOO, ICE, FLOWER, STONE = Object.GOO_1, Object.ICE_1, Object.FLOWER_1, Object.STONE_1

_TILES = {
    **dict(zip("pgbyo", COLOURS)),
    **dict(zip("PGBYO", POWER_OF.values())),
    **{".": Tile.RANDOM, "x": Tile.SKULL, "*": Tile.GEAR, "f": Tile.FLASK, "$": Tile.GOLD, "": Tile.NONE},
}
_LAYERS = {"~": GOO, "^": ICE, "@": FLOWER, "%": STONE}
_CELL = re.compile(r"(?P<tile>[^~^@%!]?)(?:!(?P<fuse>\d+))?(?:(?P<layer>[~^@%])(?P<strength>[123]))?")


@dataclass(frozen=True)
class Cell:
    tile: Tile = Tile.RANDOM
    object: Object = Object.NONE
    fuse: int = 0

    def strength(self, layer):
        """How many hits this cell takes of goo, ice, flower or stone."""
        hits = self.object - layer + 1
        return hits if 1 <= hits <= 3 else 0


def layered(layer, strength):
    return Cell(Tile.NONE if layer == FLOWER else Tile.RANDOM, Object(layer + strength - 1))


class Board:
    """Cells by (column, row), counted from the top left corner."""

    def __init__(self, picture):
        rows = [line.split() for line in picture.strip().splitlines()]
        self.columns, self.rows = len(rows[0]), len(rows)
        self.cells = {(x, y): _cell(text) for y, row in enumerate(rows) for x, text in enumerate(row)}
        if any(len(row) != self.columns for row in rows):
            raise ValueError(f"the rows of this board differ in length:{picture}")

    def hits(self, layer):
        return sum(cell.strength(layer) for cell in self.cells.values())

    def as_dict(self):
        return {
            "R": self.rows,
            "C": self.columns,
            "T": [[_cell_dict(self.cells[x, y]) for x in range(self.columns)] for y in range(self.rows)],
            "B": [{"R": y, "C": x, "T": cell.fuse} for (x, y), cell in self.cells.items() if cell.fuse],
        }


def _cell(text):
    if text == "#":
        return Cell(Tile.NONE, Object.GAP)
    parts = _CELL.fullmatch(text)
    tile = _TILES[parts["tile"]]
    cover = Object(_LAYERS[parts["layer"]] + int(parts["strength"]) - 1) if parts["layer"] else Object.NONE
    return Cell(BOMB_OF[tile], cover, int(parts["fuse"])) if parts["fuse"] else Cell(tile, cover)


def _cell_dict(cell):
    return {"T": cell.tile, "P": cell.object} if cell.object else {"T": cell.tile}
