#include "engine/render/formats/Png.h"

#include "engine/render/Vertex.h"
#include "engine/render/formats/ByteOrder.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::png {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kFieldSize = 4;
/// A chunk's length, type and checksum.
constexpr std::size_t kChunkOverhead = 3 * kFieldSize;
constexpr std::size_t kHeaderDataSize = 13;
/// Eight bits for each of red, green, blue and alpha, with the usual compression and filtering and no interlacing.
constexpr std::string_view kRgbaLayout = "\x08\x06\0\0\0"sv;
constexpr char kUnfilteredRow = 0;

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

std::uint32_t checksumOf(std::string_view bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// Takes the first chunk off `rest`, unless it is cut short or corrupt.
std::optional<Chunk> takeChunk(std::string_view& rest)
{
    if (rest.size() < kChunkOverhead)
        return std::nullopt;
    const std::size_t length = readBigEndian(rest, 0);
    if (length > rest.size() - kChunkOverhead)
        return std::nullopt;
    const std::string_view body = rest.substr(kFieldSize, kFieldSize + length);
    if (checksumOf(body) != readBigEndian(rest, kFieldSize + body.size()))
        return std::nullopt;
    rest.remove_prefix(length + kChunkOverhead);
    return Chunk{body.substr(0, kFieldSize), body.substr(kFieldSize)};
}

std::string bigEndian(std::size_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string makeChunk(std::string_view type, std::string_view data)
{
    const std::string body = std::string(type).append(data);
    return bigEndian(data.size()) + body + bigEndian(checksumOf(body));
}

Color4B straightAlpha(Color4B color)
{
    if (color.a == kOpaque || color.a == kTransparent)
        return color;
    const auto restored = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::min<int>(kOpaque, (channel * kOpaque + color.a / 2) / color.a));
    };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

std::string scanLinesOf(const Image& image)
{
    std::vector<Color4B> row(image.getWidth());
    std::string lines;
    for (int y = 0; y < image.getHeight(); ++y) {
        std::ranges::copy(image.getPixels().subspan(y * row.size(), row.size()), row.begin());
        if (image.hasPremultipliedAlpha())
            std::ranges::transform(row, row.begin(), straightAlpha);
        lines.push_back(kUnfilteredRow);
        lines.append(reinterpret_cast<const char*>(row.data()), row.size() * sizeof(Color4B));
    }
    return lines;
}

} // namespace

bool hasSignature(std::string_view bytes)
{
    return bytes.starts_with(kSignature);
}

std::optional<ImageInfo> probe(std::string_view bytes)
{
    if (!hasSignature(bytes))
        return std::nullopt;
    bytes.remove_prefix(kSignature.size());

    const std::optional<Chunk> header = takeChunk(bytes);
    if (!header || header->type != "IHDR" || header->data.size() != kHeaderDataSize)
        return std::nullopt;
    const ImageInfo info{static_cast<int>(readBigEndian(header->data, 0)),
                         static_cast<int>(readBigEndian(header->data, kFieldSize))};
    if (!Image::isPossibleSize(info.width, info.height))
        return std::nullopt;

    while (const std::optional<Chunk> chunk = takeChunk(bytes)) {
        if (chunk->type == "IEND")
            return info;
    }
    return std::nullopt;
}

std::optional<Image> decode(std::string_view bytes)
{
    if (!probe(bytes))
        return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlSurface surface(IMG_LoadTyped_RW(source, /*freesrc=*/1, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    Color4B* target = image.getPixels().data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Color4B*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        target = std::transform(row, row + surface->w, target, premultiplied);
    }
    return image;
}

std::optional<std::string> encode(const Image& image)
{
    if (!Image::isPossibleSize(image.getWidth(), image.getHeight()))
        return std::nullopt;

    const std::string lines = scanLinesOf(image);
    uLongf packedSize = compressBound(lines.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(lines.data()),
                  lines.size(), Z_BEST_SPEED) != Z_OK)
        return std::nullopt;
    packed.resize(packedSize);

    const std::string header = (bigEndian(image.getWidth()) + bigEndian(image.getHeight())).append(kRgbaLayout);
    return std::string(kSignature) + makeChunk("IHDR", header) + makeChunk("IDAT", packed) + makeChunk("IEND", "");
}

} // namespace engine::png
