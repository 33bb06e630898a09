"""Wren and Duv, her raccoon, for every figure that they appear in."""

from figures.rigging import rigs
from figures.rigging.voices import Voice
from kit import shapes
from kit.palette import COPPER, CREAM, GOLD, ICE, INK, ORANGE, PINK, PURPLE, RED, ROSE, SILVER, SKIN, STONE, TEAL, WHITE

WREN_VOICE = Voice(520, buzz=0.18, warble=5, breath=0.04)
DUV_VOICE = Voice(690, buzz=0.5, warble=17)

HAIR = COPPER.mix(ORANGE, 0.25)
FUR = STONE.lighter(0.22)
MASK = STONE.darker(0.55)


def wren(f, *, skin=SKIN, hair=HAIR, gown=TEAL, cap=PURPLE, trim=CREAM, iris=TEAL.darker(0.3), fierce=False):
    """A girl in a nightgown and cap, about 115 tall."""
    rigs.biped(f, skin, None, sleeves=gown, feet=cap.mix(ROSE, 0.7), body=(13, 20), head=(22, 20), limb=6, arm=18)

    @f.on("body")
    def nightgown(c):
        cloth = shapes.path("M -9 -34 L 9 -34 Q 15 -16 20 3 Q 0 10 -20 3 Q -15 -16 -9 -34 Z")
        c.solid(cloth, gown, gloss=0.15)
        for x, y in ((-8, -5), (3, -1), (11, -7), (-2, -12)):
            c.fill(shapes.star(x, y, 2.4).rotated(x * 9), trim)
        c.limb(shapes.path("M -19 3 Q 0 9 19 3"), trim, 3, outline=0.8)
        c.stroke(shapes.path("M -7 -30 Q 1 -13 8 -30"), GOLD, 1)
        c.solid(shapes.regular(0.5, -20.5, 3.4, 4, 0.6), PINK, outline=0.7)

    f.on("face", z=-0.5)(lambda c: c.solid(shapes.ellipse(-1, -2, 26, 23), hair))
    for i, side in enumerate((-1, 1)):

        @f.part(f"sway pigtail {i}", "face", (side * 22 - 1, 6), side, z=-1)
        def pigtail(c, side):
            c.solid(shapes.drop(side * 5, 9, 11).rotated(180 - side * 20), hair)
            c.solid(shapes.circle(side * 2.5, 0, 3), cap.mix(ROSE, 0.7), outline=0.7)

    rigs.face(f, at=(2, 4), gap=8.6, eye=4.5, iris=iris, mouth=9, blush=not fierce, fierce=fierce)

    @f.part("sway cap", "face", (-8, -30), z=1)
    def cap_tip(c):
        c.solid(shapes.path("M 14 -5 C 0 -19 -20 -14 -28 8 Q -16 0 -8 8 Z"), cap)
        c.solid(shapes.blob(-28, 10, 5.2, wobble=0.08), trim)

    @f.on("face", z=1.5)
    def fringe_and_cap(c):
        c.solid(shapes.path("M -23 2 C -27 -27 27 -27 23 2 Q 16 -2 12 -9 Q 5 -4 -3 -5 L -3 -9 Q -12 -2 -23 2 Z"), hair,
                0.8)
        crown = shapes.path("M -23 -15 C -22 -44 18 -46 22 -16 Z")
        c.solid(crown, cap)
        with c.clipped(crown):
            for x in (-11, 1, 13):
                c.stroke(shapes.path(f"M {x - 9} -42 Q {x + 2} -32 {x} -14"), ROSE.alpha(0.6), 3.6)
        c.limb(shapes.path("M -22 -14 Q 0 -24 21 -15"), trim, 5.5)


def duv(f):
    """A raccoon with a scarf and a jewelled glove, about 85 tall."""
    rigs.biped(f, None, FUR, legs=MASK, hands=MASK, body=(16, 18), head=(24, 19), stride=9, limb=7, arm=15)

    @f.part("tail 0", "body", (-10, -6), z=-2)
    def tail(c):
        brush = shapes.path("M 2 2 C -26 10 -42 -14 -32 -42 C -14 -36 -16 -14 2 -8 Z")
        c.solid(brush, FUR)
        with c.clipped(brush):
            for radius in (15, 28, 41, 47):
                c.stroke(shapes.arc(2, -2, radius, 120, 280), MASK, 6.5)

    @f.on("body")
    def belly_and_scarf(c):
        c.fill(shapes.ellipse(2, -11, 10, 11.5), CREAM)
        c.solid(shapes.polygon([(-13, -28), (15, -28), (3, -16)], 3), RED, outline=0.8)

    for i, side in enumerate((-1, 1)):

        @f.part(f"sway ear {i}", "face", (side * 14, -11), z=-0.5, turn=side * 24)
        def ear(c):
            c.solid(shapes.polygon([(-10, 3), (0, -21), (10, 3)], 9), SILVER.lighter(0.4))
            c.fill(shapes.polygon([(-6, 2), (0, -14), (6, 2)], 6), MASK)

    @f.on("face")
    def head(c):
        half = "M -1 -19 C 14 -20 22 -12 24 -2 L 30 4 L 25 6 L 27 10 C 18 18 8 19 -1 19 Z"
        skull = shapes.path(half) + shapes.path(half).mirrored()
        c.solid(skull, FUR, gloss=0.2)
        with c.clipped(skull):
            for side in (-1, 1):
                c.fill(shapes.ellipse(2 + side * 13, 2, 15, 12), WHITE.mix(FUR, 0.15))
                c.fill(shapes.ellipse(2 + side * 12, 1, 12, 7.8).rotated(side * 18), MASK)
        c.fill(shapes.ellipse(2.5, 11, 9.5, 7.5), WHITE)
        c.solid(shapes.polygon([(-1.5, 4.5), (7, 4.5), (2.8, 9.5)], 2.5), INK.lighter(0.1), outline=0.3, gloss=0.6)

    rigs.face(f, at=(2, -0.5), gap=10, eye=4.4, iris=COPPER.darker(0.2), mouth=13.5, line=CREAM)

    @f.on("hand lead")
    def glove(c):
        c.solid(shapes.circle(0, 1, 6.2) + shapes.rect(-5.5, -7, 11, 5, 2), GOLD)
        c.solid(shapes.regular(0, 1, 3.4, 6), ICE, outline=0.6)
