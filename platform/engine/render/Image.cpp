/*
 * Creates pictures in memory, picks the reader for encoded bytes and saves pictures as PNG. The
 * signature alone decides the format, in the same way for a full decode and for a header probe.
 */
#include "engine/render/Image.h"

#include "engine/io/FileUtils.h"
#include "engine/render/formats/Png.h"
#include "engine/render/formats/Pvr.h"

#include <algorithm>

namespace engine {
namespace {

// Shared by all images and read at each decode or probe, so a change affects later calls only.
bool pvrIsPremultiplied = false;

} // namespace

// The product is formed as an int, which is enough up to `kMaxSide`: 8192 x 8192 is 67,108,864.
Image::Image(int width, int height, Color4B fill, bool premultipliedAlpha)
    : _info{width, height, premultipliedAlpha}, _pixels(static_cast<std::size_t>(width * height), fill)
{
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    // Whatever lacks the PNG signature goes to the PVR reader, which has the last word.
    return png::hasSignature(bytes) ? png::decode(bytes) : pvr::decode(bytes, pvrIsPremultiplied);
}

std::optional<ImageInfo> Image::probe(std::string_view bytes)
{
    return png::hasSignature(bytes) ? png::probe(bytes) : pvr::probe(bytes, pvrIsPremultiplied);
}

void Image::setPvrHasPremultipliedAlpha(bool premultiplied)
{
    pvrIsPremultiplied = premultiplied;
}

bool Image::savePng(const std::string& fileName) const
{
    const std::optional<std::string> bytes = png::encode(*this);
    // If encoding fails, no file is written.
    return bytes && FileUtils::getInstance()->writeFile(getSavePath(fileName), *bytes);
}

std::string Image::getSavePath(const std::string& fileName)
{
    return FileUtils::isAbsolutePath(fileName) ? fileName : FileUtils::getInstance()->getWritablePath() + fileName;
}

void Image::flipVertically()
{
    const auto row = [&](int y) { return _pixels.data() + indexOf(0, y); };
    // Swaps rows from both ends inwards. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and row 2 stays.
    for (int y = 0; y < _info.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_info.height - 1 - y));
}

} // namespace engine
