#pragma once

#include "engine/base/Ref.h"
#include "gui/scenes/IControllerSceneObjects.h"

#include <vector>

namespace game {

/// A scene's list of the nodes that pause with it. It holds each of them, once.
class Controller_SceneObjects final : public IControllerSceneObjects {
public:
    ~Controller_SceneObjects() override;

    void registerObjectForPause(engine::Node* node) override;
    void unregisterObjectForPause(engine::Node* node) override;
    void pauseObjects() override;
    void resumeObjects() override;
    void removeObjects() override;

private:
    std::vector<engine::RefPtr<engine::Node>> _nodes;
};

} // namespace game
