"""The scenery of the forest, the mountains, the desert and the sea."""

from functools import partial

from figures.map.props import add, eyes, light, post, puffs, scenery, stand
from figures.rigging.animation import shake, wave
from kit import shapes
from kit.palette import BARK, BLUE, CREAM, GOLD, GREEN, ICE, LAVENDER, MINT, MOON, MOSS, ORANGE, PINE, PINK, PURPLE
from kit.palette import RED, ROSE, SAND, SILVER, STONE, TEAL, WHITE, WOOD, YELLOW
from kit.shapes import circle, ellipse, leaf, path, polygon, rect

MOUND = path("M -40 0 Q 0 -26 40 0 Z")


def cap(radius):
    return path("M -1 0 C -1 -1.2 1 -1.2 1 0 Z").scaled(radius, about=(0, 0))


# The forest.


@scenery("forest_01", "forest map part 1")
def lantern(f):
    stand(f, post(-14, 92), (rect(-20, -90, 42, 6, 2), WOOD), shadow=24)
    add(f, "sway 0", (14, -85), (rect(-1, 0, 2, 12), BARK), (rect(-9, 14, 18, 22, 4), YELLOW),
        (cap(12).moved(0, 18), BARK))
    light(f, (0, 26), 32, parent="sway 0")


@scenery("forest_02", "forest map part 2")
def toadstools(f):
    stand(f, (MOUND, MOSS))
    for i, (x, height, radius) in enumerate(((-10, 46, 28), (22, 24, 17))):
        spots = [(circle(dx * radius, -height - dy * radius, radius / 8), CREAM)
                 for dx, dy in ((-0.4, 0.3), (0.3, 0.5))]
        add(f, f"sway {i}", (x, -4), post(0, height, CREAM, radius * 0.5), (cap(radius).moved(0, -height), RED), *spots)


@scenery("forest_03", "forest map part 3")
def swing(f):
    stand(f, post(-20, 80, WOOD, 14), (rect(-20, -68, 58, 6, 3), WOOD), (shapes.cloud(-4, -82, 88), MOSS))
    add(f, "sway 0", (18, -64), (rect(-9, 0, 2, 44), SAND), (rect(7, 0, 2, 44), SAND), (rect(-13, 42, 26, 5, 2), RED))


@scenery("forest_04", "forest map part 4")
def moonflowers(f):
    stand(f, (MOUND, MOSS))
    for i, (x, height, color) in enumerate(((-20, 36, PINK), (0, 58, LAVENDER), (20, 42, ICE))):
        add(f, f"sway {i}", (x, -5), post(0, height, GREEN, 3), (leaf(0, -10, 16, -35), GREEN),
            (shapes.star(0, -height, 14, 6, 0.55, 0.3), color), (circle(0, -height, 4), YELLOW))


@scenery("forest_05", "forest map part 5")
def stump_house(f):
    stand(f, post(16, 80, STONE, 10), (path("M -36 0 Q -24 -14 -26 -50 L 26 -50 Q 24 -14 36 0 Z"), WOOD),
          (cap(36).moved(0, -46), ORANGE), (rect(-16, -28, 17, 28, 7), BARK), (circle(13, -28, 6), YELLOW))
    light(f, (13, -28), 20)
    puffs(f, (16, -84))


@scenery("forest_06", "forest map part 6")
def pond(f):
    stand(f, (ellipse(0, -8, 44, 15), BLUE), (ellipse(12, -7, 13, 5), GREEN), (cap(6).moved(12, -8), ROSE), shadow=0)
    for i, (x, height) in enumerate(((-30, 50), (-20, 66), (-10, 44))):
        add(f, f"sway {i}", (x, -12), post(0, height, MOSS, 2.5), (rect(-3.5, -height, 7, 20, 3.5), WOOD))


# The mountains.


@scenery("mountains_01", "tusk")
def tusk(f):
    stand(f, (path("M -32 -4 C -44 -70 0 -104 36 -76 C 4 -86 -20 -60 -12 -4 Z"), CREAM), (MOUND, WHITE))
    add(f, "sway 0", (18, -80), (rect(-1, 0, 2, 22), WOOD), (leaf(0, 20, 26, 90), RED), (circle(0, 20, 4), TEAL))


@scenery("mountains_02", "glow")
def crystals(f):
    def crystal(height, degrees, color):
        outline = polygon([(-6, 0), (-11, 16 - height), (0, -height), (11, 16 - height), (6, 0)], 1)
        return outline.rotated(degrees, about=(0, 0)).moved(degrees / 3, -6), color

    stand(f, crystal(52, -30, LAVENDER), crystal(58, 27, BLUE), crystal(80, 0, ICE), (MOUND, STONE))
    light(f, (0, -44), 58, BLUE)


