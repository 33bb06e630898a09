#pragma once

#include "engine/scene/Scene.h"

namespace game {

/// The first scene: it shows the launch picture and, once that is on the screen, sets off the start-up sequence.
class Scene_SplashScreen : public engine::Scene {
public:
    static Scene_SplashScreen* create();
    bool init();

private:
    void addLaunchPicture();
    void addBadge();
};

} // namespace game
