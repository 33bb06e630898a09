#include "engine/render/OpaqueAreas.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

/// Narrower runs are left out, as they keep little from being drawn and would make the list long, but for those that
/// span their row: a narrow picture may be stretched.
constexpr std::size_t kShortestRun = 16;

static_assert(Image::kMaxSide <= std::numeric_limits<std::uint16_t>::max(), "a column must fit a run's ends");

constexpr std::uint8_t kIsOpaque = 1;
constexpr std::uint8_t kIsNotOpaque = 0;

/// The first place from `from` on that holds `value`, or the end.
std::size_t find(const std::vector<std::uint8_t>& flags, std::size_t from, std::uint8_t value)
{
    const void* found = std::memchr(flags.data() + from, value, flags.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - flags.data()) : flags.size();
}

} // namespace

OpaqueAreas::OpaqueAreas(const Image& image) : _width(image.getWidth()), _height(image.getHeight())
{
    const std::span<const Color4B> pixels = image.getPixels();
    _wholly = std::ranges::all_of(pixels, [](Color4B pixel) { return pixel.a == kOpaque; });
    if (_wholly)
        return;

    _rowStarts.reserve(static_cast<std::size_t>(_height) + 1);
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(_width));
    for (std::size_t row = 0; row < static_cast<std::size_t>(_height); ++row) {
        const std::span<const Color4B> pixelsOfRow = pixels.subspan(row * opaque.size(), opaque.size());
        std::ranges::transform(pixelsOfRow, opaque.begin(),
                               [](Color4B pixel) { return pixel.a == kOpaque ? kIsOpaque : kIsNotOpaque; });
        addRunsOfRow(opaque);
    }
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
}

void OpaqueAreas::addRunsOfRow(const std::vector<std::uint8_t>& opaque)
{
    _rowStarts.push_back(static_cast<std::uint32_t>(_runs.size()));
    for (std::size_t begin = find(opaque, 0, kIsOpaque); begin < opaque.size();) {
        const std::size_t end = find(opaque, begin, kIsNotOpaque);
        if (end - begin >= std::min(kShortestRun, opaque.size()))
            _runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end)});
        begin = end < opaque.size() ? find(opaque, end, kIsOpaque) : end;
    }
}

bool OpaqueAreas::isOpaque(int left, int top, int right, int bottom) const
{
    if (left < 0 || top < 0 || right >= _width || bottom >= _height || left > right || top > bottom)
        return false;
    if (_wholly)
        return true;
    for (int row = top; row <= bottom; ++row) {
        if (!rowIsOpaque(row, left, right))
            return false;
    }
    return true;
}

bool OpaqueAreas::rowIsOpaque(int row, int left, int right) const
{
    const auto first = _runs.begin() + _rowStarts[static_cast<std::size_t>(row)];
    const auto last = _runs.begin() + _rowStarts[static_cast<std::size_t>(row) + 1];
    // The run that holds `left` is the last one to begin at or before it.
    const auto after =
        std::upper_bound(first, last, left, [](int column, const Run& run) { return column < run.begin; });
    return after != first && std::prev(after)->end > right;
}

} // namespace engine
