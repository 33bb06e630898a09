"""What appears over the board: the jewels' effects and the banners."""

from functools import partial

from figures.effects import art
from figures.rigging import motions, rigs, voices
from figures.rigging.animation import wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.canvas import vertical
from kit.palette import BLUE, GOLD, GREEN, ICE, INK, LAVENDER, ORANGE, PINK, RED, WHITE
from kit.sound import bell, echo, harp, marimba, mix, puff, run, scatter, sound, thump, whoosh

HAMMER_LANDS = 0.4  # Seconds; the level breaks the tile then.


def jewel_effects():
    f = Figure("in-game effects", "Others", reach=60, zoom=2)
    f.part("halo", "root", (0, 0), 30, hidden=True, additive=True)(art.halo)
    f.part("spin rays", "root", (0, 0), 48, hidden=True, additive=True)(art.rays)
    f.bone("swing", hidden=True)
    f.bone("grip", "swing", (40, -16))
    f.part("hammer", "grip", (-26, 0), 1.5, turn=-120)(art.hammer)
    rigs.burst(f, 8, art.spark, 4, hidden=True)

    def flash(a):
        a.show("halo")
        a.scale("halo", [0.2, 1.2, 1.5])
        a.fade("halo", [1, 1, 0])
        art.scatter_sparks(a, 40)

    def strike(a, side):
        lands = HAMMER_LANDS / a.seconds
        a.show("swing")
        a.scale("swing", side, 1)
        a.turn("grip", {0: 40, lands * 0.6: 80, lands: 0, lands + 0.15: 18})
        a.fade("swing", {0: 0, 0.1: 1, 0.75: 1, 1: 0})
        flash(a.during(lands, 1))

    def pulse(a, color):
        a.show("halo")
        a.tint("halo", color)
        a.scale("halo", wave(0.12, around=1))
        art.glitter(a, 28)

    @f.animate("jewel effect", 4, motions.stir)
    def radiate(a):
        a.show("spin rays")
        a.fade("spin rays", wave(0.12, 2, around=0.6))
        art.glitter(a, 36)

    f.animate("charge effect", 0.7, flash)
    f.animate("hammer hit left", 0.9, partial(strike, side=-1))
    f.animate("hammer hit right", 0.9, partial(strike, side=1))
    for jewel, color in (("hammer", GOLD), ("power tile", PINK), ("reshiffle", GREEN), ("super power", BLUE)):
        f.animate(f"{jewel} active puls", 1.4, partial(pulse, color=color))
    sound("Hammer_01", 0.6)(lambda: mix(0.4 * whoosh(400, 1600, 0.4), (HAMMER_LANDS, mix(thump(90), puff(2200, 0.2)))))


def banners():
    f = Figure("win events", "Others", reach=150)
    rigs.burst(f, 12, art.spark, 7, z=1, hidden=True)

    def lettering(c, text, size, color):
        letters = shapes.lettering(text, 0, size * 0.35, size)
        c.fill(letters + letters.moved(0, size * 0.07), INK, grow=size * 0.11)
        c.fill(letters, vertical(-size * 0.45, size * 0.4, WHITE, color.lighter(0.3), color), grow=size * 0.035)

    def pop_up(a):
        a.show(a.name)
        a.scale(a.name, {0: 0, 0.14: 1.1, 0.24: 1, 0.82: 1.03, 1: 1.2})
        a.turn(a.name, {0: -16, 0.2: -3})
        a.fade(a.name, {0.82: 1, 1: 0})

    def celebrate(a):
        art.scatter_sparks(a.during(0.05, 0.8), 125)

    praise = {"Brilliant": BLUE, "Dreamy": PINK, "Fantastic": ORANGE, "Magic burst": LAVENDER, "Superb": GREEN}
    for name, color in praise.items():
        f.part(name, "root", (0, 0), f"{name}!", 40, color, hidden=True)(lettering)
        f.animate(name, 1.4, pop_up, celebrate)
    for name, size, color in (("Reshuffle", 40, ICE), ("No possible moves", 27, ICE), ("Oops", 44, RED)):
        f.part(name, "root", (0, 0), name, size, color, hidden=True)(lettering)
        f.animate(name, 1.5, pop_up)

    # It stays, and hangs above the jackpot's prizes.
    f.part("Dream Prize", "root", (0, -86), "Dream Prize", 30, GOLD, hidden=True)(lettering)

    @f.animate("Dream Prize", 3)
    def advertise(a):
        a.show(a.name)
        a.scale(a.name, wave(0.03, 2, around=1))
        a.move("spark *", y=-86)
        art.glitter(a, 100, height=20)

    for name, notes in (("Superb", "C5 E5 G5"), ("Brilliant", "D5 F#5 A5 D6"), ("Fantastic", "E5 G#5 B5 E6 G#6"),
                        ("Dreamy", "F5 A5 C6 E6 G6 C7")):
        sound(f"Cheer_{name}_01", args=(notes,))(
            lambda notes: mix(echo(run(harp, notes, 0.07)), (0.15, 0.4 * voices.hooray(voices.Voice(440, 0.15))))
        )
    sound("MagicBurst_Text_Appear_01")(lambda: mix(whoosh(300, 3500, 0.4),
                                                   (0.25, echo(run(bell, "A5 C#6 E6 A6", 0.02)))))
    sound("Reshuffle_01")(lambda: mix(0.6 * whoosh(500, 1800, 0.9), scatter(marimba, 400, 1300, 14, 0.9)))


jewel_effects()
banners()