# The desert.


@scenery("desert_01", "flag", lambda a: a.scale("sway 0", wave(0.12, 4, around=0.9), 1))
def flag(f):
    stand(f, post(-14, 94, WOOD, 5), (circle(-14, -96, 5), GOLD), (MOUND, SAND))
    add(f, "sway 0", (-12, -76), (polygon([(0, -14), (54, -10), (40, 0), (54, 10), (0, 14)], 1), RED),
        (circle(18, 0, 6), YELLOW))


@scenery("desert_02", "dreamcatcher")
def dreamcatcher(f):
    stand(f, post(-26, 98), (rect(-32, -96, 52, 6, 2), WOOD), (MOUND, SAND))
    add(f, "sway 0", (10, -91), (rect(-1, 0, 2, 12), SAND), (shapes.star(0, 28, 16, 8, 0.3, 0), CREAM),
        (shapes.ring(0, 28, 19, 15), PURPLE))
    for i, x in enumerate((-12, 0, 12)):
        add(f, f"sway {i + 1}", (x, 46 - abs(x) / 3), (leaf(0, 0, 24, 90, 0.24), TEAL if x else ROSE), parent="sway 0")


@scenery("desert_03", "umbrella")
def parasol(f):
    stand(f, (MOUND, SAND), (circle(24, -13, 9), BLUE))
    stripes = [(cap(44).scaled(width, 0.8, about=(0, 0)).moved(0, -58), color)
               for width, color in ((1, ORANGE), (0.62, CREAM), (0.22, ORANGE))]
    add(f, "sway 0", (-4, -6), post(0, 90, SILVER, 3.5), *stripes, turn=-6)


# The sea.


def shoal(f, color):
    stand(f, (MOUND, SAND), *[(leaf(x, -8, 44, x - 90, 0.14), MOSS) for x in (-16, 0, 14)])
    for i, at in enumerate(((-14, -72), (14, -54), (-8, -36))):
        f.bone(f"fish {i}", "body", at)
        add(f, f"hover {i}", (0, 0), (polygon([(-6, 0), (-21, -8), (-21, 8)], 2), color.darker(0.15)),
            (ellipse(0, 0, 13, 8), color), *eyes(-2, gap=0, radius=2.8, x=6), parent=f"fish {i}")
    puffs(f, (24, -50), ICE, 3)


def swim(a):
    for i, fish in enumerate(a.each("fish *")):
        a.move(fish, x=wave(16, 1, i / 4))
        a.scale(fish, lambda t, i=i: max(-1, min(1, wave(4, 1, (i + 1) / 4)(t))), 1)


def mooring(f, *load):
    stand(f, post(-24, 92, WOOD, 10), (rect(-32, -88, 56, 7, 2), WOOD), (MOUND, PINE))
    add(f, "sway 0", (12, -82), (rect(-1.5, 0, 3, 26), SAND), *load)
    f.animate("rope touch", 1.5, lambda a: a.turn("sway 0", shake(35, 3)))


ANCHOR = path("M -3 28 L 3 28 L 3 54 Q 11 54 13 44 L 19 48 Q 16 60 0 64 Q -16 60 -19 48 L -13 44 Q -11 54 -3 54 Z")

scenery("sea_01", "lower fishes swiming", swim)(partial(shoal, color=ORANGE))
scenery("sea_04", "upper fishes swiming", swim)(partial(shoal, color=MINT))
scenery("sea_03", "rope movement")(
    lambda f: mooring(f, (ANCHOR, SILVER), (rect(-10, 33, 20, 4, 2), SILVER), (shapes.ring(0, 26, 6, 3), SILVER))
)
scenery("sea_05", "rope movement")(
    lambda f: mooring(f, (circle(0, 52, 4), WOOD), (path("M -17 50 C -8 44 -14 24 0 24 C 14 24 8 44 17 50 Z"), GOLD))
)


@scenery("sea_02", "boat animations")
def boat(f):
    add(f, "sway 0", (0, -10), post(0, 84, WOOD, 4), (path("M 4 -80 Q 34 -56 36 -26 L 4 -26 Z"), CREAM),
        (path("M -4 -68 L -4 -26 L -28 -26 Z"), MOON), (polygon([(-38, -20), (42, -20), (26, 4), (-28, 4)], 4), RED),
        parent="root", z=-1)
    stand(f, (shapes.cloud(0, -6, 96).scaled(1, 0.55), BLUE), shadow=0)
