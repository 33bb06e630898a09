#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Vertex.h"
#include "skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace skeleton {

/// A skeleton file joined with the pictures of its atlas. It never changes, and all nodes that show it share it.
struct Figure {
    static constexpr engine::Rect kUnitSquare{-0.5f, -0.5f, 1.0f, 1.0f};

    /// The unit square, showing an atlas region.
    struct Picture {
        engine::RefPtr<engine::Texture> texture;
        engine::Quad quad;
        /// From the square to the attachment's bone.
        engine::Transform transform;
    };

    SkeletonData data;
    /// One for each attachment.
    std::vector<Picture> pictures;

    /// Reads the files unless the figure is in use already. A missing or damaged file is reported and gives an empty
    /// figure.
    static std::shared_ptr<const Figure> load(const std::string& skeletonFile, const std::string& atlasFile);
};

} // namespace skeleton
