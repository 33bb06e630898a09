"""Pieces of a night landscape. An `area` is left, top, right, bottom."""

from kit import shapes
from kit.canvas import vertical
from kit.palette import DUSK, LAVENDER, MIDNIGHT, MOON, NIGHT, ROSE, WHITE, YELLOW


def night_sky(c, horizon, afterglow=ROSE):
    c.background(vertical(0, horizon, MIDNIGHT, (0.42, NIGHT), (0.78, DUSK), DUSK.mix(afterglow, 0.6)))


def stars(c, area, count):
    for i in range(count):
        x, y = _somewhere(c, area)
        if i % 9 == 0:
            c.twinkle(x, y, c.random.uniform(2, 4.2), MOON)
        else:
            c.fill(shapes.circle(x, y, c.random.uniform(0.35, 0.95)), WHITE.alpha(c.random.uniform(0.3, 0.9)))


def fireflies(c, area, count):
    for _ in range(count):
        x, y = _somewhere(c, area)
        c.glow(x, y, c.random.uniform(4, 8), YELLOW.alpha(0.55))
        c.fill(shapes.circle(x, y, 0.9), MOON)


def full_moon(c, x, y, radius):
    c.glow(x, y, radius * 3, MOON.alpha(0.4))
    c.solid(shapes.circle(x, y, radius), MOON, outline=0)
    for dx, dy, size in ((-0.35, -0.2, 0.2), (0.3, 0.3, 0.26), (0.25, -0.5, 0.11)):
        c.fill(shapes.circle(x + dx * radius, y + dy * radius, size * radius), LAVENDER.alpha(0.25))


def cloud(c, x, y, width, color=LAVENDER, opacity=1.0):
    with c.layer(opacity):
        c.fill(shapes.cloud(x, y, width), vertical(y - width * 0.3, y + width * 0.17, color.lighter(0.45), color))


def hills(c, skyline, bottom, color):
    """Ground under a rounded skyline, with moonlight on its crest."""
    top = min(y for _, y in skyline)
    c.fill(shapes.hill(skyline, bottom), vertical(top, bottom, color, color.darker(0.45)))
    c.stroke(shapes.curve(skyline), color.lighter(0.16), 1.2)


def pine(c, x, ground, height, color):
    with c.at(x, ground, scale=height / 10):
        c.fill(shapes.rect(-0.4, -2, 0.8, 2.4), color.darker(0.4))
        for tier in range(3):
            base, half = -1.2 - tier * 2.3, 3.2 - tier * 0.7
            boughs = shapes.polygon([(-half, base), (0, base - 4.4), (half, base)], 0.6)
            c.fill(boughs, vertical(base - 4, base, color.lighter(0.06 + 0.03 * tier), color.darker(0.12)))


def _somewhere(c, area):
    left, top, right, bottom = area
    return c.random.uniform(left, right), c.random.uniform(top, bottom)
