"""The power tile's beam, the beam of a jewel's attack and the big flask."""

import math

from kit import shapes
from kit.canvas import linear, vertical
from kit.palette import BLUE, GREEN, ICE, INK, MINT, MOON, NIGHT, WHITE, WOOD, YELLOW
from kit.picture import picture

SHEET = "8888_Set_02"


@picture("end_flare.png", 64, 48, sheet=SHEET)
def beam_head(c):
    x = 0.35 * c.width
    with c.at(c.cx, c.cy, scale=(1.6, 0.8)):
        c.glow(0, 0, 20, YELLOW.alpha(0.7))
    c.glow(x, c.cy, 22, MOON)
    c.twinkle(x, c.cy, 17)


@picture("effects_connection_line_bold.png", 128, 32)
def beam_strip(c):
    """Repeats sideways, so its waves fit the width."""
    c.background(vertical(0, c.height, YELLOW.alpha(0), YELLOW.alpha(0.35), WHITE, YELLOW.alpha(0.35), YELLOW.alpha(0)))
    for waves, reach in ((2, 8), (3, -5)):
        points = [(x, c.cy + reach * math.sin(math.tau * waves * x / c.width)) for x in range(-4, c.width + 6, 2)]
        c.stroke(shapes.line(*points), MOON.alpha(0.9), 1.4)


def jewel_beam(c):
    """Widens towards the jewel, which floats near its right end."""
    with c.at(38, c.cy, scale=(1, 0.5)):
        c.glow(0, 0, 22, BLUE.alpha(0.8))
    for _ in range(2):
        bolt = shapes.line(*((x, c.cy + c.random.uniform(-1, 1) * x / 7) for x in range(2, 52, 6)))
        c.stroke(bolt, BLUE.alpha(0.6), 3)
        c.stroke(bolt, ICE.lighter(0.6), 1.1)


for number in (1, 2, 3):
    picture(f"jewell_ingame_effect{number}.png", 60, 24, sheet=SHEET)(jewel_beam)


@picture("empty_pixel_white.png", 2, 2, sheet=SHEET)
def white_pixel(c):
    c.background(WHITE)


# An empty flask's liquid is hidden by a square as wide as the glass that starts 7 points above it.
FLASK_SIZE = 100


def flask():
    return shapes.path("M39 12 L39 30 C6 42 8 91 50 91 C92 91 94 42 61 30 L61 12 Z")


@picture("big_flask_back.png", FLASK_SIZE, FLASK_SIZE, sheet=SHEET)
def flask_back(c):
    c.shadow(flask())
    c.fill(flask(), vertical(12, 91, NIGHT.lighter(0.35), NIGHT))


@picture("big_flask_liquid.png", FLASK_SIZE, FLASK_SIZE, sheet=SHEET)
def flask_liquid(c):
    c.fill(flask(), linear((25, 25), (70, 91), MINT, GREEN, GREEN.darker()))
    for x, y, radius in ((42, 78, 3), (60, 68, 4), (48, 55, 2.5), (54, 40, 2), (66, 80, 1.5)):
        c.stroke(shapes.circle(x, y, radius), WHITE.alpha(0.6), 0.9)


@picture("big_flask_glass.png", FLASK_SIZE, FLASK_SIZE, sheet=SHEET)
def flask_glass(c):
    c.stroke(flask(), INK, 4.5)
    c.stroke(flask(), ICE, 2.2)
    c.stroke(shapes.arc(50, 62, 24, 175, 230), WHITE.alpha(0.65), 3.2)
    c.solid(shapes.rect(41, 2, 18, 9, 2), WOOD)
    c.solid(shapes.rect(34, 9, 32, 7, 3.5), ICE)
