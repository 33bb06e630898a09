"""What stands beside the map's path. Each is painted standing on its origin, about 40 high and wide."""

from kit import scenery, shapes
from kit.palette import (
    BARK, BLUE, COPPER, CREAM, GOLD, ICE, INK, LAVENDER, MINT, MOON, MOSS, NIGHT, ORANGE, PINE, PINK, PURPLE, RED,
    ROSE, SAND, SILVER, STONE, TEAL, WOOD,
)  # fmt: skip

HEIGHT = 40


def _solid(c, shape, color):
    """Dimmed and matt, so that buttons and figures stand out against it."""
    c.solid(shape, color.mix(NIGHT, 0.25), outline=0.7, gloss=0.08)


def _limb(c, shape, color, width):
    c.limb(shape, color.mix(NIGHT, 0.25), width, outline=0.7)


def _light(c, x, y, radius, color=GOLD):
    c.glow(x, y, radius * 5, color.alpha(0.45))
    c.fill(shapes.circle(x, y, radius), color.lighter(0.55))


def _any(c, *choices):
    return c.random.choice(choices)


# Forest and mountains.


def oak(c):
    _solid(c, shapes.path("M -6 0 Q -2 -6 -3 -20 L 3 -20 Q 2 -6 6 0 Z"), BARK.mix(WOOD, 0.5))
    leaves = MOSS.mix(_any(c, TEAL, MOSS, MINT.darker(), PURPLE), 0.5)
    for x, y, radius in ((-9, -20, 9), (9, -21, 9), (0, -28, 13)):
        _solid(c, shapes.blob(x, y, radius, c.random.random(), wobble=0.1), leaves)


def fir(c, snow=False):
    _solid(c, shapes.rect(-2, -8, 4, 8), BARK)
    for tier in range(3):
        base, half = -5 - tier * 9, 15 - tier * 3.5
        boughs = shapes.polygon([(-half, base), (0, base - 20), (half, base)], 3)
        _solid(c, boughs, PINE.mix(MOSS, 0.25 * tier + 0.2))
    if snow:
        c.fill(shapes.path("M 0 -41 L 5 -30 L 2 -32 L 0 -29 L -2 -32 L -5 -30 Z"), ICE)


def snowy_fir(c):
    fir(c, snow=True)


def toadstool(c):
    cap = _any(c, RED, PINK, BLUE)
    c.glow(0, -20, 38, cap.lighter().alpha(0.3))
    _solid(c, shapes.rect(-5, -20, 10, 20, 4), CREAM)
    _solid(c, shapes.path("M -18 -18 C -18 -44 18 -44 18 -18 Q 0 -12 -18 -18 Z"), cap)
    c.fill(shapes.union(shapes.circle(x, y, 2.8) for x, y in ((-9, -23), (1, -31), (9, -22))), MOON)


def flowers(c):
    petals = _any(c, MOON, ROSE, LAVENDER)
    for x, y in ((-11, -20), (1, -32), (12, -17)):
        c.stroke(shapes.line((x / 3, 0), (x, y)), MOSS.lighter(0.1), 2)
        c.fill(shapes.star(x, y, 7.5, inner=0.65, rounding=0.4), petals)
        c.fill(shapes.circle(x, y, 2.2), GOLD)


def boulder(c, color=STONE):
    _solid(c, shapes.polygon([(-18, 0), (-13, -19), (1, -26), (12, -17), (15, 0)], 5), color)
    _solid(c, shapes.polygon([(5, 2), (9, -9), (17, -8), (20, 2)], 3), color.lighter(0.1))


def peak(c):
    rock = shapes.polygon([(-22, 0), (-9, -23), (0, -43), (12, -18), (22, 0)], 3)
    _solid(c, rock, STONE.lighter(0.1))
    with c.clipped(rock):
        c.fill(shapes.star(0, -41, 19, points=9, inner=0.72), ICE)
        c.fill(shapes.polygon([(0, -44), (4, -24), (0, -13), (6, 0), (24, 0), (24, -44)]), NIGHT.alpha(0.3))


