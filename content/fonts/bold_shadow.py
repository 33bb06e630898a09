"""The three bitmap fonts: white letters, so that a label can tint them, with a dark outline and shadow."""

import math
from functools import partial

from generator.registry import ContentError
from generator.sheets import pack
from generator.textures import encode_png
from kit import shapes
from kit.canvas import Canvas
from kit.files import files
from kit.palette import INK, WHITE

# Pixels to the em. Labels below 14 points use the small font and labels below 20 the medium one, so at two
# pixels to the point each font is about as large as the largest label that it serves.
SIZES = {"BoldShadow_Small": 26, "BoldShadow_Medium": 40, "BoldShadow_Big": 64}

CHARACTERS = [*map(chr, range(0x20, 0x7F)), *map(chr, range(0xA0, 0x17F)), *"ȘșȚț–—‘’‚“”„•…‹›€™−"]

# In ems.
LINE_HEIGHT = 1.2
BASELINE = 0.93
WEIGHT = 0.016
OUTLINE = 0.06
SHADOW_DROP = 0.055
TRACKING = 0.01


def draw_glyph(character, size):
    """The glyph's image and the offset of its top left corner from the pen at the top of the line."""
    letter = shapes.lettering(character, 0, round(size * BASELINE), size, align=0)
    if not letter.contours:
        return Canvas(1, 1, density=1).image(), (0, 0)
    shadow = letter.moved(0, size * SHADOW_DROP)
    edge = size * (WEIGHT + OUTLINE)
    left, top, right, bottom = (letter + shadow).bounds()
    left, top = math.floor(left - edge) - 1, math.floor(top - edge) - 1
    canvas = Canvas(math.ceil(right + edge) + 1 - left, math.ceil(bottom + edge) + 1 - top, density=1)
    with canvas.at(-left, -top):
        with canvas.layer(0.6):
            canvas.fill(shadow, INK, edge)
        canvas.fill(letter, INK, edge)
        canvas.fill(letter, WHITE, size * WEIGHT)
    return canvas.image(), (left, top)


def advances(size):
    """How far the pen moves, for each character that the typeface has."""
    typeface = shapes.typeface()
    font = typeface.get_scaled_font()
    present = [character for character in CHARACTERS if font.text_to_glyphs(0, 0, character, False)[0].index]
    if "é" not in present:
        raise ContentError("the typeface lacks accented letters; is fonts-quicksand installed?")
    ems = {character: typeface.text_extents(character).x_advance / shapes.TYPEFACE_UNITS for character in present}
    return {character: round(size * (width + TRACKING)) for character, width in ems.items()}


def make_font(name, size):
    advance = advances(size)
    glyphs = {character: draw_glyph(character, size) for character in advance}
    page, places = pack({character: image for character, (image, _) in glyphs.items()})
    lines = [
        f'info face="{name}" size={size} bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1'
        " padding=0,0,0,0 spacing=2,2",
        f"common lineHeight={round(size * LINE_HEIGHT)} base={round(size * BASELINE)}"
        f" scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, (image, (left, top)) in glyphs.items():
        x, y = places[character]
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height}"
            f" xoffset={left} yoffset={top} xadvance={advance[character]} page=0 chnl=15"
        )
    return {f"fonts/{name}.fnt": "\n".join(lines) + "\n", f"fonts/{name}.png": encode_png(page)}


for font_name, font_size in SIZES.items():
    files(partial(make_font, font_name, font_size))
