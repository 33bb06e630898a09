"""The particle systems. The board shows its bursts at a scale of 0.4, hence their large figures."""

from kit import shapes
from kit.palette import BLUE, GOLD, GREEN, ICE, LAVENDER, MINT, MOON, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, WHITE
from kit.palette import YELLOW
from kit.particles import burst, particle_texture, stream


@particle_texture("glow")
def glow(c):
    c.glow(c.cx, c.cy, 16, WHITE)
    c.glow(c.cx, c.cy, 7, WHITE)


@particle_texture("twinkle")
def twinkle(c):
    c.glow(c.cx, c.cy, 13, WHITE.alpha(0.7))
    c.fill(shapes.sparkle(c.cx, c.cy, 15), WHITE)


@particle_texture("smoke")
def smoke(c):
    c.halo(shapes.blob(c.cx, c.cy, 10.5, seed=4, wobble=0.2), WHITE, blur=1.6)


@particle_texture("bubble")
def bubble(c):
    c.fill(shapes.circle(c.cx, c.cy, 13), WHITE.alpha(0.3))
    c.stroke(shapes.circle(c.cx, c.cy, 13), WHITE, 2)
    c.glint(11, 10, 4)


def chip(c, shape):
    c.solid(shape, WHITE, outline=1.2)


particle_texture("shard")(lambda c: chip(c, shapes.polygon([(16, 2), (25, 14), (18, 30), (8, 18)], 1)))
particle_texture("gear")(lambda c: chip(c, shapes.gear(16, 16, 14).with_hole(shapes.circle(16, 16, 4.5))))
particle_texture("splat")(lambda c: chip(c, shapes.blob(16, 16, 11, seed=2, wobble=0.2)))
particle_texture("star")(lambda c: c.fill(shapes.star(16, 17, 15), WHITE))

# What a broken thing leaves behind.
DEBRIS = dict(life=0.7, speed=210, gravity=620, spin=400, area=(22, 22), additive=False)
burst("tiles_ice_break_effect", "shard", ICE, count=14, size=36, end_size=16, **DEBRIS)
burst("tiles_clock_break_effect", "gear", GOLD, count=9, size=40, end_size=24, **DEBRIS)
burst("tiles_goo_break_effect", "splat", GREEN, count=12, size=34, end_size=10, **DEBRIS)
burst("tiles_skull_break_effect", "smoke", LAVENDER, count=12, life=0.55, size=44, end_size=72, speed=95, spin=90,
      area=(16, 16), additive=False)  # fmt: skip
burst("tiles_flask_effect", "bubble", MINT, count=14, life=0.8, size=20, end_size=36, speed=90, gravity=-240,
      area=(20, 20), additive=False)  # fmt: skip
burst("tiles_teleport_destroy_effect", "twinkle", TEAL, count=20, life=0.7, size=48, speed=110, swirl=520, spin=180)
burst("tiles_stone_termination_effect", "smoke", SILVER, count=10, life=0.5, size=34, end_size=56, speed=85, spin=90,
      additive=False)  # fmt: skip
burst("tiles_stone_termination_effect2", "star", MOON, count=12, life=0.55, size=26, speed=130, spin=240)

for name, color in {"blue": BLUE, "purple": PINK, "red": ORANGE, "yellow": YELLOW}.items():
    burst(f"tiles_{name}_power_tile_effect", "twinkle", color, count=28, life=0.7, size=64, speed=280, spin=200)

# The trail of a tile's light on its way to the battle.
for name, color in {"blue": BLUE, "green": GREEN, "purple": PINK, "red": ORANGE, "yellow": YELLOW}.items():
    stream(f"tiles_{name}_tile_soul", "glow", color, count=24, life=0.4, size=22, end_size=4, speed=14)

burst("touch_effect", "twinkle", MOON, count=7, life=0.4, size=14, speed=50, spin=120)
stream("magic_box_effect", "twinkle", GOLD, count=30, life=1.6, size=16, speed=50, spread=40, area=(36, 8), spin=120)

# Ambience.
stream("map_forrest_fireflies", "glow", YELLOW.mix(GREEN, 0.3), count=10, life=4, size=4, end_size=13, speed=7,
       swirl=3, area=(60, 45))  # fmt: skip
stream("map_desert_fire", "glow", GOLD, end_color=RED.alpha(0), count=26, life=0.8, size=20, end_size=6, speed=24,
       spread=14, gravity=-18, area=(4, 1))  # fmt: skip
stream("parallel_worlds_map", "twinkle", LAVENDER, end_color=PURPLE.alpha(0), count=20, life=7, size=5, end_size=15,
       speed=34, spread=15, area=(190, 90), spin=180)  # fmt: skip
stream("parallel_worlds_scene", "twinkle", LAVENDER, end_color=PINK.alpha(0), count=26, life=6, size=14, end_size=6,
       speed=36, direction=270, spread=15, area=(190, 10), spin=180)  # fmt: skip
