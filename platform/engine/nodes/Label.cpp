/*
 * Keeps a list of textured quads that is rebuilt whenever a setting that affects the layout
 * changes, so drawing only submits it. Setters go through change(), which skips the work for an
 * equal value, and layOut() then renews quads, colours and content size together. Without a font
 * the list stays empty, and that is what keeps draw() and the colour update from touching the
 * missing font.
 */
#include "engine/nodes/Label.h"

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapFontCache.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

float contentScale()
{
    return Director::getInstance()->getContentScaleFactor();
}

} // namespace

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment alignment,
                               float maxLineWidth)
{
    return makeAutoreleased<Label>(fontFile, text, alignment, maxLineWidth);
}

Label::Label(const std::string& fontFile, std::string text, TextHAlignment alignment, float maxLineWidth)
    : _fontFile(fontFile), _font(BitmapFontCache::getInstance()->getFont(fontFile)), _text(std::move(text)),
      _maxLineWidth(maxLineWidth), _horizontalAlignment(alignment)
{
    setAnchorPoint(kAnchorCenter);
    layOut();
}

template <class T>
void Label::change(T& setting, const T& value)
{
    if (setting == value)
        return;
    setting = value;
    layOut();
}

void Label::setString(const std::string& text)
{
    change(_text, text);
}

void Label::setFontSize(float size)
{
    change(_fontSize, size);
}

float Label::getFontSize() const
{
    // A font of size 32 at a content scale of 2 counts as 16 points when no size is set.
    return _fontSize > 0.0f || !_font ? _fontSize : _font->getSize() / contentScale();
}

float Label::getLineHeight() const
{
    return _font ? _font->getLineHeight() * pointsPerPixel() : 0.0f;
}

void Label::setMaxLineWidth(float width)
{
    change(_maxLineWidth, width);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical)
{
    // Stored without a layout, as no quad depends on it; only a new horizontal alignment triggers
    // one.
    _verticalAlignment = vertical;
    change(_horizontalAlignment, horizontal);
}

void Label::draw(Renderer& renderer, const Transform& transform, bool)
{
    if (_quads.empty())
        return;
    Texture* texture = _font->getTexture();
    renderer.drawQuads(_quads, transform, {texture, texture->getDefaultBlendFunc(), getGlobalZOrder()});
}

void Label::onDisplayedColorChanged()
{
    if (_quads.empty())
        return;
    // The texture makes the vertex colour, so the colour suits the way its pixels are blended.
    const Color4B color = _font->getTexture()->toVertexColor(getDisplayedColor(), getDisplayedOpacity());
    for (Quad& quad : _quads)
        quad.setColor(color);
}

void Label::layOut()
{
    if (!_font)
        return;
    const TextLayout layout =
        layOutText(*_font, utf::toCodePoints(_text), {pointsPerPixel(), _maxLineWidth, _horizontalAlignment});

    _quads.clear();
    const float scale = contentScale();
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        Quad& quad = _quads.emplace_back();
        quad.setRect(glyph.place);
        // Glyph sources are divided by the content scale before mapping: at a scale of 2, a glyph
        // 64 wide is passed as 32.
        _font->getTexture()->mapQuad(quad, Rect(glyph.source.origin / scale, glyph.source.size / scale));
    }
    // The new quads have no colour of their own yet, so it is applied after each rebuild.
    onDisplayedColorChanged();
    setContentSize(layout.size);
}

float Label::pointsPerPixel() const
{
    // Needs a font, which callers check first. With a font of size 32, a label size of 24 gives
    // 0.75.
    return getFontSize() / _font->getSize();
}

} // namespace engine
