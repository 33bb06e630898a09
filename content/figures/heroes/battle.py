"""Wren and Duv side by side in a level, and Duv at the jewel forge."""

from functools import partial

from figures.effects import art
from figures.heroes import cast
from figures.heroes.cast import DUV_VOICE
from figures.rigging import motions, rigs, voices
from figures.rigging.animation import hold, hops, ramp, shake, wave
from figures.rigging.figure import Figure
from kit import shapes
from kit.palette import COPPER, GOLD, ICE, INK, ORANGE, STONE, YELLOW
from kit.picture import picture
from kit.sound import bell, coin, echo, harp, mix, puff, run, scatter, slide, sound, whoosh

FORGE_HAND = (11, -72)  # Where the jewel screen hands a jewel over, and takes it back.
FURNACE_MOUTH = (44, -22)
INTO_FURNACE = (FURNACE_MOUTH[0] - FORGE_HAND[0], FURNACE_MOUTH[1] - FORGE_HAND[1])

f = Figure("raccoon and wren", "Character", zoom=1.3)
cast.wren(f.group("wren", (-31, -5), scale=1.1, z=-20))
duv = f.group("duv", (25, 0), scale=0.92)
cast.duv(duv)
duv.part("light", "hand lead", z=1, hidden=True, additive=True)(lambda c: c.glow(0, 0, 24, ICE))
rigs.burst(f, 9, art.spark, 7, at=(28, -42), z=20, hidden=True)

f.bone("forge", hidden=True, z=-10)
f.bone("sperk studeny", at=FORGE_HAND)  # A jewel's picture follows this bone...
f.bone("part 03", at=FURNACE_MOUTH)  # ...and the furnace's grate this one.


@f.part("furnace", "forge", (FURNACE_MOUTH[0], 0))
def furnace(c):
    c.solid(shapes.rect(4, -74, 13, 30, 2) + shapes.rect(1, -77, 19, 7, 2), COPPER)
    dome = shapes.path("M -27 0 C -31 -72 31 -72 27 0 Z")
    c.solid(dome, STONE.darker(0.1))
    for x, y in ((-23, -9), (13, -9), (-14, -46), (2, -43), (-5, -7)):
        c.fill(shapes.rect(x, y, 10, 5, 2), STONE.lighter(0.25))
    c.solid(shapes.circle(0, FURNACE_MOUTH[1], 14), INK.lighter(0.1), gloss=0)


@f.part("glow fire", "forge", FURNACE_MOUTH)
def fire(c):
    c.glow(0, 0, 30, ORANGE.alpha(0.8))
    c.fill(shapes.flame(0, 0, 12), ORANGE)
    c.fill(shapes.flame(0, 4, 7), YELLOW)


rigs.burst(f, 4, lambda c: c.glow(0, 0, 10, STONE.lighter(0.5)), name="smoke", parent="forge", at=(54, -78), z=-1)


@picture("duv_zere_cover.png", 32, 32)
def grate(c):
    for x in (-7, 0, 7):
        c.limb(shapes.line((c.cx + x, 5), (c.cx + x, 27)), COPPER.darker(0.2), 1.6, outline=0.5)
    c.solid(shapes.ring(c.cx, c.cy, 15, 12), GOLD, outline=0.8)


def scene(name, seconds, of_wren, of_duv, *more):
    f.animate(name, seconds, lambda a: of_wren(a.of("wren")), lambda a: of_duv(a.of("duv")), *more)


def absent(a):
    a.hide("root")


def sparks(a, start, end):
    art.scatter_sparks(a.during(start, end), 52)


def glove_shines(a):
    a.of("duv").show("light")
    a.of("duv").scale("light", [0, 1, 1.3, 0.8, 0])


def urge_on(a):
    motions.idle(a)
    a.during(0.1, 0.85).look("cross")
    a.turn("arm lead", hold(-75))
    a.turn("body", hold(6))


def spin_attack(a):
    motions.pounce(a, reach=30)
    a.during(0.2, 0.55).scale("trunk", [1, -1, 1], 1)


def somersault(a):
    motions.pounce(a, reach=20)
    a.during(0.2, 0.55).move("trunk", x=wave(-32), y=lambda t: wave(32, 1, 0.25)(t) - 32)
    a.during(0.2, 0.55).turn("trunk", ramp(0, 360))


