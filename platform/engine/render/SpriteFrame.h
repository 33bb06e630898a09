#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture of a sheet: a rectangle of a texture, perhaps turned and trimmed of its empty border. All in points.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture* getTexture() const { return _texture; }
    /// From the texture's top-left corner, with the size of the upright picture.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    /// From the middle of the untrimmed picture to the middle of the trimmed one.
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    /// Where the trimmed picture lies within the untrimmed one.
    Rect getTrimmedRect() const;
    /// The texture coordinates of a place in the trimmed picture: (0, 0) is its bottom-left, (1, 1) its top-right.
    Vec2 uvAt(const Vec2& fraction) const;

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
