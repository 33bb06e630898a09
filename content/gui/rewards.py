"""The reward screen: its night background, the ribbon and the counter that carry a reward's name and amount, and
the blurred pictures that spin in before each reward lands."""

from figures.effects import art
from gui import currencies
from kit import scenery, shapes
from kit.canvas import radial, vertical
from kit.palette import COPPER, DUSK, GOLD, INK, LAVENDER, MOON, NIGHT, RED, ROSE
from kit.picture import picture
from kit.texts import texts

texts(
    "OtherPopups",
    ID_TXT_POP_BODY_REWARD_OVERVIEW="Your rewards!\nTap to go on.",
    ID_TXT_POP_REWARD_NAME_CHARM="Jewel",
    ID_TXT_POP_REWARD_NAME_HAMMER="Hammer",
    ID_TXT_POP_REWARD_NAME_POWER_STONE="Power stone",
)
texts(
    "Various",
    ID_TXT_LIVES="Lives",
    ID_TXT_GOLD="Gold",
    ID_TXT_DIAMONDS="Diamonds",
    ID_TXT_TOKENS="Tokens",
    ID_TXT_POP_VIDEO_DOUBLE_REWARD="Double them!",
)


# Between 1.8 and 2.25 times as tall as wide, so that it covers both the screens fitted to its width and the taller
# ones fitted to its height.
@picture("duv_jewel_bg.png", 300, 570)
def background(c):
    scenery.night_sky(c, c.height, afterglow=ROSE)
    scenery.stars(c, (0, 0, c.width, c.height * 0.8), 90)
    c.fill(shapes.circle(c.cx, c.cy, c.width * 0.62), radial(c.cx, c.cy, c.width * 0.62, LAVENDER.alpha(0.45),
                                                              (0.6, DUSK.alpha(0.25)), DUSK.alpha(0)))
    scenery.cloud(c, c.width * 0.2, c.height * 0.93, 120, opacity=0.6)
    scenery.cloud(c, c.width * 0.85, c.height * 0.97, 140, opacity=0.5)
    scenery.fireflies(c, (0, c.height * 0.1, c.width, c.height * 0.9), 14)


# Both are stretched across their middle, so only their ends have shape.
@picture("rewardUICounter.png", 44, 30, sheet="Menu")
def counter(c):
    box = shapes.rect(2, 2, c.width - 4, c.height - 4, 12)
    c.shadow(box, drop=1.2, blur=1)
    c.solid(box, NIGHT.mix(DUSK, 0.4), outline=1.2, edge=GOLD)
    c.fill(shapes.rect(5, 5, c.width - 10, c.height - 10, 9), vertical(5, c.height - 5, DUSK, NIGHT.mix(INK, 0.4)))


@picture("rewardUIRibbon.png", 64, 36, sheet="Menu")
def ribbon(c):
    for facing in (1, -1):
        with c.at(c.cx, 0, scale=(facing, 1)):
            tail = shapes.polygon([(c.cx - 18, 12), (c.cx - 1, 12), (c.cx - 9, 21), (c.cx - 1, 31), (c.cx - 18, 31)], 1)
            c.solid(tail, RED.darker(0.3), outline=1)
    band = shapes.rect(10, 4, c.width - 20, 23, 3)
    c.shadow(band, drop=1.5, blur=1)
    c.solid(band, RED, outline=1.1, edge=COPPER.darker(0.4))
    c.stroke(shapes.line((12, 7.5), (c.width - 12, 7.5)), GOLD.alpha(0.8), 0.8)
    c.stroke(shapes.line((12, 23.5), (c.width - 12, 23.5)), GOLD.alpha(0.8), 0.8)


def blurred(c, draw):
    """A reward spinning too fast to be seen sharply, with a trail of light around it."""
    c.fill(shapes.circle(c.cx, c.cy, c.width / 2), radial(c.cx, c.cy, c.width / 2, MOON.alpha(0.5), MOON.alpha(0)))
    with c.blurred(0.9):
        draw(c)


def menu_icon(icon):
    def draw(c):
        currencies.draw(c, icon, c.cx, c.cy, c.width * 0.8)

    return draw


def figure_art(paint, scale):
    def draw(c):
        with c.at(c.cx, c.cy):
            paint(c, scale)

    return draw


@picture("rewardEnergy.png", 36, 36, sheet="Menu", args=(menu_icon(currencies.heart),))
@picture("rewardGold.png", 36, 36, sheet="Menu", args=(menu_icon(currencies.gold),))
@picture("rewardDiamond.png", 36, 36, sheet="Menu", args=(menu_icon(currencies.diamond),))
@picture("rewardToken.png", 36, 36, sheet="Menu", args=(menu_icon(currencies.token),))
@picture("rewardHammer.png", 36, 36, sheet="Menu", args=(figure_art(art.hammer, 0.85),))
@picture("rewardPowerTile.png", 36, 36, sheet="Menu", args=(figure_art(art.power_tile, 0.95),))
def spinning(c, draw):
    blurred(c, draw)
