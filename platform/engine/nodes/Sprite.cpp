/*
 * Keeps a quad, and for polygon sprites a triangle outline, ready for drawing. Changes of picture
 * pass through setTexture() and setPicture(); the latter sets the content size, which rebuilds the
 * quad. updateQuad() and updateColor() both finish with updateOutline(), because the outline
 * copies its colour and texture coordinates from the quad. A stored frame is valid only for the
 * current texture and rectangle, so changing either one drops it.
 */
#include "engine/nodes/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {
namespace {

// Turns a failed creation into an empty sprite. The createWithTexture() functions do not use it
// and pass on the result of makeWith() as it is.
Sprite* orPictureless(Sprite* sprite)
{
    return sprite ? sprite : Sprite::create();
}

// An empty picture or rectangle has no ratio, so it collapses to zero instead of dividing by zero.
float ratioOrZero(float length, float whole)
{
    return whole == 0.0f ? 0.0f : length / whole;
}

} // namespace

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& name)
{
    // The lambda selects the overload; the bare name of an overloaded method would be ambiguous as
    // an argument.
    return orPictureless(makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(name); }));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    return orPictureless(makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(fileName, rect); }));
}

Sprite* Sprite::create(const PolygonInfo& polygon)
{
    return orPictureless(makeWith<Sprite>(&Sprite::initWithPolygon, polygon));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return create(name);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return orPictureless(makeWith<Sprite>(&Sprite::initWithSpriteFrame, frame));
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    return makeWith<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

Sprite::Sprite()
{
    Node::setAnchorPoint(kAnchorCenter);
    updateColor();
}

bool Sprite::init()
{
    return initWithTexture(nullptr, {});
}

bool Sprite::initWithFile(const std::string& name)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->findPicture(name));
}

bool Sprite::initWithFile(const std::string& fileName, const Rect& rect)
{
    Texture* texture = TextureCache::getInstance()->addImage(fileName);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithPolygon(const PolygonInfo& polygon)
{
    Texture* texture = TextureCache::getInstance()->addImage(polygon.fileName);
    if (!texture || !initWithTexture(texture))
        return false;
    // The corners are set after initWithTexture(), because setPicture() clears them on its way. No
    // quad update follows, so the outline is built explicitly.
    _outlineCorners = polygon.triangleCorners;
    updateOutline();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated()))
        return false;
    // The initialisation above knows only the packed rectangle. This adds the trim offset and the
    // untrimmed size, and stores the frame.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithFile(name);
}

bool Sprite::initWithTexture(Texture* texture)
{
    return initWithTexture(texture, Rect({}, texture ? texture->getContentSize() : Size()));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    return initWithTexture(texture, rect, /*rotated=*/false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    setTexture(texture);
    setTextureRect(rect, rotated);
    return true;
}

void Sprite::setSpriteFrame(const std::string& name)
{
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findPicture(name))
        setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // setTexture() may release `_frame`, which can hold the last reference to this very frame. The
    // frame is stored only afterwards, since setTexture() would drop it again.
    RefPtr<SpriteFrame> kept = frame;
    setTexture(frame->getTexture());
    _frame = std::move(kept);
    setPicture(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // Without a stored frame, each call makes a new one from the current fields.
    return _frame ? _frame.get() : SpriteFrame::createWithTexture(_texture, _rect, _rotated, _offset, _untrimmedSize);
}

void Sprite::setTexture(Texture* texture)
{
    // Setting the same texture again keeps the stored frame.
    if (_texture == texture)
        return;
    _texture = texture;
    _frame.reset();
    // A blend function set by the caller survives changes of texture.
    if (!_hasOwnBlend)
        _blend = texture ? texture->getDefaultBlendFunc() : kBlendPremultiplied;
    updateColor();
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect, bool rotated)
{
    // The rectangle may be the frame's own.
    const RefPtr<SpriteFrame> oldFrame = std::move(_frame);
    // With no offset, and the rectangle's own size as the untrimmed size, the picture counts as
    // untrimmed.
    setPicture(rect, rotated, {}, rect.size);
}

void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    updateQuad();
}

