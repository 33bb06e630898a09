"""The cells of the bar that shows a jewel's level. Neighbours overlap by their clear margins."""

from config.jewels import LEVELS
from kit import shapes
from kit.palette import GOLD, LAVENDER, MIDNIGHT, MINT
from kit.picture import picture


def _cell(level):
    height = 7 + 3 * level
    return shapes.rect(5.5, 24 - height, 11, height, 3)


def empty(c, level):
    c.solid(_cell(level), MIDNIGHT, outline=0.8, gloss=0, edge=LAVENDER)


def filled(c, level):
    color = MINT.mix(GOLD, (level - 1) / (len(LEVELS) - 1))
    c.halo(_cell(level), color.alpha(0.7), blur=1.5)
    c.solid(_cell(level), color, outline=0.8)


for n in LEVELS:
    picture(f"power_up_empty_{n:02d}.png", 22, 28, sheet="JewelIcons", args=(n,))(empty)
    picture(f"power_up_filled_{n:02d}.png", 22, 28, sheet="JewelIcons", args=(n,))(filled)