def flurry(a):
    motions.attack(a.during(0, 0.55), reach=14)
    motions.attack(a.during(0.45, 1), reach=26)


def charge(a):
    motions.stir(a, 3)
    a.look("cross")
    a.turn("arm lead", hold(-50))
    a.move("trunk", x=shake(1.2, 6))


def shadow_box(a):
    motions.idle(a)
    a.during(0.1, 0.9).look("cross")
    a.move("trunk", y=hops(-4, 6))
    a.turn("arm lead", [0, -50, -95, -50, -95, -50, 0])
    a.turn("arm rear", hold(-70))


def tap_foot(a):
    motions.look_about(a)
    a.turn("leg 1", hops(-25, 6))


def doze(a):
    motions.droop(a, [0, 0.6, 1.4, 2, 0, 0])
    a.during(0, 0.66).look("asleep")
    a.during(0.66, 0.85).look("shocked")
    a.during(0.85, 1).look("calm")


def dodge(a):
    motions.cower(a)
    a.during(0.25, 0.75).move("trunk", y=hops(-26))


def guard(a):
    motions.stir(a)
    a.during(0.1, 0.8).look("ouch")
    a.turn("arm lead", hold(-125))
    a.turn("trunk", hold(-10))


def jump_out(a, drop=0):
    """From behind Wren, or from as high as `drop`."""
    flight = a.during(0, 0.5)
    flight.move("root", x=ramp(0 if drop else -60, 0))
    flight.move("trunk", y=(lambda t: -drop * (1 - t * t)) if drop else hops(-70))
    flight.scale("root", [0, 1, 1])
    motions.squash(a.during(0.48, 0.7), 0.22)
    motions.greet(a.during(0.5, 1))


def lose_heart(a):
    motions.droop(a, {0: 0, 0.4: 1.5})


def faint(a, side=-1):
    a.during(0, 0.5).look("shocked")
    a.during(0.5, 1).look("asleep")
    a.turn("trunk", {0: 0, 0.15: 6, 0.3: -6, 0.55: side * 84, 0.65: side * 76, 0.75: side * 84})
    a.move("trunk", x={0.3: 0, 0.55: -side * 26}, y={0.3: 0, 0.55: -14})


def sit_down(a):
    lose_heart(a)
    a.move("trunk", y={0.2: 0, 0.4: 8})
    a.turn("leg *", {0.2: 0, 0.4: -75})


def struck(ending):
    def motion(a):
        ending(a.during(0.5, 1))
        motions.hit(a.during(0.3, 0.6), force=2)

    return motion


ATTACKS = (partial(motions.attack, reach=22), partial(motions.pounce, reach=34), spin_attack, flurry, somersault)
for number, strike in enumerate(ATTACKS, 1):
    scene(f"raccoon attack v.{number} quicker", 0.8, urge_on, strike, glove_shines)
    DUV_VOICE.says(voices.attack, f"RaccoonAttackV{number}Quicker_01")

for number, (boredom, defence, defeat, joy) in enumerate(
    (
        (tap_foot, motions.cower, lose_heart, motions.cheer),
        (motions.yawn, dodge, faint, motions.dance),
        (doze, guard, sit_down, motions.twirl),
    ),
    1,
):
    scene(f"raccoon bored v.{number}", 3, motions.look_about, boredom)
    scene(f"raccoon defend v.{number}", 1.3, motions.cower, defence)
    scene(f"raccoon los v.{number}", 2.2, lose_heart, defeat)
    scene(f"raccoon los monster attack v.{number}", 2.6, struck(lose_heart), struck(defeat))
    scene(f"raccoon win v.{number}", 2.2, motions.cheer, joy, partial(sparks, start=0.1, end=0.6))
    DUV_VOICE.says(voices.gasp, f"RaccoonDefendV{number}_01")
    DUV_VOICE.says(voices.whimper, f"RaccoonLoseV{number}_01")
    DUV_VOICE.says(lambda v: mix((0.8, voices.howl(v)), (1.5, voices.whimper(v))),
                   f"Raccoon_Los_Monster_Attack_v{number}")
    DUV_VOICE.says(voices.hooray, f"Raccoon_Cheer_v{number}")