void Sprite::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped)
{
    _flippedY = flipped;
    updateQuad();
}

void Sprite::setBlendFunc(const BlendFunc& blend)
{
    _blend = blend;
    _hasOwnBlend = true;
}

void Sprite::draw(Renderer& renderer, const Transform& transform, bool)
{
    const Material material{_texture, _blend, getGlobalZOrder()};
    // An outline takes precedence over the quad. The test below looks at the texture rectangle, so
    // a picture-less sprite with a content size but no rectangle draws nothing.
    if (!_outline.empty())
        renderer.drawTriangles(_outline, transform, material);
    else if (_rect.size.width != 0.0f && _rect.size.height != 0.0f)
        renderer.drawQuad(_quad, transform, material);
}

void Sprite::onDisplayedColorChanged()
{
    updateColor();
}

void Sprite::setPicture(const Rect& rect, bool rotated, const Vec2& offset, const Size& untrimmedSize)
{
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _untrimmedSize = untrimmedSize;
    // Cleared before the size is set, because that call rebuilds the outline. A new picture thus
    // ends the polygon shape.
    _outlineCorners.clear();
    setContentSize(_untrimmedSize);
}

void Sprite::updateQuad()
{
    const Size& size = Node::getContentSize();
    // Trimmed pictures keep their place within the untrimmed size. With 100 x 80 untrimmed, a 60 x
    // 40 rectangle and offset (5, 0), the corner is (20 + 5, 20). At a content size of 200 x 80
    // the quad starts at x = 50 and is 120 wide. Flipped in x, the offset becomes -5 and the quad
    // starts at 30, which is the mirror image.
    const Vec2 stretch(ratioOrZero(size.width, _untrimmedSize.width), ratioOrZero(size.height, _untrimmedSize.height));
    const Vec2 offset(_flippedX ? -_offset.x : _offset.x, _flippedY ? -_offset.y : _offset.y);
    const Vec2 corner = (_untrimmedSize - _rect.size).center() + offset;
    _quad.setRect(
        {corner.x * stretch.x, corner.y * stretch.y, _rect.size.width * stretch.x, _rect.size.height * stretch.y});

    if (_texture)
        _texture->mapQuad(_quad, _rect, _rotated);
    // The swaps follow mapQuad(), so that they mirror the mapping it made for the unflipped
    // picture.
    if (_flippedX) {
        std::swap(_quad.bottomLeft.uv, _quad.bottomRight.uv);
        std::swap(_quad.topLeft.uv, _quad.topRight.uv);
    }
    if (_flippedY) {
        std::swap(_quad.bottomLeft.uv, _quad.topLeft.uv);
        std::swap(_quad.bottomRight.uv, _quad.topRight.uv);
    }
    updateOutline();
}

void Sprite::updateColor()
{
    // Without a texture the colour is premultiplied here, to match the blend function that
    // setTexture() picks for null.
    _quad.setColor(_texture ? _texture->toVertexColor(getDisplayedColor(), getDisplayedOpacity())
                            : premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity())));
    updateOutline();
}

void Sprite::updateOutline()
{
    _outline.clear();
    const Size& size = Node::getContentSize();
    for (const Vec2& corner : _outlineCorners) {
        // Corners become fractions of the rectangle, so the outline stretches with the content
        // size. In a rectangle 50 wide, a corner at 10 is 0.2, or 0.8 when flipped, which is x =
        // 80 at a width of 100. The quad's texture coordinates are already swapped, so looking
        // them up at the flipped place still finds the corner's own spot in the picture.
        const float across = ratioOrZero(corner.x, _rect.size.width);
        const float up = ratioOrZero(corner.y, _rect.size.height);
        const Vec2 place(_flippedX ? 1.0f - across : across, _flippedY ? 1.0f - up : up);
        _outline.push_back({{place.x * size.width, place.y * size.height}, _quad.bottomLeft.color, _quad.uvAt(place)});
    }
}

} // namespace engine
