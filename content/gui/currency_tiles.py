"""The currencies at the size of a tile: they lie on the board, and fly into the top bar."""

from gui import currencies
from kit.picture import picture


@picture("currency_gold_tile.png", 48, 48, sheet="8888_Set_01", args=(currencies.gold,))
@picture("currency_diamond_tile.png", 48, 48, sheet="8888_Set_01", args=(currencies.diamond,))
@picture("currency_token_tile.png", 48, 48, sheet="8888_Set_01", args=(currencies.token,))
def tile(c, draw_icon):
    with c.at(1.6, 1.6, scale=1.4):
        draw_icon(c)
