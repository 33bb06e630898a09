#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A frame around the board cells of a forced move, with a hand that drags from one cell to another.
// PENDING: the frame, the hand and their animation; until then the hint shows nothing.
class TutorialGridHint : public engine::Node {
public:
    static TutorialGridHint* create() { return engine::make<TutorialGridHint>(); }
    bool init() { return true; }

    /// Frames the cells from the first to the last and lets the hand drag from one point to the other.
    void show(engine::Vec2 /*firstCell*/, engine::Vec2 /*lastCell*/, engine::Vec2 /*handFrom*/, engine::Vec2 /*handTo*/,
              float /*cellSize*/)
    {
        _shown = true;
    }
    void hide() { _shown = false; }
    bool isShown() const { return _shown; }

    void pause() override { engine::Node::pause(); }
    void resume() override { engine::Node::resume(); }

private:
    bool _shown = false;
};

} // namespace game
