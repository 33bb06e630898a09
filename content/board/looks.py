"""Paints a coloured tile around the origin: a dozing creature or, in the stone look, a cut gem."""

import math

from board.colours import DROP, FOX, HEART, LEAF, STAR
from kit import faces, shapes
from kit.canvas import radial, vertical
from kit.palette import CREAM, GOLD, INK, MOON, ORANGE, RED, WHITE

GEM_SCALE = 0.9  # The board shrinks the creatures by this much, but not the gems.
TABLE = 0.56  # A gem's flat top, as a share of the whole.
LIGHT = math.radians(-120)


def outline_of(colour, stone):
    return shapes.polygon(colour.corners, 1.2).scaled(GEM_SCALE, about=(0, 0)) if stone else colour.body


def passive(c, colour, stone):
    c.shadow(outline_of(colour, stone), drop=2, blur=0.9)
    _body(c, colour, stone, colour.color, "asleep")


def active(c, colour, stone):
    """Covers the passive picture while the tile is part of a match."""
    _body(c, colour, stone, colour.color.lighter(0.22), "laughing")
    if stone:
        c.twinkle(-6, -7, 8)


def power(c, colour, stone):
    with c.at(0, 0, scale=GEM_SCALE if stone else 1):
        c.glow(0, 0, 24, colour.color)
        rays = shapes.star(0, 0, 24.2, points=12, inner=0.74, rounding=0.05)
        c.fill(rays, colour.color.darker(0.35), grow=0.6)
        c.fill(rays, radial(0, 0, 24, (0.55, WHITE), (0.8, MOON), (1, colour.color.lighter(0.35))))
    with c.at(0, 0, scale=0.8):
        c.halo(outline_of(colour, stone), colour.color, blur=2, grow=3)
        _body(c, colour, stone, colour.color, "fierce")
    if stone:
        c.twinkle(0, 0, 9)
    c.twinkle(13, -13, 5.5)


def glow(c, colour, stone):
    shape = outline_of(colour, stone)
    c.halo(shape, colour.color.lighter(0.2), blur=3, grow=4.5)
    c.halo(shape, WHITE, blur=0.9, grow=2.6)


def _body(c, colour, stone, color, mood):
    if stone:
        with c.at(0, 0, scale=GEM_SCALE):
            _gem(c, colour.corners, color)
    else:
        _jelly(c, colour, color)
        _face(c, *colour.face, mood)


def _shade(colour, color):
    """Yellow turns muddy in the night's violet, so the warm colours are shaded with a warmer one."""
    warm = {STAR.word: ORANGE, FOX.word: RED.darker(0.25)}.get(colour.word)
    return color.mix(warm, 0.6) if warm else color.darker(0.3)


def _jelly(c, colour, color):
    body, shade = colour.body, _shade(colour, color)
    c.fill(body, shade.darker(0.68), grow=1.15)
    c.fill(body, shade)
    with c.clipped(body):
        with c.blurred(1.1):
            c.fill(body.scaled(0.95).moved(-0.5, -2.4), vertical(-20, 18, color.lighter(0.36), color, color))
        c.glow(-4, -5, 16, WHITE.alpha(0.25))
        MARKINGS[colour.word](c, color)
        c.stroke(body.moved(0.4, 0.9), vertical(-20, 2, WHITE.alpha(0.55), WHITE.alpha(0)), 1.1)


def _heart_markings(c, color):
    c.glint(-11.5, -11, 3.8)
    c.glint(8, -12.2, 1.9)


def _leaf_markings(c, color):
    for vein in ("M 16 -16 L 6.5 -6.5", "M 11 -11 L 10.4 -15", "M 11 -11 L 15 -10.4", "M -16 15.5 L -11.5 11"):
        c.stroke(shapes.path(vein), color.darker(0.3), 1.1)
    c.glint(-7.5, -10.5, 4)


def _drop_markings(c, color):
    c.glint(-6, -7.5, 4, degrees=-50)
    c.glint(-1.6, -13.2, 1.3, degrees=-50)


def _star_markings(c, color):
    c.glint(-2, -12, 3.2, degrees=-62)


def _fox_markings(c, color):
    cheek = shapes.path("M 0 7 C 4 2 13 3 21 6 L 16 21 L 0 21 Z")
    c.fill(cheek + cheek.mirrored(), vertical(4, 19, CREAM, CREAM.mix(color, 0.45)))
    ear = shapes.polygon([(8.5, -10), (15, -16.5), (14.6, -6.5)], 1.4)
    c.fill(ear + ear.mirrored(), color.darker(0.5))
    c.glint(-4.5, -7.5, 3, degrees=-12)


MARKINGS = {
    HEART.word: _heart_markings,
    LEAF.word: _leaf_markings,
    DROP.word: _drop_markings,
    STAR.word: _star_markings,
    FOX.word: _fox_markings,
}


def _face(c, x, y, mood):
    if mood == "asleep":
        faces.face(c, x, y, 27, mood)
        return

    for side in (-1, 1):
        faces.eye(c, x + side * 5.6, y - 1.5, 3.9)
        if mood == "fierce":
            c.stroke(shapes.line((x + side * 2, y - 5), (x + side * 9.2, y - 7.6)), INK, 1.9)
    faces.open_mouth(c, x, y + 5.6, 7.5)


def _gem(c, corners, color):
    whole = shapes.polygon(corners, 1.2)
    table = [(x * TABLE, y * TABLE) for x, y in corners]
    c.fill(whole, color.darker(0.75), grow=1.2)
    c.fill(whole, color)
    with c.clipped(whole):
        for i, (x, y) in enumerate(corners):
            before = corners[i - 1]
            facet = shapes.polygon([before, (x, y), table[i], table[i - 1]])
            lit = math.cos(math.atan2(before[0] - x, y - before[1]) - LIGHT)
            c.fill(facet, color.lighter(0.6 * lit) if lit > 0 else color.darker(-0.42 * lit))
            c.stroke(facet, WHITE.alpha(0.22), 0.4)
    top = shapes.polygon(table)
    c.fill(top, vertical(-11, 11, color, color.lighter(0.35)))
    with c.clipped(top):
        c.stroke(shapes.line((-14, 6), (6, -14)), WHITE.alpha(0.38), 4)
        c.stroke(shapes.line((-11, 10), (10, -11)), WHITE.alpha(0.25), 1.3)
    c.stroke(top, WHITE.alpha(0.55), 0.6)


def bomb(c, color):
    """An alarm clock; the board writes the turns that are left on its dial."""
    c.shadow(shapes.circle(0, 1, 17))
    for side in (-1, 1):
        c.limb(shapes.line((side * 9, 13), (side * 12.5, 17.3)), GOLD, 2.6, outline=0.9)
        with c.at(side * 10.8, -12.4, rotate=side * 40):
            c.solid(shapes.circle(0, -5.8, 1.4), GOLD, outline=0.8)
            c.solid(shapes.path("M -7 2 C -7 -8 7 -8 7 2 Z"), color.lighter(0.15))
    c.solid(shapes.circle(0, 0.5, 16), color, outline=1.1)
    c.fill(shapes.circle(0, 0, 10.8), vertical(-11, 11, color.lighter(0.7), WHITE))
    c.stroke(shapes.circle(0, 0, 10.8), color.darker(0.55), 0.9)
    c.stroke(shapes.arc(0, 0.3, 13.6, 195, 245), WHITE.alpha(0.75), 1.4)
