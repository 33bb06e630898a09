"""The score counter of a level: a dial whose bar fills along an arc, with a star at each third and the turns left in
its middle, and the check mark of a met goal.

The game lays the counter out by fractions of the frame, and sweeps the bar with wedges that turn about the dial's
centre, so the measures below must agree with it:
- the bar runs counter-clockwise from BAR_START to BAR_END (degrees, y up), 75 degrees to a star;
- a wedge turns about the point 90 % across its top edge, and covers from straight left to just past straight down;
- the stars stand at the game's fractions of the frame, just behind the front of the bar at each third.
"""

from kit import shapes
from kit.canvas import radial
from kit.palette import GOLD, INK, LAVENDER, MIDNIGHT, MOON, NIGHT, PINK, WHITE, YELLOW, GREEN
from kit.picture import picture

SHEET = "8888_Set_02"
FRAME = 96
CENTRE = FRAME / 2
BAR_OUTER = 38
BAR_INNER = 24
BAR_START = -133
BAR_END = 92
# Where the game puts the stars and the turns, as fractions of the frame from its left and its top.
STARS = ((0.625, 0.79), (0.79, 0.49), (0.605, 0.19))
STAR_SIDES = (18, 20, 22)
TURNS = (0.44, 0.41)
WEDGE = (46, 42)
WEDGE_PIVOT = 0.9


def _sector(cx, cy, outer, inner, start, end):
    """A piece of a ring between two angles in degrees, counter-clockwise with y up."""
    steps = max(2, round(abs(end - start) / 3))
    angles = [start + (end - start) * i / steps for i in range(steps + 1)]
    rim = [shapes.polar(cx, cy, outer, -a) for a in angles]
    hub = [shapes.polar(cx, cy, inner, -a) for a in reversed(angles)] if inner else [(cx, cy)]
    return shapes.polygon(rim + hub)


@picture("gui_scorecounter_frame.png", FRAME, FRAME, sheet=SHEET)
def frame(c):
    dial = shapes.circle(CENTRE, CENTRE, BAR_OUTER + 6)
    c.shadow(dial, drop=2)
    c.solid(dial, NIGHT, outline=1.2, edge=LAVENDER, gloss=0.15)
    c.fill(_sector(CENTRE, CENTRE, BAR_OUTER, BAR_INNER, BAR_START, BAR_END), MIDNIGHT)
    c.stroke(_sector(CENTRE, CENTRE, BAR_OUTER, BAR_INNER, BAR_START, BAR_END), INK, 1)
    c.fill(shapes.circle(CENTRE, CENTRE, BAR_INNER - 2), radial(CENTRE, CENTRE, BAR_INNER, NIGHT.lighter(0.2), NIGHT))
    for (fx, fy), side in zip(STARS, STAR_SIDES):
        c.fill(shapes.star(fx * FRAME, fy * FRAME, side * 0.42), INK.alpha(0.75))
        c.stroke(shapes.star(fx * FRAME, fy * FRAME, side * 0.42), LAVENDER.alpha(0.6), 0.8)


@picture("gui_scorecounter_fill.png", FRAME, FRAME, sheet=SHEET)
def fill(c):
    bar = _sector(CENTRE, CENTRE, BAR_OUTER - 1.5, BAR_INNER + 1.5, BAR_START, BAR_END)
    c.fill(bar, radial(CENTRE, CENTRE, BAR_OUTER, (0.6, PINK), (1.0, GOLD)))
    c.stroke(bar, MOON.alpha(0.7), 0.8)


@picture("gui_scorecounter_mask.png", *WEDGE, sheet=SHEET)
def wedge(c):
    """Opaque where the fill may show; anything outside the bar is never seen."""
    x, y = WEDGE_PIVOT * c.width, 0
    reach = 2 * max(c.width, c.height)
    c.fill(_sector(x, y, reach, 0, 180, 272), WHITE)


@picture("gui_scorecounter_star1.png", STAR_SIDES[0], STAR_SIDES[0], sheet=SHEET, args=(STAR_SIDES[0],))
@picture("gui_scorecounter_star2.png", STAR_SIDES[1], STAR_SIDES[1], sheet=SHEET, args=(STAR_SIDES[1],))
@picture("gui_scorecounter_star3.png", STAR_SIDES[2], STAR_SIDES[2], sheet=SHEET, args=(STAR_SIDES[2],))
def star(c, side):
    c.glow(c.cx, c.cy, side / 2, YELLOW.alpha(0.6))
    c.solid(shapes.star(c.cx, c.cy, side * 0.42), GOLD, outline=0.8)


@picture("moves_counter_glow.png", 40, 40, sheet=SHEET)
def turns_glow(c):
    c.glow(c.cx, c.cy, 20, MOON.alpha(0.9))


@picture("quest_done_check.png", 16, 16, sheet=SHEET)
def check(c):
    c.solid(shapes.circle(8, 8, 7), GREEN, outline=0.8)
    c.stroke(shapes.line((4.5, 8.2), (7, 10.8), (11.5, 5.2)), WHITE, 2)
