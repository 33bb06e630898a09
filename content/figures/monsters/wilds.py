"""The monsters of the mountains and the desert: goat-thing, troll, mummy, scorpion and vulture."""

from figures.monsters.repertoire import NUMBERED_LIGHT_HITS, give_voice, monster, teach, throws_from, versions
from figures.rigging import rigs
from figures.rigging.voices import Voice
from kit import shapes
from kit.palette import BARK, BLUE, COPPER, CREAM, GOLD, INK, MOSS, ORANGE, PURPLE, RED, ROSE, SAND, SILVER, STONE
from kit.palette import TEAL, WOOD, YELLOW


def goat_thing():
    f, wool = monster("goat-thing", 1.27), CREAM.darker(0.08)
    rigs.biped(f, wool, None, legs=WOOD, feet=BARK, sleeves=WOOD, hands=BARK, body=(19, 20), head=(19, 18), stride=20)
    f.on("body")(lambda c: c.solid(shapes.star(0, -17, 25, 12, 0.82, 0.1), WOOD.lighter(0.15)))

    @f.on("face", z=-0.5)
    def horns(c):
        for side in (-1, 1):
            horn = shapes.path("M 3 -14 C 10 -46 46 -36 36 -6 C 32 -24 20 -26 15 -9 Z")
            c.solid(horn.scaled(side, 1, about=(0, 0)), GOLD.mix(SAND, 0.5))
            c.solid(shapes.leaf(side * 15, -2, 18, 90 - side * 65), wool)

    f.part("sway beard", "face", (5, 17), z=-0.2)(lambda c: c.solid(shapes.drop(0, 7, 11).rotated(180), SILVER))

    @f.on("face")
    def muzzle(c):
        c.solid(shapes.ellipse(5, 10, 12, 9), ROSE.mix(wool, 0.5), outline=0.6)
        c.fill(shapes.circle(2, 6.5, 1.2) + shapes.circle(9, 6.5, 1.2), INK)

    rigs.face(f, at=(4, -4), gap=8, iris=RED, mouth=17, fierce=True)
    throws_from(f, "hand lead")
    teach(f, idle=versions("idel"), walk=["walk"])
    give_voice(Voice(310, buzz=0.9, warble=13), "Goat", light=NUMBERED_LIGHT_HITS)


def troll():
    f, hide = monster("troll", 0.95), MOSS.mix(STONE, 0.35).lighter(0.15)
    rigs.biped(f, hide, hide, body=(27, 26), head=(19, 16), stride=12, limb=12, arm=27)

    @f.on("body")
    def belly(c):
        c.fill(shapes.ellipse(3, -18, 17, 16), hide.lighter(0.3))
        c.solid(shapes.polygon([(-24, -10), (24, -10), (20, 4), (11, 1), (3, 8), (-6, 1), (-19, 5)], 2), WOOD)

    @f.on("face", z=-0.5)
    def ears_and_tuft(c):
        c.solid(shapes.leaf(-15, -1, 17, 200, 0.4) + shapes.leaf(15, -1, 15, -20, 0.4), hide)
        c.solid(shapes.flame(0, -19, 10), ORANGE)

    @f.on("face", z=2)
    def nose_and_tusks(c):
        for x in (-6, 13):
            c.solid(shapes.polygon([(x - 2.5, 13), (x, 2), (x + 2.5, 13)], 1), CREAM, outline=0.6)
        c.solid(shapes.ellipse(4, 3, 5.5, 4.5), hide.mix(ROSE, 0.4), outline=0.7)

    @f.part("held rear", "hand rear", z=-0.1)
    def club(c):
        c.solid(shapes.polygon([(3, 5), (6, 0), (-17, -38), (-31, -28)], 6), WOOD)
        c.fill(shapes.circle(-21, -28, 1.8) + shapes.circle(-14, -22, 1.4), BARK)

    rigs.face(f, at=(3, -4), gap=7, eye=3.6, mouth=14.5, fierce=True)
    throws_from(f, "hand lead")
    teach(f, idle=versions("idle", 3), walk=["walk"])
    give_voice(Voice(105, buzz=1.1), "Troll")


