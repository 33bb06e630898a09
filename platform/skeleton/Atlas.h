#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>

namespace skeleton {

/// The content of an ".atlas" file (docs/skeleton-format.md): where each of a figure's pictures lies.
struct Atlas {
    struct Region {
        std::string page;
        /// In pixels, from the page's top-left corner.
        engine::Rect rect;
    };

    std::map<std::string, Region> regions;

    /// Gives nothing for a damaged file.
    static std::optional<Atlas> parse(const std::string& text);
};

} // namespace skeleton
