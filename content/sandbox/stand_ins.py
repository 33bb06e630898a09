"""What the desktop app's stand-in services hand out: the store's prices and the pretend players' pictures."""

from config.shop import BASKETS, DIAMOND_PACKS, shop_items
from kit import faces, shapes
from kit.files import file
from kit.palette import BARK, BLUE, COPPER, GOLD, GREEN, INK, ORANGE, PINK, SAND, SILVER, SKIN, TEAL, WOOD
from kit.picture import picture

# background, skin, hair
PORTRAITS = ((BLUE, SKIN, GOLD), (PINK, WOOD.lighter(0.2), INK), (GREEN, SKIN, BARK), (ORANGE, SAND, SILVER),
             (TEAL, SAND.darker(0.15), COPPER))


def _titles():
    """The names that the store gives the products on its sheet, by their place in the shop's list."""
    titles = {f"basket_{kind.name.lower()}": f"{kind.name.title()} Basket" for _, kind, *_ in BASKETS}
    titles |= {f"diamonds_{diamonds}": f"{title} of Diamonds" for title, diamonds, *_ in DIAMOND_PACKS}
    return titles


@file("Sandbox/Prices.properties")
def prices():
    """Each product's price in dollars, and its title under "<product>.title"."""
    titles = _titles()
    return "".join(f"{item['ItemID']}={item['PriceInUSD']}\n{item['ItemID']}.title={titles[item['Name']]}\n"
                   for item in shop_items()).encode()


def portrait(c, number):
    background, skin, hair = PORTRAITS[number]
    c.background(background.darker(0.15))
    c.solid(shapes.ellipse(25, 53, 18, 14), background.lighter(0.5))
    c.solid(shapes.blob(25, 22, 16, seed=number, wobble=0.08), hair)
    c.solid(shapes.ellipse(25, 27, 13, 12.5), skin, gloss=0.1)
    faces.face(c, 25, 28, 18)


for n in range(len(PORTRAITS)):
    picture(f"portrait_{n}.png", 50, 50, folder="Sandbox", args=(n,))(portrait)
