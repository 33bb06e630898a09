/*
 * Reads the text description of a bitmap font into glyph and kerning tables and answers look-ups
 * in them. parse() cuts the text into lines, Line splits each into a tag and fields, and read()
 * stores the values by tag. The texture is handed in separately through setTexture(), which checks
 * it against the glyphs read before.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/Numbers.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Cuts off and returns what stands before the first of the separators, which goes too.
std::string_view takeUntil(std::string_view& text, std::string_view separators)
{
    const std::string_view head = text.substr(0, text.find_first_of(separators));
    // Without a separator the head is the whole text, and the minimum keeps the cut inside it:
    // "ab" loses min(3, 2) = 2 characters, while "ab c" loses 3 and leaves "c".
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

} // namespace

/// One line of a font file: a tag, then fields such as `x=12` and `file="Some Font.png"`.
class BitmapFont::Line {
public:
    explicit Line(std::string_view text) : _tag(takeUntil(text, kBlanks))
    {
        while (text.find('=') != std::string_view::npos) {
            // An equals sign is still ahead and is no blank itself, so the search cannot come back
            // empty-handed.
            text.remove_prefix(text.find_first_not_of(kBlanks));
            const std::string_view key = takeUntil(text, "=");
            const bool quoted = text.starts_with('"');
            // Skips the opening quote, so that the value runs to the closing one and may contain
            // blanks. Of two fields with the same key, emplace() keeps the first.
            text.remove_prefix(quoted ? 1 : 0);
            _fields.emplace(key, takeUntil(text, quoted ? "\"" : kBlanks));
        }
    }

    std::string_view tag() const { return _tag; }

    std::string_view text(std::string_view key) const
    {
        const auto field = _fields.find(key);
        return field != _fields.end() ? field->second : std::string_view();
    }

    float number(std::string_view key) const { return static_cast<float>(parseInteger(text(key))); }
    char32_t character(std::string_view key) const { return static_cast<char32_t>(parseInteger(text(key))); }

private:
    static constexpr std::string_view kBlanks = " \t";

    // The tag and fields are views into the parsed text, so a Line must not outlive it.
    std::string_view _tag;
    std::map<std::string_view, std::string_view> _fields;
};

RefPtr<BitmapFont> BitmapFont::parse(std::string_view text)
{
    RefPtr<BitmapFont> font = makeRef<BitmapFont>();
    while (!text.empty()) {
        // A "\r\n" pair yields an extra empty line, whose empty tag read() ignores.
        const Line line(takeUntil(text, "\r\n"));
        // There is room for one page name and one texture, so a font spread over several pages is
        // refused.
        if (line.tag() == "common" && line.number("pages") > 1.0f)
            return nullptr;
        font->read(line);
    }
    // Kernings are optional and not asked for here.
    const bool complete =
        font->_size > 0.0f && font->_lineHeight > 0.0f && !font->_pageName.empty() && !font->_glyphs.empty();
    return complete ? font : nullptr;
}

void BitmapFont::read(const Line& line)
{
    if (line.tag() == "info") {
        // Some tools write the size negative.
        _size = std::abs(line.number("size"));
    } else if (line.tag() == "common") {
        _lineHeight = line.number("lineHeight");
    } else if (line.tag() == "page") {
        _pageName = line.text("file");
    } else if (line.tag() == "char") {
        _glyphs[line.character("id")] = {
            Rect(line.number("x"), line.number("y"), line.number("width"), line.number("height")),
            Vec2(line.number("xoffset"), line.number("yoffset")), line.number("xadvance")};
    } else if (line.tag() == "kerning") {
        _kernings[{line.character("first"), line.character("second")}] = line.number("amount");
    }
}

bool BitmapFont::setTexture(Texture* texture)
{
    const Rect page(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                    static_cast<float>(texture->getPixelsHigh()));
    for (const auto& [character, glyph] : _glyphs) {
        if (!page.contains(glyph.source.origin) || !page.contains({glyph.source.maxX(), glyph.source.maxY()}))
            return false;
    }
    // Reached only once every glyph has passed, so a refused texture leaves the earlier one in
    // place.
    _texture = texture;
    return true;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const
{
    const auto entry = _glyphs.find(character);
    return entry != _glyphs.end() ? &entry->second : nullptr;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const
{
    // The order of the pair counts: an entry for A then V says nothing about V then A, and a pair
    // without an entry gets 0.
    const auto entry = _kernings.find({first, second});
    return entry != _kernings.end() ? entry->second : 0.0f;
}

} // namespace engine
