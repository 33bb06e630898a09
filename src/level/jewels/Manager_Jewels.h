#pragma once

#include "animations/effects/EffectSkeletons.h"
#include "core/enums/EconomyEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace game {

class GameGrid;

/// Holds the jewel bonus that the player picked in a level, and plays the jewels' effects on the board.
class Manager_Jewels {
public:
    virtual ~Manager_Jewels() = default;

    /// No bonus and no effect skeleton.
    void clear() { _activeBonus = E_BONUS_TYPE::eNil; }
    // PENDING: take the cached effect skeleton and add it to the board view.
    void initForCurrentLevel() { _activeBonus = E_BONUS_TYPE::eNil; }
    /// The view is not held.
    void setGameGrid(GameGrid* view) { _view = view; }
    // PENDING: move the effect skeleton to the point and play the effect there.
    void showJewelAnimation(E_SPINE_ANIM_RERIRAV_EFFECTS /*effect*/, engine::Vec2 /*at*/) {}

    virtual const E_BONUS_TYPE& getActiveBonus() const { return _activeBonus; }
    virtual void setActiveBonus(const E_BONUS_TYPE& bonus) { _activeBonus = bonus; }

private:
    E_BONUS_TYPE _activeBonus = E_BONUS_TYPE::eNil;
    engine::RefPtr<Spine_ReriravEffects> _effects;
    GameGrid* _view = nullptr;
};

} // namespace game
