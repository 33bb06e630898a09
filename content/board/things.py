"""Paints the special tiles and the board objects around the origin."""

import math

from board.frames import CELL, FRAME
from kit import shapes
from kit.canvas import linear, radial, vertical
from kit.palette import (
    BLUE, COPPER, CREAM, GOLD, GREEN, ICE, INK, LAVENDER, MINT, MOON, MOSS, PINE, PURPLE, SAND, SILVER, STONE, TEAL,
    WHITE, WOOD,
)  # fmt: skip

FLASK = shapes.path(
    "M -4.5 -14 L 4.5 -14 L 4.5 -6 L 15.5 12 Q 18 18 11 18 L -11 18 Q -18 18 -15.5 12 L -4.5 -6 Z"
)


def skull(c):
    head = shapes.path(
        "M 0 -17.5 C 11 -17.5 17.5 -11 17.5 -2 C 17.5 4 15 8 10.5 10 L 10 15 Q 10 17.5 7 17.5 L -7 17.5"
        " Q -10 17.5 -10 15 L -10.5 10 C -15 8 -17.5 4 -17.5 -2 C -17.5 -11 -11 -17.5 0 -17.5 Z"
    )
    c.halo(head, PURPLE.alpha(0.9), blur=1.6, grow=2)
    c.solid(head, STONE.darker(0.52), gloss=0.25, edge=INK)
    socket = shapes.path("M 2.4 -1.5 L 12 -6 C 15 5 3 8 2.4 -1.5 Z")
    c.fill(socket + socket.mirrored(), INK, grow=0.8)
    for side in (-1, 1):
        c.glow(side * 7.4, 0, 5.5, PURPLE.lighter(0.2))
        c.fill(shapes.circle(side * 7.4, 0, 1.8), LAVENDER.lighter(0.7))
    c.fill(shapes.polygon([(0, 4), (2.6, 9), (-2.6, 9)], 1), INK)
    for x in (-4.8, 0, 4.8):
        c.stroke(shapes.line((x, 12.5), (x, 17)), INK, 1.2)
    c.stroke(shapes.line((4, -17), (2.5, -13), (5.5, -11), (4.5, -8.5)), INK, 0.9)


def gear(c):
    wheel = shapes.gear(0, 0, 19)
    c.shadow(wheel)
    c.solid(wheel, COPPER.mix(GOLD, 0.3))
    c.fill(shapes.circle(0, 0, 10.5), vertical(-10, 10, COPPER.darker(0.55), COPPER.darker(0.2)))
    for i in range(6):
        c.fill(shapes.circle(*shapes.polar(0, 0, 7.8, 60 * i), 1.2), GOLD.lighter())
    c.solid(shapes.regular(0, 0, 5.2, 6, 0.8), SILVER, outline=0.8)
    c.fill(shapes.circle(0, 0, 1.8), INK)


def flask(c):
    c.shadow(FLASK)
    c.solid(shapes.rect(-3.8, -19.5, 7.6, 7, 1.6), WOOD.lighter(0.2))
    c.solid(FLASK, ICE)
    with c.clipped(FLASK.scaled(0.88).moved(0, 0.6)):
        c.fill(shapes.path("M -18 1 Q -6 -2 0 1 Q 6 4 18 0 L 18 20 L -18 20 Z"), vertical(0, 18, MINT, TEAL, PINE))
    for x, y, radius in ((-4, 11, 2.2), (4.5, 8, 1.5), (7, 13, 1.1), (0.5, -3.5, 1.2)):
        c.fill(shapes.circle(x, y, radius), WHITE.alpha(0.75))
    c.solid(shapes.rect(-6.5, -15, 13, 3.6, 1.8), ICE)
    c.stroke(shapes.line((-5, -1.5), (-11.5, 9.5)), WHITE.alpha(0.85), 1.5)


