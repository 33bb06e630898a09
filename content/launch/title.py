"""The launch pictures: Wren asleep in the moon, above her village."""

from kit import faces, scenery, shapes
from kit.canvas import vertical
from kit.palette import BARK, COPPER, CREAM, DUSK, GOLD, INK, LAVENDER, MOON, NIGHT, ORANGE, PINE, PINK, PURPLE, ROSE
from kit.palette import SAND, SKIN, TEAL, WHITE, WOOD, YELLOW
from kit.picture import picture

# The scene is this tall, with x counted from its middle. The narrowest screens show 113 to either side.
HEIGHT = 480
EDGE = 185


@picture("Default@2x.png", 320, 480, folder="LaunchScreen")
@picture("Default-568h@2x.png", 320, 568, folder="LaunchScreen")
@picture("Default-667h@2x.png", 375, 667, folder="LaunchScreen")
@picture("Default-Portrait.png", 384, 512, folder="LaunchScreen")
def title_picture(c):
    c.random.seed(7)  # The same stars in every size.
    with c.at(c.cx, 0, scale=c.height / HEIGHT):
        sky(c)
        village(c)
        with c.at(0, 236):
            cradle(c)
        title(c)


def sky(c):
    scenery.night_sky(c, horizon=390)
    scenery.stars(c, (-EDGE, 0, EDGE, 350), 190)
    for x, y, width in ((-140, 168, 110), (150, 128, 90), (135, 322, 130), (-150, 328, 100)):
        scenery.cloud(c, x, y, width, DUSK.lighter(0.15), opacity=0.45)


def village(c):
    far, middle, near = DUSK.darker(0.1), NIGHT.mix(PINE, 0.5), PINE.darker(0.42)
    scenery.hills(c, [(-EDGE, 366), (-110, 350), (-30, 374), (60, 358), (130, 368), (EDGE, 348)], HEIGHT, far)
    for x, ground, height in ((-128, 354, 22), (-112, 352, 28), (-97, 355, 19), (48, 361, 18), (62, 360, 23)):
        scenery.pine(c, x, ground, height, far.darker(0.2))
    scenery.hills(c, [(-EDGE, 384), (-80, 392), (10, 400), (90, 386), (EDGE, 398)], HEIGHT, middle)
    cottage(c, 82, 390, 1.0, PINK.darker(0.4))
    cottage(c, -72, 395, 0.72, TEAL.darker(0.35))
    for x, ground, height in ((118, 392, 44), (138, 396, 32), (-102, 392, 34)):
        scenery.pine(c, x, ground, height, middle.darker(0.2))
    scenery.hills(c, [(-EDGE, 418), (-90, 428), (20, 440), (110, 428), (EDGE, 414)], HEIGHT, near)
    for x, ground, height in ((-168, 432, 100), (-136, 436, 66), (170, 430, 108)):
        scenery.pine(c, x, ground, height, near.darker(0.15))
    scenery.fireflies(c, (-EDGE, 385, EDGE, 470), 24)


def cottage(c, x, ground, scale, roof):
    with c.at(x, ground, scale=scale):
        c.glow(0, -8, 38, GOLD.alpha(0.3))
        c.solid(shapes.rect(7, -36, 6, 14, 1), BARK, gloss=0)
        c.solid(shapes.rect(-15, -20, 30, 21, 2), LAVENDER.darker(0.25), gloss=0)
        c.solid(shapes.polygon([(-22, -17), (0, -39), (22, -17)], 4), roof, gloss=0.15)
        c.solid(shapes.rect(-10, -12, 8, 13, 3), BARK, outline=0.6, gloss=0)
        for window in (shapes.rect(3, -12, 8, 7, 1.5), shapes.circle(0, -25, 3)):
            c.solid(window, YELLOW, outline=0.7)


def cradle(c):
    c.glow(0, 10, 165, MOON.alpha(0.42))
    for x, top, length, radius in ((-58, 50, 48, 7), (2, 70, 42, 9), (52, 56, 44, 6)):
        c.stroke(shapes.line((x, top), (x, top + length)), MOON.alpha(0.7), 0.8)
        c.glow(x, top + length, radius * 2.6, YELLOW.alpha(0.5))
        c.solid(shapes.star(x, top + length, radius).rotated(x / 4), YELLOW, outline=0.8, edge=COPPER)
    sleeper(c)
    moon = shapes.path(
        "M -22 -78 C -118 -52 -100 82 4 80 C 44 79 74 54 84 16 C 56 50 -2 56 -38 24 C -66 -2 -58 -54 -22 -78 Z"
    )
    c.solid(moon, MOON.mix(YELLOW, 0.35), outline=1.6, edge=COPPER.darker(0.2))
    for x, y, radius in ((-66, -8, 5), (-52, 36, 7), (-22, 60, 4.5), (16, 64, 6), (48, 54, 3.5), (-62, -32, 3)):
        c.fill(shapes.circle(x, y, radius), GOLD.alpha(0.38))
    bird(c, 80, 6)
    scenery.cloud(c, -74, 70, 76)
    scenery.cloud(c, 76, 70, 62)
    for x, y, size in ((30, -20, 11), (44, -36, 15), (62, -56, 20)):
        with c.at(x, y, rotate=12):
            c.text("z", 0, 0, size, LAVENDER.lighter(0.6), edge=NIGHT)