def mummy():
    f, linen = monster("mummy", 1.23), CREAM.mix(SAND, 0.45)
    rigs.biped(f, linen, linen, body=(15, 20), head=(22, 21), stride=19, limb=8, arm=22)

    def wrap(c, shape, rows):
        with c.clipped(shape):
            for i, y in enumerate(rows):
                c.stroke(shapes.line((-25, y + (-1) ** i * 3), (25, y - (-1) ** i * 3)), WOOD.alpha(0.75), 0.9)

    f.on("body", shapes.ellipse(0, -17, 15, 20), range(-32, 4, 5))(wrap)
    f.on("face", shapes.ellipse(0, 0, 22, 21), range(-17, 22, 6))(wrap)
    for limb in ("arm lead", "arm rear", "leg 0", "leg 1"):
        f.on(limb, shapes.rect(-4, 0, 8, 17), range(2, 18, 4))(wrap)

    @f.on("face")
    def slit_and_headdress(c):
        c.fill(shapes.rect(-15, -7, 35, 14, 7).rotated(-4), BARK)
        c.limb(shapes.path("M -20 -11 Q 0 -20 20 -12"), GOLD, 4)
        c.solid(shapes.drop(2, -21, 7), TEAL)

    for i, (bone, at) in enumerate((("face", (-20, 2)), ("hand lead", (0, 0)), ("body", (-13, -8)))):
        loose_end = shapes.path("M 0 0 C -12 2 -4 14 -15 18")
        f.part(f"sway bandage {i}", bone, at, z=-1)(lambda c, end=loose_end: c.limb(end, linen, 3.6))
    rigs.face(f, at=(3, 0), gap=8, iris=TEAL, mouth=13, fierce=True, line=SAND)
    throws_from(f, "hand lead")
    teach(f, enter=["enter the scene", "enter the scene v.2"], throw=["enter throw", "enter throw v.2"])
    give_voice(Voice(135, buzz=0.45, warble=3, breath=0.3), "Mummy", enter="Enter Enter_v2")


def scorpion():
    f, shell = monster("scorpion", 1.2), RED.mix(COPPER, 0.45)

    def plates(c):
        for x, radius in ((-22, 12), (-11, 14), (2, 15)):
            c.solid(shapes.ellipse(x, -23, 13, radius), shell)

    def joint(c, i):
        if i < 5:
            c.solid(shapes.ellipse(0, -6, 7.5 - 0.5 * i, 9), shell)
        else:
            c.solid(shapes.path("M -6 0 C -12 -14 0 -20 13 -25 Q 5 -17 7 -8 Q 6 3 -6 0 Z"), YELLOW)

    def claw(c):
        c.limb(shapes.path("M 0 0 Q 6 9 15 4"), shell, 5)
        c.solid(shapes.path("M 12 4 C 10 -12 28 -16 38 -7 L 24 -1 L 36 3 C 30 14 14 14 12 4 Z"), shell.lighter(0.15))

    rigs.prop(f, plates, shadow=42)
    for i, x in enumerate((-24, -13, -2, 9)):
        f.part(f"leg {i}", "trunk", (x, -17),
               z=1)(lambda c: c.limb(shapes.path("M 0 0 L -8 5 L -7 16"), shell.darker(), 3))
    rigs.chain(f, "tail", "body", (-28, -26), 6, (0, -13), joint, curl=27, turn=-42, z=-1)
    f.bone("head", "body", (12, -26), z=2)
    f.part("face", "head", (4, -6))(lambda c: c.solid(shapes.ellipse(0, 0, 17, 15), shell.lighter(0.1)))
    f.part("arm lead", "body", (22, -26), z=-1, turn=-22)(claw)
    f.part("arm rear", "body", (4, -15), z=4)(claw)
    rigs.face(f, at=(3, -2), gap=6.5, eye=4.2, iris=PURPLE, mouth=8, fierce=True, fangs=True)
    throws_from(f, "arm lead", (32, -2))
    teach(f, attack=[*versions("attack"), "attack v.1 BIG", "attack v.2 BIG"], walk=["walk"])
    give_voice(Voice(560, buzz=1.5, warble=30, breath=0.8), "Scorpion")


def vulture():
    f, plumage = monster("vulture", 1.13), BARK.lighter(0.15)
    rigs.flyer(f, plumage, plumage.mix(BLUE, 0.12), body=(23, 18), neck=(20, -24), span=56, hover=44)
    f.part("tail 0", "body", (-18, 4), 26, plumage, z=-1, turn=-80)(rigs.feathers)

    @f.on("body", z=1.5)
    def neck(c):
        c.limb(shapes.path("M 14 -6 Q 28 -10 22 -26"), ROSE, 8)
        c.solid(shapes.star(14, -6, 13, 9, 0.75, 0.12), CREAM)

    @f.on("face")
    def bald_head(c):
        c.solid(shapes.ellipse(0, 0, 14.5, 13.5), ROSE)
        c.solid(shapes.path("M 5 2 C 18 -4 32 2 28 18 Q 22 9 6 11 Z"), GOLD)

    for i, x in enumerate((-5, 7)):
        talons = shapes.path("M 0 0 L 1 12 L 7 16 M 1 12 L 1 18 M 1 12 L -4 16")
        f.part(f"leg {i}", "body", (x, 14), z=-1)(lambda c, talons=talons: c.limb(talons, GOLD, 2.4))
    rigs.face(f, at=(2, -3), gap=6, eye=4, iris=ORANGE, mouth=None, fierce=True)
    throws_from(f, "leg 1", (2, 20))
    teach(f, enter=versions("enter the scene"), throw=versions("enter throw"))
    give_voice(Voice(620, buzz=1.3, warble=9), "Vulture", enter="Enter_v1 Enter_v2")


for declare in (goat_thing, troll, mummy, scorpion, vulture):
    declare()
