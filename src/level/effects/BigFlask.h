#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace game {

/// The gauge that collected flask tiles fill; every filling earns power tiles. It hangs down from its position.
class BigFlask : public engine::Sprite {
public:
    /// The capacity must be positive.
    static BigFlask* create(int capacity);
    bool initWithCapacity(int capacity);

    void addFlasks(int count);

    // The power tiles that were earned and are not yet on the board.
    int getEarnedPowerTiles() const { return _earnedPowerTiles; }
    void setPowersUsed() { _earnedPowerTiles = 0; }

private:
    void addLiquid(float glassWidth);
    std::string countText() const;

    engine::RefPtr<engine::Label> _label;
    /// Hides the liquid, and moves up as the flask fills.
    engine::RefPtr<engine::Sprite> _stencil;
    int _capacity = 0;
    int _collected = 0;
    int _earnedPowerTiles = 0;
};

} // namespace game
