"""The counters of the top bar, the count badge and the debugging lights."""

from gui import currencies
from kit import shapes
from kit.palette import GREEN, LAVENDER, MIDNIGHT, ORANGE, RED, WHITE
from kit.picture import picture


# The icon must stay within the left half: the game stretches what lies right of it.
@picture("diamond_counter.png", 52, 28, sheet="Menu", args=(currencies.diamond,))
@picture("gold_counter.png", 52, 28, sheet="Menu", args=(currencies.gold,))
@picture("token_counter.png", 52, 28, sheet="Menu", args=(currencies.token,))
@picture("energy_counter.png", 54, 28, sheet="Menu", args=(currencies.heart,))
def counter(c, icon):
    bar = shapes.rect(10, 5.5, c.width - 14, 17, 8.5)
    c.fill(bar, MIDNIGHT.alpha(0.85))
    c.stroke(bar, LAVENDER, 1)
    currencies.draw(c, icon, 13, 14, 23)


@picture("badge.png", 16, 16, sheet="Menu")
def badge(c):
    c.solid(shapes.circle(8, 8, 6.8), RED, outline=1, edge=WHITE)


@picture("semaphore_red.png", 10, 10, sheet="Menu", args=(RED,))
@picture("semaphore_orange.png", 10, 10, sheet="Menu", args=(ORANGE,))
@picture("semaphore_green.png", 10, 10, sheet="Menu", args=(GREEN,))
def light(c, color):
    c.solid(shapes.circle(5, 5, 4), color, outline=0.8)
