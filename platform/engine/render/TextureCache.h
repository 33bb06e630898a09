#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

/// Loads each picture file once. Whoever holds a texture keeps it when the cache lets go.
class TextureCache : public Singleton<TextureCache> {
public:
    /// The texture of a picture file; null, and reported once, when the file is missing or damaged.
    Texture* addImage(const std::string& fileName);
    /// Null unless the file is loaded.
    Texture* getTextureForKey(const std::string& fileName) const;

    void removeTextureForKey(const std::string& fileName);
    void removeAllTextures();

private:
    std::unordered_map<std::string, RefPtr<Texture>> _texturesByPath;
};

} // namespace engine
