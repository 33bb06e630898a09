#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

class BitmapFont;

/// UTF-8 text in a bitmap font, anchored at its middle. Its content size is that of the text, as wide as the widest
/// line and 0 x 0 when empty, and is right as soon as a setter returns.
class Label : public Node {
public:
    /// Never null: without its font a label keeps its text but shows nothing, and hasFont() says so.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::eLeft, float maxLineWidth = 0.0f);
    Label(const std::string& fontFile, std::string text, TextHAlignment alignment, float maxLineWidth);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    // The font.
    bool hasFont() const { return _font != nullptr; }
    const std::string& getFontFile() const { return _fontFile; }
    /// Scales the glyphs to that size in points; 0 goes back to the font's own size.
    void setFontSize(float size);
    float getFontSize() const;
    float getLineHeight() const;

    // The lines.
    /// Longer lines wrap; 0 is no limit.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    /// The vertical alignment is only kept, since a label is always as high as its text.
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setAlignment(TextHAlignment horizontal) { setAlignment(horizontal, _verticalAlignment); }
    TextHAlignment getHorizontalAlignment() const { return _horizontalAlignment; }
    TextVAlignment getVerticalAlignment() const { return _verticalAlignment; }

    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

protected:
    void onDisplayedColorChanged() override;

private:
    template <class T>
    void change(T& setting, const T& value);
    void layOut();
    float pointsPerPixel() const;

    std::string _fontFile;
    RefPtr<BitmapFont> _font;
    std::string _text;
    float _fontSize = 0.0f;
    float _maxLineWidth = 0.0f;
    TextHAlignment _horizontalAlignment = TextHAlignment::eLeft;
    TextVAlignment _verticalAlignment = TextVAlignment::eTop;
    std::vector<Quad> _quads;
};

} // namespace engine
