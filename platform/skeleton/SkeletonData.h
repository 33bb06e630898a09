#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

inline constexpr int kNone = -1;

/// A place relative to a bone; the rotation is in degrees counter-clockwise.
struct Placement {
    engine::Vec2 position;
    float rotation = 0.0f;
    engine::Vec2 scale{1.0f, 1.0f};

    engine::Transform toTransform() const;
};

struct BoneData {
    std::string name;
    int parent = kNone;
    Placement setup;
};

/// An atlas region on a bone: a unit square about the origin, which the placement stretches to the picture's size.
struct Attachment {
    std::string region;
    Placement placement;
};

/// What a slot shows at one moment.
struct SlotLook {
    int attachment = kNone;
    engine::Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct SlotData {
    int bone = 0;
    SlotLook setup;
    bool additive = false;
};

enum class Property : std::uint8_t { eTranslate, eRotate, eScale, eColor, eAttachment };
enum class Curve : std::uint8_t { eLinear, eHeld, eSmooth, eSlowStart, eSlowEnd };

struct Key {
    using Values = std::array<float, 4>;

    float time = 0.0f;
    Curve curve = Curve::eLinear;
    Values values{};
};

/// The keys of one property of one bone or slot; there is at least one.
struct Timeline {
    Property property = Property::eTranslate;
    int target = 0;
    std::vector<Key> keys;

    Key::Values sample(float time) const;
};

/// A named moment of an animation.
struct Event {
    float time = 0.0f;
    std::string name;
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<Timeline> timelines;
    std::vector<Event> events;
};

/// The content of a ".skel" file (docs/skeleton-format.md). All nodes of one figure share it.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<Attachment> attachments;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;

    /// Gives nothing for a damaged file; in what it gives, every index is valid and every number finite.
    static std::optional<SkeletonData> parse(std::string_view bytes);

    // Look-ups by name, giving an index or kNone.
    int findBone(std::string_view name) const;
    int findAnimation(std::string_view name) const;
};

} // namespace skeleton
