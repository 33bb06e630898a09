"""What the shop buttons show: boosters, packs of diamonds, baskets and the stamp."""

from gui import currencies, worlds
from kit import shapes
from kit.palette import BLUE, GOLD, ICE, MOON, ORANGE, PINK, RED, SILVER, WOOD
from kit.picture import picture
from kit.texts import texts

ITEM_SIZE = (68, 44)
# A basket button writes its countdown under the picture, so the picture is smaller and raised.
BASKET_ITEM_SIZE = (48, 28)

texts("Various", ID_TXT_FREE="Free")
texts(
    "HardShop",
    ID_TXT_SHOP_STAMP_POPULAR="Popular",
    ID_TXT_SHOP_STAMP_VALUE="Best value",
    ID_TXT_SHOP_BUNDLE_FREE_GET_IT="Get it!",
    ID_TXT_SHOP_BUNDLE_FREE_GIFT="A Present for You",
)


@picture("shop_stamp.png", 24, 13, sheet="Menu")
def stamp(c):
    c.solid(shapes.polygon([(1, 1), (23, 1), (23, 12), (1, 12), (4.5, 6.5)], 1), RED, outline=0.8, gloss=0)


# Boosters are drawn in a square of 32 points.
def hammer(c):
    with c.at(16, 16, rotate=40):
        c.limb(shapes.line((0, -4), (0, 13)), WOOD, 3.5)
        c.solid(shapes.rect(-9.5, -11.5, 19, 10, 2.5), SILVER)
        c.fill(shapes.star(0, -6.3, 3.6), GOLD)


def power_tile(c):
    c.solid(shapes.circle(16, 16, 11.5), BLUE)
    c.fill(shapes.polygon([(18.5, 7), (10.5, 17.5), (15, 17.5), (13.5, 25), (21.5, 14), (17, 14)], 0.4), MOON)


def superpower(c):
    c.solid(shapes.star(16, 16, 14, points=8, inner=0.68), PINK)
    c.solid(shapes.star(16, 16, 7), MOON, outline=0.5)


def reshuffle(c):
    for degrees, color in ((0, ORANGE), (180, ICE)):
        with c.at(16, 16, rotate=degrees):
            c.limb(shapes.arc(0, 0, 9, 195, 320), color, 3.5)
            c.solid(shapes.polygon([(2.5, -3.5), (11.5, -9.5), (10.5, 0.5)], 0.6), color)


def glowing(c, booster):
    c.glow(c.cx, c.cy, c.cx, MOON.alpha(0.9))
    currencies.draw(c, booster, c.cx, c.cy, 30)


for _booster in (hammer, power_tile, superpower, reshuffle):
    picture(f"{_booster.__name__}_glowing.png", 34, 34, sheet="Menu", args=(_booster,))(glowing)


def diamond_pile(c, count):
    spots = ((0, 2), (-10, 5), (10, 5), (-5, -4), (5, -5), (-15, -2), (15, -2))[:count]
    for dx, dy in sorted(spots, key=lambda spot: spot[1]):
        currencies.draw(c, currencies.diamond, 30 + dx, 21 + dy, 18)


for _pack, _count in enumerate((1, 2, 3, 5, 7), 1):
    picture(f"shop_diamonds_{_pack}.png", *ITEM_SIZE, sheet="Menu", args=(_count,))(diamond_pile)


def hero(c):
    c.solid(shapes.star(20, 21, 14), GOLD)


def loyalty(c):
    currencies.draw(c, currencies.heart, 20, 20, 28)


def welcome(c):
    c.solid(shapes.rect(9, 11, 22, 20, 2), PINK)
    c.solid(shapes.rect(17.5, 11, 5, 20), MOON, outline=0.4)
    for degrees in (-150, -30):
        c.solid(shapes.leaf(20, 11, 9, degrees), MOON, outline=0.6)


@picture("shop_gift.png", 56, 44, sheet="Menu")
def gift(c):
    with c.at(2, -2, 1.1):
        welcome(c)


def basket(c, emblem):
    """Drawn on a 68 x 44 layout and shrunk to the picture, which stands clear above the countdown."""
    scale = c.height / 44
    with c.at(c.cx - 34 * scale, 0, scale):
        with c.at(34 - 15, 0, 0.75):
            emblem(c)
        currencies.draw(c, currencies.diamond, 34 - 13, 19, 12)
        currencies.draw(c, currencies.gold, 34 + 13, 19, 12)
        with c.at(34, 23):
            c.solid(shapes.polygon([(-18, 0), (18, 0), (14, 14), (-14, 14)], 3), WOOD)
            for x in range(-10, 11, 5):
                c.stroke(shapes.line((x * 1.2, 2), (x, 13)), WOOD.darker(0.3), 0.7)
            c.limb(shapes.line((-18, 0), (18, 0)), WOOD.lighter(), 2.5)


BASKET_EMBLEMS = {
    "welcome": welcome,
    "dream": worlds.moon,
    "hero": hero,
    "loyalty": loyalty,
    "mountains": worlds.mountains,
    "desert": worlds.desert,
    "sea": worlds.sea,
    "circus": worlds.circus,
    "clockworld": worlds.clockwork,
    "science": worlds.science,
}
for _name, _emblem in BASKET_EMBLEMS.items():
    picture(f"shop_basket_{_name}.png", *BASKET_ITEM_SIZE, sheet="Menu", args=(_emblem,))(basket)
