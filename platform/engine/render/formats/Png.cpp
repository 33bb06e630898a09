#include "engine/render/formats/Png.h"

#include "engine/render/Vertex.h"
#include "engine/render/formats/ByteOrder.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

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

// The fields of the header chunk after the width and the height.
constexpr std::size_t kBitDepthAt = 8;
constexpr std::size_t kColourTypeAt = 9;
constexpr std::size_t kInterlaceAt = 12;
constexpr std::uint8_t kEightBits = 8;
constexpr std::uint8_t kNotInterlaced = 0;

/// The layouts that are unpacked here; any other goes to SDL_image.
enum class ColourType : std::uint8_t { eRgb = 2, eRgba = 6 };

/// How a row of pixels was filtered before it was packed.
enum class RowFilter : std::uint8_t { eNone, eSub, eUp, eAverage, ePaeth };

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Unpacker = std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>;

/// What the chunks of a file hold for its decoding.
struct Layout {
    ImageInfo info;
    std::uint8_t bitDepth = 0;
    std::uint8_t colourType = 0;
    std::uint8_t interlace = 0;
    bool hasTransparency = false;
    std::string packedPixels;
};

struct Chunk {
    std::string_view type;
    std::string_view data;
};

std::uint32_t checksumOf(std::string_view bytes)
{
    return libdeflate_crc32(0, bytes.data(), bytes.size());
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

constexpr std::uint8_t toInt(ColourType type)
{
    return static_cast<std::uint8_t>(type);
}

/// The header's fields, and the pixels' packed stream when asked, when every chunk is whole and the header is there.
std::optional<Layout> readLayout(std::string_view bytes, bool withPixels)
{
    if (!hasSignature(bytes))
        return std::nullopt;
    bytes.remove_prefix(kSignature.size());

    const std::optional<Chunk> header = takeChunk(bytes);
    if (!header || header->type != "IHDR" || header->data.size() != kHeaderDataSize)
        return std::nullopt;
    Layout layout;
    layout.info = {static_cast<int>(readBigEndian(header->data, 0)),
                   static_cast<int>(readBigEndian(header->data, kFieldSize))};
    if (!Image::isPossibleSize(layout.info.width, layout.info.height))
        return std::nullopt;
    layout.bitDepth = static_cast<std::uint8_t>(header->data[kBitDepthAt]);
    layout.colourType = static_cast<std::uint8_t>(header->data[kColourTypeAt]);
    layout.interlace = static_cast<std::uint8_t>(header->data[kInterlaceAt]);

    while (const std::optional<Chunk> chunk = takeChunk(bytes)) {
        if (chunk->type == "IEND")
            return layout;
        if (chunk->type == "IDAT" && withPixels)
            layout.packedPixels.append(chunk->data);
        else if (chunk->type == "tRNS")
            layout.hasTransparency = true;
    }
    return std::nullopt;
}

/// Of the left, upper and upper-left neighbours, the one nearest to left + above - aboveLeft.
std::uint8_t paethPredictor(int left, int above, int aboveLeft)
{
    const int toLeft = std::abs(above - aboveLeft);
    const int toAbove = std::abs(left - aboveLeft);
    const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
    const int nearer = toAbove <= toAboveLeft ? above : aboveLeft;
    return static_cast<std::uint8_t>(toLeft <= toAbove && toLeft <= toAboveLeft ? left : nearer);
}

/// Undoes the filter of one row in place; `above` is the row above, already undone, or zeros for the first row.
/// False for a filter that does not exist.
template <std::size_t kPixelSize>
bool unfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    const auto add = [](std::uint8_t& value, int predicted) { value = static_cast<std::uint8_t>(value + predicted); };
    switch (static_cast<RowFilter>(filter)) {
    case RowFilter::eNone: return true;
    case RowFilter::eSub:
        for (std::size_t i = kPixelSize; i < size; ++i)
            add(row[i], row[i - kPixelSize]);
        return true;
    case RowFilter::eUp:
        for (std::size_t i = 0; i < size; ++i)
            add(row[i], above[i]);
        return true;
    case RowFilter::eAverage:
        for (std::size_t i = 0; i < kPixelSize; ++i)
            add(row[i], above[i] / 2);
        for (std::size_t i = kPixelSize; i < size; ++i)
            add(row[i], (row[i - kPixelSize] + above[i]) / 2);
        return true;
    case RowFilter::ePaeth:
        for (std::size_t i = 0; i < kPixelSize; ++i)
            add(row[i], above[i]);
        for (std::size_t i = kPixelSize; i < size; ++i)
            add(row[i], paethPredictor(row[i - kPixelSize], above[i], above[i - kPixelSize]));
        return true;
    }
    return false;
}

/// Premultiplies a row of unfiltered pixels into the picture.
template <std::size_t kPixelSize>
Color4B* copyRow(const std::uint8_t* row, std::size_t size, Color4B* target)
{
    for (std::size_t x = 0; x < size; x += kPixelSize) {
        const std::uint8_t alpha = kPixelSize == 4 ? row[x + 3] : kOpaque;
        const Color4B color{row[x], row[x + 1], row[x + 2], alpha};
        *target++ = alpha == kOpaque ? color : premultiplied(color);
    }
    return target;
}

