#include "engine/render/TextureCache.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& fileName)
{
    if (Texture* loaded = getTextureForKey(fileName))
        return loaded;

    // Most pictures that are loaded wait long for their first drawing, many for ever: their content is checked here
    // and read again when they are decoded, so that it waits in the file and not in fresh memory.
    thread_local std::string content;
    const FileUtils& files = *FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(fileName);
    if (!files.readFileInto(path, content)) {
        AssetProblems::reportMissing(fileName);
        return nullptr;
    }
    Texture* texture = Texture::createFromFile(content, path, fileName);
    if (texture)
        _texturesByPath[path] = texture;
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
