"""Plays a lesson's moves on its board, to fix the colours that were left open and to work out the hints."""

import random
from dataclasses import replace

from config.enums import COLOURS, Object, Tile
from levels.board import BOMB_OF, FLOWER, ICE, POWER_OF, Cell

_MATCHES_AS = {tile: colour for colour in COLOURS for tile in (colour, POWER_OF[colour], BOMB_OF[colour])}
_MATCHES_AS[Tile.FLASK] = Tile.FLASK
_ATTEMPTS = 10_000


def fix_board(board, colours, moves):
    """Colours every random cell so that the `moves` (step: (from, to)) match the drawn tiles and nothing else does.

    Returns the entries of the configuration's "Forced" list.
    """
    drawn = dict(board.cells)
    chance = random.Random(0)
    for _ in range(_ATTEMPTS):
        cells = _coloured(drawn, colours, chance)
        hints = _Rehearsal(board, cells, drawn).play(moves)
        if hints:
            board.cells = cells
            return hints
    raise ValueError(f"the moves {moves} do not fit their board")


def _coloured(drawn, colours, chance):
    """No tile repeats the one to its left or above it, which makes chance matches rare."""
    cells = {}
    for (x, y), cell in drawn.items():
        if cell.tile == Tile.RANDOM:
            taken = [cells.get(place, Cell()).tile for place in ((x - 1, y), (x, y - 1))]
            cell = replace(cell, tile=chance.choice([colour for colour in colours if colour not in taken]))
        cells[x, y] = cell
    return cells


class _Rehearsal:
    """Follows the tiles through slides and falls. A tile is (kind, whether it was drawn); None is a refilled one."""

    def __init__(self, board, cells, drawn):
        self._board = board
        self._cells = cells
        self._tiles = {place: (cell.tile, drawn[place].tile != Tile.RANDOM) for place, cell in cells.items()}

    def play(self, moves):
        hints = []
        for step, (start, end) in moves.items():
            if self._runs():
                return None
            came_from, shift = self._slide(start, end)
            runs = self._runs()
            if len(runs) != 1 or end not in runs[0] or not all(self._tiles[place][1] for place in runs[0]):
                return None
            hand_to = (start[0] + shift, start[1]) if start[1] == end[1] else (start[0], start[1] + shift)
            hints.append(self._hint(step, start, hand_to, runs[0], [came_from.get(place, place) for place in runs[0]]))
            self._clear(runs[0], end)
        return hints

    def _is_passed_over(self, place):
        cell = self._cells[place]
        return cell.object == Object.GAP or cell.strength(FLOWER)

    def _kind(self, place):
        return self._tiles[place][0] if self._tiles.get(place) else None

    def _slide(self, start, end):
        shared = 1 if start[1] == end[1] else 0
        line = [place for place in self._cells if place[shared] == start[shared]]
        if any(self._cells[place].strength(ICE) for place in line):
            raise ValueError(f"ice blocks the move from {start} to {end}")
        line = [place for place in line if not self._is_passed_over(place) and self._kind(place) != Tile.GEAR]
        shift = line.index(end) - line.index(start)
        came_from = {place: line[(i - shift) % len(line)] for i, place in enumerate(line)}
        self._tiles |= {place: self._tiles[source] for place, source in came_from.items()}
        return came_from, shift

    def _runs(self):
        runs = []
        for x, y in self._cells:
            colour = _MATCHES_AS.get(self._kind((x, y)))
            for dx, dy in ((1, 0), (0, 1)):
                if colour and _MATCHES_AS.get(self._kind((x - dx, y - dy))) != colour:
                    length = 1
                    while _MATCHES_AS.get(self._kind((x + length * dx, y + length * dy))) == colour:
                        length += 1
                    if length >= 3:
                        runs.append([(x + i * dx, y + i * dy) for i in range(length)])
        return runs

    def _clear(self, run, moved):
        power = POWER_OF.get(self._kind(moved)) if len(run) > 3 else None
        self._tiles |= dict.fromkeys(run)
        if power:
            self._tiles[moved] = (power, True)
        for x in {x for x, _ in run}:
            column = [(x, y) for y in range(self._board.rows) if not self._is_passed_over((x, y))]
            left = [self._tiles[place] for place in column if place not in run or self._tiles[place]]
            self._tiles |= zip(column, [None] * (len(column) - len(left)) + left)

    def _hint(self, step, start, end, run, sources):
        """The frame goes round the match to be made; the game allows only drags across that frame.

        The hand drags as far as the finger must: a cell that tiles pass over takes no part of the drag, so a move
        across one ends short of where its tile lands.
        """
        run_is_vertical = run[0][0] == run[-1][0]
        if run_is_vertical != (start[1] == end[1]):
            raise ValueError(f"the move from {start} to {end} must cross its match")
        return {
            "TutorialID": step,
            "GridFrom": self._position(run[0]),
            "GridTo": self._position(run[-1]),
            "GridVertical": run_is_vertical,
            "HandFrom": self._position(start),
            "HandTo": self._position(end),
            "HandVertical": not run_is_vertical,
            "Highlighted": [self._position(place) for place in sources],
        }

    def _position(self, place):
        """The game counts from 1 and from the bottom."""
        return f"{place[0] + 1},{self._board.rows - place[1]}"