def crystals(c):
    color = _any(c, ICE, LAVENDER, MINT)
    c.glow(0, -16, 36, color.alpha(0.35))
    for lean, height in ((-30, 28), (28, 25), (0, 40)):
        shard = shapes.polygon([(-4, 0), (-6, 9 - height), (0, -height), (6, 9 - height), (4, 0)])
        _solid(c, shard.rotated(lean, about=(0, 2)), color)


# Desert.


def cactus(c):
    _limb(c, shapes.path("M -11 -27 Q -12 -14 0 -14 M 11 -32 Q 12 -19 0 -19"), MOSS, 5.5)
    _solid(c, shapes.rect(-4.5, -39, 9, 39, 4.5), MOSS.lighter(0.08))
    c.fill(shapes.star(1, -39, 3.5, inner=0.6), ROSE)


def palm(c):
    _limb(c, shapes.path("M -3 -1 Q -4 -18 2 -30"), WOOD, 4)
    for degrees in (150, 30, 190, -10, 235, -55):
        _solid(c, shapes.leaf(2, -30, 18, degrees, width=0.25), MOSS.mix(TEAL, 0.3))


def pyramid(c):
    _solid(c, shapes.polygon([(-22, -3), (0, -34), (22, -4), (6, 2)], 1), SAND)
    c.fill(shapes.polygon([(0, -33), (21, -4), (6, 1.5)]), NIGHT.alpha(0.35))
    c.fill(shapes.polygon([(-9, -1.5), (-8, -10), (-3, -10), (-3, -0.5)]), GOLD)


def sandstone(c):
    boulder(c, COPPER.mix(SAND, 0.4))


# Sea.


def coral(c):
    branches = []
    for degrees, length in ((-128, 17), (-90, 23), (-52, 17)):
        fork = shapes.polar(0, -4, length, degrees)
        branches += [[(0, -1), fork, shapes.polar(*fork, 11, degrees + turn)] for turn in (-30, 30)]
    _limb(c, shapes.Shape(branches, closed=False), _any(c, ROSE, PINK, ORANGE), 3.6)


def kelp(c):
    for x, height in ((-9, 30), (9, 26), (0, 41)):
        stalk = [(x + 2.5 * (-1) ** i, -height * i / 4) for i in range(5)]
        _limb(c, shapes.curve(stalk), MOSS.mix(MINT, height / 120), 3.5)


def shell(c):
    color = _any(c, ROSE, LAVENDER)
    _solid(c, shapes.path("M -6 0 L -18 -16 C -14 -36 14 -36 18 -16 L 6 0 Z"), color)
    for degrees in (-120, -100, -80, -60):
        c.stroke(shapes.line((0, -2), shapes.polar(0, -2, 25, degrees)), color.darker(0.45), 1)
    _light(c, 0, -5, 4.5, ICE)


def starfish(c):
    _solid(c, shapes.star(0, -14, 17, inner=0.45, rounding=0.25).rotated(c.random.uniform(0, 72)), ORANGE.lighter(0.2))


# Circus.


def tent(c):
    stripe = _any(c, RED, RED, BLUE, TEAL)
    c.stroke(shapes.line((0, -30), (0, -42)), GOLD.darker(), 1)
    c.fill(shapes.polygon([(0, -42), (8, -39.5), (0, -37)]), GOLD)
    for outline in ("M -16 0 L -14 -17 L 14 -17 L 16 0 Z", "M -18 -16 Q -6 -23 0 -35 Q 6 -23 18 -16 Z"):
        cloth = shapes.path(outline)
        _solid(c, cloth, CREAM)
        with c.clipped(cloth):
            for x in (-26, -11, 4, 19):
                c.fill(shapes.polygon([(x, 0), (0, -44), (x + 7, 0)]), stripe.mix(NIGHT, 0.25))
    c.glow(0, -3, 18, GOLD.alpha(0.5))
    c.fill(shapes.path("M -5 0 Q -1 -6 0 -13 Q 1 -6 5 0 Z"), GOLD.lighter(0.3))


