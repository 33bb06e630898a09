/*
 * Draws a node into a texture on creation and again on each redraw(); changes to the node in
 * between do not show.
 */
#include "gui/masks/SpriteMaskedOpacity.h"

#include "engine/base/Assert.h"
#include "engine/render/Texture.h"

namespace game {

using namespace engine;

SpriteMaskedOpacity* SpriteMaskedOpacity::create(Node* source)
{
    return make<SpriteMaskedOpacity>(source);
}

bool SpriteMaskedOpacity::init(Node* source)
{
    WREN_ASSERT(source);
    // Fractions are cut off, so a width of 100.7 gives 100. redraw() keeps this size even if the
    // node's changes.
    const Size size = source->getContentSize();
    if (!initWithWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height)))
        return false;

    // Must precede redraw(), which does nothing without a source.
    _source = source;
    redraw();
    getTexture()->setFilter(Texture::Filter::eLinear);
    return true;
}

void SpriteMaskedOpacity::redraw()
{
    if (!_source)
        return;
    beginWithClear();
    drawNode(*_source);
    end();
}

} // namespace game
