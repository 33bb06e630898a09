/*
 * Describes a picture within a texture and works out where it lies in its untrimmed original and
 * in texture coordinates.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return createWithTexture(texture, rect, /*rotated=*/false, {}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    return texture ? makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
    : _texture(texture), _rect(rect), _rotated(rotated), _offset(offset), _originalSize(originalSize)
{
}

Rect SpriteFrame::getTrimmedRect() const
{
    // Half the trimmed border centres the picture, then the offset shifts it: 60x40 within 100x80
    // with offset (5, 0) starts at (25, 20).
    return {(_originalSize - _rect.size).center() + _offset, _rect.size};
}

Vec2 SpriteFrame::uvAt(const Vec2& fraction) const
{
    Quad quad;
    _texture->mapQuad(quad, _rect, _rotated);
    return quad.uvAt(fraction);
}

} // namespace engine
