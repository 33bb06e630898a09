"""Wren with the magic box in her hands, and without it on the jewel screen."""

from functools import partial

from figures.effects import art
from figures.heroes import cast
from figures.heroes.cast import WREN_VOICE
from figures.rigging import motions, rigs, voices
from figures.rigging.animation import hops, ramp, wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.palette import GOLD, INK, MOON, PURPLE, RED

f = Figure("wren magic box", "Girl", scale=1.3, reach=70)
cast.wren(f)
rigs.burst(f, 8, art.spark, at=(0, -66), z=20, hidden=True)


@f.part("box", "body", (-2, -14), z=3.5, hidden=True)
def box(c):
    c.solid(shapes.rect(-12, -8, 24, 18, 2), PURPLE)
    c.solid(shapes.rect(-13.5, -11, 27, 5, 2), GOLD, outline=0.8)
    c.fill(shapes.rect(-5, -9.4, 10, 1.6, 1), INK)
    c.solid(shapes.star(0, 2, 5), MOON, outline=0.5)


@f.part("crank", "box", (15, 1))
def crank(c):
    c.limb(shapes.line((0, 0), (0, 6)), GOLD, 2, outline=0.7)
    c.solid(shapes.circle(0, 6, 2.4), RED, outline=0.7)


def hold_box(a):
    a.show("box")
    a.turn("arm rear", -8)
    a.turn("arm lead", 8)


def wind(a):
    a.turn("crank", ramp(0, 360 * a.beats(1)))
    a.turn("arm lead", wave(-9, a.beats(1)))


def bounce(a, jumps):
    motions.stir(a, 2)
    a.during(0.1, 0.95).look("laughing")
    a.move("trunk", y=hops(-7, jumps))
    a.turn("head", wave(6, jumps))


def from_sad(a):
    a.during(0, 0.15).look("sad")


sparkle = partial(art.glitter, radius=44)
for ending, jumps in (("", 2), (" v.2", 3)):
    f.animate(f"wren cheering from happy to happy{ending}", 1.4, hold_box, partial(bounce, jumps=jumps))
    f.animate(f"wren cheering from sad to happy{ending}", 1.4, hold_box, partial(bounce, jumps=jumps), from_sad)
f.animate("wren happy  rotation", 3, hold_box, motions.idle, wind)
f.animate("wren sad rotation", 3, hold_box, motions.droop, wind)
f.animate("wren scared from happy", 1.6, hold_box, motions.cower)
f.animate("wren scared from sad", 1.6, hold_box, motions.cower, from_sad)
f.animate("wren win from happy", 1.8, hold_box, partial(bounce, jumps=4), sparkle)
f.animate("wren win from sad", 1.8, hold_box, partial(bounce, jumps=4), sparkle, from_sad)
f.animate("wren win idle", 3, hold_box, motions.idle, motions.feel("laughing"), sparkle)
f.animate("rate as popup", 3, motions.greet, sparkle)
f.animate("wren jewel screen idle", 4, motions.idle)
f.animate("wren jewel screen update", 2, motions.cheer, sparkle)
f.animate("wren jewel screen waiting", 4, motions.look_about, lambda a: a.turn("leg 1", hops(-14, 8)))

WREN_VOICE.says(voices.gasp, "MagicBox_WrenScaredBoogieman_01")
WREN_VOICE.says(voices.hooray, "MagicBox_WrenWin_01", "Wren_JewelScreen_Update")
WREN_VOICE.says(voices.hum, "Wren_JewelScreen_Idle", "Wren_JewelScreen_Waiting_02", loudness=0.12)
