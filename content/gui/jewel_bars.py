"""The bars of the jewels: upgrade time on the upgrade panel and on the necklace, collectibles on the detail panel.

Each bar stretches one column of its picture, so whatever is drawn keeps that column plain: the middle of the time
bars, and a quarter of the way in for the collect bar, whose left quarter holds the icon.
"""

from kit import shapes
from kit.canvas import vertical
from kit.palette import (BLUE, COPPER, GOLD, GREEN, ICE, INK, LAVENDER, MIDNIGHT, MINT, ORANGE, PINK, PURPLE, RED, SAND,
                         TEAL, WHITE, YELLOW)
from kit.picture import picture
from kit.texts import texts

SHEET = "JewelIcons"
ICON_SIDE = 28

texts("Jewels", ID_TXT_JWL_UPGRADING="Upgrading", ID_TXT_BAR_FREE_UPGRADE="Free upgrade")

# What the collect bar's caption asks for, by colour and by monster.
texts(
    "Jewels",
    ID_TXT_NECK_COLLECT_STONE_PURPLE="Match pink stones",
    ID_TXT_NECK_COLLECT_STONE_GREEN="Match green stones",
    ID_TXT_NECK_COLLECT_STONE_BLUE="Match blue stones",
    ID_TXT_NECK_COLLECT_STONE_YELLOW="Match yellow stones",
    ID_TXT_NECK_COLLECT_STONE_RED="Match orange stones",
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


def _trough(c, width, height, radius):
    c.fill(shapes.rect(0, 0, width, height, radius), INK)
    c.fill(shapes.rect(0.7, 0.7, width - 1.4, height - 1.4, radius - 0.7), LAVENDER)
    c.fill(shapes.rect(1.6, 1.6, width - 3.2, height - 3.2, radius - 1.6), MIDNIGHT)


def _filling(c, width, height, radius, top, bottom):
    shading = vertical(1.6, height - 1.6, top.mix(WHITE, 0.5), (0.4, top), (0.7, bottom), bottom.darker(0.2))
    c.fill(shapes.rect(1.6, 1.6, width - 3.2, height - 3.2, radius - 1.6), shading)


@picture("upgrading_bar_empty.png", 40, 18, sheet=SHEET)
def upgrading_empty(c):
    _trough(c, 40, 18, 8)


@picture("upgrading_bar_fill.png", 40, 18, sheet=SHEET)
def upgrading_fill(c):
    _filling(c, 40, 18, 8, GOLD, COPPER)


@picture("upgrade_bar_necklace.png", 16, 8, sheet=SHEET)
def necklace_empty(c):
    _trough(c, 16, 8, 3.5)


@picture("upgrade_bar_necklace_full.png", 16, 8, sheet=SHEET)
def necklace_full(c):
    _filling(c, 16, 8, 3.5, GOLD, COPPER)


# The collect bar is tall enough for its caption in the upper left, over the icon, the count and the free upgrade.
COLLECT_W, COLLECT_H = 80, 40


@picture("progress_bar_empty.png", COLLECT_W, COLLECT_H, sheet=SHEET)
def collect_empty(c):
    _trough(c, COLLECT_W, COLLECT_H, 12)


@picture("progress_bar_fill.png", COLLECT_W, COLLECT_H, sheet=SHEET)
def collect_fill(c):
    _filling(c, COLLECT_W, COLLECT_H, 12, MINT, TEAL)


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
