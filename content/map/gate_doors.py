"""The doors between two chapters."""

from kit import shapes
from kit.canvas import vertical
from kit.palette import GOLD, INK, LAVENDER, MOON, STONE, WOOD
from kit.picture import picture

DOORWAY = shapes.path("M 14 68 L 14 36 C 14 6 58 6 58 36 L 58 68 Z")


def archway(c):
    c.solid(shapes.path("M 5 69 L 5 35 C 5 -5 67 -5 67 35 L 67 69 Z"), STONE.lighter(0.15), outline=1.2, gloss=0.2)
    for angle in range(180, 361, 30):
        c.stroke(shapes.line(*(shapes.polar(36, 36, r, angle) for r in (20, 30))), STONE.darker(0.35), 0.8)
    c.stroke(shapes.line((6, 52), (66, 52)), STONE.darker(0.35), 0.8)
    c.solid(shapes.star(36, 8, 6.5), GOLD, outline=0.7)


@picture("map_gate_closed.png", 72, 72, sheet="Gates")
def closed(c):
    archway(c)
    c.solid(DOORWAY, WOOD, gloss=0.15)
    with c.clipped(DOORWAY):
        for x, width in ((25, 0.6), (36, 1.4), (47, 0.6)):
            c.stroke(shapes.line((x, 0), (x, 70)), WOOD.darker(0.5), width)
    c.limb(shapes.arc(36, 42, 4.2, 160, 380), STONE.lighter(0.5), 2, outline=0.7)
    c.solid(shapes.rect(29, 42, 14, 12, 3), GOLD, outline=0.8)
    c.fill(shapes.circle(36, 46.5, 1.7) + shapes.rect(35.2, 47, 1.6, 4, 0.8), INK)


@picture("map_gate_open.png", 72, 72, sheet="Gates")
def opened(c):
    archway(c)
    c.stroke(DOORWAY, STONE.darker(0.72), 2)
    c.fill(DOORWAY, vertical(14, 68, LAVENDER, MOON))
    for x, y, radius in ((36, 30, 5), (29, 46, 3), (43, 53, 3.5)):
        c.twinkle(x, y, radius)
    door = shapes.path("M 14 68 L 14 36 Q 14 27 22 25 L 22 63 Z")
    c.solid(door + door.mirrored(36), WOOD, outline=0.8, gloss=0)
