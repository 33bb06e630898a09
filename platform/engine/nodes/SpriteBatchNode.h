#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A parent for sprites of one texture. Keeping them together is all it takes for the renderer to draw them at once.
class SpriteBatchNode : public Node {
public:
    /// A missing picture is reported and leaves the batch without a texture.
    static SpriteBatchNode* create(const std::string& fileName);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    bool init(Texture* texture);

    Texture* getTexture() const { return _texture; }

private:
    RefPtr<Texture> _texture;
};

} // namespace engine
