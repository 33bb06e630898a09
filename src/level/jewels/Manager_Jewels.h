#pragma once

#include "animations/effects/EffectSkeletons.h"
#include "core/enums/EconomyEnums.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace game {

class GameGrid;

/// Holds the jewel bonus that the player picked in a level, and plays the jewels' effects on the board. The effect
/// skeleton is the cached one, which goes from board to board.
class Manager_Jewels {
public:
    virtual ~Manager_Jewels();

    /// No bonus and no effect skeleton.
    void clear();
    /// No bonus; the effect skeleton joins the board view, hidden until an effect plays.
    void initForCurrentLevel();
    /// The view is not held.
    void setGameGrid(GameGrid* view) { _view = view; }
    /// At a point of the board view.
    void showJewelAnimation(E_SPINE_ANIM_RERIRAV_EFFECTS effect, engine::Vec2 at);

    virtual const E_BONUS_TYPE& getActiveBonus() const { return _activeBonus; }
    virtual void setActiveBonus(const E_BONUS_TYPE& bonus) { _activeBonus = bonus; }

    Spine_ReriravEffects* getEffects() const { return _effects; }

private:
    E_BONUS_TYPE _activeBonus = E_BONUS_TYPE::eNil;
    engine::RefPtr<Spine_ReriravEffects> _effects;
    GameGrid* _view = nullptr;
};

} // namespace game
