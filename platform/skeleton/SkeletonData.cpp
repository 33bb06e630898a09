/*
 * Reads the binary skeleton format into plain records and evaluates their keyframes. The parser
 * checks counts, indices, ranges and key order while it reads, and gives out the data only if
 * everything held. Later code leans on this: poses and figures use the stored indices without
 * checking them, and Timeline::sample counts on sorted keys that are not empty.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace skeleton {
namespace {

constexpr std::array<char, 4> kMagic{'W', 'S', 'K', 'L'};
constexpr std::uint16_t kVersion = 1;

// Numbers are copied from the file byte for byte, so the machine must share the file's
// little-endian order.
static_assert(std::endian::native == std::endian::little);

// Turns the elapsed part of a span, 0 to 1, into the part of the change that is done. At 0.25,
// eSmooth gives 0.15625, eSlowStart 0.0625 and eSlowEnd 0.4375.
float shape(Curve curve, float t)
{
    switch (curve) {
    case Curve::eLinear: return t;
    case Curve::eHeld: return 0.0f;
    case Curve::eSmooth: return t * t * (3.0f - 2.0f * t);
    case Curve::eSlowStart: return t * t;
    case Curve::eSlowEnd: return t * (2.0f - t);
    }
    return t;
}

// How many numbers a key of this property takes up in the file; a wrong count would shift every
// read after it.
std::size_t valueCount(Property property)
{
    switch (property) {
    case Property::eTranslate:
    case Property::eScale: return 2;
    case Property::eColor: return 4;
    case Property::eRotate:
    case Property::eAttachment: return 1;
    }
    return 0;
}

template <class Record>
int indexOfName(const std::vector<Record>& records, std::string_view name)
{
    // With duplicate names the first record wins.
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? kNone : static_cast<int>(found - records.begin());
}

/// Reads a skeleton file front to back. After the first fault every read gives zero and every list ends.
class Parser {
public:
    explicit Parser(std::string_view bytes) : _bytes(bytes) {}

    std::optional<SkeletonData> run()
    {
        // The version is read only if the first four bytes match.
        require(read<std::array<char, 4>>() == kMagic && read<std::uint16_t>() == kVersion);
        // The order of the lists is that of the file, and the checks need it too: slots refer to
        // bones and attachments, and timelines to bones and slots.
        readList(_data.bones, [this] { return readBone(); });
        readList(_data.attachments, [this] { return Attachment{readText(), readPlacement()}; });
        readList(_data.slots, [this] { return readSlot(); });
        readList(_data.animations, [this] { return readAnimation(); });
        // Bytes left over after the last list count as damage.
        require(_bytes.empty());
        // The data is moved out, so a parser can run only once.
        return _sound ? std::optional(std::move(_data)) : std::nullopt;
    }

private:
    // Once false, _sound stays false, so the readers need no error handling of their own.
    void require(bool condition) { _sound = _sound && condition; }

    std::string_view take(std::size_t count)
    {
        require(count <= _bytes.size());
        if (!_sound)
            return {};
        const auto taken = _bytes.substr(0, count);
        _bytes.remove_prefix(count);
        return taken;
    }

    template <class T>
    T read()
    {
        T value{};
        if (const auto bytes = take(sizeof(T)); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

    template <class Enum>
    Enum readEnum(Enum last)
    {
        const auto value = read<Enum>();
        require(value <= last);
        return value;
    }

    template <class Record, class ReadRecord>
    void readList(std::vector<Record>& records, ReadRecord readRecord)
    {
        // The count comes from the file and may be far too high; the check of _sound stops the
        // loop at the first failed read. A half-read last record does no harm, since run then
        // discards everything.
        for (int count = read<std::uint16_t>(); count > 0 && _sound; --count)
            records.push_back(readRecord());
    }

    float readReal()
    {
        const auto value = read<float>();
        // Infinities and NaN are refused here, so the comparisons and sort checks on these numbers
        // can be relied on.
        require(std::isfinite(value));
        return value;
    }

    std::string readText()
    {
        const auto bytes = take(read<std::uint16_t>());
        return {bytes.begin(), bytes.end()};
    }

    int readIndex(std::size_t count)
    {
        const auto index = read<std::uint16_t>();
        require(index < count);
        return index;
    }

    int readIndexOrNone(std::size_t count)
    {
        const int index = read<std::int16_t>();
        require(index >= kNone && index < static_cast<int>(count));
        return index;
    }

    // Braces matter in these readers: they evaluate their items from left to right, which is the
    // order in the file, while the arguments of a call in parentheses have no fixed order.
    Placement readPlacement() { return {{readReal(), readReal()}, readReal(), {readReal(), readReal()}}; }

    // The bone is not in the list yet, so the size admits only earlier bones as parents. This
    // rules out cycles and puts parents before their children.
    BoneData readBone() { return {readText(), readIndexOrNone(_data.bones.size()), readPlacement()}; }

    SlotData readSlot()
    {
        const auto channel = [this] { return read<std::uint8_t>() / 255.0f; };
        return {readIndex(_data.bones.size()),
                {readIndexOrNone(_data.attachments.size()), {channel(), channel(), channel(), channel()}},
                read<std::uint8_t>() != 0};
    }

    Animation readAnimation()
    {
        Animation animation{readText(), readReal()};
        readList(animation.timelines, [this] { return readTimeline(); });
        readList(animation.events, [this] { return Event{readReal(), readText()}; });
        require(animation.duration > 0.0f && std::ranges::is_sorted(animation.events, {}, &Event::time));
        return animation;
    }

    Timeline readTimeline()
    {
        Timeline timeline{readEnum(Property::eAttachment)};
        const bool ofSlot = timeline.property == Property::eColor || timeline.property == Property::eAttachment;
        timeline.target = readIndex(ofSlot ? _data.slots.size() : _data.bones.size());
        readList(timeline.keys, [&] { return readKey(timeline.property); });
        // Equal times are allowed; sample then takes the later key from that time on.
        require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Key::time));
        return timeline;
    }

    Key readKey(Property property)
    {
        Key key{readReal(), readEnum(Curve::eSlowEnd)};
        std::generate_n(key.values.begin(), valueCount(property), [this] { return readReal(); });
        if (property == Property::eColor)
            require(std::ranges::all_of(key.values, [](float channel) { return channel >= 0.0f && channel <= 1.0f; }));
        if (property == Property::eAttachment) {
            // An attachment key holds an index, and a value between two indices would name an
            // unrelated picture, so the curve in the file is overruled.
            key.curve = Curve::eHeld;
            // The size becomes a float before 1 is taken off, because an unsigned 0 would wrap
            // round to a huge number.
            require(key.values[0] >= kNone && key.values[0] <= static_cast<float>(_data.attachments.size()) - 1.0f);
        }
        return key;
    }

    std::string_view _bytes;
    SkeletonData _data;
    bool _sound = true;
};

} // namespace

// Scales first, then turns, then moves: with scale 2, a rotation of 90 degrees and position (5,
// 0), the point (1, 0) lands on (5, 2).
engine::Transform Placement::toTransform() const
{
    const float cosine = std::cos(engine::toRadians(rotation));
    const float sine = std::sin(engine::toRadians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Key::Values Timeline::sample(float time) const
{
    // Finds the first key that is later than the time. Before the first key its values hold, and
    // after the last key the last values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->values;
    const Key& previous = *std::prev(next);
    if (next == keys.end() || previous.curve == Curve::eHeld)
        return previous.values;

    // The next key is strictly later than the time and the previous one is not, so the divisor is
    // above zero. Between 10 at 1 s and 20 at 3 s, a time of 1.5 s gives 0.25, and a linear curve
    // yields 12.5.
    const float t = shape(previous.curve, (time - previous.time) / (next->time - previous.time));
    Key::Values values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = previous.values[i] + (next->values[i] - previous.values[i]) * t;
    return values;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view bytes)
{
    return Parser(bytes).run();
}

int SkeletonData::findBone(std::string_view name) const
{
    return indexOfName(bones, name);
}

int SkeletonData::findAnimation(std::string_view name) const
{
    return indexOfName(animations, name);
}

} // namespace skeleton
