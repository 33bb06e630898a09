"""What the splash and loading screens lay over the launch picture. Loose files: no sheet is loaded yet."""

from kit import shapes
from kit.canvas import vertical
from kit.palette import BLACK, COPPER, GOLD, INK, LAVENDER, MIDNIGHT, MOON, NIGHT, PURPLE, WHITE
from kit.picture import picture
from kit.texts import texts

texts("Various", ID_TXT_LOADING="Loading", ID_TXT_LOADING_ASSETS="Fluffing pillows")


@picture("award_best_art.png", 52, 48)
def badge(c):
    for side in (1, -1):
        with c.at(c.cx, 22, scale=(side, 1)):
            for angle in range(-45, 60, 20):
                c.solid(shapes.leaf(*shapes.polar(0, 0, 17, angle), 9, angle - 50, width=0.4), GOLD, outline=0.5)
    c.solid(shapes.circle(c.cx, 22, 16), GOLD, outline=0.8)
    c.solid(shapes.circle(c.cx, 22, 13), NIGHT, outline=0.5, gloss=0.15)
    c.fill(shapes.crescent(c.cx - 1, 21, 8.5).rotated(-25), MOON)
    c.fill(shapes.star(c.cx + 5, 18.5, 3.6), MOON)
    c.solid(shapes.polygon([(1.5, 34), (50.5, 34), (48, 39.5), (50.5, 45), (1.5, 45), (4, 39.5)], 1), PURPLE, 0.8, 0.15)
    c.text("Sweet dreams", c.cx, 39.4, 6.2)


@picture("loadingBackground.png", 16, 16)
def bar_background(c):
    c.fill(shapes.rect(0, 0, 16, 16, 7), INK)
    c.fill(shapes.rect(0.7, 0.7, 14.6, 14.6, 6.3), LAVENDER)
    c.fill(shapes.rect(1.6, 1.6, 12.8, 12.8, 5.4), MIDNIGHT)


@picture("loadingInfill.png", 16, 16)
def bar_fill(c):
    # The bar stretches the middle of the picture, so the shading keeps to the ends.
    shading = vertical(2, 14, GOLD.mix(WHITE, 0.6), (0.35, GOLD), (0.65, GOLD), COPPER)
    c.fill(shapes.rect(2, 2, 12, 12, 5), shading)


@picture("blackDot.png", 1, 1)
def black_dot(c):
    c.background(BLACK)
