"""The level buttons, gate portals, parallax strips and count-down buttons of the world map."""

from kit import shapes
from kit.canvas import radial, vertical
from kit.palette import (
    BARK, BLUE, GOLD, INK, LAVENDER, MOON, MOSS, NIGHT, PINE, PURPLE, RED, STONE, WHITE, WOOD, YELLOW,
)
from kit.picture import picture

# Icons, flares and stars of the level buttons draw as one batch of this sheet; the flare lives in jewels/flares.py.
LEVELS = "8888_Set_02"

# A level button is a round stone of this size; the map centres its number a little below the middle.
BUTTON = 56


def stone(c, face):
    c.shadow(shapes.circle(c.cx, c.cy + 1, 24))
    c.solid(shapes.circle(c.cx, c.cy, 24), face.darker(0.25), outline=1.2, gloss=0)
    c.solid(shapes.circle(c.cx, c.cy - 1.5, 19.5), face, outline=0.8, gloss=0.4)


@picture("level_active.png", BUTTON, BUTTON, sheet=LEVELS)
def active(c):
    stone(c, BLUE)
    c.twinkle(c.cx - 10, c.cy - 12, 2.5)


@picture("level_locked.png", BUTTON, BUTTON, sheet=LEVELS)
def locked(c):
    stone(c, STONE.darker(0.15))
    c.limb(shapes.arc(c.cx + 13, c.cy - 16, 4, 180, 360), STONE.lighter(0.4), 1.6, outline=0.6)
    c.solid(shapes.rect(c.cx + 8, c.cy - 16, 10, 8, 2), GOLD.darker(0.2), outline=0.6, gloss=0.2)


@picture("level_star.png", 24, 24, sheet=LEVELS)
def star(c):
    c.solid(shapes.star(c.cx, c.cy + 0.5, 11), YELLOW, outline=0.9, gloss=0.5)


def horns(c, color):
    left = shapes.path("M 14 20 C 8 16 5 9 8 2 C 10 8 15 11 20 13 Z")
    for horn in (left, left.mirrored(c.cx)):
        c.solid(horn, color, outline=0.8, gloss=0.3)


@picture("hard_level_horns.png", BUTTON, BUTTON, sheet=LEVELS)
def horns_red(c):
    horns(c, RED)


@picture("hard_level_horns_black.png", BUTTON, BUTTON, sheet=LEVELS)
def horns_black(c):
    horns(c, INK.lighter(0.2))


# The swirl in an open gate, on the door "map_gate_open.png" of 72 points.
@picture("map_gate_portal.png", 44, 52, sheet="Gates")
def portal(c):
    c.fill(shapes.ellipse(c.cx, c.cy, 20, 24), radial(c.cx, c.cy, 24, MOON, LAVENDER, PURPLE.alpha(0.9)))


@picture("map_gate_portal_effect.png", 48, 48, sheet="Gates")
def portal_swirl(c):
    for arm in range(4):
        points = [shapes.polar(c.cx, c.cy, 3 + r * 2.6, arm * 90 + r * 22) for r in range(8)]
        c.stroke(shapes.curve(points), WHITE.alpha(0.55), 1.6)


# The parallax strips are tiled upside down in turn, so top and bottom edges of a tile need not match each other.
STRIP_WIDTH, STRIP_HEIGHT = 36, 300


def vines(c, side):
    edge = STRIP_WIDTH if side > 0 else 0
    c.fill(shapes.rect(0, 0, STRIP_WIDTH, STRIP_HEIGHT), vertical(0, STRIP_HEIGHT, PINE.alpha(0), PINE.alpha(0.35)))
    stem = [(edge - side * (8 + 6 * ((i % 2) * 2 - 1)), i * 30) for i in range(11)]
    c.limb(shapes.curve(stem), MOSS.darker(0.3), 2.2, outline=0.5)
    for i, (x, y) in enumerate(stem[1:-1]):
        c.solid(shapes.leaf(x, y, 12, -90 - side * (40 + 30 * (i % 2))), MOSS, outline=0.5, gloss=0.2)


@picture("paralax_left.png", STRIP_WIDTH, STRIP_HEIGHT, sheet="Menu")
def paralax_left(c):
    vines(c, -1)


@picture("paralax_right.png", STRIP_WIDTH, STRIP_HEIGHT, sheet="Menu")
def paralax_right(c):
    vines(c, 1)


@picture("gui_arrow_big.png", 120, 100, sheet="Menu")
def arrow(c):
    c.solid(shapes.polygon([(60, 6), (114, 62), (84, 62), (84, 94), (36, 94), (36, 62), (6, 62)], rounding=6), WHITE,
            outline=2, gloss=0.2)


# The time left is written over the bottom of these buttons.
def round_button(c, face):
    c.shadow(shapes.circle(c.cx, c.cy, 30))
    c.solid(shapes.circle(c.cx, c.cy, 30), face, outline=1.4, gloss=0.35)
    c.fill(shapes.rect(c.cx - 24, c.height - 20, 48, 14, 7), INK.alpha(0.6))


@picture("button_nightly_level.png", 68, 68, sheet="Menu")
def nightly(c):
    round_button(c, NIGHT)
    c.solid(shapes.crescent(c.cx, c.cy - 8, 14).rotated(-25), MOON, outline=0.8)
    c.twinkle(c.cx + 14, c.cy - 16, 3)
    c.twinkle(c.cx - 12, c.cy + 2, 2)


@picture("button_gold_mine.png", 68, 68, sheet="Menu")
def gold_mine(c):
    round_button(c, WOOD)
    c.limb(shapes.line((c.cx - 14, c.cy + 6), (c.cx + 12, c.cy - 20)), BARK.lighter(0.3), 3, outline=0.6)
    c.solid(shapes.path(f"M {c.cx + 2} {c.cy - 24} Q {c.cx + 18} {c.cy - 20} {c.cx + 22} {c.cy - 6} "
                        f"Q {c.cx + 14} {c.cy - 14} {c.cx + 2} {c.cy - 18} Z"), STONE.lighter(0.3), outline=0.6)
    c.solid(shapes.blob(c.cx - 8, c.cy - 2, 8, seed=3), GOLD, outline=0.8, gloss=0.6)
