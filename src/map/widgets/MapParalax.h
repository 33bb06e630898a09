#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <limits>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

namespace game {

/// An endless strip of one repeated picture at a side of the screen, scrolling at a quarter of the map's speed.
/// Neighbouring tiles mirror each other upside down, so that they join without a seam.
class MapParalax : public engine::Node {
public:
    /// Of the map's own scrolling.
    static constexpr float kScrollFactor = 0.25f;

    /// Null when the side's picture is missing.
    static MapParalax* create(const engine::Size& size, bool right);
    bool initWithSize(const engine::Size& size, bool right);

    /// Takes the map's new scroll position.
    void scroll(float y);
    void setContentSize(const engine::Size& size) override;
    void updateSpritesCountAndPosition();
    void updateSpriteYPositions();

    /// Bottom to top.
    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }
    float getScrollOffset() const { return _offset; }

private:
    std::vector<engine::Sprite*> _sprites;
    engine::RefPtr<engine::SpriteFrame> _frame;
    bool _right = false;
    float _offset = 0.0f;
    float _lastScroll = std::numeric_limits<float>::quiet_NaN();
};

} // namespace game
