/*
 * Loads a font and its picture on the first request for a file name and answers later requests
 * from a map. A font is kept only if its file can be read and parsed and setTexture accepts its
 * picture, so a font that comes out has its texture.
 */
#include "engine/text/BitmapFontCache.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"

namespace engine {
namespace {

RefPtr<BitmapFont> loadFont(const std::string& fileName)
{
    const FileUtils* files = FileUtils::getInstance();
    const std::optional<std::string> text = files->readAsset(fileName);
    if (!text)
        return nullptr;

    RefPtr<BitmapFont> font = BitmapFont::parse(*text);
    if (!font) {
        AssetProblems::reportDamaged(fileName, "not a text font file with one page");
        return nullptr;
    }

    const std::string folder = FileUtils::getFolderOf(files->fullPathForFilename(fileName));
    Texture* page = TextureCache::getInstance()->addImage(folder + font->getPageName());
    if (!page || !font->setTexture(page)) {
        AssetProblems::reportDamaged(fileName, "its picture does not hold its glyphs");
        return nullptr;
    }
    return font;
}

} // namespace

BitmapFont* BitmapFontCache::getFont(const std::string& fileName)
{
    // A failed load leaves a null entry, so the same name gives null without another read until
    // removeAllFonts.
    const auto [entry, isNew] = _fonts.try_emplace(fileName);
    if (isNew)
        entry->second = loadFont(fileName);
    return entry->second;
}

void BitmapFontCache::removeAllFonts()
{
    _fonts.clear();
}

} // namespace engine
