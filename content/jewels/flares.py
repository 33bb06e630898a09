"""The lights around a jewel, which is 60 points across."""

from kit import shapes
from kit.canvas import radial
from kit.palette import MOON, ORANGE, WHITE, YELLOW
from kit.picture import animation, picture, sheet

# The map draws its level buttons, this flare among them, as one batch of this texture.
sheet("8888_Set_02", texture="pvr.ccz")


@picture("jewel_bg_flare.png", 64, 64, sheet="8888_Set_02")
def rays(c):
    for i in range(12):
        length = 24 if i % 2 else 32
        tips = [shapes.polar(c.cx, c.cy, length, 30 * i + side) for side in (-7, 7)]
        c.fill(shapes.polygon([(c.cx, c.cy), *tips]), radial(c.cx, c.cy, length, WHITE, MOON.alpha(0.8), MOON.alpha(0)))
    c.glow(c.cx, c.cy, 30, MOON.alpha(0.85))


@animation("flame_frame_%d.png", 5, 84, 84, first=1, sheet="JewelIcons")
def flames(c, t):
    c.halo(shapes.ring(c.cx, c.cy, 34, 28), ORANGE.alpha(0.8), blur=2.5)
    for i in range(14):
        angle, size = 360 * (i + t) / 14, c.random.uniform(5, 8)
        with c.at(*shapes.polar(c.cx, c.cy, 26 + size * 0.9, angle), rotate=angle + 90):
            c.fill(shapes.flame(0, 0, size), ORANGE.alpha(0.9))
            c.fill(shapes.flame(0, size * 0.3, size * 0.55), YELLOW.lighter())