scene("raccoon idle v.1", 4, motions.idle, motions.idle)
scene("raccoon idle v.2", 4, motions.idle, motions.look_about)
scene("raccoon idle v.3", 4, motions.look_about, tap_foot)
scene("raccoon idle v.4 (fight ready)", 3, motions.idle, shadow_box)
scene("raccoon charge quicker", 0.9, motions.idle, charge, glove_shines)
scene("raccoon waving", 2, motions.idle, motions.greet)
scene("raccoon enter the scene intro", 1.6, partial(motions.enter, distance=-130), absent)
scene("raccoon enter the scene idle", 3, motions.idle, absent)
scene("raccoon enter the scene v.1", 1.3, motions.greet, jump_out, partial(sparks, start=0.45, end=1))
scene("raccoon enter the scene v.2", 1.3, motions.greet, partial(jump_out, drop=110),
      partial(sparks, start=0.45, end=1))


def at_forge(a):
    a.show("forge")
    a.hide("wren")
    a.move("duv", x=-34)
    a.scale("duv", 0.89)
    motions.stir(a, 2)
    motions.rise(a, 34, "smoke", growth=1.6)


def reach_up(a):
    a.turn("arm lead", hold(-135, ease=0.3))
    a.move("trunk", y=hops(-24))


@f.animate("raccoon jewel screen start v.1", 2.2, at_forge)
def forge_start(a):
    motions.idle(a.of("duv"))
    reach_up(a.of("duv").during(0.2, 0.62))
    a.move("sperk studeny", x={0.5: 0, 0.8: INTO_FURNACE[0]}, y={0.5: 0, 0.6: -12, 0.8: INTO_FURNACE[1]})
    a.during(0.78, 1).scale("glow fire", [1, 1.7, 1])
    a.event("Start", 0.85)


@f.animate("raccoon jewel screen idle v.1", 2.4, at_forge)
def forge_idle(a):
    motions.idle(a.of("duv"))
    a.of("duv").turn("arm lead", wave(28, 3, around=-60))
    a.of("duv").turn("body", wave(4, 3, 0.5, around=4))
    a.scale("glow fire", wave(0.14, 3, around=1))


@f.animate("raccoon jewel screen done v.1", 2.4, at_forge)
def forge_done(a):
    motions.cheer(a.of("duv"), jumps=4)
    a.during(0, 0.3).scale("furnace", [1, 1.1, 0.95, 1], [1, 0.9, 1.06, 1])
    a.move("sperk studeny", x={0.25: INTO_FURNACE[0], 0.5: 0}, y={0.25: INTO_FURNACE[1], 0.45: -12, 0.55: 0})
    sparks(a, 0.2, 0.65)
    a.event("End_ShowJewel", 0.2)
    a.event("End_ThrowJewel", 0.7)


DUV_VOICE.says(voices.yawn, "RaccoonBoredV2_01", "RaccoonBoredV3_01", loudness=0.25)
DUV_VOICE.says(voices.chirp, "RaccoonIdleV2_01", "RaccoonIdleV3_01", "RaccoonIdleV4FightReady_01", loudness=0.12)
DUV_VOICE.says(voices.chirp, "RaccoonWaving_01", "RaccoonEnterTheSceneV1_01", "RaccoonEnterTheSceneV2_01")
DUV_VOICE.says(voices.hum, "Duv_Forge_Idle", loudness=0.15)
sound("Energy_StoneToGlove_01", 0.35)(lambda: mix(slide(300, 1500, 0.5, warble=24),
                                                  0.5 * scatter(bell, 1500, 3500, 6, 0.5)))
sound("Duv_Appear_Entrance_01")(lambda: echo(run(harp, "C4 G4 C5 E5 G5 C6", 0.14)))
sound("Duv_Forge_Start")(lambda: mix(voices.chirp(DUV_VOICE), (1.3, whoosh(900, 200, 0.7)), (1.75, coin("E5"))))
sound("Duv_Forge_Done")(lambda: mix(puff(400, 0.4), (0.45, run(bell, "G5 C6 E6 G6")), (1, voices.hooray(DUV_VOICE))))
