"""Where a chapter's ground has what, in points from the chapter's top left corner.

A chapter is planned as a whole and every piece paints its share, so that nothing breaks off between two pieces.
"""

import functools
import math
import random
from typing import NamedTuple

from map import layout
from map.ground import props

ROAD_WIDTH = 26

_CLEARING_RADIUS = 30
_FIGURE_MIDDLE = 18  # Above the spot that a decoration stands on.
_GATE_ROOM = 62
_SIGN_ROOM = 90  # To either side of the middle.
_PROP_SIZES = (
    # scales, attempts, large
    ((1.25, 1.7), 260, True),
    ((0.85, 1.2), 700, True),
    ((0.36, 0.52), 330, False),
)


class Spot(NamedTuple):
    """The room of one prop: a circle, at whose lowest point the prop stands."""

    x: float
    y: float
    radius: float
    large: bool

    @property
    def foot(self):
        return self.y + self.radius


def road_x(chapter, y):
    """Beyond the chapter's ends the road runs straight on."""
    return layout.path_x((chapter + 1) * layout.CHAPTER_HEIGHT - min(max(y, 0), layout.CHAPTER_HEIGHT))


def clearings(chapter):
    return [(x, (chapter + 1) * layout.CHAPTER_HEIGHT - y) for x, y in layout.clearings(chapter)]


def scatter(seed, count):
    """Points all over a chapter."""
    chance = random.Random(seed)
    return [(chance.uniform(0, layout.WIDTH), chance.uniform(0, layout.CHAPTER_HEIGHT)) for _ in range(count)]


@functools.cache
def spots(chapter):
    """Room for props off the road and the clearings, from the back to the front."""
    chance = random.Random(chapter)
    figures = [(x, y - _FIGURE_MIDDLE) for x, y in clearings(chapter)]
    taken = []
    for scales, attempts, large in _PROP_SIZES:
        for x, y in scatter(chance.random(), attempts):
            spot = Spot(x, y, chance.uniform(*scales) * props.HEIGHT / 2, large)
            if _is_apart(spot, taken) and _is_off_the_way(spot, chapter, figures):
                taken.append(spot)
    return sorted(taken, key=lambda spot: spot.foot)


def _is_apart(spot, others):
    closeness = 0.68 if spot.large else 1.1
    return all(math.hypot(spot.x - x, spot.y - y) > (spot.radius + radius) * closeness for x, y, radius, _ in others)


def _is_off_the_way(spot, chapter, figures):
    centre, reach = (spot.x, spot.y), spot.radius + ROAD_WIDTH / 2 + 5
    road = ((road_x(chapter, spot.y + dy), spot.y + dy) for dy in range(-round(reach), round(reach), 4))
    behind_sign = spot.y - spot.radius < layout.GATE_HEIGHT / 2 and abs(spot.x - layout.WIDTH / 2) < _SIGN_ROOM
    return (
        _GATE_ROOM < spot.y < layout.CHAPTER_HEIGHT - _GATE_ROOM
        and not behind_sign
        and all(math.dist(centre, figure) > spot.radius + _CLEARING_RADIUS for figure in figures)
        and all(math.dist(centre, point) > reach for point in road)
    )
