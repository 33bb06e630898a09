#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

class Texture;

/// The glyphs of a text ".fnt" file and the one picture that holds them. All measures are in pixels of that picture.
class BitmapFont : public Ref {
public:
    struct Glyph {
        /// Where the glyph lies in the picture, from its top-left corner.
        Rect source;
        /// From the pen at the top of the line to the glyph's top-left corner; y grows downwards.
        Vec2 offset;
        float advance = 0.0f;
    };

    /// Reads the text of a font file; null when it is damaged. The font has no texture yet.
    static RefPtr<BitmapFont> parse(std::string_view text);

    /// The picture's file, relative to the font file.
    const std::string& getPageName() const { return _pageName; }
    /// Refuses a picture that is too small for the glyphs.
    bool setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }

    float getSize() const { return _size; }
    float getLineHeight() const { return _lineHeight; }
    /// Null for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;

private:
    class Line;

    void read(const Line& line);

    std::string _pageName;
    RefPtr<Texture> _texture;
    float _size = 0.0f;
    float _lineHeight = 0.0f;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace engine
