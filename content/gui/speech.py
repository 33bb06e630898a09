"""The speech bubbles of the tutorials. Panels stretch at their very middle and keep a clear margin for their glow."""

from kit import shapes
from kit.palette import DUSK, LAVENDER, MOON
from kit.picture import picture


def _dreamy(c, shape, rim):
    c.halo(shape, LAVENDER.alpha(0.8), blur=1.4)
    c.fill(shape, MOON, grow=rim)
    c.fill(shape, DUSK)


@picture("button_bg.png", 40, 40, sheet="Menu", args=(11,))
@picture("jewel_editor_bg3.png", 56, 56, sheet="Menu", args=(18,))
def panel(c, rounding):
    _dreamy(c, shapes.rect(5, 5, 2 * c.cx - 10, 2 * c.cy - 10, rounding), 1.2)


@picture("bubbles.png", 44, 40, sheet="Menu")
def trail(c):
    """Leads from the panel, on the left, to the speaker. It is shown at half size."""
    for x, y, radius in ((12, 13, 7.5), (28, 23, 4.6), (38, 32, 2.2)):
        _dreamy(c, shapes.circle(x, y, radius), 2)
