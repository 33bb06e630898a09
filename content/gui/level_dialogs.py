"""The pictures of the level dialog around the heroine's bed: the friends strip with its arrows, the sign-in badge
and the small stars around the title."""

from kit import shapes
from kit.palette import BLUE, DUSK, GOLD, INK, LAVENDER, MOON, NIGHT, WHITE
from kit.picture import picture


@picture("player_ladder_strip.png", 40, 24, sheet="Menu")
def ladder_strip(c):
    """Stretched along the footboard; only its rounded ends keep their shape."""
    band = shapes.rect(1, 1, 38, 22, 10)
    c.halo(band, LAVENDER.alpha(0.5), blur=1)
    c.fill(band, INK.alpha(0.75))
    c.stroke(shapes.rect(2.5, 2.5, 35, 19, 8.5), DUSK, 1)


@picture("gui_arrow.png", 24, 32, sheet="Menu")
def arrow(c):
    """Points right; the left one is mirrored."""
    c.solid(shapes.polygon([(5, 3), (21, 16), (5, 29)], 3), GOLD, outline=1.4)


@picture("facebook_icon.png", 24, 24, sheet="Menu")
def friends_badge(c):
    c.solid(shapes.rect(1.5, 1.5, 21, 21, 5), BLUE, outline=1)
    for x, radius in ((8.5, 3.4), (15.5, 3.4)):
        c.fill(shapes.circle(x, 9.5, radius), WHITE)
        c.fill(shapes.ellipse(x, 18.5, radius + 1.6, 3.6), WHITE)
    c.fill(shapes.rect(1.5, 20.5, 21, 2, 1), NIGHT.alpha(0.3))


@picture("gui_level_intro_star_around_text.png", 16, 16, sheet="Menu")
def title_star(c):
    c.solid(shapes.star(c.cx, c.cy, 7).rotated(12), GOLD, outline=0.8)
    c.twinkle(c.cx - 2, c.cy - 2.5, 1.4, MOON)
