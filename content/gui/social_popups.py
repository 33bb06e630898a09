"""The pictures of the invitation, the share prompt and the request to allow notifications: the round share symbol
and the shield over a bell that promises reminders without spam."""

from gui.buttons import mark, symbol
from kit import shapes
from kit.palette import BLUE, DUSK, GOLD, INK, MOON, WHITE
from kit.picture import picture

SHIELD = 40


@symbol("Share")
def share(c):
    """Three dots joined by two lines, the sign of sharing everywhere."""
    dots = [(23, 8), (9, 16), (23, 24)]
    lines = [shapes.line(dots[0], dots[1]), shapes.line(dots[1], dots[2])]
    mark(c, [shapes.circle(x, y, 4.6) for x, y in dots], lines, width=2.6)


@picture("safe_icon.png", SHIELD, SHIELD, sheet="Menu")
def safe(c):
    shield = shapes.path("M 20 3 L 35 8 C 35 22 30 31 20 37 C 10 31 5 22 5 8 Z")
    c.solid(shield, BLUE.mix(DUSK, 0.3), outline=1.2, gloss=0.15, edge=INK)
    bell = shapes.path(
        "M 20 11 C 25 11 26.5 15 26.5 19 L 26.5 23 L 29 26 L 11 26 L 13.5 23 L 13.5 19 C 13.5 15 15 11 20 11 Z"
    )
    c.solid(bell, GOLD, outline=0.8, gloss=0.2, edge=INK)
    c.solid(shapes.circle(20, 28.5, 2.2), GOLD, outline=0.6, edge=INK)
    c.fill(shapes.circle(20, 9.6, 1.5), MOON)
    c.fill(shapes.circle(16.5, 17, 1.2), WHITE.alpha(0.7))
