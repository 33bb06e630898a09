"""The lights of the board: edge lines, the strip between matched tiles, trails and runes."""

import math

from board.colours import COLOURS, FOX, STAR
from board.frames import SHEET, centred
from kit import shapes
from kit.canvas import vertical
from kit.palette import ICE, LAVENDER, MOON, TEAL, WHITE, YELLOW
from kit.picture import animation, picture

TRAIL_SIZE = (40, 96)
RUNE_SIDE = 44
RUNE_FLASH_SIDE = 80


@animation("line_%d.png", 3, 16, 40, first=1, sheet=SHEET)
def edge_line(c, t):
    """Stands on the edge through which a sliding tile leaves or comes back."""
    with c.at(c.cx, c.cy, scale=(0.4, 1)):
        c.glow(0, 0, 20, TEAL.lighter(0.3))
    for side, color in ((1, LAVENDER.lighter(0.5)), (-1, ICE)):
        wave = [
            (c.cx + side * 3 * math.cos(y / 11) * math.sin(y / 4 + math.tau * t), c.cy + y) for y in range(-16, 17)
        ]
        c.stroke(shapes.line(*wave), color.alpha(0.9), 0.7)
    c.fill(shapes.ellipse(c.cx, c.cy, 1.1, 18), WHITE)
    c.twinkle(c.cx, c.cy - 10 + 30 * t, 3.5)


@picture("effects_connection_line.png", 64, 64)
def connection(c):
    """Repeats sideways, so its waves fit the width. It lies under the tiles, so its glow is wider than a tile."""
    c.background(vertical(0, c.height, MOON.alpha(0), MOON.alpha(0.25), MOON.alpha(0.5), WHITE, MOON.alpha(0.5),
                          MOON.alpha(0.25), MOON.alpha(0)))  # fmt: skip
    for waves, reach in ((2, 22), (2, -22), (3, 12)):
        points = [(x, c.cy + reach * math.sin(math.tau * waves * x / c.width)) for x in range(-4, c.width + 5)]
        c.stroke(shapes.line(*points), YELLOW.alpha(0.45), 4)
        c.stroke(shapes.line(*points), WHITE, 1.4)


def tail(c, color, reach=11):
    """The top is the trail's oldest end, the bottom its head."""
    head = c.height - 12

    def comet(half_width):
        taper = shapes.polygon([(c.cx, 2), (c.cx + half_width, head), (c.cx - half_width, head)])
        return taper + shapes.ellipse(c.cx, head, half_width, half_width * 0.7)

    with c.blurred(2):
        c.fill(comet(reach), vertical(0, head, color.alpha(0), color.alpha(0.6), color.alpha(0.9)))
    with c.blurred(0.8):
        c.fill(comet(reach * 0.36), vertical(10, head, color.alpha(0), color.lighter(0.6), WHITE))


def beam(c, color):
    """A tail with a spiral around it and a bright head: a tile's strength on its way to the companion."""
    tail(c, color, reach=9)
    head = c.height - 12
    spiral = shapes.line(*((c.cx + 11 * y / head * math.sin(y / 6), y) for y in range(6, head)))
    c.stroke(spiral, vertical(0, head, color.alpha(0), color.lighter(0.6)), 1.4)
    c.glow(c.cx, head, 12, color.lighter(0.7))


def rune(c, colour):
    """The colour's shape, written in light inside a circle."""
    sign = colour.body.scaled(0.46, about=(0, 0))
    circle = shapes.circle(0, 0, 15.5)
    c.fill(circle, colour.color.darker(0.6).alpha(0.75))
    with c.blurred(1.6):
        c.stroke(circle, colour.color, 4.5)
        c.fill(sign, colour.color, grow=1.5)
    for line in (circle, sign):
        c.stroke(line, colour.color.lighter(0.8), 1.5)
    for i in range(4):
        c.fill(shapes.sparkle(*shapes.polar(0, 0, 15.5, 90 * i), 4.5), WHITE)


def rune_flash(c, color):
    c.glow(0, 0, 38, color)
    with c.blurred(0.7):
        c.fill(shapes.star(0, 0, 38, points=8, inner=0.3, rounding=0), color.lighter(0.6).alpha(0.7))
    c.glow(0, 0, 24, WHITE)


picture("white_tail.png", *TRAIL_SIZE, sheet=SHEET, args=(WHITE,))(tail)
for _colour in COLOURS:
    _word = _colour.word
    _beam = "effect_Yellow.png" if _colour is STAR else f"effect_{_word}.png"
    picture(_beam, *TRAIL_SIZE, sheet=SHEET, args=(_colour.color,))(beam)
    picture(f"{_word}_tail.png", *TRAIL_SIZE, sheet=SHEET, args=(_colour.color,))(tail)
    centred("efects_orange_rune.png" if _colour is FOX else f"effects_{_word}_rune.png", RUNE_SIDE, rune, _colour)
    centred(f"rune_efect_{_word}.png", RUNE_FLASH_SIDE, rune_flash, _colour.color)
