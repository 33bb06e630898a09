/*
 * Reads image sizes and pixels out of PVR bytes. Both entry points rely on parseHeader, which
 * turns either header version into one Header and rejects it unless the pixels it promises fit in
 * the file. Wrapped files take a longer path: zlib unpacks just the 52 header bytes, which are
 * judged against the claimed size, and after that decode unpacks everything with libdeflate and
 * treats the result as a bare file. Nothing is kept between calls, and a null format or a size of
 * 0 is how the helpers report failure to parseHeader.
 */
#include "engine/render/formats/Pvr.h"

#include "engine/render/formats/ByteOrder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::pvr {
namespace {

using namespace std::string_view_literals;

namespace ccz {
constexpr std::string_view kSignature = "CCZ!";
constexpr std::size_t kMethodAt = 4;
constexpr std::size_t kUnpackedSizeAt = 12;
constexpr std::size_t kHeaderSize = 16;
constexpr std::uint32_t kZlibMethod = 0;
/// No zlib stream unpacks to more than this many times its size.
constexpr std::size_t kBestRatio = 1032;
} // namespace ccz

/// The same in both versions.
constexpr std::size_t kHeaderSize = 52;

namespace v2 {
constexpr std::size_t kHeightAt = 4;
constexpr std::size_t kWidthAt = 8;
constexpr std::size_t kFormatAt = 16;
constexpr std::size_t kSignatureAt = 44;
constexpr std::string_view kSignature = "PVR!";
} // namespace v2

namespace v3 {
constexpr std::string_view kSignature = "PVR\x03";
constexpr std::size_t kFlagsAt = 4;
constexpr std::size_t kFormatAt = 8;
constexpr std::size_t kHeightAt = 24;
constexpr std::size_t kWidthAt = 28;
constexpr std::size_t kMetadataSizeAt = 48;
constexpr std::uint32_t kPremultipliedFlag = 0x02;
} // namespace v3

/// The `bits` wide channel that starts at bit `shift`, scaled to eight bits.
constexpr std::uint8_t channel(std::uint32_t pixel, int shift, int bits)
{
    // Adding half of `most` rounds to the nearest value: a 4-bit 8 gives (8 * 255 + 7) / 15 = 136,
    // and a channel with all bits set gives exactly 255.
    const std::uint32_t most = (1u << bits) - 1;
    return static_cast<std::uint8_t>(((pixel >> shift & most) * kOpaque + most / 2) / most);
}

constexpr Color4B fromRgba4444(std::uint32_t pixel)
{
    // Red sits in the top four bits, so 0xF08F becomes red 255, green 0, blue 136 and alpha 255.
    return {channel(pixel, 12, 4), channel(pixel, 8, 4), channel(pixel, 4, 4), channel(pixel, 0, 4)};
}

constexpr Color4B fromRgb565(std::uint32_t pixel)
{
    return {channel(pixel, 11, 5), channel(pixel, 5, 6), channel(pixel, 0, 5), kOpaque};
}

struct PixelFormat {
    char v2Code;
    std::string_view v3Code;
    std::size_t bytesPerPixel;
    /// Null for pixels that are as an Image keeps them.
    Color4B (*convert)(std::uint32_t pixel);
};

// The sv suffix keeps the zero bytes inside a code. Converted from a plain literal, the RGB565
// code would end after "rgb" and match every code with that beginning.
constexpr PixelFormat kPixelFormats[] = {
    {0x12, "rgba\x08\x08\x08\x08"sv, 4, nullptr},
    {0x10, "rgba\x04\x04\x04\x04"sv, 2, fromRgba4444},
    {0x13, "rgb\0\x05\x06\x05\0"sv, 2, fromRgb565},
};

// A null format marks a header that was not recognised; pixelBytes dereferences it, so rule that
// out first.
struct Header {
    ImageInfo info;
    const PixelFormat* format = nullptr;
    std::size_t pixelsAt = kHeaderSize;

