"""What a destroyed tile shows: a puff of smoke, the pieces it falls into, or a power tile's flash."""

import math
import random

from kit import shapes
from kit.palette import BLUE, GREEN, LAVENDER, ORANGE, PINK, WHITE, YELLOW
from kit.picture import animation, picture

FLASH_SIZE = 60  # Shown 2.25 times as large: a little over three cells.
REACH = 24


def ease_out(t):
    return 1 - (1 - t) ** 3


def swell(t):
    """Rises at once, then sinks to nothing."""
    return min(1, 0.35 + t * 7) * (1 - t) ** 0.8


def flash(pattern, count, color):
    """Decorates `draw(canvas, t)`, which adds a colour's own shapes around the origin to the common flash."""

    def declare(draw):
        @animation(pattern, count, FLASH_SIZE, FLASH_SIZE, sheet="TilesPower", trim=True)
        def frame(c, t):
            with c.at(c.cx, c.cy), c.layer(min(1, 2.2 * (1 - t))):
                c.glow(0, 0, 12 + 16 * ease_out(t), color.alpha(0.9 * (1 - t)))
                draw(c, t)
                c.twinkle(0, 0, 15 * swell(min(1, t * 1.8)), color.lighter(0.6))

    return declare


def shock_ring(c, t, color, squash=(1, 1)):
    if t > 0:
        with c.at(0, 0, scale=squash):
            ring = shapes.circle(0, 0, 4 + (REACH - 3) * ease_out(t))
            c.stroke(ring, color.alpha(0.5 * (1 - t)), 5 * (1 - t))
            c.stroke(ring, color.lighter(0.7).alpha(1 - t), 1.6 * (1 - t))


@flash("Purple/purple power-purple_power_%d.png", 23, PINK)
def purple(c, t):
    shock_ring(c, t, PINK)
    shock_ring(c, t * 1.25 - 0.25, PINK)
    for i in range(8):
        x, y = shapes.polar(0, 0, REACH * ease_out(t) * (0.7 if i % 2 else 1), 45 * i + 30 * t)
        c.twinkle(x, y, 4.5 * swell(t), PINK.lighter())


@flash("Green/green power-green_power_%d.png", 30, GREEN)
def green(c, t):
    shock_ring(c, t, GREEN)
    for i in range(9):
        angle = 40 * i + 130 * ease_out(t)
        x, y = shapes.polar(0, 0, 2 + (12 + 3 * (i % 3)) * ease_out(t), angle)
        c.solid(shapes.leaf(x, y, 11 * swell(t), angle + 50), GREEN.lighter(0.15 * (i % 3)), outline=0.3)


@flash("Blue/blue power-blue_power_%d.png", 42, BLUE)
def blue(c, t):
    for delay in (0, 0.18, 0.36):
        shock_ring(c, (t - delay) / (1 - delay), BLUE, squash=(1, 0.5))
    for i in range(10):
        angle = 180 * (i % 2) + 13 * (i // 2 - 2)
        x, y = shapes.polar(0, 0, (REACH - 4 * (i % 3)) * ease_out(t), angle)
        c.solid(shapes.drop(x, y + 5 * t * t, 4 * swell(t)).rotated(angle - 90), BLUE.lighter(0.35), outline=0.3)


@flash("Red/red power-red_power_%d.png", 30, ORANGE)
def red(c, t):
    shock_ring(c, t, ORANGE)
    for i in range(10):
        x, y = shapes.polar(0, 0, 3 + (19 - 5 * (i % 2)) * ease_out(t), 36 * i)
        size = 7 * swell(t) * (1 + 0.15 * math.sin(20 * t + i))
        with c.at(x, y, rotate=36 * i + 90):
            c.fill(shapes.flame(0, 0, size), ORANGE)
            c.fill(shapes.flame(0, size * 0.3, size * 0.55), YELLOW.lighter())


@flash("YellowNoBlending/yellow power-without blending_%d.png", 41, YELLOW)
def yellow(c, t):
    shock_ring(c, t, YELLOW, squash=(0.5, 1))
    flicker = random.Random(int(t * 14))
    for direction in (-1, 1):
        length = direction * (6 + 21 * ease_out(min(1, t * 2)))
        bolt = shapes.line((0, 0), *((flicker.uniform(1, 4) * (-1) ** i, length * i / 5) for i in range(1, 6)))
        c.stroke(bolt, YELLOW.alpha(0.7), 3.6 * swell(t))
        c.stroke(bolt, WHITE, 1.3 * swell(t))
    for i in range(6):
        x, y = shapes.polar(0, 0, 18 * ease_out(t), 60 * i)
        c.fill(shapes.star(x, y, 3.5 * swell(t)).rotated(200 * t), YELLOW.lighter())


@animation("normal_tile_%d.png", 21, 48, 48, sheet="8888_Set_01", trim=True)
def smoke(c, t):
    puffs = shapes.union(
        shapes.circle(*shapes.polar(c.cx, c.cy, 3 + (14 - 3 * (i % 2)) * ease_out(t), 45 * i), (9 - i % 3) * swell(t))
        for i in range(8)
    )
    with c.layer(0.9 * (1 - t * t)):
        c.solid(puffs, LAVENDER.lighter(0.7), outline=0.6, edge=LAVENDER)


def piece(c, color):
    between = c.random.uniform
    corners = [shapes.polar(c.cx, c.cy, between(5.5, 8.5), 72 * i + between(-20, 20)) for i in range(5)]
    c.solid(shapes.polygon(corners, 1.5), color, outline=0.8)


PIECES = {"Purple": (PINK, 3), "Green": (GREEN, 5), "Blue": (BLUE, 4), "Yellow": (YELLOW, 4), "Red": (ORANGE, 5)}
for name, (tint, count) in PIECES.items():
    for number in range(1, count + 1):
        picture(f"{name}Piece_0{number}.png", 20, 20, sheet="8888_Set_01", args=(tint,))(piece)
