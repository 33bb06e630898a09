/*
 * Draws a sprite through the alpha that its mask child has just written to the target. The mask
 * has to be drawn first and replace what is there; the sprite then reads the result through its
 * blend function.
 */
#include "gui/masks/SpriteMasked.h"

namespace game {

using namespace engine;

namespace {

// The sprite's colour is multiplied by the target's alpha and nothing of the old colour stays:
// where the mask left 0.25, a quarter of the colour is written.
constexpr BlendFunc kBlendThroughMask{BlendFactor::eDstAlpha, BlendFactor::eZero};
// Below zero, so that the mask is drawn before its parent.
constexpr int kMaskZOrder = -1;

} // namespace

SpriteMasked* SpriteMasked::create()
{
    return make<SpriteMasked>();
}

SpriteMasked* SpriteMasked::create(const std::string& fileName)
{
    return makeWith<SpriteMasked>([&](Sprite& sprite) { return sprite.initWithFile(fileName); });
}

SpriteMasked* SpriteMasked::create(const std::string& fileName, const Rect& rect)
{
    return makeWith<SpriteMasked>([&](Sprite& sprite) { return sprite.initWithFile(fileName, rect); });
}

SpriteMasked* SpriteMasked::create(const PolygonInfo& polygon)
{
    return makeWith<SpriteMasked>(&Sprite::initWithPolygon, polygon);
}

SpriteMasked* SpriteMasked::createWithTexture(Texture* texture)
{
    return makeWith<SpriteMasked>([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

SpriteMasked* SpriteMasked::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    // The call is virtual, so it reaches the override below although the lambda sees a plain
    // Sprite.
    return makeWith<SpriteMasked>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

SpriteMasked* SpriteMasked::createWithSpriteFrame(SpriteFrame* frame)
{
    return makeWith<SpriteMasked>(&Sprite::initWithSpriteFrame, frame);
}

SpriteMasked* SpriteMasked::createWithSpriteFrameName(const std::string& name)
{
    return makeWith<SpriteMasked>(&Sprite::initWithSpriteFrameName, name);
}

bool SpriteMasked::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!Sprite::initWithTexture(texture, rect, rotated))
        return false;
    setBlendFunc(kBlendThroughMask);
    return true;
}

void SpriteMasked::setMask(Node* mask)
{
    auto* blendable = dynamic_cast<Blendable*>(mask);
    // The local reference keeps the old mask alive until it has left its parent. A node that takes
    // no blend function still removes the old mask.
    if (const RefPtr<Node> previous = std::exchange(_mask, blendable ? mask : nullptr))
        previous->removeFromParent();
    if (!blendable)
        return;
    addChild(mask, kMaskZOrder);
    blendable->setBlendFunc(kBlendReplace);
}

} // namespace game
