/*
 * Joins a skeleton file with the textures of its atlas, and shares the result among all who hold
 * it. The pictures are built in the order of the attachments, so an attachment's index also finds
 * its picture. Any failure gives a wholly empty figure, never one with slots that point at absent
 * pictures.
 */
#include "skeleton/Figure.h"

#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Atlas.h"

#include <map>

namespace skeleton {

using namespace engine;

namespace {

template <class Content>
std::optional<Content> readAndParse(const std::string& file)
{
    const auto bytes = FileUtils::getInstance()->readAsset(file);
    if (!bytes)
        return std::nullopt;
    auto content = Content::parse(*bytes);
    if (!content)
        AssetProblems::reportDamaged(file, "not in the skeleton runtime's format");
    return content;
}

// Maps a pixel rectangle to texture coordinates: pixels 64 to 128 of a picture 256 wide become
// 0.25 to 0.5. The corners stay those of the unit square; the attachment's placement gives the
// picture its size.
Quad unitQuad(const Texture& texture, const Rect& pixels)
{
    const float left = pixels.minX() / texture.getPixelsWide();
    const float right = pixels.maxX() / texture.getPixelsWide();
    const float top = pixels.minY() / texture.getPixelsHigh();
    const float bottom = pixels.maxY() / texture.getPixelsHigh();

    Quad quad;
    quad.setRect(Figure::kUnitSquare);
    quad.bottomLeft.uv = {left, bottom};
    quad.bottomRight.uv = {right, bottom};
    quad.topLeft.uv = {left, top};
    quad.topRight.uv = {right, top};
    return quad;
}

Figure readFigure(const std::string& skeletonFile, const std::string& atlasFile)
{
    auto data = readAndParse<SkeletonData>(skeletonFile);
    // Both files are read before either result is checked, so damage in both is reported at once.
    const auto atlas = readAndParse<Atlas>(atlasFile);
    if (!data || !atlas)
        return {};

    const std::string folder = FileUtils::getFolderOf(FileUtils::getInstance()->fullPathForFilename(atlasFile));
    Figure figure{std::move(*data)};
    for (const Attachment& attachment : figure.data.attachments) {
        const auto region = atlas->regions.find(attachment.region);
        if (region == atlas->regions.end()) {
            AssetProblems::reportDamaged(atlasFile, "it has no region " + attachment.region);
            return {};
        }
        Texture* texture = TextureCache::getInstance()->addImage(folder + region->second.page);
        if (!texture)
            return {};
        figure.pictures.push_back(
            {texture, unitQuad(*texture, region->second.rect), attachment.placement.toTransform()});
    }
    return figure;
}

} // namespace

std::shared_ptr<const Figure> Figure::load(const std::string& skeletonFile, const std::string& atlasFile)
{
    // Weak pointers let a figure go with its last user; the next load then finds an expired entry
    // and reads the files again.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<const Figure>> figuresInUse;

    auto& known = figuresInUse[{skeletonFile, atlasFile}];
    auto figure = known.lock();
    if (!figure)
        known = figure = std::make_shared<const Figure>(readFigure(skeletonFile, atlasFile));
    return figure;
}

} // namespace skeleton
