#pragma once

#include "engine/nodes/Sprite.h"

namespace game {

/// A sprite that shows only where its mask is opaque. It takes the alpha that the mask leaves in the target, so it
/// belongs inside a SpriteMaskedOpacity.
class SpriteMasked : public engine::Sprite {
public:
    // Null when the picture is missing.
    static SpriteMasked* create();
    static SpriteMasked* create(const std::string& fileName);
    static SpriteMasked* create(const std::string& fileName, const engine::Rect& rect);
    static SpriteMasked* create(const engine::PolygonInfo& polygon);
    static SpriteMasked* createWithTexture(engine::Texture* texture);
    static SpriteMasked* createWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated);
    static SpriteMasked* createWithSpriteFrame(engine::SpriteFrame* frame);
    static SpriteMasked* createWithSpriteFrameName(const std::string& name);

    using Sprite::initWithTexture;
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated) override;

    /// Replaces the mask; null, or a node that takes no blend function, leaves none.
    void setMask(engine::Node* mask);

private:
    engine::RefPtr<engine::Node> _mask;
};

} // namespace game
