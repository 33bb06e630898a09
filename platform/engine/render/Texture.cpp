/*
 * Creates textures and puts off their costly steps until the pixels are needed. A picture file is
 * only probed at creation, and its bytes or its path are kept. Decoding happens later, on a worker
 * through BackgroundDecoding, side by side in decodeAll(), or on the spot in takePixels().
 * Whichever way it goes, keepDecoded() then swaps the packed source for pixels and opaque areas. A
 * drawing into a target can wait in a similar way, in _pendingDrawing, while there is no graphics
 * context.
 */
#include "engine/render/Texture.h"

#include "engine/base/WorkerPool.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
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

/// The pixels of a picture file, given by its content or else by its path, when they are of the size that it had when
/// it was loaded.
std::optional<Image> decodePicture(std::string_view content, const std::string& path, const ImageInfo& loaded)
{
    // Declared outside the branch because `content` becomes a view into it and must stay valid for
    // the decoding.
    std::optional<std::string> read;
    if (content.empty() && !path.empty()) {
        read = FileUtils::getInstance()->readFile(path);
        content = read ? std::string_view(*read) : std::string_view();
    }
    std::optional<Image> image = Image::decode(content);
    // A file that is read again may have changed. Pixels of another size would contradict the
    // _info that texture coordinates are worked out from, so they are refused.
    if (image && (image->getWidth() != loaded.width || image->getHeight() != loaded.height))
        return std::nullopt;
    return image;
}

} // namespace

/// A picture file's content on its way to pixels, shared by the texture and the worker that may decode it. Whichever
/// thread takes it first decodes it; the other waits for the pixels.
struct Texture::BackgroundDecoding {
    std::string fileData;
    std::string filePath;
    ImageInfo loaded;
    std::atomic<bool> taken = false;
    std::atomic<bool> done = false;
    std::optional<Decoded> decoded;
    std::mutex mutex;
    std::condition_variable finished;

    void decodeUnlessTaken()
    {
        // exchange() gives false to exactly one caller, which decodes; a later one returns at
        // once, perhaps before the pixels are there.
        if (taken.exchange(true))
            return;
        std::optional<Decoded> picture = Texture::decode(fileData, filePath, loaded);
        const std::lock_guard lock(mutex);
        decoded = std::move(picture);
        // Set under the mutex, so that a waiter cannot miss the notification between its check and
        // its sleep. It is atomic because isDecodingInBackground() reads it without the lock.
        done = true;
        finished.notify_all();
    }

    std::optional<Decoded> takeDecoded()
    {
        // If no worker has begun, the picture is decoded right here, so the wait below never
        // depends on a job that is still queued.
        decodeUnlessTaken();
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done.load(); });
        return std::move(decoded);
    }
};

Texture* Texture::createWithImage(Image image)
{
    if (!Image::isPossibleSize(image.getWidth(), image.getHeight()))
        return nullptr;
    auto* texture = makeAutoreleased<Texture>(image.getInfo());
    // Has to come before the move below, which takes the pixels out of `image`.
    texture->_opaqueAreas = OpaqueAreas(image);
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
    // Noted before the move below takes the bytes; decodeAll() sorts by it.
    texture->_fileSize = bytes.size();
    texture->_fileData = std::move(bytes);
    return texture;
}

Texture* Texture::createFromFile(std::string_view bytes, std::string path, const std::string& name)
{
    const std::optional<ImageInfo> info = Image::probe(bytes);
    if (!info) {
        reportDamaged(name);
        return nullptr;
    }
    auto* texture = makeAutoreleased<Texture>(*info);
    texture->_name = name;
    texture->_fileSize = bytes.size();
    texture->_filePath = std::move(path);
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
    // With a content scale factor of 2, a picture of 200 by 100 pixels measures 100 by 50 points.
    return Size(static_cast<float>(_info.width), static_cast<float>(_info.height)) /
           View::getInstance()->getContentScaleFactor();
}

BlendFunc Texture::getDefaultBlendFunc() const
{
    return hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendNonPremultiplied;
}

Color4B Texture::toVertexColor(Color3B color, std::uint8_t opacity) const
{
    // Over premultiplied pixels, fading must scale the colour too: white at opacity 128 becomes
    // 128 in all four channels, and otherwise stays 255, 255, 255 with alpha 128.
    const Color4B straight = withAlpha(color, opacity);
    return hasPremultipliedAlpha() ? premultiplied(straight) : straight;
}

void Texture::mapQuad(Quad& quad, const Rect& rect, bool rotated) const
{
    const Size size = getContentSize();
    const float left = rect.origin.x / size.width;
    const float top = rect.origin.y / size.height;
    // A rotated picture swaps its sides in the texture. In one of 100 by 100 points, a rotated
    // rect at (10, 20) of size 30 by 40 spans u 0.1 to 0.5 and v 0.2 to 0.5, and the picture's
    // top-left corner reads (0.5, 0.2).
    const float right = (rect.origin.x + (rotated ? rect.size.height : rect.size.width)) / size.width;
    const float bottom = (rect.origin.y + (rotated ? rect.size.width : rect.size.height)) / size.height;

    quad.bottomLeft.uv = rotated ? Vec2(left, top) : Vec2(left, bottom);
    quad.bottomRight.uv = rotated ? Vec2(left, bottom) : Vec2(right, bottom);
    quad.topLeft.uv = rotated ? Vec2(right, top) : Vec2(left, top);
    quad.topRight.uv = rotated ? Vec2(right, bottom) : Vec2(right, top);
}

