"""The pieces of the map, each the only frame of its sheet.

Every chapter begins and ends in the same mist, as the top piece begins: the parallel worlds stack them in other orders.
"""

from config.shape import THEMES
from kit import scenery, shapes
from kit.canvas import linear, vertical
from kit.palette import DUSK, INK, MIDNIGHT, MOON, NIGHT
from kit.picture import picture, sheet
from map import layout
from map.ground import plan, props
from map.ground.lands import LANDS

MIST = DUSK
MIST_DEPTH = 105
REACH = 90  # Nothing is painted farther than this from its place.


class Piece:
    """Paints one piece of a chapter, in the coordinates of the chapter's plan."""

    def __init__(self, c, chapter, index):
        self.c, self.chapter = c, chapter
        self.land = LANDS[THEMES[chapter].name]
        self.top = layout.CHAPTER_HEIGHT - (index + 1) * layout.PIECE_HEIGHT

    def paint(self):
        with self.c.at(0, -self.top):
            self.ground()
            self.clearings()
            self.road()
            self.props()
            self.night()

    def ground(self):
        c, color = self.c, self.land.ground
        c.background(color)
        for x, y in self._scattered("patches", 110):
            patch = shapes.blob(x, y, c.random.uniform(22, 58), c.random.random(), wobble=0.25).scaled(1, 0.55)
            c.fill(patch, c.random.choice((color.lighter(0.2), color.darker(0.5))).alpha(0.2))
        for x, y in self._scattered("marks", 420):
            with c.at(x, y):
                self.land.mark(c)

    def clearings(self):
        for x, y in self._near(plan.clearings(self.chapter)):
            self.c.glow(x, y - 8, 58, MOON.alpha(0.16))
            pad = shapes.blob(x, y - 2, 32, seed=y, wobble=0.08).scaled(1, 0.45)
            self.c.fill(pad, self.land.ground.mix(self.land.road, 0.22))

    def road(self):
        c, color = self.c, self.land.road
        heights = range(self.top - REACH, self.top + layout.PIECE_HEIGHT + REACH, 2)
        road = shapes.line(*((plan.road_x(self.chapter, y), y) for y in heights))
        c.stroke(road, MOON.alpha(0.06), plan.ROAD_WIDTH + 18)
        c.stroke(road.moved(0, 2), color.darker(0.68), plan.ROAD_WIDTH + 2)
        c.stroke(road, color.darker(0.25), plan.ROAD_WIDTH)
        c.stroke(road, color.darker(0.1), plan.ROAD_WIDTH - 6)
        for _, y in self._scattered("cobbles", 380):
            x, y = shapes.polar(plan.road_x(self.chapter, y), y, c.random.uniform(2, 9), c.random.uniform(0, 360))
            size = c.random.uniform(1.2, 3)
            c.fill(shapes.ellipse(x, y, size, size * 0.65), c.random.choice((color.lighter(0.12), color.darker(0.24))))

    def props(self):
        c = self.c
        for spot in self._near(plan.spots(self.chapter)):
            with c.at(spot.x, spot.foot, scale=2 * spot.radius / props.HEIGHT):
                c.fill(shapes.ellipse(1, 0, 16, 4.5), INK.alpha(0.28))
                c.random.choice(self.land.large if spot.large else self.land.small)(c)

    def night(self):
        c, shade = self.c, MIDNIGHT.alpha(0.45)
        c.background(linear((0, 0), (layout.WIDTH, 0), shade, (0.2, shade.alpha(0)), (0.8, shade.alpha(0)), shade))
        for x, y in self._scattered("fireflies", 60):
            scenery.fireflies(c, (x, y, x, y), 1)
        for end, inward in ((0, 1), (layout.CHAPTER_HEIGHT, -1)):
            c.background(vertical(end, end + inward * MIST_DEPTH, (0.05, MIST), (0.4, MIST.alpha(0.4)), MIST.alpha(0)))

    def _scattered(self, what, count):
        return self._near(plan.scatter(f"{what} {self.chapter}", count))

    def _near(self, places):
        """The places that can show on this piece. Each brings its own chance, the same on either side of a seam."""
        for place in places:
            if -REACH < place[1] - self.top < layout.PIECE_HEIGHT + REACH:
                self.c.random.seed(place[0] + place[1])
                yield place


def piece(c, chapter, index):
    Piece(c, chapter, index).paint()


def sky(c):
    c.background(vertical(0, c.height, MIDNIGHT, (0.6, NIGHT), (0.97, MIST)))
    scenery.stars(c, (0, 0, c.width, c.height - 50), 90)
    scenery.full_moon(c, 252, 156, 15)
    for x, y, width in ((50, 96, 80), (255, 60, 64), (130, 150, 50)):
        scenery.cloud(c, x, y, width, opacity=0.35)


def declare(name, height, draw, *args):
    sheet(name, texture="pvr.ccz")
    picture(f"{name}.png", layout.WIDTH, height, sheet=name, args=args)(draw)


for _chapter, _theme in enumerate(THEMES):
    for _index in range(layout.CHAPTER_PIECES):
        declare(layout.piece_name(_theme, _index), layout.PIECE_HEIGHT, piece, _chapter, _index)
declare(layout.TOP_PIECE, layout.TOP_HEIGHT, sky)
