/*
 * Fills a side of the screen with a stack of tiles that only seems endless. Setting the size
 * decides how many tiles there are, and scrolling moves them all by one shared offset, wrapped by
 * whole tile heights so that the same sprites serve any distance.
 */
#include "map/widgets/MapParalax.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

const char* const kRightFrame = "paralax_right.png";
const char* const kLeftFrame = "paralax_left.png";
constexpr Vec2 kRightAnchor{1.0f, 0.0f};
constexpr Vec2 kLeftAnchor{0.0f, 0.0f};

} // namespace

MapParalax* MapParalax::create(const Size& size, bool right)
{
    return makeWith<MapParalax>(&MapParalax::initWithSize, size, right);
}

bool MapParalax::initWithSize(const Size& size, bool right)
{
    _frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(right ? kRightFrame : kLeftFrame);
    if (!_frame)
        return false;
    // Must precede the size, since setting that creates tiles anchored by this flag.
    _right = right;
    setContentSize(size);
    return true;
}

void MapParalax::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    updateSpritesCountAndPosition();
}

void MapParalax::updateSpritesCountAndPosition()
{
    if (!_frame)
        return;
    const float frameHeight = _frame->getOriginalSize().height;
    if (frameHeight <= 0.0f)
        return;
    // The extra tile fills the gap that a negative offset opens at the top: height 1000 with tiles
    // of 300 gives 4 + 1, which at offset -300 still reach 1200.
    const auto needed = static_cast<std::size_t>(std::ceil(getContentSize().height / frameHeight)) + 1;
    while (_sprites.size() > needed) {
        _sprites.back()->removeFromParent();
        _sprites.pop_back();
    }
    while (_sprites.size() < needed) {
        Sprite* tile = Sprite::createWithSpriteFrame(_frame);
        tile->setAnchorPoint(_right ? kRightAnchor : kLeftAnchor);
        tile->setPositionX(_right ? getContentSize().width : 0.0f);
        tile->setFlippedY(!_sprites.empty() && !_sprites.back()->isFlippedY());
        addChild(tile);
        _sprites.push_back(tile);
    }
    updateSpriteYPositions();
}

void MapParalax::updateSpriteYPositions()
{
    float y = _offset;
    for (Sprite* tile : _sprites) {
        tile->setPositionY(y);
        y += tile->getContentSize().height;
    }
}

void MapParalax::scroll(float y)
{
    // The first call has nothing to compare with, so it only records the position.
    if (!std::isnan(_lastScroll))
        _offset += kScrollFactor * (y - _lastScroll);
    _lastScroll = y;
    // A scroll position without a value would never wrap.
    if (!std::isfinite(_offset))
        _offset = 0.0f;
    if (_sprites.empty())
        return;

    const float h = _sprites.back()->getContentSize().height;
    if (h <= 0.0f)
        return;
    // Brings the offset between -h and 0. With h 300, an offset of 30 becomes -270 in one wrap;
    // the second tile then stands at 30, where the first stood, and must look as that one did.
    int wraps = 0;
    while (_offset > 0.0f) {
        _offset -= h;
        ++wraps;
    }
    while (_offset < -h) {
        _offset += h;
        ++wraps;
    }
    // A wrap by an odd number of tiles swaps which tiles are mirrored.
    if (wraps % 2 != 0) {
        for (Sprite* tile : _sprites)
            tile->setFlippedY(!tile->isFlippedY());
    }
    updateSpriteYPositions();
}

} // namespace game
