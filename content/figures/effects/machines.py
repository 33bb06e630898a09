"""The magic box's clockwork and its smoke, and the loading indicator."""

from functools import partial

from figures.effects import art
from figures.rigging import motions, rigs
from figures.rigging.animation import cycle, shake, wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.palette import BARK, COPPER, GOLD, LAVENDER, MOON, PURPLE, SILVER
from kit.sound import marimba, mix, music_box, run, sound


def mechanism():
    """Stands behind Wren, who is 150 tall."""
    f = Figure("magic box mechanismus", "Others", reach=200)

    def wheel(c, radius, metal):
        c.solid(shapes.gear(0, 0, radius, round(radius / 3)), metal, outline=1.4, gloss=0)
        for degrees in range(0, 360, 72):
            c.fill(shapes.circle(*shapes.polar(0, 0, radius * 0.45, degrees), radius * 0.14), metal.darker(0.6))

    def cabinet(c):
        c.limb(shapes.path("M 40 -60 C 84 -70 50 -120 76 -146"), GOLD, 11, outline=1.4)
        c.solid(shapes.path("M 66 -138 Q 74 -160 66 -186 L 116 -142 Q 92 -146 78 -132 Z"), GOLD, outline=1.4)
        c.solid(shapes.ellipse(92, -165, 34, 10).rotated(42), BARK, outline=2.5, edge=GOLD.lighter())
        c.solid(shapes.rect(-72, -78, 144, 72, 10), PURPLE.darker(0.25), outline=1.6)
        c.stroke(shapes.rect(-65, -71, 130, 58, 6), GOLD, 2)
        for x in (-50, 50):
            c.solid(shapes.star(x, -42, 9), MOON)

    rigs.prop(f, cabinet)
    wheels = (((-56, -94), 36, COPPER), ((-62, -146), 22, SILVER), ((40, -88), 26, SILVER))
    for i, (at, radius, metal) in enumerate(wheels):
        f.part(f"spin {i}", "body", at, radius, metal, z=-1)(wheel)
    rigs.burst(f, 6, art.spark, 9, at=(96, -170), z=1, hidden=True)
    f.animate("mechanismus idle", 6, motions.stir)

    @f.animate("mechanismus anim", 2, partial(motions.stir, vigour=4))
    def play(a):
        a.move("trunk", x=shake(2, 14))
        a.scale("body", 1, wave(0.025, 5, around=1))
        a.show("spark *")
        motions.rise(a, 70, width=40, growth=1.3)

    sound("MagicBox_Mechanism_01")(
        lambda: mix(run(music_box, "G5 C6 E6 C6 D6 F6 E6 G6 C7", 0.2),
                    0.3 * run(marimba, "C4 G3 " * 9, 0.1, seconds=0.05))
    )


def smoke():
    f = Figure("magic box smoke", "Others")
    rigs.burst(f, 9, lambda c: c.fill(shapes.cloud(0, 0, 70), LAVENDER.alpha(0.6)), name="puff")
    billow = partial(motions.rise, height=130, name="puff", width=50, growth=1.6)
    for name, opacity in (("start", [0, 1]), ("idle", 1), ("end", [1, 0])):
        f.animate(f"smoke {name}", 2, billow, lambda a, opacity=opacity: a.fade("root", opacity))


def loading_indicator():
    """A row of stars that hangs just under its origin. A dialog that waits puts the origin at the foot of the line
    above the button to come, and writes its caption under the row."""
    f, count, spacing = Figure("loading indicator", "Others", reach=20, zoom=2), 5, 6.5
    for i in range(count):
        f.part(f"star {i}", "root", ((i - (count - 1) / 2) * spacing, 4.0), 2.6)(art.star)

    @f.animate("loading_indicator", 1)
    def chase(a):
        for i, star in enumerate(a.each("star *")):
            a.scale(star, cycle({0: 0.35, 0.15: 1.15, 1: 0.35}, phase=-i / count))


for declare in (mechanism, smoke, loading_indicator):
    declare()
