"""The necklace at the top of the jewel screen: the rope the jewels hang on, and the plate behind the jewel's name.

The game stretches the rope across the screen's width and hangs the jewels on the curve that the rope draws: lowest at
a twelfth of the picture's height in the middle, two tenths higher at 15 % and 85 % of its width, steeper beyond.
"""

from kit import shapes
from kit.palette import GOLD, INK, LAVENDER, MIDNIGHT, MOON, SAND, WOOD
from kit.picture import picture

ROPE_W, ROPE_H = 540, 200
ROPE_THICKNESS = 4.5

# The curve the game places the jewels on, as shares of the picture from its bottom left.
CURVE_LEFT, CURVE_RIGHT = 0.15, 0.85
CURVE_BASE, CURVE_DEPTH = 0.085, 0.2
CURVE_POWER = 2.2

PLATE_W, PLATE_H = 290, 34


def _rope_height(u):
    """The rope's height over the bottom, as a share of the picture, at the share u of its width."""
    v = (u - CURVE_LEFT) / (CURVE_RIGHT - CURVE_LEFT)
    return CURVE_BASE + abs(2 * (0.5 - v)) ** CURVE_POWER * CURVE_DEPTH


def _rope_points(count=60):
    return [(ROPE_W * i / count, ROPE_H * (1 - _rope_height(i / count))) for i in range(count + 1)]


@picture("necklace_rope.png", ROPE_W, ROPE_H)
def rope(c):
    points = _rope_points()
    c.limb(shapes.line(*points), SAND.darker(0.15), ROPE_THICKNESS, outline=0.8)
    # The twist of the cord: short dark strokes across it.
    for (x0, y0), (x1, y1) in zip(points[::2], points[1::2]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        c.stroke(shapes.line((mx - 1.2, my - 1.6), (mx + 1.2, my + 1.6)), WOOD.alpha(0.7), 0.9)
    c.stroke(shapes.line(*[(x, y - 0.9) for x, y in points]), MOON.alpha(0.55), 0.8)


@picture("bg_jewel_name.png", PLATE_W, PLATE_H)
def name_plate(c):
    plate = shapes.rect(2, 2, PLATE_W - 4, PLATE_H - 4, (PLATE_H - 4) / 2)
    c.shadow(plate)
    c.solid(plate, MIDNIGHT.mix(LAVENDER, 0.25), outline=1.0, gloss=0.2, edge=INK)
    c.stroke(shapes.rect(5, 5, PLATE_W - 10, PLATE_H - 10, (PLATE_H - 10) / 2), GOLD.alpha(0.7), 0.8)
