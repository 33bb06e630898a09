"""The monsters of the forest: wasp, spider, snake, boogieman and wolf."""

from figures.monsters.repertoire import NUMBERED_LIGHT_HITS, give_voice, monster, teach, throws_from, versions
from figures.rigging import rigs
from figures.rigging.voices import Voice
from kit import shapes
from kit.palette import CREAM, DUSK, GREEN, ICE, INK, LAVENDER, MINT, MOSS, ORANGE, PURPLE, RED, ROSE, SILVER, STONE
from kit.palette import WHITE, YELLOW


def wasp():
    f = monster("wasp", 1.15)

    def wing(c, span, color):
        c.solid(shapes.ellipse(0, -span / 2, 9, span / 2), color.alpha(0.8), outline=0.6)
        c.stroke(shapes.line((0, 0), (0, -span * 0.75)), WHITE, 0.8)

    rigs.flyer(f, YELLOW, ICE, body=(13, 12), head=(17, 16), neck=(10, -7), span=40, hover=48, draw_wing=wing)
    rigs.face(f, at=(3, -1), gap=7, eye=5, iris=RED, fierce=True, fangs=True)

    @f.part("tail 0", "body", (-8, 4), z=-0.5, turn=-38)
    def abdomen(c):
        c.solid(shapes.polygon([(-32, -4), (-50, 2), (-32, 5)]), SILVER)
        bulb = shapes.ellipse(-17, 0, 21, 14)
        c.solid(bulb, YELLOW)
        with c.clipped(bulb):
            for radius in (10, 21, 32):
                c.stroke(shapes.arc(0, 0, radius, 110, 250), INK.lighter(0.12), 5.5)

    for i, x in enumerate((-5, 6)):

        @f.part(f"sway feeler {i}", "face", (x, -14), z=-1, turn=x * 3)
        def feeler(c):
            c.limb(shapes.path("M 0 0 Q -2 -13 7 -16"), DUSK, 1.4, outline=0.6)
            c.solid(shapes.circle(7, -16, 2.8), ORANGE)

        f.part(f"leg {i}", "body", (x, 9), z=1)(lambda c: c.limb(shapes.path("M 0 0 L 6 8 L 2 16"), DUSK, 2.2))
    throws_from(f, "body", (16, 24))
    teach(f, idle=["idle"], walk=["walk(fly)"])
    give_voice(Voice(240, buzz=1.4, warble=38), "Wasp", enter="enter_02", attack="attack_v1_02 attack_v2_02",
               escape="escape_v1_02 escape_v2_02", hard="hit_hard_02", light="hit_light_02 hit_light_v2 hit_light_v3")


def spider():
    f, hide = monster("spider", 0.97), PURPLE.darker(0.15)

    def belly(c):
        c.solid(shapes.blob(-14, -42, 27, wobble=0.03), hide)
        c.solid(shapes.polygon([(-28, -60), (-12, -62), (-26, -36), (-10, -38)], 2), RED, outline=0.5)

    def leg(c, x, color):
        c.limb(shapes.curve([(0, 0), (x * 0.55, -13), (x * 0.9, 0), (x, 22)]), color, 3.6)

    rigs.prop(f, belly, shadow=46)
    for i, x in enumerate((-50, -36, -24, -12, 14, 24, 33, 43)):
        f.part(f"leg {i}", "trunk", (x * 0.2, -23), x, hide.lighter(0.2) if i % 2 else hide, z=1 if i % 2 else -1)(leg)
    f.bone("head", "body", (8, -26), z=2)

    @f.part("face", "head", (6, -4))
    def head(c):
        c.solid(shapes.ellipse(0, 0, 19, 16), hide.lighter(0.2))
        for x, y in ((-6, -10), (0, -12), (6, -12), (11, -9)):
            c.solid(shapes.circle(x, y, 1.8), YELLOW, outline=0.6)

    rigs.face(f, at=(3, 0), gap=7, eye=4.4, iris=GREEN, mouth=8.5, fierce=True, fangs=True)
    throws_from(f, "face", (20, 10))
    teach(f, "spider-", attack=versions("attack", 3), walk=versions("walk"), enter=["/spider enter the scene"],
          throw=["/spider enter throw"], final=["/spider final attack"])
    give_voice(Voice(760, buzz=1.1, warble=26, breath=0.5), "Spider", attack="Attack_v1 Attack_v2 Attack_v3")


