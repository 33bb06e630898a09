"""The monster's health bar, the markers of its weak and strong colours, and the overlay of a monster's attack.

The bar's fill is drawn as narrow as it may ever be, with the middle two points as its stretch band; the game tints
it red while it previews a move's damage, so it is painted light."""

from kit import shapes
from kit.canvas import radial, vertical
from kit.palette import INK, LAVENDER, MIDNIGHT, MOON, RED, ROSE, SILVER, WHITE, YELLOW
from kit.picture import picture

SHEET = "8888_Set_02"


@picture("gui_healthbar.png", 20, 6, sheet=SHEET)
def fill(c):
    bar = shapes.rect(0, 0, c.width, c.height, c.height / 2)
    c.fill(bar, vertical(0, c.height, ROSE.lighter(0.3), RED, RED.darker(0.25)))
    c.fill(shapes.rect(2, 1, c.width - 4, 1.2, 0.6), WHITE.alpha(0.45))


@picture("gui_healthbar_frame.png", 24, 10, sheet=SHEET)
def frame(c):
    box = shapes.rect(1, 1, c.width - 2, c.height - 2, (c.height - 2) / 2)
    c.fill(box, MIDNIGHT.alpha(0.8))
    c.stroke(box, LAVENDER, 1)


@picture("gui_weakness_icon.png", 24, 24, sheet=SHEET)
def weakness(c):
    """A burst behind the tile of a colour that hurts the monster more."""
    c.glow(c.cx, c.cy, 12, YELLOW.alpha(0.9))
    c.fill(shapes.star(c.cx, c.cy, 12, points=8, inner=0.7), MOON.alpha(0.85))


@picture("gui_shield_icon.png", 22, 22, sheet=SHEET)
def shield(c):
    """A see-through shield over the tile of a colour that the monster resists."""
    outline = shapes.path("M11 1.5 L19.5 4.5 C19.5 12 16.5 17.5 11 20.5 C5.5 17.5 2.5 12 2.5 4.5 Z")
    c.fill(outline, SILVER.alpha(0.3))
    c.stroke(outline, INK, 2.4)
    c.stroke(outline, SILVER, 1.2)


@picture("fear_mask.png", 160, 284)
def fear_mask(c):
    """Darkens the screen's edges; the middle stays clear."""
    reach = (c.cx**2 + c.cy**2) ** 0.5
    c.background(radial(c.cx, c.cy, reach, (0, INK.alpha(0)), (0.55, INK.alpha(0)), (0.8, INK.alpha(0.55)),
                        (1, INK.alpha(0.92))))
