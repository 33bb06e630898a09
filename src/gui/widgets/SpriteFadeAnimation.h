#pragma once

#include "core/enums/BoardEnums.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace game {

/// A sprite that can cross-fade through numbered frames for ever: it and an overlay take turns, each changing its
/// frame while it is faded out.
class SpriteFadeAnimation : public engine::Sprite {
public:
    static SpriteFadeAnimation* create();
    static SpriteFadeAnimation* createWithSpriteFrameName(const std::string& name);
    SpriteFadeAnimation();

    /// `pattern` gives a frame's name from its number, counted from 1. Fewer than two frames start nothing.
    void animationStartWithSpeed(const std::string& pattern, unsigned frames, float secondsPerFade,
                                 E_ANIMATION_ROTATION rotation);
    void animationStop();

    void setContentSize(const engine::Size& size) override;

private:
    void showFrame(engine::Sprite& layer, unsigned number);
    void showNextFrame(engine::Sprite& layer, unsigned& number);

    engine::RefPtr<engine::Sprite> _overlay;
    unsigned _frameCount = 0;
    unsigned _ownFrame = 0;
    unsigned _overlayFrame = 0;
    std::string _pattern;
};

} // namespace game
