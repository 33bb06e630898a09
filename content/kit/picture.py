"""Declares pictures and the sheets that hold them."""

from generator.registry import FRAME, GRAPHICS, LOOSE_PICTURE, SHEET, Product, add_job
from generator.textures import encode_png
from kit.canvas import DENSITY, Canvas


def picture(name, width, height, *, sheet=None, folder=GRAPHICS, args=(), trim=False, density=DENSITY):
    """Decorates `draw(canvas, *args)`, which paints a picture of that size in points.

    The picture becomes a frame of `sheet` (named without extension), or else a loose file in `folder`.
    `trim` keeps a frame's empty margin out of the sheet; the frame's size stays.
    """

    def declare(draw):
        def job():
            canvas = Canvas(width, height, density, seed=name)
            draw(canvas, *args)
            data = encode_png(canvas.image())
            if sheet:
                return [Product(FRAME, name, {"sheet": sheet, "trim": trim}, data)]
            return [Product(LOOSE_PICTURE, name, {"folder": folder}, data)]

        add_job(job)
        return draw

    return declare


def animation(pattern, count, width, height, *, first=0, args=(), **options):
    """Decorates `draw(canvas, t, *args)` for the frames `pattern % i`. t rises from 0 and stops one step short of 1."""

    def declare(draw):
        for i in range(count):
            picture(pattern % (first + i), width, height, args=(i / count, *args), **options)(draw)
        return draw

    return declare


def sheet(name, *, folder=GRAPHICS, texture="png"):
    """Only for a sheet that lies in another folder or whose texture is a "pvr.ccz"."""
    add_job(lambda: [Product(SHEET, name, {"folder": folder, "texture": texture})])
