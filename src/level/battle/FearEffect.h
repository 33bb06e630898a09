#pragma once

#include "engine/nodes/Sprite.h"

namespace game {

/// A picture over the whole level screen that darkens its edges when a monster attacks. A strong attack makes it
/// flicker and shakes the screen.
class FearEffect : public engine::Sprite {
public:
    /// Null without the picture.
    static FearEffect* create();
    bool initOverlay();

    void showFear(bool strong);
};

} // namespace game
