"""The switches of the pause dialog: a speaker for the sound effects and a note for the music, each on or struck out."""

from kit import shapes
from kit.palette import BLUE, DUSK, INK, MOON, RED, WHITE
from kit.picture import picture

SIZE = 34
MIDDLE = SIZE / 2


def badge(c):
    c.solid(shapes.circle(MIDDLE, MIDDLE, 13), BLUE.mix(DUSK, 0.3), outline=1.2)


def struck_out(c, on):
    if not on:
        c.limb(shapes.line((9, 25), (25, 9)), RED, 2.6, outline=0.8)


@picture("sounds_on.png", SIZE, SIZE, sheet="Menu", args=(True,))
@picture("sounds_off.png", SIZE, SIZE, sheet="Menu", args=(False,))
def speaker(c, on):
    badge(c)
    body = shapes.polygon([(9, 14), (13, 14), (18, 9.5), (18, 24.5), (13, 20), (9, 20)], 0.8)
    c.solid(body, MOON, outline=0.8, gloss=0.1, edge=INK)
    if on:
        for radius in (4, 7):
            c.stroke(shapes.arc(18, 17, radius, -50, 50), WHITE, 1.6)
    struck_out(c, on)


@picture("music_on.png", SIZE, SIZE, sheet="Menu", args=(True,))
@picture("music_off.png", SIZE, SIZE, sheet="Menu", args=(False,))
def note(c, on):
    badge(c)
    c.limb(shapes.line((14.5, 22), (14.5, 9), (23, 7.5), (23, 20)), MOON, 1.8, outline=0.6)
    c.solid(shapes.ellipse(12.5, 22.5, 3.2, 2.4), MOON, outline=0.8, gloss=0.1, edge=INK)
    c.solid(shapes.ellipse(21, 20.5, 3.2, 2.4), MOON, outline=0.8, gloss=0.1, edge=INK)
    struck_out(c, on)
