#pragma once

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace game {

/// An endlessly scrolling strip of a repeating picture, cropped to a rectangle.
class InfiniteProgress : public engine::ClippingNode {
public:
    /// The picture is a loose file of power-of-two size. Every new strip sets the offset that all strips share.
    static InfiniteProgress* createProgress(const std::string& fileName, float& startOffset);
    bool initWithFile(const std::string& fileName, float& startOffset);

    // Scrolling, in points of the picture per second.
    void animationStart(float speed);
    void animationStop() { unscheduleUpdate(); }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    void update(float deltaSeconds) override;

    /// Turns the picture inside the strip.
    void animationRotation(float degrees) { _picture->setRotation(degrees); }
    void corpToSize(const engine::Size& size);

    /// Starts the picture at the shared offset and moves that on by this strip's width, so that the next strip
    /// continues it. This writes to the newest strip's `startOffset`, which must still exist.
    void updateStaticOffset();

private:
    void scrollTo(float offset);

    static inline float* _sharedOffset = nullptr;

    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<engine::DrawNode> _crop;
    float _speed = 0.0f;
};

} // namespace game
