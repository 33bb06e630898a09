"""The tutorials' pointing hand and their small demonstrations."""

from functools import partial

from board import looks, things
from board.colours import COLOURS
from figures.effects import art
from figures.heroes import cast
from figures.rigging import motions, rigs
from figures.rigging.animation import hops, shake, wave
from figures.rigging.figure import Figure
from kit import faces, shapes
from kit.palette import CREAM, DUSK, GOLD, INK, PURPLE, RED, SKIN, STONE, TEAL

FOLDER = "Tutorials"


def hand(c):
    """A right hand that points up, its fingertip on the bone."""
    fingers = shapes.union(shapes.rect(x, top, 8, 20, 4) for x, top in ((-4, 0), (3, 13), (9.5, 15), (15.5, 18)))
    c.solid(fingers + shapes.rect(-4, 14, 27.5, 30, 10) + shapes.rect(-12, 21, 8, 20, 4).rotated(-35), SKIN, gloss=0.2)
    for x, top in ((3.6, 16), (10.4, 18), (16.6, 20)):
        c.stroke(shapes.line((x, top), (x, top + 6)), SKIN.darker(0.45), 0.8)
    c.solid(shapes.rect(-3, 41, 25, 9, 3), TEAL)


def pointer():
    f = Figure("tutorial_active_jewel", FOLDER, reach=60)
    f.part("jewel", hidden=True)(art.hammer)
    f.part("ripple", "root", (0, 0), 16, hidden=True)(art.halo)
    f.part("hand", hidden=True)(hand)

    def gesture(a, side, lift):
        """`lift` is the track of the fingertip's distance from the screen, from 0 to 1."""
        a.show("hand")
        a.scale("root", side, 1)
        a.move("hand", y=[9 * height for height in lift])
        a.scale("hand", [0.9 + 0.1 * height for height in lift])

    def ripple(a):
        touch = a.during(0.33, 0.9)
        touch.show("ripple")
        touch.scale("ripple", [0.2, 1.2])
        touch.fade("ripple", [1, 0])

    for name, side in (("left", -1), ("right", 1)):
        f.animate(f"{name} hand clicking", 1, partial(gesture, side=side, lift=(1, 0, 0.6, 1)), ripple)
        f.animate(f"{name} hand click only", 0.25, partial(gesture, side=side, lift=(1, 0)))
        f.animate(f"{name} hand unclick only", 0.25, partial(gesture, side=side, lift=(0, 1)))
    f.animate("active jewel tutorial", 1.4, partial(gesture, side=1, lift=(1, 0, 0.6, 1)), ripple,
              lambda a: a.show("jewel"))


# A slide that makes a match, on a scrap of board.

TILES = dict(zip("pgbyo", COLOURS))
TILE_SCALE = 0.85
RIGHT, DOWN = (1, 0), (0, 1)


def tile(c, letter):
    with c.at(0, 0, scale=TILE_SCALE):
        if letter == "#":
            things.skull(c)
        else:
            looks.passive(c, TILES[letter.lower()], stone=False)


def power_tile(c):
    with c.at(0, 0, scale=TILE_SCALE):
        looks.power(c, TILES["p"], stone=False)


def ice(c):
    with c.at(0, 0, scale=0.9):
        things.ice(c, 1)


def goo(c):
    things.goo(c, 1)


def flower(c):
    """Hides the tile of its cell, as on the board."""
    c.fill(shapes.rect(-20, -20, 40, 40, 5), DUSK)
    things.flower(c, 3)


def demonstration(name, rows, corner, slide, match_at, fixtures=(), leaves=None, cell=(41, 41)):
    """`rows` is the board after the slide: capitals and "#" vanish at `match_at` seconds, and "." is no cell.

    `corner` is the middle of its first cell. `slide` is a direction and the cell that the hand drags a tile into.
    A fixture is a cell, a picture and its z. `leaves` is a picture that the match leaves behind.
    """
    f, ((dx, dy), target) = Figure(name, FOLDER, reach=60), slide
    cells = {(x, y): letter for y, row in enumerate(rows) for x, letter in enumerate(row) if letter != "."}
    line = sorted(place for place in cells if (place[1] == target[1] if dx else place[0] == target[0]))
    (width, height), seconds = cell, match_at + 1.2

    def middle(place):
        return corner[0] + place[0] * width, corner[1] + place[1] * height

    for place, letter in cells.items():
        ground = shapes.rect(1 - width / 2, 1 - height / 2, width - 2, height - 2, 5)
        f.part(f"cell {place}", at=middle(place), z=-2)(lambda c, ground=ground: c.fill(ground, DUSK.alpha(0.6)))
        f.part(f"tile {place}", "root", middle(place), letter)(tile)
    f.part("pushed out", "root", middle(line[-1]), cells[line[0]])(tile)  # It comes back in at the line's start.
    for i, (place, draw, z) in enumerate(fixtures):
        f.part(f"fixture {i}", at=middle(place), z=z)(draw)
    if leaves:
        f.part("prize", at=middle(target), z=2)(leaves)
    f.part("hand", at=middle(target), z=5, scale=0.7)(hand)

    @f.animate(name, seconds)
    def play(a):
        match = match_at / seconds
        drag, pop = a.during(match * 0.45, match * 0.85), a.during(match, match + 0.05)
        for bone in ("hand", *(f"tile {place}" for place in line[1:])):
            drag.move(bone, [-dx * width, 0], [-dy * height, 0])
        drag.scale(f"tile {line[0]}", [0, 1])
        drag.scale("pushed out", [1, 0])
        a.during(0, match).fade("hand", {0.1: 0, 0.25: 1, 0.88: 1, 1: 0})
        a.during(0, match).scale("hand", {0.25: 1.2, 0.4: 1})
        for place, letter in cells.items():
            if not letter.islower():
                pop.scale(f"tile {place}", [1, 0])
        pop.scale("fixture *", [1, 0])
        pop.scale("prize*", [0, 1.15])
        a.fade("root", {0: 0, 0.06: 1, 0.93: 1, 1: 0})


