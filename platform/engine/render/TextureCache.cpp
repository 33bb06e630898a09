#include "engine/render/TextureCache.h"

#include "engine/io/FileUtils.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& fileName)
{
    if (Texture* loaded = getTextureForKey(fileName))
        return loaded;

    const FileUtils& files = *FileUtils::getInstance();
    std::optional<std::string> bytes = files.readAsset(fileName);
    Texture* texture = bytes ? Texture::createWithFileData(std::move(*bytes), fileName) : nullptr;
    if (texture)
        _texturesByPath[files.fullPathForFilename(fileName)] = texture;
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& fileName) const
{
    const auto found = _texturesByPath.find(FileUtils::getInstance()->fullPathForFilename(fileName));
    return found == _texturesByPath.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& fileName)
{
    _texturesByPath.erase(FileUtils::getInstance()->fullPathForFilename(fileName));
}

void TextureCache::removeAllTextures()
{
    _texturesByPath.clear();
}

} // namespace engine
