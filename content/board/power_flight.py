"""The spark that carries an earned power tile from the big flask or a large group to its cell."""

from board.frames import SHEET, centred
from kit import shapes
from kit.palette import GOLD, WHITE, YELLOW

SPARK_SIDE = 40


def spark(c):
    c.glow(0, 0, 19, YELLOW.alpha(0.8))
    c.fill(shapes.star(0, 0, 15, points=4, inner=0.25), GOLD.lighter(0.4))
    c.fill(shapes.star(0, 0, 9, points=4, inner=0.3), WHITE)
    c.twinkle(0, 0, 4)


centred("5effect.png", SPARK_SIDE, spark)
