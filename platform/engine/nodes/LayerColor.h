#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour and opacity.
class LayerColor : public Layer {
public:
    /// As large as the window.
    static LayerColor* create(const Color4B& color = {});
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color);
    bool init(const Color4B& color, const Size& size);

    void draw(Renderer& renderer, const Transform& transform, bool moved) override;
};

} // namespace engine
