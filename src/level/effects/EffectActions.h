#pragma once

namespace engine {
class Action;
class Node;
} // namespace engine

// The movements that the jewel attack and the rune icon share.

namespace game {

/// Makes the node transparent and of no size.
void shrinkToNothing(engine::Node* node);

/// Grows and fades in, slowly at first.
engine::Action* burstIn(float seconds, float scale);
/// Shrinks and fades out.
engine::Action* dwindle(float seconds);
/// Waits, bursts in and slowly fades out.
engine::Action* flashAfter(float delaySeconds, float scale);

} // namespace game
