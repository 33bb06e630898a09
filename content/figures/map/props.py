"""The making of the world map's scenery, and the pieces that several themes share.

A piece is painted about 100 high, standing on its origin. It moves by its bones' names (see motions.stir); "spark N"
bones rise from where they are put.
"""

from figures.rigging import motions, rigs
from figures.rigging.figure import Figure
from kit import shapes
from kit.palette import INK, MOON, WHITE, WOOD

SCALE = 0.55
LOOP_SECONDS = 4


def scenery(name, animation, *more_motions):
    """Decorates `build(figure)`."""

    def declare(build):
        f = Figure(name, "Map", scale=SCALE, reach=125)
        build(f)
        f.animate(animation, LOOP_SECONDS, motions.stir, lambda a: motions.rise(a, 40, growth=1.3), *more_motions)
        return build

    return declare


def stand(f, *layers, shadow=34):
    """The still body, from pairs of shape and colour, back to front."""
    rigs.prop(f, solids(*layers), shadow=shadow)


def solids(*layers):
    def draw(c):
        for shape, color in layers:
            c.solid(shape, color, outline=1.4, gloss=0.2)

    return draw


def add(f, bone, at, *layers, parent="body", **placement):
    f.part(bone, parent, at, **{"z": 1} | placement)(solids(*layers))


def post(x, height, color=WOOD, width=7):
    return shapes.rect(x - width / 2, -height, width, height, 2), color


def light(f, at, radius, color=MOON, name="glow 0", parent="body"):
    f.part(name, parent, at, z=2, additive=True)(lambda c: c.glow(0, 0, radius, color.alpha(0.7)))


def puffs(f, at, color=WHITE, radius=6):
    rigs.burst(f, 4, lambda c: c.fill(shapes.circle(0, 0, radius), color.alpha(0.7)), parent="body", at=at, z=3)


def eyes(y, gap=6, radius=4, x=0):
    sizes = ((radius, WHITE), (radius * 0.3, INK))
    return [(shapes.circle(x + side * gap, y, size), color) for size, color in sizes for side in (-1, 1)]
