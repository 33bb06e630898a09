#pragma once

namespace engine {
class Node;
}

namespace game {

/// Hears of the start and the end of a node's show and hide animations.
class ITransitionDelegate {
public:
    virtual ~ITransitionDelegate() = default;

    virtual bool onCanBeShown(engine::Node* node) = 0;
    virtual void onBeforeShow(engine::Node*) {}
    virtual void onAfterShow(engine::Node*) {}
    virtual void onBeforeHide(engine::Node*) {}
    virtual void onAfterHide(engine::Node*) {}
};

} // namespace game
