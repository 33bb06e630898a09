#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace game {

class TutorialNode;

/// Which layer a scene's tutorial label, bubble and hand live on.
enum class E_TUTORIAL_GIRL_TYPE : int {
    eNil = 0,
    eInLevel = 1, ///< Under the dialogs.
    eOverlay = 2, ///< Above the dialogs.
};

/// The edge of a speech bubble that carries its arrow.
enum class E_TUTORIAL_BUBBLE : int {
    eNil = 0,
    eTop = 1,
    eRight = 2,
    eBottom = 3,
    eLeft = 4,
};

/// Where on the screen a tutorial text stands.
enum class E_TUTORIAL_PLACEMENT : int {
    eHigh = 0,
    eBelowCenter = 1,
    eLow = 2,
    eUnderHeroine = 3, ///< Below the centre outside a level.
    eOnPoint = 4,
    eAbovePoint = 5,
};

/// A tutorial text for the scene to show.
struct S_TUTORIAL_MESSAGE {
    std::string text{};
    /// The demonstration under the text, if any.
    TutorialNode* node = nullptr;
    E_TUTORIAL_PLACEMENT placement{};
    E_TUTORIAL_GIRL_TYPE girlType{};
    /// Carried along; no scene reads it.
    bool flag = false;
    engine::Vec2 position{};
    engine::Vec2 offset{};
    E_TUTORIAL_BUBBLE bubble{};
    bool useBubble = false;
};

} // namespace game