// Pixels of red, green, blue and alpha, a whole pixel in each step where the processor has SSE2: the filters predict a
// byte from the same channel of the pixels beside and above, so the four channels of a pixel can be undone together.

constexpr std::size_t kRgbaSize = 4;

#if defined(__SSE2__)

constexpr std::size_t kPixelsAtOnce = 4;
constexpr int kAllBits = -1;

__m128i loadPixel(const std::uint8_t* at)
{
    std::int32_t bytes = 0;
    std::memcpy(&bytes, at, kRgbaSize);
    return _mm_cvtsi32_si128(bytes);
}

void storePixel(std::uint8_t* at, __m128i pixel)
{
    const std::int32_t bytes = _mm_cvtsi128_si32(pixel);
    std::memcpy(at, &bytes, kRgbaSize);
}

/// Each channel of the pixel in a 16-bit lane.
__m128i widened(__m128i pixel)
{
    return _mm_unpacklo_epi8(pixel, _mm_setzero_si128());
}

__m128i absolute(__m128i lanes)
{
    return _mm_max_epi16(lanes, _mm_sub_epi16(_mm_setzero_si128(), lanes));
}

/// The Paeth predictor of each channel, in 16-bit lanes: of left, above and aboveLeft, the nearest to left + above -
/// aboveLeft, left before above before aboveLeft on a tie.
__m128i paethPredictors(__m128i left, __m128i above, __m128i aboveLeft)
{
    const __m128i leftSide = _mm_sub_epi16(above, aboveLeft);
    const __m128i aboveSide = _mm_sub_epi16(left, aboveLeft);
    const __m128i toLeft = absolute(leftSide);
    const __m128i toAbove = absolute(aboveSide);
    const __m128i toAboveLeft = absolute(_mm_add_epi16(leftSide, aboveSide));
    const __m128i nearest = _mm_min_epi16(_mm_min_epi16(toLeft, toAbove), toAboveLeft);
    const __m128i takesLeft = _mm_cmpeq_epi16(nearest, toLeft);
    const __m128i takesAbove = _mm_andnot_si128(takesLeft, _mm_cmpeq_epi16(nearest, toAbove));
    const __m128i takesAboveLeft = _mm_andnot_si128(_mm_or_si128(takesLeft, takesAbove), _mm_set1_epi16(kAllBits));
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(takesLeft, left), _mm_and_si128(takesAbove, above)),
                        _mm_and_si128(takesAboveLeft, aboveLeft));
}

/// unfilterRow() for pixels of four bytes.
bool unfilterRgbaRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    const __m128i none = _mm_setzero_si128();
    switch (static_cast<RowFilter>(filter)) {
    case RowFilter::eNone:
    case RowFilter::eUp: return unfilterRow<kRgbaSize>(filter, row, above, size);
    case RowFilter::eSub: {
        __m128i left = none;
        for (std::size_t i = 0; i < size; i += kRgbaSize) {
            left = _mm_add_epi8(left, loadPixel(row + i));
            storePixel(row + i, left);
        }
        return true;
    }
    case RowFilter::eAverage: {
        // The byte average rounds up; a lowest bit set in one of the two only takes it back down.
        const __m128i lowestBits = _mm_set1_epi8(1);
        __m128i left = none;
        for (std::size_t i = 0; i < size; i += kRgbaSize) {
            const __m128i up = loadPixel(above + i);
            const __m128i mean =
                _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), lowestBits));
            left = _mm_add_epi8(loadPixel(row + i), mean);
            storePixel(row + i, left);
        }
        return true;
    }
    case RowFilter::ePaeth: {
        __m128i left = none;
        __m128i aboveLeft = none;
        for (std::size_t i = 0; i < size; i += kRgbaSize) {
            const __m128i up = widened(loadPixel(above + i));
            const __m128i predicted = _mm_packus_epi16(paethPredictors(left, up, aboveLeft), none);
            const __m128i pixel = _mm_add_epi8(loadPixel(row + i), predicted);
            storePixel(row + i, pixel);
            left = widened(pixel);
            aboveLeft = up;
        }
        return true;
    }
    }
    return false;
}

/// premultiplied() of two pixels whose channels stand in 16-bit lanes: (channel * alpha + 127) / 255, where x / 255 is
/// (x + 1 + x / 256) / 256 for every x that can occur.
__m128i premultipliedLanes(__m128i twoPixels)
{
    constexpr int kAlphaLane = 3;
    constexpr int kEveryLaneFromAlpha = _MM_SHUFFLE(kAlphaLane, kAlphaLane, kAlphaLane, kAlphaLane);
    constexpr int kLaneBits = 8;
    const __m128i alphas =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, kEveryLaneFromAlpha), kEveryLaneFromAlpha);
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(twoPixels, alphas), _mm_set1_epi16(kOpaque / 2));
    const __m128i quotient =
        _mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, kLaneBits));
    return _mm_srli_epi16(quotient, kLaneBits);
}