def sleeper(c):
    c.solid(shapes.rect(-64, -18, 52, 46, 18).rotated(32), LAVENDER.lighter(0.7), outline=1.3)
    with c.at(-20, -4, rotate=-20):
        head(c)
    quilt = shapes.path("M -36 30 C -26 18 -6 22 6 6 C 18 4 26 12 36 8 C 52 0 62 14 70 30 C 50 70 -20 66 -36 30 Z")
    c.solid(quilt, TEAL, outline=1.3, gloss=0.25)
    for x, y in ((4, 32), (22, 21), (28, 37), (44, 17), (52, 29), (-10, 38)):
        c.fill(shapes.star(x, y, 3.6).rotated(x * 5), CREAM)
    c.limb(shapes.path("M -35 27 C -24 18 -6 24 7 7"), CREAM, 7, outline=1.2)
    for x, y in ((-19, 20), (-2, 13)):
        c.solid(shapes.ellipse(x, y, 4.4, 3.8), SKIN, gloss=0)


def head(c):
    hair = COPPER.mix(ORANGE, 0.25)
    c.solid(shapes.ellipse(0, 0, 26, 24) + shapes.circle(-23, 14, 9) + shapes.circle(23, 13, 9), hair, outline=1.3)
    c.solid(shapes.ellipse(0, 3, 21.5, 19), SKIN, outline=0.9, gloss=0.15)
    faces.face(c, 0, 6.5, 40, "asleep")
    fringe = shapes.path("M -23 3 C -26 -26 26 -26 23 3 Q 14 0 9 -8 Q 3 -1 -6 -2 L -5 -7 Q -12 1 -23 3 Z")
    c.solid(fringe, hair, outline=0.8, gloss=0.2)
    cap = shapes.path("M -24 -13 C -22 -46 22 -58 42 -24 Q 30 -32 21 -27 L 24 -13 Z")
    c.solid(cap, PURPLE, outline=1.3)
    with c.clipped(cap):
        for x in (-14, 2, 18):
            c.stroke(shapes.path(f"M {x - 8} -48 Q {x + 6} -34 {x} -14"), ROSE.alpha(0.7), 4.5)
    c.limb(shapes.path("M -23 -12 Q 0 -23 23 -12"), CREAM, 6.5, outline=1.2)
    c.solid(shapes.blob(42, -21, 6, wobble=0.08), CREAM, outline=1.2)


def bird(c, x, y):
    with c.at(x, y):
        c.solid(shapes.leaf(6, -2, 19, -58, width=0.26), WOOD)
        body = shapes.ellipse(0, 0, 11.5, 10) + shapes.circle(-5, -6, 7.5)
        c.solid(shapes.polygon([(-11, -8.5), (-18, -6), (-11, -4)], 0.6), GOLD, outline=0.8)
        c.solid(body, WOOD.lighter(0.15))
        with c.clipped(body):
            c.fill(shapes.ellipse(-6, 5, 9, 7.5), SAND.lighter(0.35))
        c.solid(shapes.leaf(-1, -1, 13, 12, width=0.42), WOOD.darker(0.1), outline=0.6, gloss=0)
        faces.closed_eye(c, -6.5, -6.5, 2.2)


def title(c):
    for word, x, y, size, tilt in (("Dozy", -14, 58, 60, -5), ("Wren", 10, 116, 66, -3)):
        with c.at(x, y, rotate=tilt):
            letters = shapes.lettering(word, 0, size * 0.35, size)
            c.halo(letters, LAVENDER.alpha(0.55), blur=8, grow=6)
            c.fill(letters + letters.moved(0, 3), INK, grow=5)
            c.fill(letters.moved(0, 1.6), COPPER, grow=2)
            c.fill(letters, vertical(-size * 0.4, size * 0.4, WHITE, MOON, GOLD), grow=1.8)
    c.twinkle(76, 40, 9, MOON)
    c.twinkle(-92, 118, 6, MOON)


@picture("DW_logo.png", 230, 150, sheet="8888_Set_03")
def logo(c):
    with c.at(c.cx, -12):
        title(c)
