#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

#include <array>

namespace game {

/// The beam of a jewel's attack, which ends at this node's position: three pictures that fade into one another.
class JewelAttackEffectLine : public engine::Node {
public:
    /// Null when a picture is missing.
    static JewelAttackEffectLine* create();
    bool init();

    void runEffectForTime(float seconds);

private:
    void flicker();

    std::array<engine::RefPtr<engine::Sprite>, 3> _frames;
    std::size_t _front = 0;
    bool _flickering = false;
};

} // namespace game
