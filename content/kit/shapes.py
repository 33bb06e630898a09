"""Shapes as values: make them here, combine and move them, and hand them to a Canvas.

Coordinates are points with y down. Angles are degrees, clockwise, 0 pointing right.
"""

import math
import random
import re

import cairo

STEPS_PER_ORDER = 10  # Curves are drawn as short lines.
TYPEFACE_UNITS = 256


class Shape:
    """Some contours, each a list of points. `a + b` is the union of two shapes."""

    def __init__(self, contours, closed=True):
        self.contours = contours
        self.closed = closed

    def __add__(self, other):
        return Shape(self.contours + other.contours, self.closed)

    def with_hole(self, hole):
        """The hole must lie wholly inside."""
        return Shape(self.contours + [contour[::-1] for contour in hole.contours])

    def bounds(self):
        """Left, top, right, bottom."""
        xs, ys = zip(*(point for contour in self.contours for point in contour))
        return min(xs), min(ys), max(xs), max(ys)

    def centre(self):
        left, top, right, bottom = self.bounds()
        return (left + right) / 2, (top + bottom) / 2

    def moved(self, dx, dy):
        return self._mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, sx, sy=None, about=None):
        sy = sx if sy is None else sy
        cx, cy = about or self.centre()
        return self._mapped(lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy), flips=sx * sy < 0)

    def rotated(self, degrees, about=None):
        cx, cy = about or self.centre()
        cos, sin = polar(0, 0, 1, degrees)
        return self._mapped(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def mirrored(self, x=0):
        return self.scaled(-1, 1, about=(x, 0))

    def _mapped(self, move, flips=False):
        step = -1 if flips else 1
        return Shape([[move(*point) for point in contour[::step]] for contour in self.contours], self.closed)


def polar(x, y, distance, degrees):
    return x + distance * math.cos(math.radians(degrees)), y + distance * math.sin(math.radians(degrees))


def union(shapes):
    return Shape([contour for shape in shapes for contour in shape.contours])


# Closed shapes.


def polygon(points, rounding=0):
    """`rounding` is how far from each corner its curve begins."""
    if rounding:
        corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
        points = [point for corner in corners for point in _rounded_corner(*corner, rounding)]
    # All contours run clockwise, so that overlapping ones unite.
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    return Shape([points if area >= 0 else points[::-1]])


def ellipse(x, y, rx, ry):
    return polygon([(x + rx * cos, y + ry * sin) for cos, sin in (polar(0, 0, 1, a) for a in range(0, 360, 3))])


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def ring(x, y, outer, inner):
    return circle(x, y, outer).with_hole(circle(x, y, inner))


def rect(left, top, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    right, bottom = left + width, top + height
    centres = [(right - r, bottom - r), (left + r, bottom - r), (left + r, top + r), (right - r, top + r)]
    angles = range(0, 91, 6) if r else [0]
    return polygon([polar(*centre, r, 90 * i + a) for i, centre in enumerate(centres) for a in angles])


def regular(x, y, radius, sides, rounding=0):
    """A regular polygon with one corner at the top."""
    return polygon([polar(x, y, radius, 360 * i / sides - 90) for i in range(sides)], rounding)


def star(x, y, radius, points=5, inner=0.52, rounding=0.16):
    """`inner` and `rounding` are fractions of the radius."""
    corners = [polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points - 90) for i in range(2 * points)]
    return polygon(corners, radius * rounding)


def sparkle(x, y, radius):
    """A four-pointed twinkle."""
    return _unit("M 0 -1 Q .12 -.12 1 0 Q .12 .12 0 1 Q -.12 .12 -1 0 Q -.12 -.12 0 -1 Z", x, y, radius)


def heart(x, y, radius):
    outline = "M 0 -.48 C .35 -1.2 1.25 -.8 .95 0 Q .75 .5 0 .92 Q -.75 .5 -.95 0 C -1.25 -.8 -.35 -1.2 0 -.48 Z"
    return _unit(outline, x, y, radius)


def drop(x, y, radius):
    outline = "M 0 -1 C .25 -.55 .72 -.2 .72 .3 C .72 1.23 -.72 1.23 -.72 .3 C -.72 -.2 -.25 -.55 0 -1 Z"
    return _unit(outline, x, y, radius)


def flame(x, y, radius):
    outline = "M .1 -1 C .15 -.5 .75 -.3 .75 .3 C .75 1.23 -.75 1.23 -.75 .3 Q -.75 -.1 -.5 -.4"
    outline += " L -.32 -.15 Q -.4 -.7 .1 -1 Z"
    return _unit(outline, x, y, radius)


def crescent(x, y, radius):
    """A moon that opens to the right."""
    outer = [polar(x, y, radius, a) for a in range(50, 311, 4)]
    inner_x = x + radius * math.cos(math.radians(50)) * 0.8
    inner_radius = math.dist((inner_x, y), outer[0])
    start = math.degrees(math.atan2(outer[0][1] - y, outer[0][0] - inner_x))
    return polygon(outer + arc(inner_x, y, inner_radius, 360 - start, start).contours[0])


def leaf(x, y, length, degrees=-90, width=0.32):
    """Grows from its stalk at x, y."""
    outline = f"M 0 0 C .15 {-width} .65 {-width} 1 0 C .65 {width} .15 {width} 0 0 Z"
    return _unit(outline, x, y, length).rotated(degrees, about=(x, y))


def cloud(x, y, width):
    puffs = [(-0.26, -0.02, 0.15), (-0.04, -0.1, 0.21), (0.22, -0.02, 0.16)]
    base = rect(x - width / 2, y - width * 0.03, width, width * 0.2, width)
    return base + union(circle(x + dx * width, y + dy * width, r * width) for dx, dy, r in puffs)


def gear(x, y, radius, teeth=8):
    tooth = [(0.76, -0.3), (1, -0.17), (1, 0.17), (0.76, 0.3)]
    corners = [polar(x, y, radius * r, 360 * (i + turn) / teeth) for i in range(teeth) for r, turn in tooth]
    return polygon(corners, radius * 0.06)


def smooth(points):
    """A closed, rounded outline through the points."""
    return polygon(_spline(points[-1:] + points + points[:2]))


def blob(x, y, radius, seed=0, wobble=0.15, lobes=8):
    chance = random.Random(seed)
    return smooth([polar(x, y, radius * (1 + chance.uniform(-wobble, wobble)), 360 * i / lobes) for i in range(lobes)])


def hill(points, bottom):
    """The ground under a rounded skyline through the points."""
    return polygon(curve(points).contours[0] + [(points[-1][0], bottom), (points[0][0], bottom)])


def path(data):
    """SVG path data with the absolute commands M, L, Q, C and Z. The shape is open unless it has a Z."""
    contours = []
    for command, text in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        numbers = [float(number) for number in text.replace(",", " ").split()]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            contours.append(points)
            continue
        order = {"L": 1, "Q": 2, "C": 3}[command]
        for i in range(0, len(points), order):
            contours[-1] += _bezier([contours[-1][-1], *points[i : i + order]])[1:]
    return union(map(polygon, contours)) if "Z" in data else Shape(contours, closed=False)


# Open shapes, for Canvas.stroke.


def line(*points):
    return Shape([list(points)], closed=False)


def curve(points):
    """A rounded line through the points."""
    return line(*_spline(points[:1] + points + points[-1:]))


def arc(x, y, radius, start, end):
    steps = max(2, round(abs(end - start) / 3))
    return line(*(polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1)))


