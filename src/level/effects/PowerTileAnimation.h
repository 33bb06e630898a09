#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"
#include "level/effects/InfiniteProgress.h"

#include <array>
#include <string>

namespace game {

/// The beam that a destroyed power tile sends along its row or column: a flare, and strips that grow behind it.
class PowerTileAnimation : public engine::Node, public engine::ActionTweenDelegate {
public:
    /// The beam looks the same for every tile.
    static PowerTileAnimation* createWithType(E_GAME_TILE tile);
    bool init();

    /// Flies once, turned for that side, and then removes itself.
    void animateArrow(E_SIDE side, float seconds, engine::Vec2 from, engine::Vec2 to);
    /// Grows the trail to the distance flown.
    void updateTweenAction(float distance, const std::string& key) override;

private:
    static constexpr int kStripCount = 3;

    void showStrip(int index, float length);

    std::array<engine::RefPtr<InfiniteProgress>, kStripCount> _strips;
    float _segmentLength = 0.0f;
    float _textureOffset = 0.0f;
    int _fullStrips = 0;
};

} // namespace game
