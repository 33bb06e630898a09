#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the header of a picture file tells.
struct ImageInfo {
    int width = 0;
    int height = 0;
    bool premultipliedAlpha = true;
};

/// A picture in memory: 8-bit RGBA pixels, top row first.
class Image {
public:
    /// No picture may be wider or higher.
    static constexpr int kMaxSide = 8192;
    static constexpr bool isPossibleSize(int width, int height)
    {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    }

    Image() = default;
    Image(int width, int height, Color4B fill = {}, bool premultipliedAlpha = true);

    // Files: PNG, which is premultiplied as it is read, and uncompressed PVR 2 and 3, bare or in a ccz wrapper.
    /// Nothing when the bytes are damaged or of another format.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads the header and makes the checks that need no unpacking of the pixels.
    static std::optional<ImageInfo> probe(std::string_view bytes);
    /// For the PVR files that do not say so themselves.
    static void setPvrHasPremultipliedAlpha(bool premultiplied);
    /// A relative name lies in the writable folder.
    bool savePng(const std::string& fileName) const;
    static std::string getSavePath(const std::string& fileName);

    int getWidth() const { return _info.width; }
    int getHeight() const { return _info.height; }
    bool hasPremultipliedAlpha() const { return _info.premultipliedAlpha; }
    const ImageInfo& getInfo() const { return _info; }

    /// `y` counts down from the top.
    Color4B getPixel(int x, int y) const { return _pixels.at(indexOf(x, y)); }
    void setPixel(int x, int y, Color4B color) { _pixels.at(indexOf(x, y)) = color; }
    std::span<Color4B> getPixels() { return _pixels; }
    std::span<const Color4B> getPixels() const { return _pixels; }
    void flipVertically();

private:
    std::size_t indexOf(int x, int y) const
    {
        const auto index = [](int value) { return static_cast<std::size_t>(value); };
        return index(y) * index(_info.width) + index(x);
    }

    ImageInfo _info;
    std::vector<Color4B> _pixels;
};

} // namespace engine
