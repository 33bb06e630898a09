/*
 * Turns a text into placed glyphs: the text is cut into lines, the widest line gives the block its
 * width, and each line is then indented and placed from the top down. Wrapping, measuring and
 * placing all walk with the same Pen, so they agree on widths. The work is done in the font's
 * pixels, and lengths become points only when they are stored. Lines are views into the caller's
 * text and copy nothing.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr char32_t kBlank = U' ';
constexpr char32_t kNoBreakBlank = U'\u00A0';
constexpr std::size_t kNowhere = std::u32string_view::npos;

/// Keeps a text on one line when its own width is given back as the limit, whatever the rounding.
constexpr float kWrapTolerance = 0.001f;

/// Walks along one line, in the font's pixels.
class Pen {
public:
    explicit Pen(const BitmapFont& font) : _font(font) {}

    /// Moves past the character and gives its glyph, or null when the font lacks it.
    const BitmapFont::Glyph* write(char32_t character)
    {
        // A no-break blank borrows the blank's glyph, but fittingLength compares the character
        // itself and so never wraps there.
        const BitmapFont::Glyph* glyph = _font.findGlyph(character == kNoBreakBlank ? kBlank : character);
        // A missing glyph moves nothing and leaves _previous alone, so the next character is
        // kerned against the last one found.
        if (glyph) {
            _x += _font.getKerning(_previous, character) + glyph->advance;
            _previous = character;
        }
        return glyph;
    }

    float x() const { return _x; }

private:
    const BitmapFont& _font;
    char32_t _previous = 0;
    float _x = 0.0f;
};

float measure(const BitmapFont& font, std::u32string_view line)
{
    Pen pen(font);
    for (const char32_t character : line)
        pen.write(character);
    return pen.x();
}

/// How many characters go on the first line; at least one, so that wrapping always ends.
std::size_t fittingLength(const BitmapFont& font, std::u32string_view text, float limit)
{
    Pen pen(font);
    std::size_t lastWordEnd = kNowhere;
    for (std::size_t i = 0; i < text.size(); ++i) {
        pen.write(text[i]);
        if (i == 0)
            continue;
        // Noted before the width check, so a blank that itself overflows still ends the line after
        // its word. With glyphs 10 wide and a limit of 35, "ab cd" overflows at "c" and gives 2,
        // while "abcd" has no blank and is cut at 3.
        if (text[i] == kBlank && text[i - 1] != kBlank)
            lastWordEnd = i;
        if (pen.x() > limit)
            return lastWordEnd != kNowhere ? lastWordEnd : i;
    }
    return text.size();
}

std::vector<std::u32string_view> breakIntoLines(const BitmapFont& font, std::u32string_view text, float limit)
{
    std::vector<std::u32string_view> lines;
    // The "<=" gives a text that ends in "\n" its empty last line: "a\n" makes two lines.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        // The body runs once even for an empty paragraph, which keeps blank lines.
        do {
            const std::size_t length = fittingLength(font, paragraph, limit);
            lines.push_back(paragraph.substr(0, length));
            paragraph.remove_prefix(std::min(paragraph.find_first_not_of(kBlank, length), paragraph.size()));
        } while (!paragraph.empty());
    }
    return lines;
}

float indentFor(TextHAlignment alignment, float spareWidth)
{
    if (alignment == TextHAlignment::eLeft)
        return 0.0f;
    return alignment == TextHAlignment::eCenter ? spareWidth * 0.5f : spareWidth;
}

void placeLine(TextLayout& layout, const BitmapFont& font, std::u32string_view line, Vec2 topLeft, float scale)
{
    Pen pen(font);
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = pen.write(character);
        if (!glyph || glyph->source.size.width == 0.0f || glyph->source.size.height == 0.0f)
            continue;
        // The pen already stands past the glyph, so its advance is taken off again. The y axis
        // points up here: with the line's top at 40, an offset of 3 and a height of 12, the bottom
        // edge is at 25.
        const Vec2 corner(pen.x() - glyph->advance + glyph->offset.x, -glyph->offset.y - glyph->source.size.height);
        layout.glyphs.push_back({Rect((topLeft + corner) * scale, glyph->source.size * scale), glyph->source});
    }
}

} // namespace

TextLayout layOutText(const BitmapFont& font, std::u32string_view text, const TextLayout::Style& style)
{
    TextLayout layout;
    if (text.empty())
        return layout;

    const float limit = style.maxLineWidth > 0.0f ? (style.maxLineWidth + kWrapTolerance) / style.pointsPerPixel
                                                  : std::numeric_limits<float>::infinity();
    const std::vector<std::u32string_view> lines = breakIntoLines(font, text, limit);

    Size block(0.0f, font.getLineHeight() * static_cast<float>(lines.size()));
    for (const std::u32string_view line : lines)
        block.width = std::max(block.width, measure(font, line));

    float top = block.height;
    for (const std::u32string_view line : lines) {
        const float left = indentFor(style.alignment, block.width - measure(font, line));
        placeLine(layout, font, line, {left, top}, style.pointsPerPixel);
        top -= font.getLineHeight();
    }
    layout.size = block * style.pointsPerPixel;
    return layout;
}

} // namespace engine
