"""The wall that ends a chapter. On the main map the game puts the door on its middle and writes the world's name and
progress under it."""

from config.shape import THEMES
from kit import scenery, shapes
from kit.palette import GOLD, INK, LAVENDER, MOON, NIGHT
from kit.picture import picture
from map import layout
from map.ground.lands import LANDS

FOOT = layout.GATE_HEIGHT / 2 + 33  # Level with the door's threshold.
WALL_HEIGHT = 44
BRICK_WIDTH, BRICK_HEIGHT = 18, 9


def masonry(c, shape, color):
    c.solid(shape, color, gloss=0.08)
    left, top, right, bottom = (round(edge) for edge in shape.bounds())
    with c.clipped(shape):
        for row, y in enumerate(range(bottom - BRICK_HEIGHT, top, -BRICK_HEIGHT)):
            for x in range(left - row % 2 * BRICK_WIDTH // 2, right, BRICK_WIDTH):
                brick = shapes.rect(x + 1, y + 1, BRICK_WIDTH - 2, BRICK_HEIGHT - 2, 1.5)
                c.fill(brick, color.darker(0.6).alpha(c.random.uniform(0.05, 0.3)))


def wall(c, color):
    merlons = (shapes.rect(c.cx + 22 * i - 7, FOOT - WALL_HEIGHT - 8, 14, 12, 1.5) for i in range(-7, 8))
    masonry(c, shapes.rect(-5, FOOT - WALL_HEIGHT, c.width + 10, WALL_HEIGHT) + shapes.union(merlons), color)


def tower(c, x, color, roof):
    eaves = FOOT - 72
    masonry(c, shapes.rect(x - 15, eaves, 30, 75, 2), color)
    c.solid(shapes.polygon([(x - 21, eaves + 3), (x, eaves - 36), (x + 21, eaves + 3)], 4), roof, gloss=0.15)
    c.twinkle(x, eaves - 38, 5, GOLD)
    c.glow(x, eaves + 23, 24, GOLD.alpha(0.5))
    c.solid(shapes.rect(x - 4.5, eaves + 15, 9, 16, 4.5), MOON.mix(GOLD, 0.5), outline=0.8)


def gate(c, land):
    stone = land.wall.mix(NIGHT, 0.2)
    for x, width in ((20, 96), (c.width - 24, 104)):
        scenery.cloud(c, x, FOOT - WALL_HEIGHT - 12, width, LAVENDER, opacity=0.55)
    c.fill(shapes.rect(0, FOOT, c.width, 5), INK.alpha(0.25))
    wall(c, stone.darker(0.12))
    for side in (-1, 1):
        tower(c, c.cx + side * 54, stone, land.roof.mix(NIGHT, 0.2))
        for distance, prop, scale in ((134, land.large[0], 1.15), (102, land.large[1], 0.9)):
            with c.at(c.cx + side * distance, FOOT + 14, scale=scale):
                prop(c)


# A gate's frame is named by its whole file name in the map's definition.
for _theme in THEMES:
    _name = f"{layout.gate_name(_theme)}.pvr.ccz"
    picture(_name, layout.WIDTH, layout.GATE_HEIGHT, sheet="Gates", args=(LANDS[_theme.name],))(gate)
