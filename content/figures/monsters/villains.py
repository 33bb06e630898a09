"""The monsters that are people, more or less: the clown, Sir Steamalot, Dr Uberstain and Wren's dark double."""

from figures.heroes import cast
from figures.monsters.repertoire import give_voice, monster, teach, throws_from, versions
from figures.rigging import rigs
from figures.rigging.voices import Voice
from kit import shapes
from kit.palette import BARK, BLUE, COPPER, DUSK, GOLD, GREEN, ICE, INK, LAVENDER, ORANGE, PURPLE, RED, SILVER, SKIN
from kit.palette import STONE, WHITE, YELLOW

INVENTOR_SOUNDS = dict(
    enter="EnterTheScene", attack="Attack_V1 Attack_V2", final="FinalAttack", hard="HardHit_V1", win="Win_V1 Win_V2",
    light="LightHit_V1 LightHit_V2 LightHit_V3", escape="Escape_V1 Escape_V2 Escape_V3",
)


def teach_villain(f):
    throws_from(f, "hand lead")
    teach(f, escape=versions("escape", 3))


def clown():
    f = monster("clown", 1.02)
    rigs.biped(f, WHITE, YELLOW, legs=BLUE, feet=RED, sleeves=RED, body=(20, 21), head=(21, 20), limb=8.5)

    @f.on("body")
    def costume(c):
        with c.clipped(shapes.ellipse(0, -18, 20, 21)):
            c.fill(shapes.rect(2, -40, 20, 44), BLUE)
        for y in (-17, -7):
            c.solid(shapes.circle(2, y, 3.2), RED, outline=0.6)
        c.solid(shapes.star(1, -31, 22, 12, 0.75, 0.1).scaled(1, 0.42), WHITE)

    for side in (-1, 1):
        f.on("face", side, z=-0.5)(lambda c, side: c.solid(shapes.star(side * 21, -7, 13, 8, 0.8, 0.25), ORANGE))

    @f.part("sway hat", "face", (0, -17), z=1)
    def hat(c):
        c.solid(shapes.polygon([(-11, 1), (0, -24), (11, 1)], 2), GREEN)
        c.solid(shapes.circle(0, -24, 4), RED)

    @f.on("face")
    def make_up(c):
        c.stroke(shapes.path("M -7 9 Q 3 17 13 9"), RED, 7)
        for x in (-5, 11):
            c.fill(shapes.regular(x, -4, 10, 4).scaled(0.55, 1), PURPLE)

    rigs.face(f, at=(3, -4), gap=8, eye=4.2, iris=GREEN, mouth=15.5, fierce=True, fangs=True)
    f.on("face", z=2)(lambda c: c.solid(shapes.circle(4, 3.5, 4.8), RED, gloss=0.7))
    teach_villain(f)
    give_voice(Voice(400, buzz=0.75, warble=8), "Clown", enter="enter_scene", attack="attack_v1 attack_v2",
               escape="escape_v1 escape_v3", hard="hit_hard", light="hit_light_v1 hit_light_v2 hit_light_v3",
               win="win_v1 win_v2", final="final_attack")


def sir_steamalot():
    f = monster("sir steamalot", 1.02)
    rigs.biped(f, None, None, legs=STONE, feet=COPPER, sleeves=STONE, hands=GOLD, body=(23, 22), head=(19, 17), limb=8)
    f.part("spin key", "body", (-27, -24), z=-1)(lambda c: c.solid(shapes.gear(0, 0, 14), GOLD))

    @f.on("body")
    def boiler(c):
        c.limb(shapes.path("M -16 -30 Q -28 -36 -27 -58"), STONE, 6)
        c.solid(shapes.rect(-23, -39, 46, 41, 12), COPPER)
        c.solid(shapes.rect(-9, -15, 22, 12, 3), ORANGE.mix(YELLOW, 0.5))
        for x in (-3, 2, 7):
            c.stroke(shapes.line((x, -15), (x, -3)), BARK, 1.6)
        c.solid(shapes.circle(2, -24, 5.5), WHITE, edge=GOLD.darker(), outline=1.4)
        c.stroke(shapes.line((2, -24), (5, -27)), RED, 1.2)

    f.part("glow steam", "body", (-31, -68), z=-1)(lambda c: c.fill(shapes.cloud(0, 0, 26), ICE))

    @f.on("face")
    def head(c):
        c.solid(shapes.rect(-19, -16, 38, 34, 10), SILVER)
        c.solid(shapes.rect(-13, -40, 26, 26, 3) + shapes.rect(-23, -18, 46, 6, 3), BARK)
        c.fill(shapes.rect(-13, -24, 26, 5), GOLD)

    @f.on("face", z=2)
    def monocle_and_moustache(c):
        c.solid(shapes.ring(11, -1, 7.4, 5.8), GOLD, outline=0.5)
        half = shapes.path("M 3 7 C 10 3 14 12 22 5 C 21 17 8 15 3 11 Z")
        c.solid(half + half.mirrored(3), COPPER.darker(0.35), outline=0.6)

    rigs.face(f, at=(3, -1), gap=8, eye=4.2, iris=ORANGE, mouth=None, fierce=True)
    teach_villain(f)
    give_voice(Voice(165, buzz=1.5, breath=1.2), "SirSteamalot", **INVENTOR_SOUNDS)


