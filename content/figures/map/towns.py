"""The scenery of the circus, the clockwork town and the laboratory."""

from figures.map.props import add, eyes, light, post, puffs, scenery, stand
from figures.rigging.animation import hops, wave
from kit import shapes
from kit.palette import BARK, BLUE, COPPER, CREAM, DUSK, GOLD, GREEN, ICE, INK, MINT, PINE, PINK, PURPLE, RED, ROSE
from kit.palette import SAND, SILVER, SKIN, STONE, TEAL, WHITE, WOOD, YELLOW
from kit.shapes import circle, ellipse, leaf, path, polygon, rect

PLINTH = rect(-30, -14, 60, 14, 4)


def cog(radius, metal):
    return (shapes.gear(0, 0, radius, max(7, round(radius / 2.6))), metal), (circle(0, 0, radius * 0.28), BARK)


def rat(f, name, at):
    add(f, name, at, (leaf(-8, -3, 18, 200, 0.07), ROSE), (ellipse(0, -10, 10, 11), STONE), (circle(-6, -31, 5), ROSE),
        (circle(8, -31, 5), ROSE), (ellipse(1, -23, 9, 8), STONE), *eyes(-25, 3.6, 2.6, x=1),
        (circle(1, -19, 1.2), ROSE))


def bounce(bone):
    return lambda a: a.move(bone, y=hops(-6, 4))


# The circus.


@scenery("circus_01", "clown gate")
def clown_gate(f):
    arch = path("M -36 0 L -36 -34 C -36 -66 36 -66 36 -34 L 36 0 L 22 0 L 22 -30 C 22 -48 -22 -48 -22 -30 L -22 0 Z")
    stand(f, (arch, RED), shadow=42)
    add(f, "sway 0", (0, -52), (circle(-17, -22, 9), GREEN), (circle(17, -22, 9), GREEN), (circle(0, -16, 17), CREAM),
        (polygon([(-9, -30), (0, -52), (9, -30)], 1), BLUE), *eyes(-21), (path("M -9 -9 Q 0 3 9 -9 Z"), RED),
        (circle(0, -14, 4), RED))


@scenery("circus_02", "strongman", lambda a: a.scale("lift", 1, wave(0.14, 2, around=0.9)))
def strongman(f):
    stand(f, post(-8, 24, SKIN, 9), post(8, 24, SKIN, 9), (ellipse(0, -34, 19, 18), RED), (circle(0, -58, 12), SKIN),
          *eyes(-61, 4.5, 3), (leaf(0, -54, 11, 0), BARK), (leaf(0, -54, 11, 180), BARK))
    add(f, "lift", (0, -38), post(-20, 48, SKIN, 8), post(20, 48, SKIN, 8), (rect(-36, -48, 72, 4), SILVER),
        (circle(-38, -46, 12), DUSK), (circle(38, -46, 12), DUSK), z=-0.5)


@scenery("circus_03", "tentacles")
def tentacles(f):
    stand(f, (rect(-28, -34, 56, 34, 4), TEAL), (shapes.star(0, -17, 11), YELLOW))
    arm = path("M -7 4 C -16 -24 8 -34 -2 -50 Q -4 -62 12 -60 Q 4 -56 10 -46 C 16 -28 0 -22 7 4 Z")
    for i, x in enumerate((-16, 0, 16)):
        add(f, f"sway {i}", (x, -30), (arm, PURPLE if x else PINK), z=-1, turn=x * 1.2, scale=0.8 if x else 1)


@scenery("circus_04", "tent")
def tent(f):
    walls = polygon([(0, -80), (42, -40), (38, 0), (-38, 0), (-42, -40)], 2)
    stripes = [(walls.scaled(width, 1), color) for width, color in ((1, RED), (0.66, CREAM), (0.3, RED))]
    stand(f, post(0, 100, GOLD, 3), *stripes, (rect(-44, -44, 88, 7, 3), GOLD),
          (polygon([(0, -34), (14, 0), (-14, 0)]), BARK), shadow=48)
    add(f, "sway 0", (1, -94), (polygon([(0, -6), (24, 0), (0, 6)]), BLUE))


@scenery("circus_05", "targets")
def targets(f):
    stand(f, (PLINTH, WOOD))
    for i, (x, height) in enumerate(((-19, 34), (17, 56))):
        rings = [(circle(0, -height, radius), color) for radius, color in ((18, RED), (12, CREAM), (5, RED))]
        add(f, f"sway {i}", (x, -10), post(0, height, SAND, 4), *rings, z=-1)


@scenery("circus_06", "crow", lambda a: a.turn("crow", [0, 0, 30, 0, 30, 0, 0]))
def crow(f):
    stand(f, post(0, 50), (polygon([(-28, -44), (20, -44), (32, -34), (20, -24), (-28, -24)], 1), YELLOW), shadow=24)
    add(f, "crow", (0, -50), (leaf(-6, -12, 28, 170), DUSK), (ellipse(0, -14, 15, 13), DUSK),
        (polygon([(16, -35), (33, -29), (16, -25)]), GOLD), (circle(9, -31, 10), DUSK), *eyes(-33, 0, 3.4, x=12))


# The clockwork town.


@scenery("clockwork_01", "factory")
def factory(f):
    stand(f, post(26, 78, STONE, 13),
          (polygon([(-40, 0), (-40, -36), (-16, -54), (-16, -38), (8, -54), (8, -38), (40, -38), (40, 0)], 1), COPPER),
          *[(rect(x, -26, 10, 13, 2), YELLOW) for x in (-32, -15)], shadow=46)
    add(f, "spin 0", (20, -19), *cog(14, GOLD))
    puffs(f, (26, -82))


