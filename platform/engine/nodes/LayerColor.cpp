/*
 * Stores its fill as the node's ordinary colour and opacity, and builds one quad from the
 * displayed values on each draw, so later changes of colour, opacity or size need no extra update.
 */
#include "engine/nodes/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color)
{
    return make<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return make<LayerColor>(color, Size(width, height));
}

bool LayerColor::init(const Color4B& color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::init(const Color4B& color, const Size& size)
{
    setContentSize(size);
    return init(color);
}

void LayerColor::draw(Renderer& renderer, const Transform& transform, bool)
{
    // A fully transparent layer submits nothing.
    if (getDisplayedOpacity() == kTransparent)
        return;
    Quad quad;
    quad.setRect({{}, getContentSize()});
    // The colour is premultiplied to match the blend mode passed below.
    quad.setColor(premultiplied(withAlpha(getDisplayedColor(), getDisplayedOpacity())));
    renderer.drawQuad(quad, transform, {nullptr, kBlendPremultiplied, getGlobalZOrder()});
}

} // namespace engine