# Lettering.


def typeface():
    """A cairo context set to the game's typeface, at TYPEFACE_UNITS to the em."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face("Quicksand", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(TYPEFACE_UNITS)
    return context


def lettering(text, x, baseline, size, align=0.5):
    """The outlines of one line of text; `align` is the fraction of its width that lies left of x."""
    context = typeface()
    context.move_to(-context.text_extents(text).x_advance * align, 0)
    context.text_path(text)
    contours = []
    for command, point in context.copy_path_flat():
        if command == cairo.PATH_MOVE_TO:
            contours.append([point])
        elif command == cairo.PATH_LINE_TO:
            contours[-1].append(point)
    drawn = Shape([contour for contour in contours if len(contour) > 2])
    return drawn.scaled(size / TYPEFACE_UNITS, about=(0, 0)).moved(x, baseline)


def _unit(data, x, y, radius):
    return path(data).scaled(radius, about=(0, 0)).moved(x, y)


def _between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def _bezier(controls):
    def at(points, t):
        return points[0] if len(points) == 1 else at([_between(a, b, t) for a, b in zip(points, points[1:])], t)

    steps = STEPS_PER_ORDER * (len(controls) - 1)
    return [at(controls, i / steps) for i in range(steps + 1)]


def _rounded_corner(before, corner, after, rounding):
    def towards(other):
        return _between(corner, other, min(0.5, rounding / (math.dist(corner, other) or 1)))

    return _bezier([towards(before), corner, towards(after)])


def _spline(points):
    """A Catmull-Rom curve through all points but the first and the last."""
    result = [points[1]]
    for a, b, c, d in zip(points, points[1:], points[2:], points[3:]):
        leaving = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arriving = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        result += _bezier([b, leaving, arriving, c])[1:]
    return result
