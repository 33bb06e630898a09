"""The surface that pictures are painted on. Coordinates are points from the top left corner, y down."""

import math
import random
from contextlib import contextmanager

import cairo
from PIL import Image, ImageFilter

from kit import shapes
from kit.palette import INK, WHITE, Color

DENSITY = 2  # Pixels to the point.
CAP_HEIGHT = 0.7  # Of the typeface, in ems.


def linear(start, end, *stops):
    """A gradient between two points. A stop is a colour (spread evenly) or a pair of offset and colour."""
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def vertical(top, bottom, *stops):
    return linear((0, top), (0, bottom), *stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def _with_stops(gradient, stops):
    for i, stop in enumerate(stops):
        offset, color = (i / (len(stops) - 1), stop) if isinstance(stop, Color) else stop
        gradient.add_color_stop_rgba(offset, *color)
    return gradient


class Canvas:
    """Wherever a `paint` is asked for, a Color or a gradient will do."""

    def __init__(self, width, height, density=DENSITY, seed=0):
        self.width, self.height = width, height
        self.cx, self.cy = width / 2, height / 2
        #: The only source of chance that a picture may use, besides a random.Random with a fixed seed.
        self.random = random.Random(seed)
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * density), round(height * density))
        #: The cairo context, for whatever this class lacks.
        self.context = cairo.Context(self._surface)
        self.context.scale(density, density)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)

    def image(self):
        """What was painted, as a Pillow image with straight alpha."""
        self._surface.flush()
        return Image.frombytes("RGBA", self._pixel_size(), bytes(self._surface.get_data()), "raw", "BGRa")

    # Plain painting.

    def background(self, paint):
        self._use(paint)
        self.context.paint()

    def fill(self, shape, paint, grow=0):
        """`grow` fattens the shape by that much on every side."""
        if grow:
            self.stroke(shape, paint, 2 * grow)
        self._trace(shape)
        self._use(paint)
        self.context.fill()

    def stroke(self, shape, paint, width=1.0):
        self._trace(shape)
        self._use(paint)
        self.context.set_line_width(width)
        self.context.stroke()

    def erase(self, shape):
        with self._saved():
            self.context.set_operator(cairo.OPERATOR_DEST_OUT)
            self.fill(shape, WHITE)

    # The storybook look.

    def solid(self, shape, color, outline=1.0, gloss=0.35, edge=None):
        """A thing: outlined on the outside, lit from the upper left, with a soft highlight as strong as `gloss`."""
        left, top, right, bottom = shape.bounds()
        width, height = right - left, bottom - top
        if outline:
            self.stroke(shape, edge or color.darker(0.72), 2 * outline)
        self.fill(shape, color.darker(0.2))
        with self.clipped(shape):
            depth = min(3.5, min(width, height) * 0.09)
            self.fill(shape.moved(-depth * 0.35, -depth), vertical(top, bottom, color.lighter(0.16), color))
            if gloss and width and height:
                with self.at(left + width * 0.36, top + height * 0.24, scale=(width * 0.42, height * 0.3)):
                    self.glow(0, 0, 1, WHITE.alpha(gloss * 1.4))

    def limb(self, shape, color, width, outline=1.0):
        """An outlined thick line: an arm, a tail, a stalk, a rope."""
        self.stroke(shape, color.darker(0.72), width + 2 * outline)
        self.stroke(shape, color, width)

    def glint(self, x, y, radius, degrees=-35):
        """The sharp spot of light on something polished."""
        self.fill(shapes.ellipse(x, y, radius, radius * 0.55).rotated(degrees), WHITE.alpha(0.8))

    def glow(self, x, y, radius, color):
        """A round light that fades to nothing at the radius."""
        if radius > 0:
            stops = [(i / 8, color.alpha(color.a * (1 - (i / 8) ** 1.5) ** 2.5)) for i in range(9)]
            self.fill(shapes.circle(x, y, radius), radial(x, y, radius, *stops))

    def halo(self, shape, color, blur=3.0, grow=0):
        """A blurred copy of the shape: a glow around it or, dark and moved, its shadow."""
        with self.blurred(blur):
            self.fill(shape, color, grow)

    def shadow(self, shape, drop=1.5, blur=1.2):
        self.halo(shape.moved(0, drop), INK.alpha(0.5), blur)

    def twinkle(self, x, y, radius, color=WHITE):
        self.glow(x, y, radius * 1.3, color.alpha(color.a * 0.6))
        self.fill(shapes.sparkle(x, y, radius), color.lighter(0.5))

    def text(self, text, x, y, size, paint=WHITE, outline=None, edge=INK, align=0.5):
        """One outlined line whose capitals are centred on y."""
        letters = shapes.lettering(text, x, y + size * CAP_HEIGHT / 2, size, align)
        weight = size * 0.018
        outline = size * 0.07 if outline is None else outline
        if outline:
            self.fill(letters + letters.moved(0, outline * 0.6), edge, weight + outline)
        self.fill(letters, paint, weight)

    # Scopes, for `with`.

    @contextmanager
    def at(self, x, y, scale=1.0, rotate=0.0):
        """Moves the origin. `scale` is a number or a pair, and not 0."""
        with self._saved():
            self.context.translate(x, y)
            self.context.rotate(math.radians(rotate))
            self.context.scale(*(scale if isinstance(scale, tuple) else (scale, scale)))
            yield

    @contextmanager
    def clipped(self, shape):
        with self._saved():
            self._trace(shape)
            self.context.clip()
            yield

    @contextmanager
    def layer(self, opacity=1.0, tint=None):
        """Paints apart and then lays the whole down; `tint` washes it with a (translucent) paint first."""
        self.context.push_group()
        yield
        if tint:
            self.context.set_operator(cairo.OPERATOR_ATOP)
            self.background(tint)
        self.context.pop_group_to_source()
        self.context.paint_with_alpha(opacity)

    @contextmanager
    def blurred(self, radius):
        pixels = math.hypot(*self.context.user_to_device_distance(radius, 0))
        size = self._pixel_size()
        sharp = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        outer, self.context = self.context, cairo.Context(sharp)
        self.context.set_matrix(outer.get_matrix())
        self.context.set_line_cap(outer.get_line_cap())
        self.context.set_line_join(outer.get_line_join())
        yield
        self.context = outer
        sharp.flush()
        # The channels are premultiplied and blurred alike, so their order does not matter.
        soft = Image.frombytes("RGBA", size, bytes(sharp.get_data())).filter(ImageFilter.GaussianBlur(pixels))
        surface = cairo.ImageSurface.create_for_data(bytearray(soft.tobytes()), cairo.FORMAT_ARGB32, *size)
        with self._saved():
            outer.identity_matrix()
            outer.set_source_surface(surface)
            outer.paint()

    @contextmanager
    def _saved(self):
        self.context.save()
        yield
        self.context.restore()

    def _pixel_size(self):
        return self._surface.get_width(), self._surface.get_height()

    def _use(self, paint):
        if isinstance(paint, Color):
            self.context.set_source_rgba(*paint)
        else:
            self.context.set_source(paint)

    def _trace(self, shape):
        self.context.new_path()
        for contour in shape.contours:
            self.context.new_sub_path()
            for point in contour:
                self.context.line_to(*point)
            if shape.closed:
                self.context.close_path()
