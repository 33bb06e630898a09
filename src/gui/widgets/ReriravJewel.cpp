/*
 * Composes a jewel from one or two stacked pictures, with a glow behind and a flame in front.
 * updateWithJewel() stores the graphics and the part, showPictures() chooses the frames, and
 * updateSizeAndPostions() then sizes the node and places the children by that size. This order
 * matters, because a full picture's own size becomes the size of the node. The effects are
 * separate children, faded on their own without touching the pictures.
 */
#include "gui/widgets/ReriravJewel.h"

#include "core/constants/GuiConstants.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeAnimator.h"
#include "gui/widgets/SpriteFadeAnimation.h"

namespace game {

using namespace engine;

namespace {

constexpr int kGlowZOrder = -10;
constexpr int kFlareZOrder = 10;
constexpr float kGlowScale = 2.0f;

/// As a share of the jewel's height.
constexpr float kFlareHeight = 0.6f;
constexpr int kFlareFrames = 5;
constexpr float kFlareStepSeconds = 0.5f;

bool includesBack(E_JEWEL_PART part)
{
    return part == E_JEWEL_PART::eBack || part == E_JEWEL_PART::eBackAndFront;
}

} // namespace

ReriravJewel* ReriravJewel::createWithJewel(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part)
{
    return make<ReriravJewel>(graphics, part);
}

bool ReriravJewel::init(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part)
{
    setAnchorPoint(kAnchorCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    _glow = Sprite::create("jewel_bg_flare.png");
    _glow->setScale(kGlowScale);
    addChild(_glow, kGlowZOrder);
    _flare = SpriteFadeAnimation::create();
    addChild(_flare, kFlareZOrder);
    for (Node* effect : std::initializer_list<Node*>{_glow, _flare}) {
        effect->setVisible(false);
        effect->setOpacity(kTransparent);
    }

    _picture = Sprite::create();
    addChild(_picture);
    _overlay = Sprite::create();
    _overlay->setVisible(false);
    addChild(_overlay);

    // Stored directly, so that the update below can pass nil and keep it. Graphics that are not
    // valid leave an empty jewel that still remembers its part for a later update.
    _part = part;
    updateWithJewel(graphics, E_JEWEL_PART::eNil);
    return true;
}

void ReriravJewel::updateWithJewel(const S_JEWEL_GRAPHICS& graphics, E_JEWEL_PART part)
{
    if (!graphics.valid)
        return;
    if (part != E_JEWEL_PART::eNil)
        _part = part;
    _graphics = graphics;
    showPictures();
    updateSizeAndPostions();
}

void ReriravJewel::showPictures()
{
    // Only the drawn part falls back to the front. _part keeps what was asked for, so later
    // graphics with a back picture show it again.
    const E_JEWEL_PART drawn = includesBack(_part) && _graphics.iconBack.empty() ? E_JEWEL_PART::eFront : _part;

    _overlay->setVisible(drawn == E_JEWEL_PART::eBackAndFront);
    switch (drawn) {
    case E_JEWEL_PART::eFront: return loadImageFor(_picture, _graphics.iconFront, drawn);
    // The front goes into the overlay, and the fall through puts the back into the main picture
    // beneath it.
    case E_JEWEL_PART::eBackAndFront: loadImageFor(_overlay, _graphics.iconFront, drawn); [[fallthrough]];
    case E_JEWEL_PART::eBack: return loadImageFor(_picture, _graphics.iconBack, drawn);
    case E_JEWEL_PART::eFull: return loadImageFor(_picture, _graphics.iconFull, drawn);
    case E_JEWEL_PART::eNil: return;
    }
}

void ReriravJewel::loadImageFor(Sprite* sprite, const std::string& baseName, E_JEWEL_PART part)
{
    // Only the full picture brings its sheet along, and the sheet must be loaded before its frame
    // is looked up.
    if (part == E_JEWEL_PART::eFull)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(baseName + ".plist");
    sprite->setSpriteFrame(baseName + ".png");
}

void ReriravJewel::updateSizeAndPostions()
{
    if (_part != E_JEWEL_PART::eNil) {
        // All parts but the full one share a fixed size, so their layout does not depend on the
        // picture's dimensions.
        setContentSize(_part == E_JEWEL_PART::eFull ? _picture->getContentSize() : C_JEWEL_ICON_FIXED_SIZE);
        _overlay->setPosition(getContentSize().center());
        _picture->setPosition(includesBack(_part) ? Vec2(_graphics.innerOffsetX, _graphics.innerOffsetY)
                                                  : _overlay->getPosition());
    }

    const Size size = getContentSize();
    GlobalMethods::sizeToFitBiggesttDiff(_glow, size);
    _glow->setPosition(size.center());
    // On a jewel 100 high the flame's position is at a height of 60, centred across the width.
    _flare->setPosition(size.width / 2, kFlareHeight * size.height);
}

bool ReriravJewel::isInRect(const Touch* touch, Event*) const
{
    if (!getParent())
        return false;
    // The node is anchored at its centre, so subtracting its position gives the touch relative to
    // the centre. Turning that by the jewel's angle undoes the rotation and allows a test against
    // an upright rectangle. On a 40 by 40 jewel a touch 25 to the right misses, but at 45 degrees
    // it becomes about 17.7 on both axes and hits.
    const Vec2 fromCenter = getParent()->convertToNodeSpace(touch->getLocation()) - getPosition();
    return Rect(-getContentSize().center(), getContentSize()).contains(fromCenter.rotated(toRadians(getRotation())));
}

void ReriravJewel::showEffectGlow(bool show, bool animated)
{
    NodeAnimator::nodeFade(_glow, show, animated);
}

void ReriravJewel::rotateGlow(float degrees, float seconds)
{
    _glow->runAction(RotateBy::create(seconds, degrees));
}

void ReriravJewel::showEffectFlare(bool show, bool animated)
{
    NodeAnimator::nodeFade(_flare, show, animated);
    // The animation numbers its frames from 1, so the pattern runs from flame_frame_1.png to
    // flame_frame_5.png.
    if (show)
        _flare->animationStartWithSpeed("flame_frame_%d.png", kFlareFrames, kFlareStepSeconds,
                                        E_ANIMATION_ROTATION::eNil);
    else
        _flare->animationStop();
}

} // namespace game
