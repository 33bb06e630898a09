"""The names and emblems of the worlds, as the list of worlds shows them."""

from kit import scenery, shapes
from kit.canvas import vertical
from kit.palette import BLUE, DUSK, GOLD, GREEN, ICE, LAVENDER, MIDNIGHT, MOON, ORANGE, RED, SAND, WHITE
from kit.picture import picture
from kit.texts import texts

NAMES = ("Deep Forest", "High Peaks", "Far Desert", "Sunken Sea", "Night Circus", "Clock Town", "Secret Lab")

texts("Ingame", ID_TXT_BUTT_MAP="World Map")
texts("Various", **{f"ID_TXT_MAP_GATE_NAME_{n}": name for n, name in enumerate(NAMES)})


# Emblems are drawn in a square of 40 points.
def moon(c):
    c.solid(shapes.crescent(20, 20, 11).rotated(-25), MOON)
    c.twinkle(27, 15, 4)


def forest(c):
    scenery.pine(c, 13, 32, 19, GREEN.darker(0.3))
    scenery.pine(c, 24, 34, 27, GREEN)


def mountains(c):
    c.solid(shapes.polygon([(3, 33), (17, 8), (24, 21), (28, 16), (38, 33)], 1.5), LAVENDER)
    c.fill(shapes.polygon([(12, 17), (17, 8.5), (22, 17), (18.5, 15.5), (16, 18.5)], 0.6), WHITE)


def desert(c):
    c.solid(shapes.circle(28, 13, 4.5), ORANGE)
    c.solid(shapes.polygon([(4, 31), (18, 10), (34, 31)], 1), SAND)
    c.fill(shapes.polygon([(18, 10.5), (33, 30.5), (22, 30.5)]), SAND.darker(0.25))


def sea(c):
    c.solid(shapes.polygon([(24, 20), (34, 13), (34, 27)], 1.5), ICE.mix(BLUE, 0.6))
    c.solid(shapes.ellipse(17, 20, 11, 7.5), ICE.mix(BLUE, 0.4))
    c.fill(shapes.circle(11.5, 18.5, 1.4), MIDNIGHT)


def circus(c):
    c.solid(shapes.rect(10, 20, 20, 11, 1), WHITE)
    c.fill(shapes.polygon([(16, 31), (20, 22), (24, 31)]), DUSK)
    c.solid(shapes.polygon([(6, 21), (20, 7), (34, 21)], 1), RED)
    c.fill(shapes.polygon([(16, 21), (20, 8), (24, 21)]), WHITE)


def clockwork(c):
    c.solid(shapes.gear(20, 20, 13.5), GOLD)
    c.solid(shapes.circle(20, 20, 7), MOON, outline=0.6)
    c.stroke(shapes.line((20, 15), (20, 20), (23.5, 22)), MIDNIGHT, 1.2)


def science(c):
    c.solid(shapes.polygon([(17, 7), (23, 7), (23, 16), (31, 31), (9, 31), (17, 16)], 1.5), ICE)
    c.fill(shapes.polygon([(15, 22), (25, 22), (29.5, 30), (10.5, 30)], 1), GREEN)


EMBLEMS = (forest, mountains, desert, sea, circus, clockwork, science)


def medallion(c, emblem):
    disc = shapes.circle(20, 20, 18)
    c.fill(disc, vertical(2, 38, MIDNIGHT, DUSK))
    with c.clipped(disc):
        emblem(c)
    c.stroke(disc, MOON, 1.5)


picture("gui_transition_main.png", 40, 40, sheet="Menu", args=(moon,))(medallion)
for _emblem in EMBLEMS:
    picture(f"gui_transition_{_emblem.__name__}.png", 40, 40, sheet="Menu", args=(_emblem,))(medallion)
