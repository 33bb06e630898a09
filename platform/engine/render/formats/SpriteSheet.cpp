/*
 * Turns a property list that is already loaded into a SpriteSheet. The format number in the
 * metadata selects a row of key names, and parseFrame uses that row to read each entry, taking its
 * numbers out of text with numbersOf. A single frame that cannot be read makes the whole parse
 * return nothing, so callers never see a partial sheet.
 */
#include "engine/render/formats/SpriteSheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

struct FormatKeys {
    int format;
    const char* rect;
    const char* rotated;
    const char* offset;
    const char* originalSize;
};

constexpr FormatKeys kFormats[] = {
    {2, "frame", "rotated", "offset", "sourceSize"},
    {3, "textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"},
};

/// The numbers of a text such as "{{1,2},{30,40}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> numbersOf(const Value& value)
{
    const std::string text = value.asString();
    std::array<float, Count> numbers{};
    std::size_t position = 0;
    for (float& number : numbers) {
        // When nothing is left, find_first_not_of returns npos; the clamp turns that into an empty
        // range, which from_chars reports as an error. In "{{1,2},{30,40}}" the numbers are found
        // at positions 2, 4, 8 and 11.
        position = std::min(text.find_first_not_of("{}, ", position), text.size());
        const auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), number);
        // from_chars also accepts "inf" and "nan", which would spoil later geometry. Text after
        // the last number wanted is not looked at.
        if (error != std::errc() || !std::isfinite(number))
            return std::nullopt;
        position = static_cast<std::size_t>(end - text.data());
    }
    return numbers;
}

std::optional<SpriteSheet::Frame> parseFrame(const std::string& name, const ValueMap& entry, const FormatKeys& keys)
{
    const auto rect = numbersOf<4>(valueAt(entry, keys.rect));
    const auto offset = numbersOf<2>(valueAt(entry, keys.offset));
    const auto size = numbersOf<2>(valueAt(entry, keys.originalSize));
    if (!rect || !offset || !size)
        return std::nullopt;

    SpriteSheet::Frame frame{{name},
                             std::make_from_tuple<Rect>(*rect),
                             valueAt(entry, keys.rotated).asBool(),
                             std::make_from_tuple<Vec2>(*offset),
                             std::make_from_tuple<Size>(*size)};
    for (const Value& alias : valueAt(entry, "aliases").asValueVector())
        frame.names.push_back(alias.asString());
    return frame;
}

} // namespace

bool SpriteSheet::Frame::liesWithin(int pixelsWide, int pixelsHigh) const
{
    // A rotated frame is stored on its side, so its width and height change places in the picture:
    // origin (10, 20) and size 30 x 40 cover x from 10 to 50 and y from 20 to 50. parse does not
    // know the picture's size and leaves this check to the caller.
    const Rect area(rect.origin, rotated ? Size(rect.size.height, rect.size.width) : rect.size);
    const Rect picture(0.0f, 0.0f, static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    return picture.contains(area.origin) && picture.contains({area.maxX(), area.maxY()});
}

std::optional<SpriteSheet> SpriteSheet::parse(const ValueMap& root)
{
    const ValueMap& metadata = valueAt(root, "metadata").asValueMap();
    const auto keys = std::ranges::find(kFormats, valueAt(metadata, "format").asInt(), &FormatKeys::format);
    if (keys == std::end(kFormats))
        return std::nullopt;

    SpriteSheet sheet{valueAt(metadata, "textureFileName").asString()};
    for (const auto& [name, entry] : valueAt(root, "frames").asValueMap()) {
        std::optional<Frame> frame = parseFrame(name, entry.asValueMap(), *keys);
        if (!frame)
            return std::nullopt;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

} // namespace engine
