"""Duv on his own: in the window of a dialog's frame, presenting a reward, and opening a chest on the map."""

from functools import partial

from figures.effects import art
from figures.heroes import cast
from figures.rigging import motions, voices
from figures.rigging.animation import hold, hops, wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.canvas import radial
from kit.palette import BLUE, CREAM, DUSK, GOLD, GREEN, ICE, LAVENDER, MOON, NIGHT, PINK, RED, SILVER, WHITE
from kit.sound import bell, mix, run

# A frame puts the origin 304.25 below its top; its round window is centred 50 below that top, as the ring of the
# frame's top piece is.
WINDOW = (0, -254)
WINDOW_RADIUS = 42

f = Figure("duv jewel popup", "Character", reach=70)


@f.part("window", at=WINDOW, hidden=True)
def night(c):
    c.fill(shapes.circle(0, 0, WINDOW_RADIUS), radial(0, -6, WINDOW_RADIUS, LAVENDER, DUSK, NIGHT))
    for x, y, radius in ((-29, -18, 3), (2, -35, 2.4), (31, -14, 2)):
        c.twinkle(x, y, radius, MOON)


cast.duv(f.group("bust", (-6, 40), "window", scale=0.82, z=10))
cast.duv(f.group("host", (52, 12), scale=(-3.4, 3.4), hidden=True))
# He waits behind the right of the map's chest and jumps out over its lid, at the chest's size.
OPENER = art.CHEST_SIZE
cast.duv(f.group("opener", (22 * OPENER, -5 * OPENER), scale=(-0.5 * OPENER, 0.5 * OPENER), hidden=True))


def emblem(shape, color):
    return lambda c: c.solid(shape, color)


def sign(text, color):
    return lambda c: c.text(text, 0, 0, 22, color)


def letter(c):
    c.solid(shapes.rect(-10, -7, 20, 14, 2), CREAM)
    c.stroke(shapes.line((-9, -6), (0, 1), (9, -6)), RED, 1.2)


GEM = shapes.polygon([(-10, -3), (-5, -8), (5, -8), (10, -3), (0, 9)], 1)
HEART, STAR = shapes.heart(0, 0, 9), shapes.star(0, 0, 10)
ARROW = shapes.polygon([(0, -10), (9, 0), (4, 0), (4, 9), (-4, 9), (-4, 0), (-9, 0)], 1)

# What he holds up in each dialog, and how he feels about it.
POSES = {
    "duv about": (sign("i", ICE), "calm"),
    "duv currency exchange": (emblem(shapes.circle(0, 0, 8.5), GOLD), "calm"),
    "duv lives few": (emblem(HEART.scaled(0.75), RED), "sad"),
    "duv lives full": (emblem(HEART, RED), "laughing"),
    "duv lost explanation": (sign("?", MOON), "sad"),
    "duv out of moves": (sign("!", GOLD), "shocked"),
    "duv pause": (sign("z", ICE), "asleep"),
    "duv play with friends": (emblem(HEART, PINK), "laughing"),
    "duv settings": (emblem(shapes.gear(0, 0, 10).with_hole(shapes.circle(0, 0, 3.5)), SILVER), "calm"),
    "duv diamond shop": (emblem(GEM, BLUE.lighter()), "calm"),
    "duv jewel shop": (emblem(GEM, PINK), "calm"),
    "duv dream is saved": (emblem(shapes.crescent(0, 0, 9), MOON), "laughing"),
    "duv rate as": (emblem(STAR, GOLD), "calm"),
    "duv first loss of lives": (emblem(HEART, WHITE.darker(0.4)), "sad"),
    "duv upgrade possible": (emblem(ARROW, GREEN), "calm"),
    "duv upgrade ready": (emblem(GEM, GREEN), "laughing"),
    "duv mailbox": (letter, "calm"),
}
f.bone("emblem", "window", (22, 12), z=20)
f.looks("emblem", {name: draw for name, (draw, _) in POSES.items()})


def pose(a, mood):
    bust = a.of("bust")
    a.show("window")
    a.look(a.name)
    a.turn("emblem", wave(9, 2))
    a.move("emblem", y=wave(1.5, 2, 0.25))
    motions.look_about(bust)
    bust.turn("arm lead", wave(4, 2, 0.75, around=-58))
    if mood != "calm":
        (bust.during(0.15, 0.6) if mood in ("laughing", "shocked") else bust).look(mood)


for name, (_, mood) in POSES.items():
    f.animate(name, 4, partial(pose, mood=mood))


def present(a, raised=-62):
    """Holds his glove out under the reward."""
    a.show("host")
    motions.idle(a.of("host"))
    a.of("host").turn("arm lead", raised)


def give(a, entrance):
    present(a, {0.35: 0, 0.55: -110, 0.75: -62})
    entrance(a.of("host").during(0, 0.45))
    a.of("host").during(0.45, 0.9).look("laughing")


f.animate("duv idle", 4, present)
f.animate("duv giving jewel v.1", 1.8, partial(give, entrance=lambda a: a.move("root", y={0: 95, 0.7: -5, 1: 0})))
f.animate("duv giving jewel v.2", 1.8, partial(give, entrance=partial(motions.enter, distance=-80)))
cast.DUV_VOICE.says(
    lambda v: mix(voices.chirp(v), (0.8, run(bell, "C6 E6 G6 C7"))), "Duv_Giving_Jewel_v1", "Duv_Giving_Jewel_v2"
)


@f.animate("duv chest opening", 2.4)
def open_chest(a):
    a.show("opener")
    a.scale("opener", hold(1, 0, ease=0.12))
    a.during(0, 0.3).move("opener", y=hops(-14 * OPENER))
    motions.attack(a.of("opener").during(0.15, 0.55), reach=10)
    motions.cheer(a.of("opener").during(0.5, 1), jumps=2)
