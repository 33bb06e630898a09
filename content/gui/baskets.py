"""The pictures of the offer basket dialogs: a full basket with its offer's emblem, one sheet each."""

from gui import currencies, shop
from kit import shapes
from kit.palette import GOLD, LAVENDER, MOON, WOOD
from kit.picture import picture

WIDTH, HEIGHT = 178, 120
# The sheet of each basket, named after its dialog, and the emblem that it shares with the shop's button.
BASKETS = {
    "WelcomeBasket": "welcome",
    "DreamBasket": "dream",
    "HeroBasket": "hero",
    "LoyaltyBasket": "loyalty",
    "MountainsBasket": "mountains",
    "DesertBasket": "desert",
    "SeaBasket": "sea",
    "CircusBasket": "circus",
    "ClockworldBasket": "clockworld",
    "ScienceBasket": "science",
}


def full_basket(c, emblem):
    """The emblem stands behind the heap of currency, above the rim."""
    c.glow(c.cx, 48, 58, LAVENDER.alpha(0.35))
    with c.at(c.cx - 30, 2, 1.5):
        emblem(c)
    for icon, x, y, size in (
        (currencies.gold, -44, 64, 26),
        (currencies.diamond, -20, 58, 30),
        (currencies.token, 6, 60, 26),
        (currencies.gold, 30, 62, 28),
        (currencies.diamond, 48, 68, 24),
    ):
        currencies.draw(c, icon, c.cx + x, y, size)
    with c.at(c.cx, 72):
        c.shadow(shapes.polygon([(-64, 0), (64, 0), (52, 44), (-52, 44)], 5))
        c.solid(shapes.polygon([(-64, 0), (64, 0), (52, 44), (-52, 44)], 5), WOOD)
        for x in range(-48, 49, 12):
            c.stroke(shapes.line((x * 1.15, 4), (x, 41)), WOOD.darker(0.3), 1.2)
        for y in (15, 29):
            c.stroke(shapes.line((-60, y), (60, y)), WOOD.darker(0.2), 1.0)
        c.limb(shapes.line((-66, 0), (66, 0)), WOOD.lighter(), 5)
        c.solid(shapes.rect(-14, 10, 28, 16, 3), GOLD, outline=0.8)
        c.twinkle(9, 14, 3, MOON)


for _sheet, _name in BASKETS.items():
    picture(f"{_sheet}.png", WIDTH, HEIGHT, sheet=_sheet, args=(shop.BASKET_EMBLEMS[_name],))(full_basket)
