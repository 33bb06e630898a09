"""A contact sheet of posed figures. From content/: /usr/bin/python3 -m figures.preview 'wolf' 'tutorial*' [options]"""

import argparse
import functools
import importlib
import math
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

from figures.rigging.figure import FIGURES
from generator.contact import CAPTION_HEIGHT, MARGIN, MAT, PAPER

HERE = Path(__file__).resolve().parent
SHEET_WIDTH = 1800


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("figures", nargs="+", metavar="PATTERN")
    parser.add_argument("--animations", default="*", metavar="PATTERN")
    parser.add_argument("--at", type=float, nargs="+", default=[0.45], help="moments, from 0 to 1")
    parser.add_argument("--zoom", type=float, default=1.5, help="pixels to the point")
    parser.add_argument("--to", type=Path, default=HERE.parent.parent / "build" / "contact.png")
    options = parser.parse_args()
    for path in sorted(HERE.rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(HERE.parent).with_suffix("").parts))
    chosen = [figure for name, figure in FIGURES.items() if any(fnmatchcase(name, p) for p in options.figures)]
    animations = [a for figure in chosen for a in figure.animations() if fnmatchcase(a.name, options.animations)]
    arrange([(a.name, posed(a, t, options.zoom)) for a in animations for t in options.at]).save(options.to)


def posed(animation, t, zoom):
    """The figure at that moment, with a cross at its origin."""
    layers = [layer for slot in animation.figure.drawing_order() if (layer := placed(animation, slot, t, zoom))]
    corners = [0j] + [corner for _, _, corners in layers for corner in corners]
    left, top = min(p.real for p in corners) - MARGIN, min(p.imag for p in corners) - MARGIN
    size = int(max(p.real for p in corners) - left) + MARGIN, int(max(p.imag for p in corners) - top) + MARGIN
    card = Image.new("RGBA", size, MAT)
    for image, additive, (start, right, below, _) in layers:
        u, v, shift = (right - start) / image.width, (below - start) / image.height, complex(left, top) - start
        if area := cross(u, v):
            inverse = [cross(p, v) / area for p in (1, 1j, shift)] + [cross(u, p) / area for p in (1, 1j, shift)]
            layer = image.transform(size, Image.AFFINE, inverse, Image.BICUBIC)
            card = ImageChops.add(card, premultiplied(layer)) if additive else Image.alpha_composite(card, layer)
    for dx, dy in ((3, 0), (0, 3)):
        ImageDraw.Draw(card).line([(-left - dx, -top - dy), (-left + dx, -top + dy)])
    return card


def placed(animation, slot, t, zoom):
    look, color = animation.look_at(slot, t), animation.color(slot, t)
    if look is None or color[3] < 0.01:
        return None
    image, (left, top, right, bottom) = painted(animation.figure, slot, look)
    image = ImageChops.multiply(image, Image.new("RGBA", image.size, tuple(round(255 * value) for value in color)))
    corners = [complex(x, y) for y in (top, bottom) for x in (left, right)]
    for bone in slot.bone.lineage():
        sx, sy = (setup * now for setup, now in zip(bone.scale, animation.stretch(bone, t)))
        turn = math.e ** (1j * math.radians(bone.turn + animation.angle(bone, t)))
        place = complex(*bone.at) + complex(*animation.offset(bone, t))
        corners = [complex(p.real * sx, p.imag * sy) * turn + place for p in corners]
    return image, slot.additive, [corner * zoom for corner in corners]


@functools.cache
def painted(figure, slot, look):
    return figure.paint(slot, look)


def cross(p, q):
    return (p.conjugate() * q).imag


def premultiplied(image):
    return Image.frombytes("RGBA", image.size, image.convert("RGBa").tobytes())


def arrange(cards):
    sheet, x, y, bottom = Image.new("RGBA", (SHEET_WIDTH, 8000), PAPER), 0, 0, 0
    for name, card in cards:
        if x + card.width > SHEET_WIDTH:
            x, y = 0, bottom
        sheet.paste(card, (x, y + CAPTION_HEIGHT))
        ImageDraw.Draw(sheet).text((x, y), name[-max(12, card.width // 6) :])
        x, bottom = x + max(card.width, 76) + MARGIN, max(bottom, y + card.height + CAPTION_HEIGHT + MARGIN)
    return sheet.crop((0, 0, SHEET_WIDTH, bottom))


if __name__ == "__main__":
    main()
