"""The coloured tiles in every state and both looks, and the icons that show them."""

from board import looks
from board.colours import COLOURS
from board.frames import FRAME, GLOW_FRAME, centred, icon
from kit import shapes
from kit.palette import MOON, WHITE

JEWEL_ICON = 28


def bomb_glow(c):
    c.halo(shapes.circle(0, 0, 20), MOON, blur=3, grow=2)
    c.halo(shapes.circle(0, 0, 18.5), WHITE, blur=1)


for _colour in COLOURS:
    for _stone, _end in ((False, ".png"), (True, "_stone.png")):
        for _state in (looks.passive, looks.active, looks.power):
            centred(f"tiles_{_colour.word}_{_state.__name__}{_end}", FRAME, _state, _colour, _stone)
        centred(f"tiles_{_colour.word}_glow{_end}", GLOW_FRAME, looks.glow, _colour, _stone)
        icon(f"{_colour.word}_icon_rerirav{_end}", JEWEL_ICON, looks.passive, _colour, _stone)
    centred(f"TileBomb{_colour.word.title()}.png", FRAME, looks.bomb, _colour.color)
centred("TileBombGlow.png", GLOW_FRAME, bomb_glow)
