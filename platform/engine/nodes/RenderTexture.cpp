/*
 * Owns a target texture and a sprite that shows it. Drawing into the texture is bracketed by
 * begin() or beginWithClear() and end(), either by the caller or, with auto-draw on, by visit().
 * The sprite is not a child, so this node passes its colour, opacity, global order and transform
 * on to it.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"

#include <cmath>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    return makeWith<RenderTexture>(&RenderTexture::initWithWidthAndHeight, width, height);
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    const auto toPixels = [](int points) {
        // Rounds to the nearest pixel: 101 points at a scale of 1.5 make 151.5, hence 152.
        return static_cast<int>(std::lround(static_cast<float>(points) * View::getInstance()->getContentScaleFactor()));
    };
    _texture = Texture::createTarget(toPixels(width), toPixels(height));
    if (!_texture)
        return false;
    _sprite = Sprite::createWithTexture(_texture);
    // A colour set before the sprite existed has not reached it yet.
    onDisplayedColorChanged();
    return true;
}

void RenderTexture::begin()
{
    Renderer::getInstance()->beginTarget(_texture, std::nullopt);
}

void RenderTexture::beginWithClear(const Color4F& color)
{
    Renderer::getInstance()->beginTarget(_texture, color);
}

void RenderTexture::drawNode(Node& node)
{
    // The identity transform puts the origin at the texture's corner. The node may last have been
    // visited under another transform, so the parent counts as moved.
    node.visit(*Renderer::getInstance(), Transform(), /*parentMoved=*/true);
}

void RenderTexture::end()
{
    Renderer::getInstance()->endTarget();
}

Image RenderTexture::toImage() const
{
    return Renderer::getInstance()->readPixels(*_texture);
}

bool RenderTexture::saveToFile(const std::string& fileName) const
{
    return toImage().savePng(fileName);
}

void RenderTexture::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    if (!isVisible() || isCulled() || !_sprite)
        return;
    // The texture is filled before the sprite that shows it is visited. Children are not visited
    // here in any other way, so with auto-draw off they do not appear by themselves.
    if (_autoDraw)
        drawChildrenIntoTexture();

    const bool moved = updateVisitTransform(parentTransform, parentMoved);
    _sprite->setGlobalZOrder(getGlobalZOrder());
    _sprite->visit(renderer, getVisitTransform(), moved);
}

void RenderTexture::onDisplayedColorChanged()
{
    if (!_sprite)
        return;
    _sprite->setColor(getDisplayedColor());
    _sprite->setOpacity(getDisplayedOpacity());
}

void RenderTexture::drawChildrenIntoTexture()
{
    beginWithClear();
    sortAllChildren();
    for (Node* child : getChildren())
        drawNode(*child);
    end();
}

} // namespace engine
