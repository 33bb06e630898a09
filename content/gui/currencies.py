"""The icons of what the player earns and spends. Each is drawn in a square of 32 points."""

from kit import shapes
from kit.palette import BLUE, GOLD, ICE, MOON, PURPLE, RED, WHITE
from kit.picture import picture


def draw(c, icon, x, y, size):
    with c.at(x - size / 2, y - size / 2, size / 32):
        icon(c)


def gold(c):
    c.solid(shapes.circle(16, 16, 14), GOLD, outline=1.2)
    c.stroke(shapes.circle(16, 15.5, 10.5), GOLD.darker(0.25), 1)
    c.solid(shapes.star(16, 16, 8), GOLD.lighter(0.5), outline=0.6, edge=GOLD.darker(0.35))
    c.glint(9, 7.5, 2.6)


def token(c):
    c.solid(shapes.regular(16, 16, 15.5, 6, rounding=3), PURPLE, outline=1.2)
    c.solid(shapes.crescent(17, 15.5, 8).rotated(-25), MOON, outline=0.6, edge=PURPLE.darker(0.5))
    c.glint(9.5, 8, 2.4)


def diamond(c):
    c.solid(shapes.polygon([(8, 4), (24, 4), (31, 13), (16, 30), (1, 13)], 1.5), BLUE.mix(ICE, 0.3), outline=1.2)
    c.fill(shapes.polygon([(10, 13), (16, 4.5), (22, 13), (16, 28)]), ICE.alpha(0.75))
    c.stroke(shapes.line((2.5, 13), (29.5, 13)), WHITE.alpha(0.8), 0.8)
    c.twinkle(9, 8, 4)


def heart(c):
    c.solid(shapes.heart(16, 15.7, 13.9), RED, outline=1.1)
    c.glint(8, 9, 3)


# A shop button has no more room for a currency than its line of text.
@picture("gold_currency.png", 20, 20, sheet="Menu", args=(gold,))
@picture("token_currency.png", 20, 20, sheet="Menu", args=(token,))
@picture("diamod.png", 20, 20, sheet="Menu", args=(diamond,))
@picture("energy_currency.png", 22, 22, sheet="Menu", args=(heart,))
@picture("red_heart.png", 44, 40, sheet="8888_Set_03", args=(heart,))
def icon_picture(c, icon):
    draw(c, icon, c.cx, c.cy, c.width)
