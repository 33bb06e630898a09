/*
 * Cuts a picture into three columns and three rows and draws up to nine quads. Each axis is worked
 * out separately: divide() splits both the picture and the content size, and Axis::slice() trims
 * the result to what the sheet really holds. The quads are cached with their colour baked in, so a
 * change of picture, size, insets, flip or colour marks them stale, and the next draw() rebuilds
 * them once.
 */
#include "engine/nodes/Scale9Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// A stretch of one axis. at() and fractionOf() are inverses, and fractionOf() divides by the
// length, so callers rule out an empty span first.
struct Span {
    float from = 0.0f;
    float to = 0.0f;

    float length() const { return to - from; }
    float at(float fraction) const { return from + length() * fraction; }
    float fractionOf(float value) const { return (value - from) / length(); }
};

/// A column or a row of the nine pieces.
struct Slice {
    /// In the node's space.
    Span drawn;
    /// In fractions of the trimmed picture.
    Span picture;
};

/// Border, middle and border of a length; borders that do not fit share it.
std::array<Span, 3> divide(float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    // Shares the length in proportion: a length of 10 with borders of 15 and 5 puts the seam at
    // 7.5 and leaves an empty middle. The divisor is above zero here because the lengths and
    // borders passed in are not negative.
    if (borders > length) {
        const float seam = length * firstBorder / borders;
        return {{{0.0f, seam}, {seam, seam}, {seam, length}}};
    }
    return {{{0.0f, firstBorder}, {firstBorder, length - lastBorder}, {length - lastBorder, length}}};
}

/// One axis of a picture, of which the sheet holds only the part `kept`.
struct Axis {
    float pictureLength = 0.0f;
    Span kept;
    float firstBorder = 0.0f;
    float lastBorder = 0.0f;

    /// A slice with nothing to show has no drawn length.
    std::array<Slice, 3> stretchTo(float length) const
    {
        // A negative inset counts as no border.
        const float first = std::max(firstBorder, 0.0f);
        const float last = std::max(lastBorder, 0.0f);
        const std::array<Span, 3> sources = divide(pictureLength, first, last);
        // The target borders come from the source pieces, after those have been fitted to the
        // picture, so corners keep their size when there is room. A picture of 30 with borders of
        // 10, stretched to 100, maps 0-10, 10-20 and 20-30 to 0-10, 10-90 and 90-100.
        const std::array<Span, 3> targets = divide(std::max(length, 0.0f), sources[0].length(), sources[2].length());
        return {slice(sources[0], targets[0]), slice(sources[1], targets[1]), slice(sources[2], targets[2])};
    }

    Slice slice(Span source, Span target) const
    {
        // The part of this piece that survived trimming. If 4 to 26 is kept, a border from 0 to 10
        // shows 4 to 10: it is drawn at 4 to 10 in an equal target, and its picture fractions run
        // from 0 to 6/22.
        const Span shown{std::max(source.from, kept.from), std::min(source.to, kept.to)};
        // A negative length means that the piece lies wholly in the trimmed margin. A length of
        // zero passes, because an empty middle is handled below.
        if (shown.length() < 0.0f || kept.length() <= 0.0f)
            return {};
        const Span picture{kept.fractionOf(shown.from), kept.fractionOf(shown.to)};
        // Borders that meet leave no middle, so the line between them is stretched.
        if (source.length() <= 0.0f)
            return {target, picture};
        return {{target.at(source.fractionOf(shown.from)), target.at(source.fractionOf(shown.to))}, picture};
    }
};

} // namespace

Scale9Sprite* Scale9Sprite::create()
{
    return makeAutoreleased<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& name)
{
    Scale9Sprite* sprite = create();
    sprite->initWithSpriteFrameName(name);
    return sprite;
}

Scale9Sprite::Scale9Sprite()
{
    setAnchorPoint(kAnchorCenter);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->findPicture(name));
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    // Returns before anything changes, so a failed call leaves the earlier picture in place.
    if (!frame || !frame->getTexture())
        return false;
    _frame = frame;
    _blend = frame->getTexture()->getDefaultBlendFunc();

    const Size third = frame->getOriginalSize() / 3.0f;
    setInsets({third.width, third.width, third.height, third.height});
    setContentSize(frame->getOriginalSize());
    return true;
}

Size Scale9Sprite::getOriginalSize() const
{
    return _frame ? _frame->getOriginalSize() : Size();
}

void Scale9Sprite::setInsets(const Insets& insets)
{
    _insets = insets;
    _quadsStale = true;
}

void Scale9Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    _quadsStale = true;
}

void Scale9Sprite::setFlippedX(bool flipped)
{
    _flippedX = flipped;
    _quadsStale = true;
}

void Scale9Sprite::draw(Renderer& renderer, const Transform& transform, bool)
{
    if (!_frame)
        return;
    // Several setters called between two draws cost a single rebuild.
    if (std::exchange(_quadsStale, false))
        rebuildQuads();
    renderer.drawQuads(_quads, transform, {_frame->getTexture(), _blend, getGlobalZOrder()});
}

void Scale9Sprite::rebuildQuads()
{
    const Size size = getContentSize();
    const Size original = _frame->getOriginalSize();
    const Rect kept = _frame->getTrimmedRect();
    const Axis across{original.width, {kept.minX(), kept.maxX()}, _insets.left, _insets.right};
    // Bottom comes before top because rows are counted upwards from the node's lower edge.
    const Axis up{original.height, {kept.minY(), kept.maxY()}, _insets.bottom, _insets.top};

    const Color4B color = _frame->getTexture()->toVertexColor(getDisplayedColor(), getDisplayedOpacity());
    const auto corner = [&](Vec2 place, Vec2 inPicture) {
        // Only the place is mirrored, not the texture coordinates: at a width of 100, a corner at
        // x = 10 moves to 90 and takes its part of the picture along. The left inset therefore
        // shows on the right.
        return Vertex{{_flippedX ? size.width - place.x : place.x, place.y}, color, _frame->uvAt(inPicture)};
    };

    _quads.clear();
    for (const Slice& y : up.stretchTo(size.height)) {
        for (const Slice& x : across.stretchTo(size.width)) {
            // Drops pieces without area, such as the middle between borders that meet or a border
            // of zero width.
            if (x.drawn.length() <= 0.0f || y.drawn.length() <= 0.0f)
                continue;
            _quads.push_back({corner({x.drawn.from, y.drawn.from}, {x.picture.from, y.picture.from}),
                              corner({x.drawn.to, y.drawn.from}, {x.picture.to, y.picture.from}),
                              corner({x.drawn.from, y.drawn.to}, {x.picture.from, y.picture.to}),
                              corner({x.drawn.to, y.drawn.to}, {x.picture.to, y.picture.to})});
        }
    }
}

} // namespace engine
