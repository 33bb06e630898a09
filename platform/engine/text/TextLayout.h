#pragma once

#include "engine/base/Geometry.h"
#include "engine/text/TextAlignment.h"

#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;

/// A text set in lines.
struct TextLayout {
    struct PlacedGlyph {
        /// In points, from the bottom-left corner of the block.
        Rect place;
        /// In pixels of the font's picture.
        Rect source;
    };

    struct Style {
        float pointsPerPixel = 1.0f;
        /// 0 lets lines grow without limit.
        float maxLineWidth = 0.0f;
        TextHAlignment alignment = TextHAlignment::eLeft;
    };

    std::vector<PlacedGlyph> glyphs;
    /// As wide as the widest line; an empty text has no size.
    Size size;
};

/// Lines end at "\n" and wrap between words; a word that is wider than a whole line is cut. Blanks have width, except
/// those at which a line wraps. Characters that the font lacks are left out.
TextLayout layOutText(const BitmapFont& font, std::u32string_view text, const TextLayout::Style& style);

} // namespace engine
