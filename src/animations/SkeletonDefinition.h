#pragma once

#include "core/constants/ZOrders.h"
#include "core/enums/EnumValue.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <span>
#include <string_view>

namespace game {

/// The kind of a row: a value of any skeleton class's own enumeration.
struct AnimationKind {
    template <class Enum>
    constexpr AnimationKind(Enum kind) : value(toInt(kind))
    {
    }

    int value;
};

/// One animation of a skeleton class. The names are spelt as the asset files spell them.
struct AnimationRow {
    AnimationKind kind;
    std::string_view animation;
    std::string_view sound = {};
    /// The class's own unless given.
    std::optional<int> zOrder = {};
    float timeScale = 1.0f;
    /// Only listed animations cross-fade and show in the debug viewer.
    bool listed = true;
};

/// All that sets one skeleton class apart from the others.
struct SkeletonDefinition {
    /// Of both the ".skel" and the ".atlas" file.
    std::string_view name;
    /// In the order of the animation list.
    std::span<const AnimationRow> animations = {};
    int zOrder = C_GAME_ZORDER_SPINE_BACK;
    float scaleRatio = 1.0f;
    float blendSeconds = 0.5f;
    /// The node keeps the size it has unless given.
    std::optional<engine::Size> contentSize = {};
};

} // namespace game
