"""The measures that the pictures of the board share."""

from kit.picture import picture

SHEET = "8888_Set_01"  # One texture for the whole board keeps it in a few draw calls.
FRAME = 48  # The side of a picture on the board, which is shown 1.2 cells wide.
CELL = 40
GLOW_FRAME = 64  # A glow is centred behind its tile, at the tile's scale.


def centred(name, side, paint, *args, scale=1.0):
    """Declares a square picture that `paint(canvas, *args)` draws around the origin."""

    @picture(name, side, side, sheet=SHEET)
    def draw(c):
        with c.at(c.cx, c.cy, scale=scale):
            paint(c, *args)


def icon(name, side, paint, *args):
    """A picture of the board at another size."""
    centred(name, side, paint, *args, scale=side / FRAME)
