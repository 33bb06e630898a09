"""A contact sheet: chosen pictures side by side with their names, to look at."""

from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from generator.registry import FRAME, LOOSE_PICTURE, ContentError
from generator.sheets import pack
from generator.textures import decode_png

PAPER = (58, 62, 104, 255)
MAT = (72, 77, 122, 255)  # Shows each picture's extent.
MARGIN = 4
CAPTION_HEIGHT = 13


def write(products, store, patterns, zoom, path):
    pictures = [product for product in products if _is_chosen(product, patterns)]
    if not pictures:
        raise ContentError(f"no picture, sheet or module matches {' '.join(patterns)}")
    cards, _ = pack({i: _card(p.name, decode_png(store.get(p.digest)), zoom) for i, p in enumerate(pictures)})
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.alpha_composite(Image.new("RGBA", cards.size, PAPER), cards).save(path)
    print(f"{len(pictures)} pictures in {path}")


def _is_chosen(product, patterns):
    names = (product.name, product.module, product.details.get("sheet", ""))
    is_picture = product.kind in (FRAME, LOOSE_PICTURE)
    return is_picture and any(fnmatchcase(name, pattern) for name in names for pattern in patterns)


def _card(name, image, zoom):
    image = image.resize([max(1, round(side * zoom)) for side in image.size], Image.LANCZOS)
    caption = name.removesuffix(".png")[-24:]
    font = ImageFont.load_default()
    width = max(image.width, int(font.getlength(caption)))
    card = Image.new("RGBA", (width + 2 * MARGIN, image.height + CAPTION_HEIGHT + 2 * MARGIN), PAPER)
    card.paste(Image.alpha_composite(Image.new("RGBA", image.size, MAT), image), (MARGIN, MARGIN))
    ImageDraw.Draw(card).text((MARGIN, MARGIN + image.height + 1), caption, font=font)
    return card