def delivery_place(c):
    c.solid(shapes.ellipse(0, 9, 17, 8.5), STONE)
    c.fill(shapes.ellipse(0, 8.5, 13, 5.5), radial(0, 9, 13, GOLD, INK))
    arrow = [(-4.5, -17), (4.5, -17), (4.5, -7), (11, -7), (0, 6), (-11, -7), (-4.5, -7)]
    c.solid(shapes.polygon(arrow, 1.5), GOLD)


def ice(c, strength):
    """Clear enough to show the tile inside; each further layer adds a frame of frost."""
    half = CELL / 2 - 0.8
    block = shapes.rect(-half, -half, 2 * half, 2 * half, 4.5)
    c.fill(block, linear((-half, -half), (half, half), WHITE.alpha(0.36), ICE.alpha(0.12), ICE.alpha(0.36)))
    inner = half - 0.6 - 1.7 * strength
    window = shapes.rect(-inner, -inner, 2 * inner, 2 * inner, 3 + strength)
    c.fill(block.with_hole(window), linear((-half, -half), (half, half), WHITE.alpha(0.95), ICE.alpha(0.85),
                                           ICE.mix(BLUE, 0.55).alpha(0.9)))  # fmt: skip
    c.stroke(window, WHITE.alpha(0.7), 0.6)
    with c.clipped(block):
        c.stroke(shapes.line((-20, 2), (2, -20)), WHITE.alpha(0.42), 4.5)
        c.stroke(shapes.line((-20, 9), (9, -20)), WHITE.alpha(0.35), 1.4)
        if strength == 1:
            c.stroke(shapes.path("M 19 3 L 12 7 L 11 13 L 5 19 M 12 7 L 7 5.5 M 11 13 L 17 16"), WHITE, 0.8)
    c.stroke(block, BLUE.darker(0.4), 0.9)
    if strength >= 2:
        for x, length in ((-12, 6), (-5, 4), (3, 5), (11, 7.5)):
            icicle = shapes.polygon([(x - 2.4, -inner - 1), (x + 2.4, -inner - 1), (x, -inner + length)])
            c.fill(icicle, vertical(-inner, -inner + length, WHITE, ICE))
    if strength == 3:
        for x in (-14, 14):
            for y in (-14, 14):
                c.solid(shapes.star(x, y, 5.6, points=6, inner=0.5, rounding=0.05), WHITE, 0.5, edge=BLUE.darker(0.2))


def goo(c, strength, t=0.0):
    """A wobbling ring of slime, CELL across; the thicker, the stronger."""

    def rim(radius, wobble, lobes, phase):
        return shapes.smooth([
            shapes.polar(0, 0, radius + wobble * math.sin(lobes * math.radians(angle) + phase), angle)
            for angle in range(0, 360, 10)
        ])  # fmt: skip

    phase = math.tau * t
    color = (GREEN.mix(MOON, 0.3), GREEN.mix(MOSS, 0.55), MOSS.mix(PINE, 0.25))[strength - 1]
    outer = rim(20.4, 0.9 + 0.25 * math.sin(phase), 7, 0.5 * math.cos(phase))
    inner = rim(17.8 - 1.4 * strength, 1.1, 5, 0.6 * math.sin(phase))
    c.fill(outer, color.lighter(0.4).alpha(0.12))
    c.fill(outer.with_hole(inner), radial(0, 0, 21, (0.6, color.lighter(0.3)), (0.85, color), (1, color.darker(0.3))))
    c.stroke(outer, color.darker(0.7), 1)
    c.stroke(inner, color.darker(0.55), 0.7)
    for angle in (20, 140, 260):
        c.stroke(shapes.arc(0, 0, 19.3 - 0.7 * strength, angle, angle + 20), WHITE.alpha(0.7), 1)
    for i in range(2 * strength + 1):
        x, y = shapes.polar(0, 0, 18.6 - 0.6 * strength, 75 + i * 360 / (2 * strength + 1))
        radius = 2.6 + 0.7 * math.sin(phase + 2 * i)
        c.solid(shapes.circle(x, y, radius), color.lighter(0.3), outline=0.6, gloss=0.7)


