"""Wren in her bed, which is the whole frame of the dialog before and after a level: texts go on its footboard."""

from functools import partial

from figures.effects import art
from figures.heroes import cast
from figures.rigging import motions, rigs
from figures.rigging.animation import hops, shake
from figures.rigging.figure import Figure
from kit import shapes
from kit.canvas import vertical
from kit.palette import CREAM, DUSK, GOLD, LAVENDER, MOON, NIGHT, PINK, WOOD

f = Figure("wren level info win lose", "Girl", reach=240)
f.bone("bed", at=(6, 0))

# Heights above the panel's bottom. The screens set their texts on the footboard, below its rim, and the result's
# stars and score high on the headboard, so Wren stays between the two: her nightcap below the score.
RIM = 167  # where the footboard's top edge meets its posts; its middle bulges 12 higher
TUCKED = 161  # Wren's root, just under the quilt
WREN_SCALE = 1.25


@f.part("headboard", "bed", (0, -215), z=-30)
def headboard(c):
    board = shapes.path("M -128 55 L -128 -104 C -70 -104 -70 -168 0 -168 C 70 -168 70 -104 128 -104 L 128 55 Z")
    c.solid(board, WOOD, outline=2, gloss=0.15)
    c.solid(board.scaled(0.88), NIGHT.mix(DUSK, 0.5), outline=1.5, gloss=0.1)
    for x, y, radius in ((-92, -80, 5), (-56, -112, 4), (62, -106, 6), (94, -76, 4)):
        c.fill(shapes.star(x, y, radius).rotated(x), MOON)
    posts(c, 128, -116, 55)
    c.solid(shapes.rect(-74, -52, 148, 80, 28), LAVENDER.lighter(0.7), outline=1.6)


def posts(c, x, top, bottom):
    for side in (-1, 1):
        c.solid(shapes.rect(side * x - 7, top, 14, bottom - top, 5), WOOD.lighter(0.1), outline=1.6, gloss=0.2)
        c.solid(shapes.circle(side * x, top - 6, 9), GOLD, outline=1.6)


cast.wren(f.group("wren", (0, -TUCKED), "bed", scale=WREN_SCALE))


@f.part("quilt", "bed", (0, -RIM - 3), z=1.5)
def quilt(c):
    cloth = shapes.path("M -130 10 Q -132 -24 -90 -24 Q 0 -34 90 -24 Q 132 -24 130 10 Z")
    c.solid(cloth, PINK.mix(LAVENDER, 0.45), outline=1.6, gloss=0.2)
    c.limb(shapes.path("M -104 -22 Q 0 -35 104 -22"), CREAM, 9, outline=1.4)


@f.part("footboard", "bed", z=30)
def footboard(c):
    board = shapes.path(f"M -138 0 L -138 {-RIM} Q 0 {-RIM - 24} 138 {-RIM} L 138 0 Z")
    c.solid(board, WOOD, outline=2, gloss=0.1)
    panel = shapes.path(f"M -126 -9 L -126 {-RIM + 7} Q 0 {-RIM - 15} 126 {-RIM + 7} L 126 -9 Z")
    c.fill(panel, GOLD.darker(0.15), grow=1.5)
    c.fill(panel, vertical(-RIM - 8, 0, DUSK, NIGHT))
    posts(c, 138, -RIM - 6, 4)


rigs.burst(f, 3, lambda c: c.text("z", 0, 0, 26, MOON), name="snore", parent="bed", at=(48, -232), z=20, hidden=True)
rigs.burst(f, 10, art.spark, 9, parent="bed", at=(0, -245), z=20, hidden=True)


def of_wren(name, seconds, motion, *more):
    f.animate(name, seconds, lambda a: motion(a.of("wren")), *more)


sparkle = partial(art.glitter, radius=100, height=55)


def snore(a):
    a.during(0.5, 1).show("snore *")
    motions.rise(a, 70, "snore", width=24, growth=1.3)


def fall_asleep(a, tilt):
    motions.yawn(a.during(0, 0.5))
    a.during(0.1, 1).look("asleep")
    a.move("root", y={0.4: 0, 0.8: 17})
    a.turn("head", {0.4: 0, 0.8: tilt})


def giggle(a):
    motions.stir(a, 3)
    a.during(0, 0.9).look("laughing")
    a.turn("body", shake(7, 5))
    a.move("trunk", y=hops(-3, 6))
    motions.arms(a, [0, 40, 20, 40, 0])


def beam(a):
    motions.look_about(a)
    a.during(0.1, 0.5).look("laughing")


def sigh(a):
    motions.droop(a, [1, 0.2, 1.6, 1])
    a.during(0.45, 0.7).look("blink")


def take_fright(a):
    motions.droop(a, {0.5: 0, 1: 1})
    motions.cower(a.during(0, 0.6))


for name in ("lose", "sad and happy", "win"):
    of_wren(f"wren cheering from {name}", 1.3, giggle)
for number, tilt in enumerate((-14, 16, -6), 1):
    of_wren(f"wren go to sleep v.{number} slower", 2.4, partial(fall_asleep, tilt=tilt), snore)
of_wren("wren happy idle v.1", 4, motions.look_about)
of_wren("wren happy idle v.2", 3, motions.greet)
of_wren("wren sad idle v.1", 4, motions.droop)
of_wren("wren sad idle v.2", 4, sigh)
of_wren("wren lose", 2, take_fright)
of_wren("wren lose idle", 4, sigh)
of_wren("wren win", 2, motions.cheer, sparkle)
of_wren("wren win idle", 4, beam, sparkle)