def balloons(c):
    for (x, y), color in zip(((-9, -25), (9, -27), (0, -34)), c.random.sample((RED, GOLD, TEAL, PINK, BLUE), 3)):
        c.stroke(shapes.line((0, 0), (x, y)), LAVENDER, 0.6)
        _solid(c, shapes.ellipse(x, y, 6.5, 7.5), color)
        c.glint(x - 2, y - 3, 1.6)


def ball(c):
    _solid(c, shapes.circle(0, -15, 15), _any(c, RED, BLUE, TEAL))
    c.fill(shapes.star(-1, -16, 10), GOLD)


def lamp(c):
    _limb(c, shapes.line((0, -1), (0, -30)), BARK, 2)
    _solid(c, shapes.rect(-4, -4, 8, 4, 1.5), BARK)
    _light(c, 0, -32, 4.2)
    _solid(c, shapes.polygon([(-6, -35), (0, -41), (6, -35)], 1), COPPER)


# Clockwork.


def cog(c):
    wheel = shapes.gear(0, -18, 19, _any(c, 8, 10)).with_hole(shapes.circle(0, -18, 5))
    metal = _any(c, COPPER, GOLD, SILVER.darker(0.2))
    _solid(c, wheel.rotated(c.random.uniform(0, 40)), metal)
    c.stroke(shapes.circle(0, -18, 9.5), metal.darker(0.5), 1)


def clock_tower(c):
    _solid(c, shapes.rect(-9, -30, 18, 30, 1), WOOD)
    _solid(c, shapes.polygon([(-12, -29), (0, -43), (12, -29)], 1.5), TEAL)
    _light(c, 0, -20, 6)
    hour = shapes.polar(0, -20, 3.2, c.random.uniform(-30, 210))
    c.stroke(shapes.line((0, -24.5), (0, -20), hour), INK, 0.9)
    c.fill(shapes.rect(-2.5, -8, 5, 8, 2), INK.alpha(0.7))


def boiler(c):
    scenery.cloud(c, 11, -39, 15, opacity=0.6)
    _limb(c, shapes.path("M 6 -20 L 6 -33 M -10 -12 L -17 -12 L -17 -1"), STONE, 4)
    _solid(c, shapes.rect(-12, -25, 26, 25, 7), COPPER)
    c.stroke(shapes.line((-11, -18), (13, -18)), COPPER.darker(0.55), 1)
    _light(c, 1, -9, 3.8, ORANGE)


# Science.


def flask(c):
    brew = _any(c, MINT, PINK, GOLD, BLUE)
    glass = _any(
        c,
        shapes.circle(0, -13, 13) + shapes.rect(-4, -35, 8, 14),
        shapes.polygon([(-16, 0), (-4, -23), (-4, -35), (4, -35), (4, -23), (16, 0)], 3),
    )
    c.glow(0, -10, 32, brew.alpha(0.35))
    _solid(c, glass, LAVENDER)
    with c.clipped(glass):
        c.fill(shapes.rect(-16, -15, 32, 15), brew.darker(0.1))
    c.fill(shapes.circle(-4, -7, 1.8) + shapes.circle(3, -11, 1.3), brew.lighter(0.7))
    _solid(c, shapes.rect(-5, -39, 10, 5, 1.5), WOOD)


def coil(c):
    _solid(c, shapes.polygon([(-10, 0), (-2, -30), (2, -30), (10, 0)], 1), STONE)
    for turn in range(3):
        _solid(c, shapes.rect(-10 + 2 * turn, -12 - 7 * turn, 20 - 4 * turn, 3.5, 2), COPPER)
    _light(c, 0, -35, 4.8, BLUE)


def observatory(c):
    _limb(c, shapes.line((3, -22), (15, -36)), GOLD, 4.5)
    _solid(c, shapes.circle(0, -16, 14), SILVER)
    _solid(c, shapes.rect(-16, -15, 32, 15, 1.5), STONE)
    for x in (-9, 0, 9):
        _light(c, x, -8, 2.2, MINT)
