#pragma once

#include "core/enums/LayoutEnums.h"
#include "engine/base/Geometry.h"
#include "level/board/IGridDelegate.h"
#include "level/turn/GameState.h"

namespace game {

/// Turns a finger's drag into the slide of one row or column, and decides when it comes to rest whether the move
/// used a turn. It hears the board's slide from construction to destruction.
class GameState_Moving : public GameState, public IGridDelegate {
public:
    explicit GameState_Moving(IGameStateDelegate* delegate);
    ~GameState_Moving() override;

    void stateStart() override;
    void stateEnd() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The board's slide.
    void onGridStartReturning() override;
    void onGridStopReturnin() override;
    void onGridIndexChange() override;

private:
    enum class Phase : int {
        eWaitingForTouch = 1,
        eNoAxisYet = 2,
        eSliding = 3,
        eReturning = 4,
    };

    void beginTouch(engine::Vec2 location);
    /// False when the finger has not yet gone far enough, or along the axis that a tutorial forbids.
    bool chooseAxis(engine::Vec2 location);
    void release();
    void useTurn();

    engine::Vec2 _touchStart;
    Phase _phase = Phase::eWaitingForTouch;
    E_SCROLL_DIRECTION _axis = E_SCROLL_DIRECTION::eNil;
    bool _animating = false;
};

} // namespace game