def dr_uberstain():
    f = monster("dr uberstain", 1.07)
    rigs.biped(f, SKIN, None, legs=DUSK, feet=BARK, sleeves=WHITE, hands=GREEN, body=(15, 21), head=(21, 21))

    @f.on("body")
    def lab_coat(c):
        c.solid(shapes.polygon([(-12, -37), (12, -37), (20, 8), (-20, 8)], 4), WHITE)
        c.solid(shapes.polygon([(-5, -34), (8, -34), (2, -12)]), PURPLE, outline=0.6)
        c.stroke(shapes.line((2, -12), (2, 8)), STONE, 0.9)
        c.fill(shapes.blob(-8, -2, 5, wobble=0.4) + shapes.circle(11, -6, 2), GREEN)

    f.on("face", z=-0.5)(lambda c: c.solid(shapes.star(-1, -9, 36, 11, 0.6, 0.05).scaled(1, 0.8), SILVER.lighter(0.4)))

    @f.on("face")
    def goggles(c):
        c.stroke(shapes.line((-20, -2), (20, -2)), BARK, 4)
        for x in (-5.5, 11.5):
            c.solid(shapes.circle(x, -1, 7.4), ICE, outline=1.6, edge=COPPER)

    @f.part("held rear", "hand rear", z=0.5)
    def flask(c):
        c.glow(-5, 1, 18, GREEN.alpha(0.7))
        c.solid(shapes.polygon([(-8, -16), (-3, -16), (-3, -8), (4, 7), (-15, 7), (-8, -8)], 2), ICE)
        c.fill(shapes.polygon([(-10, -3), (-1, -3), (3, 6), (-14, 6)], 2), GREEN)

    rigs.face(f, at=(3, -1), gap=8.5, iris=PURPLE, mouth=13, fierce=True)
    teach_villain(f)
    give_voice(Voice(285, buzz=0.55, warble=7), "DrUberstain", **INVENTOR_SOUNDS)


def dark_wren():
    f = monster("dark wren", 0.98)
    f.part("glow aura", at=(0, -56), z=-8)(lambda c: c.glow(0, 0, 70, PURPLE.alpha(0.8)))
    cast.wren(f, skin=LAVENDER.lighter(0.55), hair=INK.mix(DUSK, 0.55), gown=RED.darker(0.45), cap=BARK, trim=STONE,
              iris=RED, fierce=True)
    wing = shapes.path("M 0 0 Q 14 -26 42 -24 Q 34 -16 37 -6 Q 27 -9 25 2 Q 14 -4 0 8 Z")
    for i, side in enumerate((-1, 1)):
        f.part(f"sway wing {i}", "body", (side * 6, -17), z=-2,
               scale=(side, 1))(lambda c: c.solid(wing, PURPLE.darker()))
    teach_villain(f)
    give_voice(cast.WREN_VOICE._replace(pitch=370, buzz=0.45), "DarkWren", enter="EnterTheScene", hard="HardHit",
               attack="AttackV1 AttackV2", escape="EscapeV1 EscapeV2 EscapeV3", final="FinalAttack",
               light="LightHitV1 LightHit_V2 LightHitV3", win="WinV1 WinV2")


for declare in (clown, sir_steamalot, dr_uberstain, dark_wren):
    declare()
