"""Packs frames into a sprite sheet: a texture and its property list (format 2)."""

import plistlib

from PIL import Image

from generator.registry import FILE, ContentError, Product
from generator.textures import ENCODERS, decode_png

MAX_SIDE = 4096
GAP = 2  # Each neighbour repeats its edge into one half of the gap, so that filtering never mixes two frames.


def make_sheet(name, members, store, folder, texture):
    sources = {frame: decode_png(store.get(digest)) for frame, digest, _ in members}
    boxes = {frame: _kept_box(sources[frame], trim) for frame, _, trim in members}
    try:
        atlas, places = pack({frame: sources[frame].crop(boxes[frame]) for frame in sources})
    except ContentError as error:
        raise ContentError(f"sheet {name}: {error}") from None
    description = {
        "frames": {frame: _describe(places[frame], boxes[frame], sources[frame].size) for frame in sources},
        "metadata": {"format": 2, "size": _braces(*atlas.size), "textureFileName": f"{name}.{texture}"},
    }
    return [
        Product(FILE, f"{folder}/{name}.plist", data=plistlib.dumps(description)),
        Product(FILE, f"{folder}/{name}.{texture}", data=ENCODERS[texture](atlas)),
    ]


def pack(images):
    """One image that holds all the given ones, unrotated, and each key's top left corner. The tallest is at 0, 0."""
    order = sorted(images, key=lambda key: (-images[key].height, -images[key].width, key))
    layouts = [_shelve(order, images, limit) for limit in range(128, MAX_SIDE + 1, 128)]
    size, places = min(layouts, key=lambda layout: (max(layout[0]), min(layout[0])))
    if max(size) > MAX_SIDE:
        raise ContentError(f"the frames do not fit into {MAX_SIDE} x {MAX_SIDE} pixels")
    atlas = Image.new("RGBA", size)
    for key, (x, y) in places.items():
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            atlas.paste(images[key], (x + dx, y + dy))
    return atlas, places


def _shelve(order, images, width_limit):
    places = {}
    x = y = width = height = 0
    for key in order:
        if x > 0 and x + images[key].width > width_limit:
            x, y = 0, height + GAP
        places[key] = (x, y)
        width, height = max(width, x + images[key].width), max(height, y + images[key].height)
        x += images[key].width + GAP
    return (width, height), places


def _kept_box(image, trim):
    if not trim:
        return (0, 0, *image.size)
    return image.getchannel("A").getbbox() or (0, 0, 1, 1)


def _describe(place, box, source_size):
    left, top, right, bottom = box
    size = _braces(right - left, bottom - top)
    return {
        "frame": f"{{{_braces(*place)},{size}}}",
        "offset": _braces((left + right - source_size[0]) / 2, (source_size[1] - top - bottom) / 2),
        "rotated": False,
        "sourceColorRect": f"{{{_braces(left, top)},{size}}}",
        "sourceSize": _braces(*source_size),
    }


def _braces(x, y):
    return f"{{{x:g},{y:g}}}"
