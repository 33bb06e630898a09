"""The five tile colours. Each has a shape of its own, so that none is told by its colour alone."""

from typing import NamedTuple

from kit import shapes
from kit.palette import BLUE, GREEN, ORANGE, PINK, YELLOW, Color


class Colour(NamedTuple):
    """Shapes lie around the origin and reach about 20 points from it."""

    word: str  # In file names.
    color: Color
    body: shapes.Shape
    face: tuple  # Its centre.
    corners: list  # Of the same shape, cut as a gem.


def _symmetric(*right_half):
    return [*right_half, *((-x, y) for x, y in reversed(right_half) if x)]


HEART = Colour(
    "purple",
    PINK,
    shapes.path(
        "M 0 -11 C 5 -21 20 -18.5 20 -5 C 20 5 10 13 2.5 18 Q 0 19.6 -2.5 18"
        " C -10 13 -20 5 -20 -5 C -20 -18.5 -5 -21 0 -11 Z"
    ),
    (0, -0.5),
    _symmetric((0, -10), (7, -17), (14, -16.5), (20, -9), (19, 1), (0, 19.5)),
)
LEAF = Colour(
    "green",
    GREEN,
    shapes.path(
        "M 15 -18.5 Q 18.5 -18.5 18.5 -15 L 18.5 -2 C 18.5 11 10 18 -2 18 L -15 18"
        " Q -18.5 18 -18.5 14.5 L -18.5 2 C -18.5 -11 -10 -18.5 2 -18.5 Z"
    ),
    (0, 1),
    [(18, -18), (18, 3), (13, 13), (3, 18), (-18, 18), (-18, -3), (-13, -13), (-3, -18)],
)
DROP = Colour(
    "blue",
    BLUE,
    shapes.path(
        "M -1.6 -19.6 Q 0 -21.4 1.6 -19.6 C 7 -13 17.5 -6 17.5 4.5 C 17.5 14 10 19.5 0 19.5"
        " C -10 19.5 -17.5 14 -17.5 4.5 C -17.5 -6 -7 -13 -1.6 -19.6 Z"
    ),
    (0, 4),
    _symmetric((0, -21), (16.5, -1), (16.5, 10), (7.5, 19.5)),
)
STAR = Colour(
    "yellow",
    YELLOW,
    shapes.star(0, 1.6, 24, inner=0.6, rounding=0.24),
    (0, 1.5),
    [shapes.polar(0, 1.6, 13 if i % 2 else 22, 36 * i - 90) for i in range(10)],
)
FOX = Colour(
    "red",
    ORANGE.mix(Color(1, 0.2, 0.1), 0.25),
    shapes.path(
        "M 0 -12.5 Q 3 -12.5 5.5 -12 Q 10 -17.5 15 -19 Q 17.2 -19.6 17.5 -17 Q 18 -10 16.8 -5 Q 19 0 20.3 5.5"
        " C 17 14 8 18.5 0 18.5 C -8 18.5 -17 14 -20.3 5.5 Q -19 0 -16.8 -5 Q -18 -10 -17.5 -17"
        " Q -17.2 -19.6 -15 -19 Q -10 -17.5 -5.5 -12 Q -3 -12.5 0 -12.5 Z"
    ),
    (0, 2.5),
    [shapes.polar(0, 0, 20.5, 60 * i) for i in range(6)],
)
COLOURS = (HEART, LEAF, DROP, STAR, FOX)