def repel_monster(name, is_jewelled):
    f = Figure(name, FOLDER)
    cast.duv(f.group("duv", (-40, 30), scale=0.7))
    bogey = f.group("bogey", (44, 30), scale=(-0.7, 0.7))
    rigs.biped(bogey, STONE, PURPLE, stride=8)
    rigs.face(bogey, iris=RED, fierce=True, fangs=True)
    f.part("bolt", "root", (-18, 8), 0.6, z=9, hidden=True)(art.diamond if is_jewelled else art.power_tile)

    @f.animate("tutorial_repel_monster", 3)
    def play(a):
        motions.attack(a.of("duv").during(0.05, 0.45), reach=12)
        a.during(0.22, 0.4).show("bolt")
        a.during(0.22, 0.4).move("bolt", x=[0, 58], y=hops(-14))
        motions.hit(a.of("bogey").during(0.4, 0.65), force=2)
        a.of("bogey").fade("root", {0: 0, 0.08: 1, 0.6: 1, 0.75: 0})
        motions.cheer(a.of("duv").during(0.6, 1), jumps=2)


def alarm_clock():
    f = Figure("tutorial_clock", FOLDER)

    def case(c):
        c.limb(shapes.line((-20, -3), (0, -34), (20, -3)), GOLD, 4)
        c.solid(shapes.circle(0, -36, 29), RED)
        c.solid(shapes.circle(0, -36, 23), CREAM, gloss=0)
        for degrees in range(0, 360, 30):
            c.fill(shapes.circle(*shapes.polar(0, -36, 19.5, degrees), 1), INK)
        faces.face(c, 0, -29, 28)
        c.stroke(shapes.line((-8, -46), (0, -38), (10, -50)), INK, 2)

    rigs.prop(f, case)
    bell = shapes.path("M -13 0 C -13 -17 13 -17 13 0 Z")
    for side in (-1, 1):
        f.part(f"bell {side}", "body", (side * 18, -62), z=-1, turn=side * 34)(lambda c: c.solid(bell, GOLD))

    @f.animate("clock ringing", 2)
    def ring(a):
        a.move("root", -2, -4)
        a.during(0, 0.6).turn("trunk", shake(7, 8))
        a.during(0, 0.6).turn("bell *", wave(12, 9))


pointer()
alarm_clock()
repel_monster("tutorial_repel_monster", is_jewelled=False)
repel_monster("tutorial_passive_jewel", is_jewelled=True)

# The tutorial node lays its own bursts over these three, at these places and times.
demonstration("tutorial_black_tile", ["bygP", "og#P", "yboP"], (-41.5, -87), (RIGHT, (3, 1)), 3.9)
demonstration("tutorial_ice", ["ygob", "bPPP"], (-43, -78), (DOWN, (3, 1)), 2.8, [((1, 1), ice, 1)], cell=(45, 36))
demonstration("tutorial_teleport", ["Gby", "PPP"], (-58, -68), (DOWN, (0, 1)), 3.45, [((0, 0), flower, 1)],
              cell=(45, 45))

demonstration("tutorial_collect_tile", ["gyo", "BBB"], (-41, -20), (DOWN, (1, 1)), 2.4)
demonstration("tutorial_goo", ["bpg", "YYY"], (-41, -20), (DOWN, (2, 1)), 2.4, [((0, 1), goo, 1)])
demonstration("tutorial_power_tile", ["gybo", "PPPP"], (-61, -20), (DOWN, (2, 1)), 2.4, leaves=power_tile)
