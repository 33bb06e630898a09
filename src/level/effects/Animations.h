#pragma once

namespace engine {
class Action;
class Node;
} // namespace engine

namespace game {

/// Endless movements of things on the board.
class Animations {
public:
    Animations() = delete;

    /// Rattles the node like an alarm clock, in place of any earlier ringing.
    static void animateBombRinging(engine::Node* node);
    static void animateStop(engine::Node* node);
};

/// Up, down and back to the start, by between half the height and the whole.
engine::Action* getRandomJump(float seconds, float height);

} // namespace game
