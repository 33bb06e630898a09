#include "engine/render/Texture.h"

#include "engine/base/WorkerPool.h"
#include "engine/io/AssetProblems.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace engine {
namespace {

bool hasContext()
{
    return View::getInstance()->hasContext();
}

void reportDamaged(const std::string& name)
{
    AssetProblems::reportDamaged(name, "not a readable PNG or PVR picture");
}

} // namespace

Texture* Texture::createWithImage(Image image)
{
    if (!Image::isPossibleSize(image.getWidth(), image.getHeight()))
        return nullptr;
    auto* texture = makeAutoreleased<Texture>(image.getInfo());
    texture->_image = std::move(image);
    if (hasContext())
        Device::get()->upload(*texture);
    return texture;
}

Texture* Texture::createWithFileData(std::string bytes, const std::string& name)
{
    const std::optional<ImageInfo> info = Image::probe(bytes);
    if (!info) {
        reportDamaged(name);
        return nullptr;
    }
    auto* texture = makeAutoreleased<Texture>(*info);
    texture->_name = name;
    texture->_fileData = std::move(bytes);
    return texture;
}

Texture* Texture::createTarget(int pixelsWide, int pixelsHigh)
{
    if (!Image::isPossibleSize(pixelsWide, pixelsHigh))
        return nullptr;
    auto* texture = makeAutoreleased<Texture>(ImageInfo{pixelsWide, pixelsHigh});
    texture->_isTarget = true;
    return texture;
}

Texture::Texture(const ImageInfo& info) : _info(info) {}

Texture::~Texture() = default;

Size Texture::getContentSize() const
{
    return Size(static_cast<float>(_info.width), static_cast<float>(_info.height)) /
           View::getInstance()->getContentScaleFactor();
}

BlendFunc Texture::getDefaultBlendFunc() const
{
    return hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendNonPremultiplied;
}

Color4B Texture::toVertexColor(Color3B color, std::uint8_t opacity) const
{
    const Color4B straight = withAlpha(color, opacity);
    return hasPremultipliedAlpha() ? premultiplied(straight) : straight;
}

void Texture::mapQuad(Quad& quad, const Rect& rect, bool rotated) const
{
    const Size size = getContentSize();
    const float left = rect.origin.x / size.width;
    const float top = rect.origin.y / size.height;
    const float right = (rect.origin.x + (rotated ? rect.size.height : rect.size.width)) / size.width;
    const float bottom = (rect.origin.y + (rotated ? rect.size.width : rect.size.height)) / size.height;

    quad.bottomLeft.uv = rotated ? Vec2(left, top) : Vec2(left, bottom);
    quad.bottomRight.uv = rotated ? Vec2(left, bottom) : Vec2(right, bottom);
    quad.topLeft.uv = rotated ? Vec2(right, top) : Vec2(left, top);
    quad.topRight.uv = rotated ? Vec2(right, bottom) : Vec2(right, top);
}

void Texture::setFilter(Filter filter)
{
    _filter = filter;
    _samplingChanged = true;
}

void Texture::setWrap(Wrap wrap)
{
    _wrap = wrap;
    _samplingChanged = true;
}

void Texture::receive(const DrawList& drawing)
{
    if (drawing.clearColor)
        _pendingDrawing.reset();

    // Another target may have been drawn over by the time a waiting drawing would look at it.
    const bool showsTarget = std::ranges::any_of(
        drawing.batches, [](const Batch& batch) { return batch.texture && batch.texture->_isTarget; });
    if (!hasContext() && !_pendingDrawing && !showsTarget)
        _pendingDrawing = std::make_unique<DrawList>(drawing);
    else if (Device* device = Device::get())
        device->drawToTexture(drawing, *this);
}

void Texture::decodeAll(std::span<Texture* const> textures)
{
    // The largest first, so that none of them is left for the end.
    std::vector<Texture*> bySize(textures.begin(), textures.end());
    std::ranges::sort(bySize, std::greater(), [](const Texture* texture) { return texture->_fileData.size(); });
    std::vector<std::optional<Image>> images(bySize.size());
    WorkerPool::shared().forEachIndex(
        bySize.size(), [&](std::size_t index) { images[index] = Image::decode(bySize[index]->_fileData); });
    for (std::size_t index = 0; index < bySize.size(); ++index)
        bySize[index]->keepDecoded(std::move(images[index]));
}

void Texture::keepDecoded(std::optional<Image> image)
{
    std::string().swap(_fileData);
    if (image) {
        _image = std::move(*image);
        return;
    }
    reportDamaged(_name);
    _image = Image(1, 1);
}

Image Texture::takePixels()
{
    if (waitsForDecoding())
        keepDecoded(Image::decode(_fileData));
    return std::exchange(_image, {});
}

} // namespace engine
