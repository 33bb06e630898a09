/*
 * Both ways of creating a batch meet in one: a file name first becomes a texture through the
 * shared cache, and the node then holds that texture.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName)
{
    return createWithTexture(TextureCache::getInstance()->addImage(fileName));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture)
{
    return make<SpriteBatchNode>(texture);
}

bool SpriteBatchNode::init(Texture* texture)
{
    _texture = texture;
    return true;
}

} // namespace engine
