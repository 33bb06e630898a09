"""The magic-box screen: Wren's workshop behind the box, the shadow under her feet, and the workshop's tune."""

from kit import scenery, shapes
from kit.canvas import radial, vertical
from kit.music import DORIAN, Voice, tune
from kit.palette import BARK, COPPER, DUSK, GOLD, INK, LAVENDER, NIGHT, PURPLE, WOOD
from kit.picture import picture
from kit.sound import bell, harp, music_box, pad

# The screen fits the picture to the side that overhangs it less, counted in points. At this size that is the height
# on every screen, from the desktop's window to the tallest phone, and the width then covers the screen; the tallest
# phones cut the sides away, so the shelves keep clear of them.
WIDTH, HEIGHT = 480, 600
CUT = 110


@picture("upgrade_screen_bg.png", WIDTH, HEIGHT, sheet="MagicBox")
def workshop(c):
    c.background(vertical(0, HEIGHT, NIGHT.darker(0.35), (0.55, DUSK.darker(0.3)), BARK.darker(0.35)))
    c.fill(shapes.circle(WIDTH * 0.5, HEIGHT * 0.22, 200),
           radial(WIDTH * 0.5, HEIGHT * 0.22, 200, LAVENDER.alpha(0.35), PURPLE.alpha(0)))
    scenery.stars(c, (15, 12, WIDTH - 15, 170), 45)
    # Shelves with jars on the left wall; the right one stays bare behind the buttons.
    for row, y in enumerate((230, 320, 410)):
        for left in (CUT,):
            c.solid(shapes.rect(left, y, 70, 8, 2.5), WOOD, outline=1, gloss=0.15)
            for i in range(3):
                x = left + 8 + 21 * i
                colour = (GOLD, LAVENDER, COPPER)[(i + row) % 3]
                tall = 18 + 3 * (i % 2)
                c.solid(shapes.rect(x, y - tall, 13, tall, 3.5), colour.alpha(0.8), outline=0.8)
    floor = HEIGHT - 130
    c.fill(shapes.rect(0, floor, WIDTH, HEIGHT - floor, 0), vertical(floor, HEIGHT, WOOD.darker(0.35), BARK.darker(0.5)))
    for x in range(0, WIDTH + 40, 36):
        c.stroke(shapes.line((x, floor), (x - 30, HEIGHT)), INK.alpha(0.35), 1)
    scenery.fireflies(c, (CUT, 180, WIDTH - CUT, floor - 20), 12)


@picture("wren_shadow_MB.png", 40, 10, sheet="MagicBox")
def shadow(c):
    c.fill(shapes.ellipse(c.cx, c.cy, 19, 4.5), radial(c.cx, c.cy, 19, INK.alpha(0.55), INK.alpha(0)))


# A tinkering loop in the workshop, bright over low chords.
tune(
    "music_upgrade_lab", key="D4", scale=DORIAN, bar_seconds=2.2, chords="1 4 1 5 6 4 5 1",
    voices=[
        Voice(music_box, "5 8 7 5 | 6 - 4 - | 5 3 2 3 | 1 - . ."),
        Voice(bell, ". . 8 . . . 10 .", gain=0.25),
        Voice(harp, "1 5 3 5", gain=0.3, octave=-1),
        Voice(pad, "1", gain=0.25, octave=-2),
    ],
)
