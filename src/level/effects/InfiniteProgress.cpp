/*
 * Scrolls a picture by moving its texture rectangle under a fixed rectangular stencil. The speed
 * feeds update, which shifts the current offset and hands it to scrollTo. Strips that lie end to
 * end look like one picture because each takes its first offset from a shared value and moves that
 * on for the next.
 */
#include "level/effects/InfiniteProgress.h"

namespace game {

using namespace engine;

namespace {

/// Offsets stay this near to zero, where texture coordinates are precise.
constexpr float kOffsetLimit = 1000.0f;
constexpr Color4F kSolidWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Takes off one limit at most: 1010 becomes 10 and -1010 becomes -10, while exactly 1000 stays.
float wrapped(float offset)
{
    if (offset > kOffsetLimit)
        return offset - kOffsetLimit;
    return offset < -kOffsetLimit ? offset + kOffsetLimit : offset;
}

} // namespace

InfiniteProgress* InfiniteProgress::createProgress(const std::string& fileName, float& startOffset)
{
    return makeWith<InfiniteProgress>(&InfiniteProgress::initWithFile, fileName, startOffset);
}

bool InfiniteProgress::initWithFile(const std::string& fileName, float& startOffset)
{
    _crop = DrawNode::create();
    if (!ClippingNode::init(_crop))
        return false;
    _sharedOffset = &startOffset;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setAnchorPoint(kAnchorCenter);

    _picture = Sprite::create(fileName);
    if (Texture* texture = _picture->getTexture()) {
        texture->setFilter(Texture::Filter::eLinear);
        // The offset runs past the picture's edges, so the texture has to repeat there.
        texture->setWrap(Texture::Wrap::eRepeat);
    }
    _picture->setAnchorPoint(kAnchorLeft);
    _picture->setPosition(0.0f, _picture->getContentSize().height / 2);
    addChild(_picture);
    corpToSize(_picture->getContentSize());
    return true;
}

void InfiniteProgress::animationStart(float speed)
{
    _speed = speed;
    scheduleUpdate();
}

void InfiniteProgress::update(float deltaSeconds)
{
    scrollTo(wrapped(_picture->getTextureRect().origin.x + _speed * deltaSeconds));
}

void InfiniteProgress::corpToSize(const Size& size)
{
    setContentSize(size);
    // The old rectangle must go first, or a shorter strip would still show through the longer
    // stencil.
    _crop->clear();
    _crop->drawSolidRect({}, {size.width, size.height}, kSolidWhite);
}

// Uses the present width: from offset 0, a strip 60 wide starts at 0 and leaves 60 for the next.
// Call it before corpToSize shortens the strip.
void InfiniteProgress::updateStaticOffset()
{
    scrollTo(*_sharedOffset);
    *_sharedOffset = wrapped(*_sharedOffset + getContentSize().width);
}

void InfiniteProgress::scrollTo(float offset)
{
    Rect rect = _picture->getTextureRect();
    rect.origin.x = offset;
    _picture->setTextureRect(rect);
}

} // namespace game
