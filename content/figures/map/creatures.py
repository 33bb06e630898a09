"""What shows itself on the world map now and then: the monsters in miniature, a yeti's hand and three small animals."""

import copy
from functools import partial

from figures.monsters import forest, wilds  # noqa: F401 (they declare the models)
from figures.rigging import motions, rigs
from figures.rigging.animation import hold, ramp, wave
from figures.rigging.figure import FIGURES, Figure
from kit import shapes
from kit.palette import CREAM, DUSK, GOLD, ICE, INK, TEAL, WHITE, WOOD

FOLDER = "Map_Creatures"
MINIATURE = 0.36  # Of the monster's size in a battle.


def come_and_go(a):
    a.fade("root", hold(1, ease=0.12))


def prowl(a):
    """Wanders in, has a look around and wanders on."""
    come_and_go(a)
    for start, end in ((0, 0.3), (0.7, 1)):
        motions.walk(a.during(start, end))
    motions.look_about(a.during(0.3, 0.7))
    a.move("root", x={0: -45, 0.3: 0, 0.7: 0, 1: 45})


def miniature(model, name, animation):
    f = Figure(name, FOLDER)
    f.bones, f.slots = copy.deepcopy((FIGURES[model].bones, FIGURES[model].slots))
    f.bones["origin"].scale = tuple(MINIATURE * side for side in f.bones["origin"].scale)
    f.animate(animation, 5, prowl)


def yeti_hand():
    f = Figure("map yety hand", FOLDER, scale=0.6)

    @f.part("paw", "root", (0, -4))
    def paw(c):
        for degrees in (-160, -118, -92, -66):
            c.limb(shapes.line((0, -36), shapes.polar(0, -36, 22, degrees)), ICE, 8)
        c.solid(shapes.rect(-9, -30, 18, 30, 4), WHITE, gloss=0)
        c.solid(shapes.star(0, -34, 16, 12, 0.82, 0.05), WHITE, gloss=0)
        c.fill(shapes.ellipse(0, -35, 7, 6), TEAL.lighter(0.5))

    f.on("root", z=1)(lambda c: c.solid(shapes.cloud(0, -4, 64), WHITE))

    def reach_out(a, gesture):
        come_and_go(a)
        a.scale("paw", 1, hold(1, 0.1, ease=0.25))
        gesture(a.during(0.25, 0.75))

    f.animate("hand movement v.1", 3, partial(reach_out, gesture=lambda a: a.turn("paw", wave(20, 3))))
    f.animate("hand movement v.2", 3, partial(reach_out, gesture=lambda a: a.turn("paw", [0, 60, 20, -60, 0])))


def small_creatures():
    """All are seen from above, head to the right, so that a flight can turn them any way."""
    f = Figure("map small creatures", FOLDER, scale=0.6)
    membrane = shapes.path("M 6 0 Q 20 -20 4 -38 Q 2 -27 -8 -26 Q -3 -17 -11 -13 Q -4 -8 -7 0 Z")
    pinions = shapes.union(shapes.leaf(2, 2, 46 - 6 * i, -88 - 13 * i, 0.18) for i in range(4))

    def winged(name, wing, color, head):
        g = f.group(name, hidden=True)
        for side in (-1, 1):
            g.part(f"flap {side}", scale=(1, side))(lambda c: c.solid(wing, color, gloss=0.1))

        @g.part("body", z=1)
        def body(c):
            c.solid(shapes.polygon([(-4, 0), (-22, -6), (-22, 6)], 2), head)
            c.solid(shapes.ellipse(0, 0, 13, 6), color.darker(0.15))
            c.solid(shapes.polygon([(16, -3), (24, 0), (16, 3)]), GOLD if head != color else color)
            c.solid(shapes.circle(13, 0, 5.5), head)
            for y in (-2.6, 2.6):
                c.fill(shapes.circle(15, y, 1.2), GOLD if head == color else INK)

    def fly(a, name):
        a.hide("beetle")
        a.show(name)
        a.of(name).scale("flap *", 1, wave(0.3, around=0.72))

    winged("bat", membrane, DUSK, DUSK)
    winged("eagle", pinions, WOOD, CREAM)
    f.animate("bat", 0.35, partial(fly, name="bat"))
    f.animate("eagle", 1.2, partial(fly, name="eagle"))

    # The beetle stands in the setup pose, which gives the flyers a box before their first flight.
    beetle = f.group("beetle")
    for i, x in enumerate((-6, 0, 6)):
        beetle.part(f"leg {i}", at=(x, 0))(lambda c, x=x: c.limb(shapes.curve([(x, -15), (0, 0), (x, 15)]), DUSK, 1.6))
    beetle.part("head", at=(12, 0), z=1)(partial(rigs.ball, radius=5, color=DUSK))

    @beetle.part("body", z=2)
    def shell(c):
        c.solid(shapes.ellipse(0, 0, 12, 9), TEAL, gloss=0.6)
        c.stroke(shapes.line((-11, 0), (11, 0)), GOLD, 1)

    @f.animate("scarabeus", 4, come_and_go)
    def scuttle(a):
        a.move("root", x=ramp(-40, 40), y=wave(4, 2))
        a.of("beetle").turn("leg *", wave(16, 16))


for model in ("goat-thing", "scorpion", "spider", "troll", "vulture", "wasp", "wolf"):
    miniature(model, f"map {model}", f"map {model}")
miniature("snake", "map snake", "snake motion v.4")
miniature("mummy", "map_mummy", "map mummy")
yeti_hand()
small_creatures()
