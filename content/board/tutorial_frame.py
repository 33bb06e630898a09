"""The frame round the cells of a move that a lesson asks for. It stretches between its rounded corners."""

from board.frames import FRAME, SHEET
from kit import shapes
from kit.palette import GOLD, MOON
from kit.picture import picture


@picture("tutorial_tile_frame.png", FRAME, FRAME, sheet=SHEET)
def tutorial_tile_frame(c):
    ring = shapes.rect(4, 4, FRAME - 8, FRAME - 8, 10)
    c.stroke(ring, MOON, 3)
    c.stroke(ring, GOLD, 1.6)
