"""The jewels of the necklace: a stone with an emblem, in a setting that grows finer with every level."""

from config.jewels import JEWELS, LEVELS
from kit import shapes
from kit.palette import (BLUE, COPPER, GOLD, GREEN, ICE, LAVENDER, MINT, MOON, ORANGE, PINK, PURPLE, RED, ROSE, SAND,
                         SILVER, TEAL, WHITE, WOOD, YELLOW)
from kit.picture import picture

METALS = {1: WOOD, 2: COPPER, 3: SILVER, 4: GOLD}
X, Y = 30, 34  # The stone's centre in the 60 x 60 square.


def _web():
    return shapes.star(X, Y, 11, points=8, inner=0.55)


def _bell():
    return shapes.polygon([(X - 9, Y + 7), (X - 6, Y - 6), (X, Y - 10), (X + 6, Y - 6), (X + 9, Y + 7)], 2.5)


def _scarab():
    return shapes.union([shapes.ellipse(X, Y + 2.5, 7, 8), shapes.circle(X, Y - 7, 3.8)])


def _bulb():
    return shapes.union([shapes.circle(X, Y - 3, 7), shapes.rect(X - 3.2, Y + 2, 6.4, 8, 1.5)])


# name: (the stone's colour, its emblem)
LOOKS = {
    "pink": (PINK, shapes.heart(X, Y, 10)),
    "green": (GREEN, shapes.leaf(X - 7, Y + 8, 21, degrees=-50)),
    "blue": (BLUE, shapes.drop(X, Y, 10)),
    "yellow": (YELLOW.darker(0.1), shapes.star(X, Y, 11)),
    "orange": (ORANGE, shapes.flame(X, Y, 10)),
    "spider": (PURPLE, _web()),
    "wolf": (LAVENDER.darker(0.3), shapes.polygon([(X - 7, Y - 8), (X + 7, Y - 8), (X + 1, Y + 11)], 2)),
    "boogieman": (PURPLE.darker(0.4), shapes.crescent(X + 1, Y, 9)),
    "vulture": (ICE.darker(0.3), shapes.leaf(X + 6, Y + 10, 23, degrees=-120, width=0.2)),
    "troll": (SAND.darker(0.25), shapes.star(X, Y, 11, points=12, inner=0.7)),
    "mummy": (TEAL, _scarab()),
    "shark": (BLUE.darker(0.35), shapes.circle(X, Y, 7.5)),
    "clown": (RED, _bell()),
    "steamalot": (COPPER.darker(0.2), shapes.gear(X, Y, 10)),
    "uberstain": (MINT.darker(0.35), _bulb()),
}


def loop(c, level):
    c.solid(shapes.ring(X, 9, 7, 4), METALS[level].darker(0.15), outline=0.8)


def stone(c, name, level):
    color, emblem = LOOKS[name]
    metal = METALS[level]
    c.solid(shapes.rect(X - 4, 9, 8, 9, 2.5), metal, outline=0.8)
    if level >= 3:
        c.solid(shapes.star(X, Y, 25, points=4 * level - 4, inner=0.78), metal.darker(0.1), outline=0.8)
    c.solid(shapes.regular(X, Y, 21, 8, rounding=3) if level > 1 else shapes.blob(X, Y, 20, wobble=0.06), metal)
    c.solid(shapes.circle(X, Y, 15.5), color, outline=0.8, gloss=0.15 * level)
    c.solid(emblem, color.mix(MOON, 0.8), outline=0.6, edge=color.darker(0.4))
    c.glint(X - 9, Y - 10, 2.4)
    if level == LEVELS[-1]:
        c.solid(shapes.circle(X, Y + 19, 3), ROSE, outline=0.6)
        c.twinkle(X + 16, Y - 15, 6, WHITE)


def whole(c, name, level):
    with c.at(0, 0, scale=2):
        loop(c, level)
        stone(c, name, level)


for n in LEVELS:
    picture(f"{JEWELS[0].back(n)}.png", 60, 60, sheet="JewelIcons", args=(n,), trim=True)(loop)
    for jewel in JEWELS:
        picture(f"{jewel.front(n)}.png", 60, 60, sheet="JewelIcons", args=(jewel.name, n), trim=True)(stone)
        picture(f"{jewel.full(n)}.png", 120, 120, sheet=jewel.full(n), args=(jewel.name, n))(whole)
