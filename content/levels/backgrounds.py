"""The landscape behind a level: the battle stands on its upper part, the board covers the ground below."""

from config.shape import THEMES
from kit import scenery, shapes
from kit.canvas import vertical
from kit.palette import (
    COPPER, CREAM, DUSK, GOLD, ICE, INK, LAVENDER, MINT, MOON, MOSS, NIGHT, ORANGE, PINE, PURPLE, RED, ROSE, SAND,
    STONE, TEAL, WOOD,
)  # fmt: skip
from kit.picture import picture, sheet

WIDTH, HEIGHT = 300, 540
STAGE = 0.56  # Where the heroine and the monsters stand, as a share of the height from the bottom: the heroine's
# hat stays below the turns counter, and the big flask that hangs from her place above a board of seven rows.
HORIZON = 160
RECAP_SCALE = 0.5


def sheet_name(theme):
    return f"Level_{theme.name}"


def frame_name(theme):
    return f"level_bg_{theme.name.lower()}.png"


def recap_name(theme):
    return f"recap_bg_{theme.name.lower()}.png"


def forest(c):
    for color, height in ((PINE.mix(NIGHT, 0.5), 62), (PINE, 44)):
        for x in range(0, WIDTH + 20, 24):
            scenery.pine(c, x + c.random.uniform(-8, 8), HORIZON + 6, height * c.random.uniform(0.8, 1.3), color)


def mountains(c):
    for x, height in ((150, 104), (30, 86), (270, 78), (95, 56), (210, 50)):
        top = HORIZON - height
        peak = shapes.polygon([(x - height, HORIZON + 10), (x, top), (x + height, HORIZON + 10)], 5)
        c.fill(peak, vertical(top, HORIZON, STONE.mix(NIGHT, height / 250), DUSK.darker()))
        with c.clipped(peak):
            c.fill(shapes.star(x, top, height * 0.36, points=7, inner=0.7), ICE)


def desert(c):
    for x, height in ((70, 74), (140, 46), (245, 58)):
        top, base = (x, HORIZON - height), HORIZON + 8
        c.fill(shapes.polygon([(x - height, base), top, (x + height, base)]), SAND.darker(0.2))
        c.fill(shapes.polygon([(x - height, base), top, (x - height / 4, base)]), SAND.darker(0.45))


def sea(c):
    for row in range(4):
        waves = [(x, HORIZON - 42 + 12 * row + 3 * (-1) ** (x // 20 + row)) for x in range(-20, WIDTH + 40, 20)]
        scenery.hills(c, waves, HORIZON + 60, TEAL.mix(NIGHT, 0.6 - 0.15 * row))


def circus(c):
    for x, size in ((40, 42), (260, 46), (150, 72)):
        top, eaves = HORIZON - size * 1.2, HORIZON - size * 0.5
        c.stroke(shapes.line((x, top), (x, top - 12)), WOOD, 1.2)
        c.fill(shapes.polygon([(x, top - 12), (x + 11, top - 9), (x, top - 5)]), GOLD)
        for stripe in range(7):
            left, color = x + size * (stripe / 3.5 - 1), (RED, CREAM)[stripe % 2].darker(0.3)
            c.fill(shapes.rect(left, eaves, size / 3.5, size), color.darker(0.25))
            c.fill(shapes.polygon([(left, eaves), (x, top), (left + size / 3.5, eaves)]), color)


def clockwork(c):
    for x, rise, radius in ((150, 20, 62), (55, 24, 44), (250, 14, 50), (98, 82, 20), (5, 70, 24)):
        y, metal = HORIZON - rise, COPPER.mix(NIGHT, 0.25 + radius / 250)
        c.solid(shapes.gear(x, y, radius, teeth=10).with_hole(shapes.circle(x, y, radius * 0.3)), metal, gloss=0.1)


def science(c):
    for x, height, brew in ((30, 70, MINT), (92, 50, ROSE), (150, 92, TEAL), (210, 56, GOLD), (272, 76, PURPLE)):
        radius = height * 0.36
        y = HORIZON + 2 - radius
        glass = shapes.circle(x, y, radius) + shapes.rect(x - radius / 4, HORIZON - height, radius / 2, height / 2, 2)
        c.glow(x, y, radius * 2, brew.alpha(0.3))
        c.fill(glass, LAVENDER.mix(NIGHT, 0.5))
        with c.clipped(shapes.circle(x, y, radius - 2)):
            c.fill(shapes.rect(x - radius, y - radius / 4, 2 * radius, 2 * radius), brew.darker(0.2))


LANDSCAPES = {
    # skyline, afterglow, ground
    "Forest": (forest, ROSE, MOSS),
    "Mountains": (mountains, ICE, STONE),
    "Desert": (desert, ORANGE, SAND.darker(0.25)),
    "Sea": (sea, MINT, SAND.mix(TEAL, 0.3).darker(0.15)),
    "Circus": (circus, RED, PURPLE.darker(0.2)),
    "Clockwork": (clockwork, GOLD, WOOD),
    "Science": (science, MINT, TEAL.darker(0.4)),
}


def landscape(c, theme):
    c.random.seed(theme.name)
    skyline, afterglow, ground = LANDSCAPES[theme.name]
    scenery.night_sky(c, HORIZON, afterglow)
    scenery.stars(c, (0, 0, WIDTH, HORIZON - 40), 60)
    scenery.full_moon(c, 205, 66, 15)
    skyline(c)
    edge = [(x, HORIZON + c.random.uniform(-3, 4)) for x in range(-50, WIDTH + 100, 50)]
    scenery.hills(c, edge, HEIGHT, ground)
    for _ in range(26):
        x, y = c.random.uniform(0, WIDTH), c.random.uniform(HORIZON + 10, HORIZON + 70)
        c.fill(shapes.ellipse(x, y, c.random.uniform(3, 9), 1.3), ground.lighter(0.14))
    c.glow(WIDTH / 2, HEIGHT * (1 - STAGE), 130, MOON.alpha(0.12))
    c.background(vertical(HORIZON + 35, HORIZON + 130, INK.alpha(0), INK.alpha(0.55)))


def recap(c, theme):
    """Covers the way into a level, before the chapter's own sheet is loaded. It is always in memory, hence small."""
    with c.at(0, 0, scale=RECAP_SCALE):
        landscape(c, theme)


for _theme in THEMES:
    picture(recap_name(_theme), WIDTH * RECAP_SCALE, HEIGHT * RECAP_SCALE, sheet="8888_Set_03", args=(_theme,))(recap)
    sheet(sheet_name(_theme), folder="res/Graphics/2x/Backgrounds/Game")
    picture(frame_name(_theme), WIDTH, HEIGHT, sheet=sheet_name(_theme), args=(_theme,))(landscape)
