"""The monsters of the sea: shark, jellyfish and merfolk."""

from figures.monsters.repertoire import NUMBERED_LIGHT_HITS, give_voice, monster, teach, throws_from, versions
from figures.rigging import rigs, voices
from figures.rigging.voices import Voice
from kit import shapes
from kit.palette import BLUE, CREAM, GOLD, ICE, MINT, ORANGE, PINK, PURPLE, RED, ROSE, STONE, TEAL, WHITE, YELLOW


def shark():
    f, skin = monster("shark", 0.94), BLUE.mix(STONE, 0.5)
    rigs.swimmer(f, skin, ICE.lighter(0.4), body=(40, 26), hover=46)

    @f.on("body")
    def jaws_and_gills(c):
        jaws = shapes.path("M 4 5 Q 20 10 36 4 Q 30 20 16 18 Q 7 15 4 5 Z")
        c.solid(jaws, RED.darker(0.55), outline=0.7, gloss=0)
        with c.clipped(jaws):
            for x in range(8, 36, 6):
                c.fill(shapes.polygon([(x - 3, 4), (x + 3, 4), (x, 13)]), WHITE)
                c.fill(shapes.polygon([(x, 20), (x + 6, 20), (x + 3, 13)]), WHITE)
        for x in (-16, -11, -6):
            c.stroke(shapes.arc(x + 10, -3, 10, 150, 210), skin.darker(0.5), 1.2)

    rigs.face(f, at=(1, -4), gap=7.5, mouth=None, fierce=True)
    throws_from(f, "body", (38, 14))
    teach(f, enter=["enter the scene v.1"])
    give_voice(Voice(125, buzz=0.8, warble=11), "Shark", enter="Enter_Scene", light=NUMBERED_LIGHT_HITS,
               final="Final_attack")


def jellyfish():
    f, jelly = monster("jellyfish", 1.2), PINK.lighter(0.25)
    rigs.biped(f, None, None, sleeves=jelly, hands=YELLOW, body=(24, 6), head=(30, 18), stride=0, limb=3.5, arm=26,
               hover=50)
    for i, x in enumerate((-15, -7, 1, 9, 16)):

        @f.part(f"sway tentacle {i}", "body", (x, -4), i, z=-1)
        def tentacle(c, i):
            bends = [((-1) ** (step + i) * 3, step * (10.5 - i % 2 * 2)) for step in range(5)]
            c.limb(shapes.curve(bends), PURPLE.lighter(0.35) if i % 2 else jelly, 4)

    @f.on("face", z=3)
    def bell(c):
        c.glow(0, -2, 48, PINK.alpha(0.45))
        c.solid(shapes.union(shapes.circle(x, 14, 6.5) for x in range(-25, 26, 10)), ROSE)
        c.solid(shapes.path("M -31 12 C -36 -38 36 -38 31 12 Q 0 17 -31 12 Z"), jelly, gloss=0.5)
        for x, y, radius in ((-19, -10, 3.5), (-8, -19, 2.5), (15, -16, 3), (-24, 2, 2)):
            c.fill(shapes.circle(x, y, radius), WHITE.alpha(0.55))

    rigs.face(f, at=(4, -2), iris=PURPLE, fierce=True, z=4)
    throws_from(f, "hand lead")
    teach(f)
    voice = Voice(480, buzz=0.05, warble=19)
    give_voice(voice, "Jellyfish", enter="enter_scene", escape="Escape_v1", light=NUMBERED_LIGHT_HITS)
    voice.says(voices.flee, "Jelly_escape_v2")


def merfolk():
    f, scales = monster("merfolk", 1.02), TEAL.mix(MINT, 0.3)
    rigs.biped(f, scales, scales, body=(16, 18), head=(21, 18), stride=0, arm=21, hover=38)

    @f.part("tail 0", "body", (0, -6), z=-1)
    def fish_tail(c):
        c.solid(shapes.leaf(-24, 22, 22, 160, 0.4) + shapes.leaf(-24, 22, 22, 235, 0.4), ORANGE)
        c.solid(shapes.path("M -14 -4 L 15 -4 C 18 26 -8 36 -27 22 Q -10 18 -14 -4 Z"), TEAL.darker(0.2))
        for x, y in ((-5, 10), (4, 10), (0, 17), (-9, 20)):
            c.stroke(shapes.arc(x, y, 3.5, 20, 160), MINT, 0.9)

    @f.on("body")
    def chest(c):
        c.fill(shapes.ellipse(2, -15, 9, 12), CREAM.mix(MINT, 0.5))
        c.limb(shapes.path("M -12 -3 Q 0 2 12 -3"), GOLD, 3.5)

    @f.on("face", z=-0.5)
    def fins(c):
        for degrees in (-125, -100, -75, -20, 5, 175, 200):
            c.solid(shapes.leaf(*shapes.polar(0, 0, 14, degrees), 21, degrees), ORANGE, outline=0.8)

    @f.part("held lead", "hand lead", z=-0.1)
    def trident(c):
        with c.at(0, 0, rotate=32):
            c.limb(shapes.path("M 0 26 L 0 -58 M -8 -55 Q -9 -40 0 -41 Q 9 -40 8 -55"), GOLD, 2.6)

    rigs.face(f, at=(3, -1), eye=5, iris=YELLOW, fierce=True, fangs=True)
    throws_from(f, "hand lead")
    teach(f, "marfolk ", win=versions("/merfolk win"))
    give_voice(Voice(215, buzz=0.6, warble=21), "Merfolk", enter="Enter_Scene", light=NUMBERED_LIGHT_HITS,
               win="win_v1 Win_v2")


for declare in (shark, jellyfish, merfolk):
    declare()
