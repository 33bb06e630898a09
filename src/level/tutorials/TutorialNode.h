#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A small looping demonstration of a board element, shown under a tutorial text.
// PENDING: createWithType, the skeleton and its timeline of effects, pause and resume
class TutorialNode : public engine::Node {
public:
    void playAnimation() {}
    void stopAnimation() {}
};

} // namespace game
