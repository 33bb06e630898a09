#pragma once

namespace engine {
class Node;
}

namespace game {

/// Where nodes that run on their own sign up to pause, resume and stop together with their scene.
class IControllerSceneObjects {
public:
    virtual ~IControllerSceneObjects() = default;

    virtual void registerObjectForPause(engine::Node* node) = 0;
    virtual void unregisterObjectForPause(engine::Node* node) = 0;
    virtual void pauseObjects() = 0;
    virtual void resumeObjects() = 0;
    /// Stops the actions of all nodes and forgets them.
    virtual void removeObjects() = 0;
};

} // namespace game