/// copyRow() for pixels of four bytes, four pixels at once; the alpha stays as it is.
Color4B* copyRgbaRow(const std::uint8_t* row, std::size_t size, Color4B* target)
{
    constexpr std::size_t kStep = kPixelsAtOnce * kRgbaSize;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    std::size_t x = 0;
    for (; x + kStep <= size; x += kStep, target += kPixelsAtOnce) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i low = premultipliedLanes(_mm_unpacklo_epi8(pixels, _mm_setzero_si128()));
        const __m128i high = premultipliedLanes(_mm_unpackhi_epi8(pixels, _mm_setzero_si128()));
        const __m128i colours = _mm_andnot_si128(alpha, _mm_packus_epi16(low, high));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm_or_si128(colours, _mm_and_si128(pixels, alpha)));
    }
    return copyRow<kRgbaSize>(row + x, size - x, target);
}

#else

bool unfilterRgbaRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t size)
{
    return unfilterRow<kRgbaSize>(filter, row, above, size);
}

Color4B* copyRgbaRow(const std::uint8_t* row, std::size_t size, Color4B* target)
{
    return copyRow<kRgbaSize>(row, size, target);
}

#endif

template <std::size_t kPixelSize>
bool unfilterInto(std::uint8_t* lines, std::size_t width, std::size_t height, Color4B* target)
{
    const std::size_t rowSize = width * kPixelSize;
    const std::vector<std::uint8_t> noRowAbove(rowSize, 0);
    const std::uint8_t* above = noRowAbove.data();
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = lines + y * (rowSize + 1);
        constexpr bool kRgba = kPixelSize == kRgbaSize;
        const bool undone = kRgba ? unfilterRgbaRow(row[0], row + 1, above, rowSize)
                                  : unfilterRow<kPixelSize>(row[0], row + 1, above, rowSize);
        if (!undone)
            return false;
        above = row + 1;
        target = kRgba ? copyRgbaRow(above, rowSize, target) : copyRow<kPixelSize>(above, rowSize, target);
    }
    return true;
}

/// Eight bits to a channel, with or without alpha, not interlaced: unpacked by libdeflate and unfiltered here, which
/// takes well under half the time of the general decoder.
std::optional<Image> decodeEightBitColour(const Layout& layout)
{
    const std::size_t pixelSize = layout.colourType == toInt(ColourType::eRgba) ? 4 : 3;
    const auto width = static_cast<std::size_t>(layout.info.width);
    const auto height = static_cast<std::size_t>(layout.info.height);
    const std::size_t rowSize = width * pixelSize;
    const std::size_t linesSize = height * (rowSize + 1);
    const auto lines = std::make_unique_for_overwrite<std::uint8_t[]>(linesSize);

    const Unpacker unpacker(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t unpacked = 0;
    if (!unpacker ||
        libdeflate_zlib_decompress(unpacker.get(), layout.packedPixels.data(), layout.packedPixels.size(), lines.get(),
                                   linesSize, &unpacked) != LIBDEFLATE_SUCCESS ||
        unpacked != linesSize)
        return std::nullopt;

    Image image(layout.info.width, layout.info.height);
    const bool unfiltered = pixelSize == 4 ? unfilterInto<4>(lines.get(), width, height, image.getPixels().data())
                                           : unfilterInto<3>(lines.get(), width, height, image.getPixels().data());
    return unfiltered ? std::optional(std::move(image)) : std::nullopt;
}

/// The other layouts. SDL_image sets itself up on first use without a lock, so one picture at a time goes through it.
std::optional<Image> decodeWithSdl(std::string_view bytes)
{
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlSurface surface(IMG_LoadTyped_RW(source, /*freesrc=*/1, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    Color4B* target = image.getPixels().data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Color4B*>(static_cast<const char*>(surface->pixels) +
                                                           std::ptrdiff_t{y} * surface->pitch);
        target = std::transform(row, row + surface->w, target, premultiplied);
    }
    return image;
}

} // namespace

bool hasSignature(std::string_view bytes)
{
    return bytes.starts_with(kSignature);
}

std::optional<ImageInfo> probe(std::string_view bytes)
{
    const std::optional<Layout> layout = readLayout(bytes, /*withPixels=*/false);
    return layout ? std::optional(layout->info) : std::nullopt;
}

std::optional<Image> decode(std::string_view bytes)
{
    const std::optional<Layout> layout = readLayout(bytes, /*withPixels=*/true);
    if (!layout)
        return std::nullopt;
    const bool unpacksHere =
        layout->bitDepth == kEightBits && layout->interlace == kNotInterlaced && !layout->hasTransparency &&
        (layout->colourType == toInt(ColourType::eRgb) || layout->colourType == toInt(ColourType::eRgba));
    return unpacksHere ? decodeEightBitColour(*layout) : decodeWithSdl(bytes);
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