@scenery("clockwork_02", "big ben")
def clock_tower(f):
    stand(f, post(0, 50, SAND, 30), (rect(-21, -84, 42, 40, 3), COPPER), (circle(0, -64, 16), CREAM),
          (polygon([(-25, -83), (0, -106), (25, -83)], 1), TEAL), (rect(-7, -22, 14, 22, 6), BARK),
          (rect(0, -65, 8, 2), INK), shadow=28)
    add(f, "spin 0", (0, -64), (rect(-0.6, -12, 1.2, 13), INK))


@scenery("clockwork_03", "planetarium")
def orrery(f):
    stand(f, post(0, 56, COPPER), (PLINTH, COPPER), (shapes.ring(0, -58, 35, 33), GOLD))
    for i, (reach, color) in enumerate(((34, BLUE), (21, ROSE))):
        add(f, f"spin {i}", (0, -58), (rect(0, -1, reach, 2), GOLD), (circle(reach, 0, reach / 4.5), color),
            turn=i * 140)
    add(f, "sun", (0, -58), (shapes.star(0, 0, 14, 10, 0.75), YELLOW), z=2)


@scenery("clockwork_04", "gears")
def gears(f):
    stand(f, post(-14, 44, STONE), post(22, 68, STONE), (PLINTH, STONE))
    add(f, "spin 0", (-14, -42), *cog(26, COPPER))
    add(f, "spin 1", (22, -66), *cog(20, GOLD))


@scenery("clockwork_05", "zeppelin")
def zeppelin(f):
    add(f, "hover", (0, -62), (polygon([(-24, 0), (-52, -18), (-46, 0), (-52, 18)], 2), RED),
        (rect(-15, 14, 30, 18, 5), WOOD), (ellipse(0, 0, 44, 21), SAND), (ellipse(0, 0, 44, 8), CREAM),
        *[(circle(x, 26, 2.4), YELLOW) for x in (-7, 0, 7)], parent="root")
    add(f, "spin 0", (-21, 26), (ellipse(0, 0, 2.5, 9), SILVER), parent="hover")


# The laboratory.


@scenery("science_01", "math")
def blackboard(f):
    stand(f, post(-26, 40), post(26, 40), (rect(-42, -82, 84, 54, 3), WOOD), (rect(-37, -77, 74, 44, 1), PINE))
    for i, (sum_, y) in enumerate((("1+1=2", -66), ("2+2=?", -45))):
        f.part(f"glow {i}", "body", (0, y), z=1)(lambda c, sum_=sum_: c.text(sum_, 0, 0, 17, WHITE, outline=0))


@scenery("science_02", "flowers compas bee", lambda a: a.move("hover", x=wave(18)))
def compass_flower(f):
    stand(f, (polygon([(-18, -24), (18, -24), (13, 0), (-13, 0)], 2), COPPER), shadow=22)
    add(f, "sway 0", (0, -22), post(0, 34, GREEN, 4), (leaf(0, -4, 22, -30), GREEN),
        (shapes.star(0, -40, 24, 8, 0.62, 0.25), PINK), (circle(0, -40, 13), CREAM), z=-1)
    add(f, "spin 0", (0, -40), (leaf(0, 0, 11, -90), RED), (leaf(0, 0, 11, 90), BLUE), parent="sway 0")
    add(f, "hover", (0, -96), (ellipse(-1, -7, 4, 6), ICE), (ellipse(0, 0, 9, 6), YELLOW), (rect(-2, -5, 2, 10), INK))


def twist(a):
    for i, rung in enumerate(a.each("rung *")):
        a.scale(rung, wave(1, 1, i / 9), 1)


@scenery("science_03", "dna monsters", twist)
def helix(f):
    stand(f, (rect(-24, -92, 48, 84, 18), TEAL.darker(0.3)), (PLINTH, SILVER))
    for i in range(6):
        add(f, f"rung {i}", (0, -24 - 11 * i), (rect(-13, -1, 26, 2), WHITE), (circle(-13, 0, 4), PINK),
            (circle(13, 0, 4), MINT))
    add(f, "sway 0", (0, -90), (ellipse(0, -7, 13, 10), GREEN), *eyes(-10, 5), z=-1)


@scenery("science_04", "rat mixing", bounce("rat"))
def rat_mixing(f):
    stand(f, (path("M 8 -66 L 22 -66 L 22 -42 L 40 -8 Q 42 0 34 0 L -4 0 Q -12 0 -10 -8 L 8 -42 Z"), ICE),
          (polygon([(2, -25), (28, -25), (38, -3), (-8, -3)], 2), GREEN), shadow=44)
    rat(f, "rat", (-26, 0))
    puffs(f, (15, -66), GREEN, 4)
    light(f, (15, -16), 30, GREEN)


@scenery("science_05", "owl with rats", bounce("rat *"))
def owl_with_rats(f):
    stand(f, (rect(-22, -13, 44, 13, 2), RED), (rect(-19, -25, 38, 12, 2), BLUE), (ellipse(0, -44, 18, 21), WOOD),
          (ellipse(0, -39, 11, 13), SAND), shadow=50)
    add(f, "sway 0", (0, -58), (ellipse(0, -9, 19, 15), WOOD), *eyes(-10, 8, 7), (leaf(0, -7, 10, 90), GOLD),
        (polygon([(-24, -25), (0, -33), (24, -25), (0, -19)]), DUSK))
    for i, x in enumerate((-36, 38)):
        rat(f, f"rat {i}", (x, 0))
