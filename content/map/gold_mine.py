"""The gold-mine screen's cave and tune, and the bar beside a scrolling list."""

from kit import scenery, shapes
from kit.canvas import vertical
from kit.music import MAJOR, Voice, tune
from kit.palette import BARK, GOLD, MOON, NIGHT, STONE
from kit.picture import picture
from kit.sound import bell, harp, marimba, pad

WIDTH, HEIGHT = 270, 480


# Fitted to the screen by its longer overhang, so the edges may be cut away.
@picture("rerirav_scr_bg.png", WIDTH, HEIGHT, sheet="Inventory")
def cave(c):
    c.background(vertical(0, HEIGHT, NIGHT.darker(0.3), (0.5, STONE.darker(0.55)), BARK.darker(0.45)))
    for side in (1, -1):
        x = 0 if side == 1 else WIDTH
        wall = shapes.polygon([(x, 0), (x + side * 64, 90), (x + side * 38, 220), (x + side * 70, 340),
                               (x + side * 42, HEIGHT), (x, HEIGHT)], 8)
        c.solid(wall, STONE.darker(0.25), outline=1.2, gloss=0.1)
    c.fill(shapes.rect(0, HEIGHT - 40, WIDTH, 40, 0), BARK.darker(0.2))
    for _ in range(26):
        x, y = c.random.uniform(12, WIDTH - 12), c.random.uniform(60, HEIGHT - 50)
        c.solid(shapes.regular(x, y, c.random.uniform(2, 4), 5, 0.6).rotated(c.random.uniform(0, 72)), GOLD,
                outline=0.5)
    scenery.stars(c, (70, 10, WIDTH - 70, 70), 18)


# A nine-slice bar beside a scrolling message or list.
@picture("gui_message_slider.png", 6, 24, sheet="Menu")
def slider(c):
    c.solid(shapes.rect(0.5, 0.5, 5, 23, 2.5), MOON.alpha(0.85), outline=0.5)


# A jolly loop for the dig, over the same chords round and round.
tune(
    "wheel_of_fortune", key="G4", scale=MAJOR, bar_seconds=2.0, chords="1 4 5 1 6 4 5 1",
    voices=[
        Voice(bell, "5 3 5 8 | 6 - 8 - | 7 5 4 2 | 1 - . ."),
        Voice(marimba, "1 . 5 . 1 . 5 .", gain=0.35, octave=-1),
        Voice(harp, "1 3 5 3", gain=0.3, octave=-1),
        Voice(pad, "1", gain=0.25, octave=-2),
    ],
)
