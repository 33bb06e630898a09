#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a sprite sheet's property list (format 2 or 3) says, in pixels.
struct SpriteSheet {
    struct Frame {
        /// The frame's name, then its aliases.
        std::vector<std::string> names;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;

        bool liesWithin(int pixelsWide, int pixelsHigh) const;
    };

    /// Empty when the sheet does not name its picture.
    std::string textureFile;
    std::vector<Frame> frames;

    /// Nothing for another format or a malformed frame.
    static std::optional<SpriteSheet> parse(const ValueMap& root);
};

} // namespace engine
