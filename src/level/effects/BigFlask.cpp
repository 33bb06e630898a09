/*
 * Shows a flask whose liquid rises with the collected count and starts again after each filling.
 * Adding flasks updates the count, the earned power tiles, the liquid and the label together. The
 * liquid itself never moves; an inverted stencil slides up and uncovers it.
 */
#include "level/effects/BigFlask.h"

#include "core/text/GameText.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClippingNode.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr int kPowerTilesPerFilling = 3;
constexpr int kBackZ = -3;
constexpr int kLiquidZ = -2;
constexpr Vec2 kStencilStart{0.0f, 7.0f};
constexpr Vec2 kFullOffset{0.0f, 97.0f};
constexpr float kFullRiseSeconds = 0.5f;
// Even a tiny or zero fill takes a tenth of the full time, 0.05 seconds.
constexpr float kShortestRiseShare = 0.1f;
constexpr float kFontSize = 22.0f;
constexpr float kLabelGap = 5.0f;

Sprite* createHanging(const std::string& picture)
{
    Sprite* sprite = Sprite::create(picture);
    sprite->setAnchorPoint(kAnchorTop);
    return sprite;
}

} // namespace

BigFlask* BigFlask::create(int capacity)
{
    return makeWith<BigFlask>(&BigFlask::initWithCapacity, capacity);
}

bool BigFlask::initWithCapacity(int capacity)
{
    // Each filling takes `capacity` flasks; a flask that holds none cannot fill.
    if (capacity <= 0)
        return false;
    _capacity = capacity;
    Sprite* glass = createHanging("big_flask_glass.png");
    addChild(glass);
    addChild(createHanging("big_flask_back.png"), kBackZ);
    addLiquid(glass->getContentSize().width);

    _label = GameText::getLabelWithFont(countText(), kFontSize);
    _label->setAnchorPoint(kAnchorCenter);
    _label->setPosition(0.0f, -kLabelGap - glass->getContentSize().height);
    addChild(_label);
    return true;
}

void BigFlask::addFlasks(int count)
{
    _collected += count;
    // One call can fill the flask more than once: with capacity 10 and 8 collected, adding 15
    // makes 23, which earns 6 power tiles and leaves 3.
    _earnedPowerTiles += kPowerTilesPerFilling * (_collected / _capacity);
    _collected %= _capacity;

    const float fill = static_cast<float>(_collected) / static_cast<float>(_capacity);
    // Without this, an unfinished rise would pull the stencil to its old target at the same time.
    _stencil->stopAllActions();
    _stencil->runAction(MoveTo::create(std::max(fill, kShortestRiseShare) * kFullRiseSeconds, kFullOffset * fill));
    _label->setString(countText());
}

void BigFlask::addLiquid(float glassWidth)
{
    _stencil = createHanging("empty_pixel_white.png");
    _stencil->setScale(glassWidth / _stencil->getContentSize().width);
    _stencil->setPosition(kStencilStart);

    ClippingNode* clip = ClippingNode::create(_stencil);
    // Inverted, the liquid is drawn only where the stencil is not.
    clip->setInverted(true);
    clip->setAnchorPoint(kAnchorTop);
    clip->addChild(createHanging("big_flask_liquid.png"), kLiquidZ);
    addChild(clip, kLiquidZ);
}

std::string BigFlask::countText() const
{
    return format("%d/%d", _collected, _capacity);
}

} // namespace game