def snake():
    f = monster("snake", 0.86)

    def coils(c):
        for y, radius in ((-9, 36), (-22, 28)):
            c.solid(shapes.rect(-radius, y - 9, 2 * radius, 18, 9), GREEN.darker(0.1))
            for x in range(10 - radius, radius - 5, 14):
                c.fill(shapes.regular(x, y - 1, 4.5, 4), MOSS.darker(0.2))

    rigs.prop(f, coils, shadow=42)

    @f.part("tail 0", "body", (-30, -10), z=-1)
    def rattle(c):
        c.limb(shapes.path("M 0 0 Q -18 0 -17 -20"), GREEN, 8)
        for i in range(3):
            c.solid(shapes.ellipse(-17, -23 - 6 * i, 6.5 - 1.4 * i, 3.6), ORANGE)

    @f.part("sway neck", "body", (0, -28), z=1)
    def neck(c):
        c.solid(shapes.smooth([(4, -14), (-22, -44), (4, -66), (28, -44)]), MOSS)
        c.limb(shapes.path("M 0 0 C 20 -14 -6 -30 4 -50"), GREEN, 16)
        c.stroke(shapes.path("M 4 2 C 24 -14 -2 -30 8 -50"), YELLOW.lighter(0.4), 6)

    f.bone("head", "sway neck", (4, -48), z=1)
    f.part("face", "head", (6, -8))(lambda c: c.solid(shapes.ellipse(0, 0, 22, 15), GREEN))
    tongue = shapes.path("M 0 0 Q 8 8 16 5 L 21 1 M 16 5 L 21 8")
    f.part("sway tongue", "face", (10, 10), z=-0.5)(lambda c: c.limb(tongue, RED, 1.8, outline=0.6))
    rigs.face(f, at=(5, -4), gap=8, eye=5, iris=ORANGE, mouth=10, fierce=True, fangs=True)
    throws_from(f, "face", (24, 10))
    teach(f, attack=[*versions("attack"), "attack v.1 BIG"], light=["light hit v.1"], walk=["slither (walk)"])
    give_voice(Voice(420, buzz=0.2, breath=3), "Snake")


def boogieman():
    f, cloak = monster("boogieman", 1.19), DUSK.darker(0.2)
    rigs.biped(f, None, None, sleeves=cloak, hands=MINT, body=(20, 22), stride=0, arm=25, limb=8, hover=22)

    @f.on("body")
    def rags(c):
        hem = [(-32, 10), (-20, 3), (-15, 15), (-5, 4), (3, 15), (10, 3), (21, 11)]
        c.solid(shapes.polygon([(-15, -40), *hem, (16, -40)], 2), cloak)
        c.solid(shapes.rect(-4, -16, 11, 10, 1).rotated(12), PURPLE, outline=0.6)

    @f.on("face")
    def hood(c):
        c.solid(shapes.path("M 0 23 C -34 22 -30 -10 -20 -20 Q -24 -32 -38 -34 C 10 -48 28 -16 27 2 Q 26 22 0 23 Z"),
                cloak)
        c.solid(shapes.ellipse(4, 2, 19, 17), INK, gloss=0, edge=LAVENDER)
        c.fill(shapes.polygon([(-7, 8), (-3, 11), (0, 9), (4, 12), (8, 9), (11, 11), (15, 7), (10, 15), (-2, 15)]),
               MINT)

    for side in ("lead", "rear"):
        claws = shapes.union(shapes.leaf(0, 1, 13, degrees, 0.17) for degrees in (60, 90, 120))
        f.on(f"hand {side}", z=-0.1)(lambda c, claws=claws: c.solid(claws, MINT))
    f.part("glow eyes", "face", (4, -2), z=0.5)(lambda c: c.glow(0, 0, 19, GREEN.alpha(0.6)))
    rigs.face(f, at=(4, -2), gap=8, iris=GREEN, mouth=None, fierce=True, line=MINT)
    throws_from(f, "hand lead")
    teach(f, walk=["hovering (walking)"])
    give_voice(Voice(150, buzz=0.25, warble=6, breath=0.4), "Boogieman", light=NUMBERED_LIGHT_HITS)


def wolf():
    f, fur = monster("wolf", 1.17), STONE.mix(DUSK, 0.25)
    rigs.four_legged(f, fur, body=(29, 17), head=(20, 18), neck=(18, -12), feet=SILVER, limb=9)
    brush = shapes.path("M 2 4 C -22 6 -30 -14 -24 -36 L -18 -28 L -14 -32 C -14 -16 -4 -12 4 -8 Z")
    f.part("tail 0", "body", (-24, -4), z=-1)(lambda c: c.solid(brush, fur))
    f.on("head", z=-1)(lambda c: c.solid(shapes.star(0, 2, 25, 10, 0.74, 0.05), SILVER))

    @f.on("face", z=-0.5)
    def ears(c):
        for x in (-11, 8):
            c.solid(shapes.polygon([(x - 8, -10), (x - 2, -34), (x + 9, -12)], 2), fur)
            c.fill(shapes.polygon([(x - 3, -16), (x - 1.5, -27), (x + 4, -16)]), ROSE)

    @f.on("face")
    def muzzle(c):
        c.solid(shapes.rect(2, 10, 23, 9, 5), SILVER.darker(0.15))
        for x in (10, 16, 22):
            c.solid(shapes.polygon([(x - 2.5, 10), (x + 2.5, 10), (x, 17)]), CREAM, outline=0.5, gloss=0)
        c.solid(shapes.rect(0, 1, 30, 11, 6), SILVER)
        c.solid(shapes.ellipse(28, 3, 4.6, 3.6), INK.lighter(0.1), gloss=0.6)

    rigs.face(f, at=(3, -5), gap=7.5, eye=4.3, iris=YELLOW, mouth=None, fierce=True)
    throws_from(f, "face", (28, 16))
    teach(f)
    give_voice(Voice(260, buzz=0.7, warble=4), "Wolf")


for declare in (wasp, spider, snake, boogieman, wolf):
    declare()
