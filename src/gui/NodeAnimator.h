#pragma once

#include "core/enums/LayoutEnums.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {
class Node;
}

namespace game {

class ITransitionDelegate;

/// Brings nodes in and takes them out, animated or at once, and tells a delegate (which may be null) of the start and
/// the end. A new transition replaces the one that the node is running and leaves its other actions alone. Fades and
/// scalings start from the node's present opacity and scale.
class NodeAnimator {
public:
    static constexpr int kActionTag = 50000;
    /// Any negative duration means half a second.
    static constexpr float kDefaultDuration = -1.0f;

    NodeAnimator() = delete;

    // The node's position with one coordinate changed: just beyond an edge of the screen, or flush with it.
    static engine::Vec2 getOutOfScreenPos(const engine::Node* node, E_SIDE side);
    static engine::Vec2 getOnScreenPos(const engine::Node* node, E_SIDE side);

    // Transitions that report a show.
    static void nodeMoveOnScreen(engine::Node* node, E_SIDE side, ITransitionDelegate* delegate, bool animated);
    static void nodeScaleIn(engine::Node* node, ITransitionDelegate* delegate, bool animated);
    static void nodeFadeIn(engine::Node* node, ITransitionDelegate* delegate, bool animated,
                           float duration = kDefaultDuration);
    static void nodeFadeTo(engine::Node* node, std::uint8_t opacity, ITransitionDelegate* delegate, bool animated);
    static void nodeNotifyIn(engine::Node* node, ITransitionDelegate* delegate, bool animated);

    // Transitions that report a hide. Moved or scaled out at once, the node stays visible.
    static void nodeMoveOutOfScreen(engine::Node* node, E_SIDE side, ITransitionDelegate* delegate, bool animated);
    static void nodeScaleOut(engine::Node* node, ITransitionDelegate* delegate, bool animated);
    static void nodeFadeOut(engine::Node* node, ITransitionDelegate* delegate, bool animated,
                            float duration = kDefaultDuration);
    static void nodeNotifyOut(engine::Node* node, ITransitionDelegate* delegate, bool animated);

    /// nodeFadeIn() or nodeFadeOut(), with no delegate.
    static void nodeFade(engine::Node* node, bool in, bool animated, float duration = kDefaultDuration)
    {
        (in ? nodeFadeIn : nodeFadeOut)(node, nullptr, animated, duration);
    }

    // Blinking, for ever or once. Neither stops a running transition.
    static void nodeFlashing(engine::Node* node);
    static void nodeFadeInOut(engine::Node* node);

    static void nodeCancelAnimation(engine::Node* node);
    static bool nodeIsAnimationRunning(const engine::Node* node);
};

} // namespace game
