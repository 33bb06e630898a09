"""The icons of a level's goals."""

from board import looks, things
from board.colours import COLOURS
from board.frames import icon
from kit import shapes
from kit.palette import BLUE, GOLD, GREEN, INK, MOON, PURPLE, RED, SAND, WHITE

SIDE = 28


def nightmare(c):
    horn = shapes.path("M 6 -13 Q 14 -14 16 -21 Q 21 -12 14 -5 Z")
    c.solid(horn + horn.mirrored(), SAND)
    c.solid(shapes.star(0, 2, 20.5, points=13, inner=0.84, rounding=0.05), PURPLE.darker(0.2), gloss=0.2)
    eye = shapes.path("M 2.5 0 L 12.5 -5.5 C 14 5 4 6 2.5 0 Z")
    c.solid(eye + eye.mirrored(), MOON, outline=0.8, edge=INK, gloss=0)
    c.fill(shapes.path("M -9 8 Q 0 10 9 8 C 6 18 -6 18 -9 8 Z"), INK)
    for side in (-1, 1):
        c.fill(shapes.ellipse(side * 7.4, 0.2, 1.3, 2.3), INK)
        c.fill(shapes.polygon([(side * 2, 9), (side * 6.4, 8.5), (side * 4.2, 13)]), WHITE)


def score(c):
    for side in (-1, 1):
        c.stroke(shapes.circle(side * 13.5, -8, 5.5), GOLD.darker(0.72), 4.6)
        c.stroke(shapes.circle(side * 13.5, -8, 5.5), GOLD, 2.6)
    c.solid(shapes.rect(-3, 4, 6, 12), GOLD)
    c.solid(shapes.rect(-10.5, 14, 21, 6, 2), GOLD)
    c.solid(shapes.path("M -13.5 -18.5 L 13.5 -18.5 C 14.5 16 -14.5 16 -13.5 -18.5 Z"), GOLD)
    c.solid(shapes.star(0, -7.5, 7.5), WHITE, outline=0.6, edge=GOLD.darker(0.4))


def ice(c):
    c.fill(shapes.rect(-19, -19, 38, 38, 4.5), BLUE.lighter(0.2))
    things.ice(c, 2)


def goo(c):
    c.fill(shapes.circle(0, 0, 19), GREEN)
    things.goo(c, 2)


def key(c):
    with c.at(0, 0, scale=1.1, rotate=-40):
        things.key(c)


def bomb(c):
    looks.bomb(c, RED)
    c.stroke(shapes.line((0, -7), (0, 0), (5, 3)), INK, 1.8)


OTHER_GOALS = {
    "nightmare": nightmare,
    "score": score,
    "ice": ice,
    "goo": goo,
    "delivery_placeholder": things.delivery_place,
    "skull": things.skull,
    "destroyable_teleport": lambda c: things.flower(c, 3),
    "hidden_object": key,
    "bomb": bomb,
    "gear": things.gear,
    "flask": things.flask,
}
for _name, _paint in OTHER_GOALS.items():
    icon(f"gui_quest_{_name}.png", SIDE, _paint)

for _colour in COLOURS:
    for _stone, _end in ((False, ".png"), (True, "_stone.png")):
        icon(f"gui_quest_{_colour.word}{_end}", SIDE, looks.passive, _colour, _stone)
        icon(f"gui_quest_{_colour.word}_power{_end}", SIDE, looks.power, _colour, _stone)
    icon(f"gui_symbol_special_{_colour.word}.png", SIDE, looks.power, _colour, False)