bool Texture::isOpaqueBetween(const Vec2& lowUv, const Vec2& highUv) const
{
    // Repeated coordinates may wrap round to any pixel, so the whole picture has to be opaque.
    if (_wrap == Wrap::eRepeat)
        return _opaqueAreas.isOpaque(0, 0, _info.width - 1, _info.height - 1);
    // A linear filter also reads the pixels beside the part, as far as the edge of the picture.
    const auto firstPixel = [](float uv, int pixels) {
        // Of 100 pixels, 0.25 to 0.5 covers 25 to 49, and the check runs from 24 to 50. The clamps
        // keep 0 and 1 inside the picture.
        return std::clamp(static_cast<int>(std::floor(uv * static_cast<float>(pixels))) - 1, 0, pixels - 1);
    };
    const auto lastPixel = [](float uv, int pixels) {
        return std::clamp(static_cast<int>(std::ceil(uv * static_cast<float>(pixels))), 0, pixels - 1);
    };
    return _opaqueAreas.isOpaque(firstPixel(lowUv.x, _info.width), firstPixel(lowUv.y, _info.height),
                                 lastPixel(highUv.x, _info.width), lastPixel(highUv.y, _info.height));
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
    // A clear wipes out what was drawn before, so a waiting drawing is dropped and the new one may
    // take its place.
    if (drawing.clearColor)
        _pendingDrawing.reset();

    // Another target may have been drawn over by the time a waiting drawing would look at it.
    const bool showsTarget = std::ranges::any_of(
        drawing.batches, [](const Batch& batch) { return batch.texture && batch.texture->_isTarget; });
    // There is room for one waiting drawing. A second one that does not clear has to go to the
    // device now, as it cannot be queued behind the first.
    if (!hasContext() && !_pendingDrawing && !showsTarget)
        _pendingDrawing = std::make_unique<DrawList>(drawing);
    else if (Device* device = Device::get())
        device->drawToTexture(drawing, *this);
}

namespace {

bool decodingInBackground = true;

} // namespace

void Texture::setDecodingInBackground(bool inBackground)
{
    decodingInBackground = inBackground;
}

void Texture::decodeInBackground(std::span<Texture* const> textures)
{
    if (!decodingInBackground) {
        std::vector<Texture*> packed;
        // keepDecoded() replaces the pixels of every texture that decodeAll() is given, so those
        // with nothing packed must be left out.
        std::ranges::copy_if(textures, std::back_inserter(packed), &Texture::waitsForDecoding);
        decodeAll(packed);
        return;
    }
    for (Texture* texture : textures) {
        // waitsForDecoding() is also true of a texture whose decoding has begun, hence the second
        // test: asking twice posts one job.
        if (!texture->waitsForDecoding() || texture->_backgroundDecoding)
            continue;
        auto decoding = std::make_shared<BackgroundDecoding>();
        // The source moves to the decoding, so the worker never touches the texture's own members;
        // _backgroundDecoding keeps waitsForDecoding() true.
        decoding->fileData = std::exchange(texture->_fileData, {});
        decoding->filePath = std::exchange(texture->_filePath, {});
        decoding->loaded = texture->_info;
        texture->_backgroundDecoding = decoding;
        // The worker holds the decoding and not the texture, which may go meanwhile.
        WorkerPool::shared().post([decoding] { decoding->decodeUnlessTaken(); });
    }
}

bool Texture::isDecodingInBackground() const
{
    // False once the pixels are ready, though they stay in the decoding until the texture collects
    // them.
    return _backgroundDecoding && !_backgroundDecoding->done;
}

void Texture::decodeAll(std::span<Texture* const> textures)
{
    // The largest first, so that none of them is left for the end.
    std::vector<Texture*> bySize(textures.begin(), textures.end());
    std::ranges::sort(bySize, std::greater(), &Texture::_fileSize);
    std::vector<std::optional<Decoded>> pictures(bySize.size());
    // Each index writes its own slot and decodeNow() is const, so the textures change, and damage
    // is reported, only in the loop below on the calling thread.
    WorkerPool::shared().forEachIndex(bySize.size(),
                                      [&](std::size_t index) { pictures[index] = bySize[index]->decodeNow(); });
    for (std::size_t index = 0; index < bySize.size(); ++index)
        bySize[index]->keepDecoded(std::move(pictures[index]));
}

std::optional<Texture::Decoded> Texture::decode(std::string_view content, const std::string& path,
                                                const ImageInfo& loaded)
{
    std::optional<Image> pixels = decodePicture(content, path, loaded);
    if (!pixels)
        return std::nullopt;
    // Worked out here so that a worker bears this cost too, and before the pixels are moved away.
    OpaqueAreas opaqueAreas(*pixels);
    return Decoded{std::move(*pixels), std::move(opaqueAreas)};
}

std::optional<Texture::Decoded> Texture::decodeNow() const
{
    return _backgroundDecoding ? _backgroundDecoding->takeDecoded() : decode(_fileData, _filePath, _info);
}

void Texture::keepDecoded(std::optional<Decoded> decoded)
{
    // Swapping with a temporary gives the memory back, where clear() may keep the capacity. With
    // all three sources gone, waitsForDecoding() turns false, so even a damaged picture is tried
    // and reported once.
    std::string().swap(_fileData);
    std::string().swap(_filePath);
    _backgroundDecoding.reset();
    if (decoded) {
        _image = std::move(decoded->pixels);
        _opaqueAreas = std::move(decoded->opaqueAreas);
        return;
    }
    reportDamaged(_name);
    // A single pixel stands in for the damaged picture, while _info keeps the probed size and so
    // the layout does not shift.
    _image = Image(1, 1);
}

Image Texture::takePixels()
{
    if (waitsForDecoding())
        keepDecoded(decodeNow());
    // Leaves an empty image behind, so the pixels are handed over once and no longer take memory
    // here.
    return std::exchange(_image, {});
}

} // namespace engine
