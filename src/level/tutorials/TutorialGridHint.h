#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Scale9Sprite;
} // namespace engine

namespace game {

class Spine_Tutorial_Active_Jewel;

/// A frame around the board cells of a forced move, with a hand that drags from one cell to another. It stays
/// transparent until it is shown.
class TutorialGridHint : public engine::Node {
public:
    static TutorialGridHint* create();
    bool init();

    /// The points are in the parent's space: the frame goes round the cells from the first (top left) to the last
    /// (bottom right), and the hand drags from `handFrom` to `handTo` over and over.
    void show(engine::Vec2 firstCell, engine::Vec2 lastCell, engine::Vec2 handFrom, engine::Vec2 handTo,
              float cellSize);
    void hide();
    bool isShown() const { return _shown; }

    // The hand pauses along.
    void pause() override;
    void resume() override;

    engine::Scale9Sprite* getFrame() const { return _frame; }
    Spine_Tutorial_Active_Jewel* getHand() const { return _hand; }

private:
    void handClickingLoop(engine::Vec2 from, engine::Vec2 to);

    engine::RefPtr<engine::Scale9Sprite> _frame;
    engine::RefPtr<Spine_Tutorial_Active_Jewel> _hand;
    bool _shown = false;
};

} // namespace game
