#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// A bar that shows a growing part of a sprite's picture. It has the sprite's size and is anchored at its middle.
class ProgressTimer : public Node {
public:
    static constexpr float kFull = 100.0f;

    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);

    /// The sprite is no child; it lends its picture, flips and blend function. Null shows nothing.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }

    /// Kept within 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    /// The place that the bar grows from, as fractions of the picture: (0, 0.5) fills from the left.
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    /// For each axis, 1 grows with the percentage and 0 is always whole.
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }

    void draw(Renderer& renderer, const Transform& transform, bool moved) override;

private:
    /// In fractions of the picture.
    Rect shownPart() const;

    RefPtr<Sprite> _sprite;
    float _percentage = 0.0f;
    Vec2 _midpoint = kAnchorCenter;
    Vec2 _barChangeRate{1.0f, 1.0f};
};

} // namespace engine
