"""The jewel screen's panels: the arrow between a jewel's picture at its level and at the next."""

from kit import shapes
from kit.palette import GOLD
from kit.picture import picture

ARROW_W, ARROW_H = 30, 24


@picture("arrow.png", ARROW_W, ARROW_H, sheet="Inventory")
def arrow(c):
    mid = ARROW_H / 2
    head = ARROW_W * 0.45
    points = [(2, mid - 5), (ARROW_W - head, mid - 5), (ARROW_W - head, 2), (ARROW_W - 2, mid),
              (ARROW_W - head, ARROW_H - 2), (ARROW_W - head, mid + 5), (2, mid + 5)]
    c.solid(shapes.polygon(points, rounding=1.5), GOLD, outline=1.2, gloss=0.25)