def flower(c, strength):
    """Loses a crown of petals with every hit."""
    for angle in (45, 135, 225, 315):
        c.solid(shapes.leaf(0, 0, 24, angle, 0.26), MOSS, outline=0.8, gloss=0.15)
    crowns = ((19.5, 10, PURPLE), (16.2, 8, TEAL), (12.5, 6, CREAM))
    for reach, count, color in crowns[3 - strength :]:
        c.halo(shapes.circle(0, 1, reach - 1), INK.alpha(0.5), blur=1)
        for i in range(count):
            with c.at(0, 0, rotate=360 * (i + 0.5) / count):
                c.solid(shapes.ellipse(0, -reach * 0.62, 4.6, reach * 0.38), color, outline=0.7, gloss=0.3)
    c.solid(shapes.circle(0, 0, 5), GOLD, outline=0.8)
    for i in range(5):
        c.fill(shapes.circle(*shapes.polar(0, 0, 2.5, 72 * i), 0.6), COPPER)


def stone(c, strength):
    """A slab that fills the frame. It lies under a tile and is turned at random, so its strength shows at the rim."""
    half = FRAME / 2
    color = (SAND.mix(SILVER, 0.35), STONE.mix(SILVER, 0.35), STONE.mix(PURPLE, 0.3).darker(0.15))[strength - 1]
    c.background(color.darker(0.62))
    slab = shapes.rect(-half + 0.9, -half + 0.9, FRAME - 1.8, FRAME - 1.8, 4)
    c.fill(slab, color.lighter(0.22))
    c.fill(shapes.rect(-half + 3, -half + 3, FRAME - 6, FRAME - 6, 3), radial(0, 0, 32, color.darker(0.25), color))
    with c.clipped(slab):
        for _ in range(26):
            x, y = c.random.uniform(-half, half), c.random.uniform(-half, half)
            c.fill(shapes.circle(x, y, c.random.uniform(0.5, 1.3)), color.darker(0.4).alpha(0.35))
        cracks = ("M -24 -15 L -18 -16 L -15 -11 L -6 -8 M -18 -16 L -15 -24", "M 24 13 L 19 17 L 14 15 L 6 7",
                  "M 13 -24 L 17 -18 L 13 -12 M 17 -18 L 24 -17", "M -24 17 L -18 15 L -15 20 L -16 24")  # fmt: skip
        for crack in cracks[: 2 * (3 - strength)]:
            c.stroke(shapes.path(crack), color.darker(0.62), 1.1)
    if strength == 3:
        for x in (-18.5, 18.5):
            for y in (-18.5, 18.5):
                c.solid(shapes.circle(x, y, 2.5), SILVER, outline=0.7)


def key(c):
    """Upright, 26 points by 44."""
    bow = shapes.union(shapes.circle(*shapes.polar(0, -10.5, 5.4, 90 * i), 5.6) for i in range(4))
    bit = shapes.rect(0, 10, 9.5, 4, 1) + shapes.rect(0, 16, 9.5, 4, 1)
    c.halo(bow + shapes.rect(-2, 0, 8, 20), MOON.alpha(0.7), blur=1)
    c.solid(bit, GOLD, outline=0.8)
    c.solid(shapes.rect(-2.5, -2, 5, 23, 2.5), GOLD, outline=0.8)
    c.solid(bow, GOLD, outline=0.8)
    c.solid(shapes.rect(-4.6, 1, 9.2, 3, 1.5), GOLD.lighter(0.2), outline=0.8)
    c.solid(shapes.circle(0, -10.5, 4.4), TEAL, outline=0.8, gloss=0.6)
    c.twinkle(-5.5, -16, 3.5)
