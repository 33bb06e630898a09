/*
 * Cross-fades numbered frames on two layers, the sprite itself and a child overlay. While one
 * layer fades out the other fades in, and each moves on by two frames at the moment it is
 * transparent, so the change of picture is not seen. Both layers run an endless action under a
 * shared tag, by which animationStop() finds them.
 */
#include "gui/widgets/SpriteFadeAnimation.h"

#include "core/constants/GameConstants.h"
#include "core/utils/MathUtils.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Log.h"

namespace game {

using namespace engine;

namespace {

/// The sprite and its overlay.
constexpr unsigned kLayers = 2;
constexpr float kFullTurn = 360.0f;

void turnAtRandom(Node& node)
{
    node.setRotation(MathUtils::getRandomFloat(0.0f, kFullTurn));
}

void repeatOn(Node& node, Sequence* cycle)
{
    // The tag lets animationStop() end just these cycles and leave other actions on the node
    // running.
    node.runAction(tagged(C_ANIM_TAG_GAME_TILE_ANIMATION, RepeatForever::create(cycle)));
}

} // namespace

SpriteFadeAnimation* SpriteFadeAnimation::create()
{
    return make<SpriteFadeAnimation>();
}

SpriteFadeAnimation* SpriteFadeAnimation::createWithSpriteFrameName(const std::string& name)
{
    SpriteFadeAnimation* sprite = create();
    sprite->setSpriteFrame(name);
    return sprite;
}

SpriteFadeAnimation::SpriteFadeAnimation() : _overlay(Sprite::create())
{
    _overlay->setOpacity(kTransparent);
    addChild(_overlay);
}

void SpriteFadeAnimation::animationStartWithSpeed(const std::string& pattern, unsigned frames, float secondsPerFade,
                                                  E_ANIMATION_ROTATION rotation)
{
    // A cross-fade needs two frames. With fewer the call does nothing, and a cycle already running
    // goes on.
    if (frames < kLayers)
        return;

    // Ends any earlier cycle first, as two of them would otherwise drive the same layers.
    animationStop();
    _pattern = pattern;
    _frameCount = frames;
    showFrame(*this, _ownFrame = 1);
    showFrame(*_overlay, _overlayFrame = 2);
    _overlay->setPosition(getContentSize().center());
    _overlay->setOpacity(kTransparent);
    _overlay->setVisible(true);
    if (rotation != E_ANIMATION_ROTATION::eNil) {
        turnAtRandom(*this);
        // The overlay is a child and turns with the sprite, so zero means the same angle as the
        // sprite's.
        _overlay->setRotation(0.0f);
    }

    const auto stepOwnFrame = [this] { showNextFrame(*this, _ownFrame); };
    const auto stepOverlayFrame = [this, rotation] {
        showNextFrame(*_overlay, _overlayFrame);
        // Only the overlay is turned, as it is transparent at this point. Turning the sprite on
        // its own step would also swing the overlay, which is then fully visible.
        if (rotation == E_ANIMATION_ROTATION::eRandomEveryFrame)
            turnAtRandom(*_overlay);
    };
    // With fades of 0.5 seconds, the sprite is transparent at 0.5 and goes from frame 1 to 3 under
    // frame 2. At 1.0 it is opaque again, and the overlay goes from 2 to 4.
    repeatOn(*this, Sequence::create(FadeOut::create(secondsPerFade), CallFunc::create(stepOwnFrame),
                                     FadeIn::create(secondsPerFade)));
    repeatOn(*_overlay, Sequence::create(FadeIn::create(secondsPerFade), FadeOut::create(secondsPerFade),
                                         CallFunc::create(stepOverlayFrame)));
}

void SpriteFadeAnimation::animationStop()
{
    stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_ANIMATION);
    _overlay->stopAllActionsByTag(C_ANIM_TAG_GAME_TILE_ANIMATION);
    setOpacity(kOpaque);
    setRotation(0.0f);
    _overlay->setVisible(false);
}

void SpriteFadeAnimation::setContentSize(const Size& size)
{
    Sprite::setContentSize(size);
    // Keeps the overlay centred when the sprite's size changes.
    _overlay->setPosition(size.center());
}

void SpriteFadeAnimation::showFrame(Sprite& layer, unsigned number)
{
    layer.setSpriteFrame(format(_pattern.c_str(), number));
}

void SpriteFadeAnimation::showNextFrame(Sprite& layer, unsigned& number)
{
    number += kLayers;
    // With five frames the sprite shows 1, 3, 5, 2, 4 and then 1 again. One subtraction is enough,
    // because at least two frames are guaranteed at the start.
    if (number > _frameCount)
        number -= _frameCount;
    showFrame(layer, number);
}

} // namespace game
