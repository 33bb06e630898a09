"""The bars of the jewels: upgrade time on the upgrade panel and on the necklace, collectibles on the detail panel.

Each bar stretches one column of its picture, so whatever is drawn keeps that column plain: the middle of the time
bars, and a quarter of the way in for the collect bar, whose left quarter holds the icon.
"""

from kit import shapes
from kit.canvas import vertical
from kit.palette import (BLUE, COPPER, GOLD, GREEN, ICE, INK, LAVENDER, MIDNIGHT, ORANGE, PINE, PINK, PURPLE, RED, SAND,
                         TEAL, WHITE, YELLOW)
from kit.picture import picture
from kit.texts import texts

SHEET = "JewelIcons"
ICON_SIDE = 28

# The collect bar centres its free-upgrade text 31 points from its right end, so two short lines keep it on the fill.
# The upgrade is free only once the bar is full; before that the upgrade button sells the missing part for gold.
texts("Jewels", ID_TXT_JWL_UPGRADING="Upgrading", ID_TXT_BAR_FREE_UPGRADE="Free if\nfull")

# What the collect bar's caption asks for, by colour and by monster; a colour by the shape that its tiles wear.
texts(
    "Jewels",
    ID_TXT_NECK_COLLECT_STONE_PURPLE="Match pink hearts",
    ID_TXT_NECK_COLLECT_STONE_GREEN="Match green leaves",
    ID_TXT_NECK_COLLECT_STONE_BLUE="Match blue drops",
    ID_TXT_NECK_COLLECT_STONE_YELLOW="Match yellow stars",
    ID_TXT_NECK_COLLECT_STONE_RED="Match orange foxes",
    ID_TXT_NECK_COLLECT_MONSTER_SPIDER="Beat spiders",
    ID_TXT_NECK_COLLECT_MONSTER_WOLF="Beat wolves",
    ID_TXT_NECK_COLLECT_MONSTER_WASP="Beat wasps",
    ID_TXT_NECK_COLLECT_MONSTER_VULTURE="Beat vultures",
    ID_TXT_NECK_COLLECT_MONSTER_FAUN="Beat fauns",
    ID_TXT_NECK_COLLECT_MONSTER_TROLL="Beat trolls",
    ID_TXT_NECK_COLLECT_MONSTER_SNAKE="Beat snakes",
    ID_TXT_NECK_COLLECT_MONSTER_SCORPION="Beat scorpions",
    ID_TXT_NECK_COLLECT_MONSTER_MUMMIE="Beat mummies",
    ID_TXT_NECK_COLLECT_MONSTER_SHARK="Beat sharks",
    ID_TXT_NECK_COLLECT_MONSTER_JELLY="Beat jellyfish",
    ID_TXT_NECK_COLLECT_MONSTER_MER="Beat merfolk",
    ID_TXT_NECK_COLLECT_MONSTER_CLOWN="Beat clowns",
    ID_TXT_NECK_COLLECT_MONSTER_STEAMALOT="Beat Sir Steamalot",
    ID_TXT_NECK_COLLECT_MONSTER_UBERSTAIN="Beat Dr. Uberstain",
)


def _trough(c, radius):
    c.fill(shapes.rect(0, 0, c.width, c.height, radius), INK)
    c.fill(shapes.rect(0.7, 0.7, c.width - 1.4, c.height - 1.4, radius - 0.7), LAVENDER)
    c.fill(shapes.rect(1.6, 1.6, c.width - 3.2, c.height - 3.2, radius - 1.6), MIDNIGHT)


def _filling(c, radius, top, bottom, gloss):
    shading = vertical(1.6, c.height - 1.6, top.mix(WHITE, gloss), (0.4, top), (0.7, bottom), bottom.darker(0.2))
    c.fill(shapes.rect(1.6, 1.6, c.width - 3.2, c.height - 3.2, radius - 1.6), shading)


# The collect bar is tall enough for its caption in the upper left to clear both the bar's rim and the icon below it,
# beside the count and the free upgrade.
BARS = (
    # empty, filled, width, height, corner radius, filling's top and bottom colours, white of its top edge
    ("upgrading_bar_empty.png", "upgrading_bar_fill.png", 40, 18, 8, GOLD, COPPER, 0.5),
    ("upgrade_bar_necklace.png", "upgrade_bar_necklace_full.png", 16, 8, 3.5, GOLD, COPPER, 0.5),
    # The collect bar's white caption stands on the top of its filling and beside it on the trough, so both are dark.
    ("progress_bar_empty.png", "progress_bar_fill.png", 80, 52, 12, TEAL.darker(0.3), PINE, 0.1),
)

for _empty, _filled, _width, _height, _radius, _top, _bottom, _gloss in BARS:
    picture(_empty, _width, _height, sheet=SHEET, args=(_radius,))(_trough)
    picture(_filled, _width, _height, sheet=SHEET, args=(_radius, _top, _bottom, _gloss))(_filling)


# What a collect bar counts of a monster: its coin, with its initial. The colours' icons are the board's.
MONSTER_COINS = {
    "boogie_icon.png": ("B", PURPLE.darker(0.4)),
    "spider_icon.png": ("S", PURPLE),
    "wolf_icon.png": ("W", LAVENDER.darker(0.3)),
    "wasp_icon.png": ("W", YELLOW.darker(0.2)),
    "vulture_icon.png": ("V", ICE.darker(0.3)),
    "goat_icon.png": ("F", SAND.darker(0.1)),
    "troll_icon.png": ("T", SAND.darker(0.3)),
    "snake_icon.png": ("S", GREEN.darker(0.2)),
    "scorpion_icon.png": ("S", ORANGE.darker(0.2)),
    "mummy_icon.png": ("M", SAND),
    "shark_icon.png": ("S", BLUE.darker(0.2)),
    "jellyfish_icon.png": ("J", PINK),
    "merfolk_icon.png": ("M", TEAL),
    "clow_icon.png": ("C", RED),
    "sir_steamalot_icon.png": ("S", COPPER),
    "dr_uberstain_icon.png": ("U", GREEN),
}


def monster_coin(c, initial, colour):
    c.solid(shapes.circle(c.cx, c.cy, ICON_SIDE / 2 - 1.5), colour, outline=0.8)
    c.text(initial, c.cx, c.cy + 4.5, 13)


for _name, _look in MONSTER_COINS.items():
    picture(_name, ICON_SIDE, ICON_SIDE, sheet=SHEET, args=_look)(monster_coin)