    std::size_t pixelBytes() const { return format->bytesPerPixel * info.width * info.height; }
};

template <class Predicate>
const PixelFormat* findFormat(Predicate matches)
{
    const auto found = std::ranges::find_if(kPixelFormats, matches);
    return found == std::end(kPixelFormats) ? nullptr : found;
}

Header parseVersion2(std::string_view bytes)
{
    // The format is judged by the single byte at offset 16. pixelsAt keeps its default, so the
    // pixels follow the header directly.
    return {{static_cast<int>(readLittleEndian(bytes, v2::kWidthAt)),
             static_cast<int>(readLittleEndian(bytes, v2::kHeightAt)), /*premultipliedAlpha=*/false},
            findFormat([&](const PixelFormat& format) { return format.v2Code == bytes[v2::kFormatAt]; })};
}

Header parseVersion3(std::string_view bytes)
{
    // Metadata lies between the header and the pixels: with 15 bytes of it the pixels start at 52
    // + 15 = 67.
    return {
        {static_cast<int>(readLittleEndian(bytes, v3::kWidthAt)),
         static_cast<int>(readLittleEndian(bytes, v3::kHeightAt)),
         (readLittleEndian(bytes, v3::kFlagsAt) & v3::kPremultipliedFlag) != 0},
        findFormat([&](const PixelFormat& format) { return bytes.substr(v3::kFormatAt).starts_with(format.v3Code); }),
        kHeaderSize + readLittleEndian(bytes, v3::kMetadataSizeAt)};
}

/// `start` is the beginning of a bare file of `fileSize` bytes.
std::optional<Header> parseHeader(std::string_view start, std::size_t fileSize, bool premultiplied)
{
    // Both parsers read at fixed offsets within the first 52 bytes without checking the length
    // themselves.
    if (start.size() < kHeaderSize)
        return std::nullopt;
    Header header;
    if (start.starts_with(v3::kSignature))
        header = parseVersion3(start);
    else if (start.substr(v2::kSignatureAt).starts_with(v2::kSignature))
        header = parseVersion2(start);

    // The order matters: pixelBytes needs a format, and the size is checked before it is
    // multiplied. A 2 x 2 RGB565 picture without metadata takes 52 + 8 = 60 bytes; a longer file
    // passes and its tail is ignored.
    if (!header.format || !Image::isPossibleSize(header.info.width, header.info.height) ||
        header.pixelsAt + header.pixelBytes() > fileSize)
        return std::nullopt;
    // The caller can add the premultiplied mark but cannot take away one that the file sets.
    header.info.premultipliedAlpha |= premultiplied;
    return header;
}

/// What the wrapper claims, or 0 when that cannot be true.
std::size_t unpackedSizeOf(std::string_view wrapped)
{
    // A result of 0 needs no special handling in probe, because parseHeader finds no room for even
    // the header in a file of 0 bytes.
    if (wrapped.size() < ccz::kHeaderSize || readBigEndian(wrapped, ccz::kMethodAt, 2) != ccz::kZlibMethod)
        return 0;
    const std::size_t size = readBigEndian(wrapped, ccz::kUnpackedSizeAt);
    // The claim decides how much unpackWhole allocates, so it is bounded by the real input: a
    // wrapper of 1000 bytes may claim at most 1,032,000.
    return size <= wrapped.size() * ccz::kBestRatio ? size : 0;
}

std::string_view contentOf(std::string_view wrapped)
{
    // substr throws when it starts beyond the end, so a wrapper shorter than its header yields an
    // empty view instead.
    return wrapped.substr(std::min(wrapped.size(), ccz::kHeaderSize));
}

/// Up to `size` bytes from the start of the wrapper's content, without looking further.
std::string unpackStart(std::string_view wrapped, std::size_t size)
{
    const std::string_view packed = contentOf(wrapped);
    std::string content(size, '\0');
    uLongf produced = size;
    // The result is ignored because running out of room is the normal outcome here. `produced`
    // still tells how many bytes were written, and if they are too few for a header, parseHeader
    // refuses them.
    uncompress(reinterpret_cast<Bytef*>(content.data()), &produced, reinterpret_cast<const Bytef*>(packed.data()),
               packed.size());
    content.resize(produced);
    return content;
}

/// All of the wrapper's content, when it has the claimed size and passes its checksum.
std::optional<std::string> unpackWhole(std::string_view wrapped)
{
    const std::string_view packed = contentOf(wrapped);
    std::string content(unpackedSizeOf(wrapped), '\0');
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> unpacker(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With a null last argument libdeflate succeeds only if the content fills the buffer exactly,
    // so a wrong claim fails in either direction.
    if (!unpacker || libdeflate_zlib_decompress(unpacker.get(), packed.data(), packed.size(), content.data(),
                                                content.size(), nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return content;
}

std::optional<Image> decodeBare(std::string_view bytes, bool premultiplied)
{
    const std::optional<Header> header = parseHeader(bytes, bytes.size(), premultiplied);
    if (!header)
        return std::nullopt;

    Image image(header->info.width, header->info.height, {}, header->info.premultipliedAlpha);
    const PixelFormat& format = *header->format;
    if (!format.convert) {
        // These formats need no conversion, so the pixels are copied in one go. parseHeader's size
        // check keeps this copy and the loop below inside `bytes`.
        std::memcpy(image.getPixels().data(), bytes.data() + header->pixelsAt, header->pixelBytes());
        return image;
    }
    std::size_t offset = header->pixelsAt;
    for (Color4B& pixel : image.getPixels()) {
        pixel = format.convert(readLittleEndian(bytes, offset, format.bytesPerPixel));
        offset += format.bytesPerPixel;
    }
    return image;
}

} // namespace

std::optional<ImageInfo> probe(std::string_view bytes, bool premultiplied)
{
    // For a wrapped file the claimed size stands in for the file size. The checksum is not
    // verified at this point, so decode can still fail after a successful probe.
    const std::optional<Header> header =
        bytes.starts_with(ccz::kSignature)
            ? parseHeader(unpackStart(bytes, kHeaderSize), unpackedSizeOf(bytes), premultiplied)
            : parseHeader(bytes, bytes.size(), premultiplied);
    return header ? std::optional(header->info) : std::nullopt;
}

std::optional<Image> decode(std::string_view bytes, bool premultiplied)
{
    if (!bytes.starts_with(ccz::kSignature))
        return decodeBare(bytes, premultiplied);
    // Probing first means that a wrapper with an unusable header is turned down before its whole
    // content is allocated and unpacked.
    if (!probe(bytes, premultiplied))
        return std::nullopt;
    const std::optional<std::string> content = unpackWhole(bytes);
    return content ? decodeBare(*content, premultiplied) : std::nullopt;
}

} // namespace engine::pvr
