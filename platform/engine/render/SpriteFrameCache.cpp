/*
 * Loads sprite sheets and finds their frames by name. Each sheet keeps its own frames under its
 * full path, while a second map joins the names of all sheets with frames added by hand, and
 * lookups use that one. Removing a sheet must therefore mend the joined map from the sheets that
 * remain.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"
#include "engine/render/formats/SpriteSheet.h"

#include <algorithm>

namespace engine {
namespace {

// Sheets are keyed by this path, so adding, asking and removing must all go through it to agree.
std::string pathOf(const std::string& sheetFile)
{
    return FileUtils::getInstance()->fullPathForFilename(sheetFile);
}

std::optional<SpriteSheet> readSheet(const std::string& sheetFile)
{
    const std::optional<ValueMap> root = PropertyList::readAsset(sheetFile);
    if (!root)
        return std::nullopt;
    std::optional<SpriteSheet> sheet = SpriteSheet::parse(*root);
    if (!sheet)
        AssetProblems::reportDamaged(sheetFile, "not a sprite sheet of format 2 or 3");
    return sheet;
}

/// The picture lies beside its sheet; unless the sheet names it, it is the PNG file of the same name.
Texture* loadPicture(const SpriteSheet& sheet, const std::string& sheetPath)
{
    // "ui/icons.plist" without a named picture gives "ui/icons.png".
    return TextureCache::getInstance()->addImage(sheet.textureFile.empty()
                                                     ? sheetPath.substr(0, sheetPath.rfind('.')) + ".png"
                                                     : FileUtils::getFolderOf(sheetPath) + sheet.textureFile);
}

bool fits(const SpriteSheet& sheet, const Texture& texture)
{
    return std::ranges::all_of(sheet.frames, [&](const SpriteSheet::Frame& frame) {
        return frame.liesWithin(texture.getPixelsWide(), texture.getPixelsHigh());
    });
}

RefPtr<SpriteFrame> makeFrame(const SpriteSheet::Frame& frame, Texture* texture)
{
    // Sheets measure in pixels and frames in points: at a factor of 2, a width of 64 becomes 32.
    const float scale = View::getInstance()->getContentScaleFactor();
    return makeRef<SpriteFrame>(texture, Rect(frame.rect.origin / scale, frame.rect.size / scale), frame.rotated,
                                frame.offset / scale, frame.originalSize / scale);
}

} // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile)
{
    if (isSpriteFramesWithFileLoaded(sheetFile))
        return true;

    const std::string path = pathOf(sheetFile);
    const std::optional<SpriteSheet> sheet = readSheet(sheetFile);
    Texture* texture = sheet ? loadPicture(*sheet, path) : nullptr;
    if (!texture)
        return false;
    // Checked before anything is stored, so a rejected sheet adds no names and does not count as
    // loaded.
    if (!fits(*sheet, *texture)) {
        AssetProblems::reportDamaged(sheetFile, "a frame lies outside the picture");
        return false;
    }

    // This entry is what marks the sheet as loaded, even if it has no frames.
    Frames& frames = _sheets[path];
    for (const SpriteSheet::Frame& entry : sheet->frames) {
        // All names of an entry share one frame; if a name repeats within the sheet, the first
        // stays.
        const RefPtr<SpriteFrame> frame = makeFrame(entry, texture);
        for (const std::string& name : entry.names)
            frames.emplace(name, frame);
    }
    // insert() leaves names that are already taken, so an earlier sheet or addSpriteFrame() wins.
    _frames.insert(frames.begin(), frames.end());
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const
{
    return _sheets.contains(pathOf(sheetFile));
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile)
{
    // Taking the sheet out first keeps the search below from finding its own frames again, while
    // `removed` keeps them alive for the comparison.
    const auto removed = _sheets.extract(pathOf(sheetFile));
    if (!removed)
        return;
    for (const auto& [name, frame] : removed.mapped()) {
        // The name may belong to another sheet or to a frame added by hand, which must stay.
        if (getSpriteFrameByName(name) != frame)
            continue;
        _frames.erase(name);
        // A sheet that is still loaded may have a frame of this name too.
        for (const auto& [path, frames] : _sheets) {
            // If several sheets have the name, the first one met fills it and later inserts change
            // nothing.
            if (const auto other = frames.find(name); other != frames.end())
                _frames.insert(*other);
        }
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    _frames.clear();
    _sheets.clear();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // Unlike loading a sheet, this replaces a frame of the same name. No sheet records it, so
    // removing a sheet leaves it in place.
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::findPicture(const std::string& name) const
{
    if (SpriteFrame* frame = getSpriteFrameByName(name))
        return frame;
    // Not a frame's name, so it is tried as an image file. The frame made for it covers the whole
    // texture and is not stored, so each call makes a new one.
    Texture* texture = TextureCache::getInstance()->addImage(name);
    return texture ? SpriteFrame::createWithTexture(texture, Rect({}, texture->getContentSize())) : nullptr;
}

} // namespace engine
