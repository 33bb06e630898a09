"""Pictures and motions that several effects share. Each picture is centred on its bone."""

from figures.rigging import motions
from gui import currencies
from kit import shapes
from kit.canvas import radial
from kit.palette import COPPER, GOLD, MOON, PINK, SILVER, WHITE, WOOD, YELLOW


def icon(draw, size=32):
    """One of the menus' pictures, which are painted from their corner."""

    def centred(c, scale=1.0):
        with c.at(-size * scale / 2, -size * scale / 2, scale):
            draw(c)

    return centred


coin, diamond, token = icon(currencies.gold), icon(currencies.diamond), icon(currencies.token)

# The map stands a chest some 30 points beside the middle of a level button of 17 points' radius, so the chest is
# drawn at this size to stay clear of the button; Duv opens it at the same size.
CHEST_SIZE = 0.6


def hammer(c, scale=1.0):
    with c.at(0, 0, scale, rotate=30):
        c.solid(shapes.rect(-2.5, -8, 5, 26, 2.5), WOOD)
        c.solid(shapes.rect(-12, -16, 24, 13, 3), SILVER)
        c.solid(shapes.rect(-3.5, -17, 7, 15, 1.5), GOLD, outline=0.7)


def power_tile(c, scale=1.0):
    with c.at(0, 0, scale):
        c.solid(shapes.star(0, 0, 16, 8, 0.72), PINK)
        c.twinkle(0, 0, 10)


def star(c, radius):
    c.solid(shapes.star(0, 0, radius), YELLOW, outline=radius / 16, gloss=0.5, edge=COPPER.darker(0.3))
    c.glint(-radius * 0.22, -radius * 0.3, radius * 0.14)


def rays(c, radius, color=MOON):
    beams = [[(0, 0), shapes.polar(0, 0, radius, a - 7), shapes.polar(0, 0, radius, a + 7)] for a in range(0, 360, 36)]
    c.fill(shapes.union(map(shapes.polygon, beams)), radial(0, 0, radius, color.alpha(0.9), color.alpha(0)))
    c.glow(0, 0, radius * 0.7, color.alpha(0.7))


def halo(c, radius, color=WHITE):
    c.fill(shapes.circle(0, 0, radius), radial(0, 0, radius, (0.55, color.alpha(0)), (0.85, color),
                                               (1, color.alpha(0))))


def spark(c, radius=5):
    c.twinkle(0, 0, radius, MOON)


def scatter_sparks(a, radius):
    a.show("spark *")
    motions.explode(a, radius)


def glitter(a, radius, height=None):
    a.show("spark *")
    motions.twinkle(a, radius, height=height)
