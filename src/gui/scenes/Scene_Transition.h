#pragma once

#include "gui/scenes/Scene_Basic.h"

namespace engine {
class Scene;
}

namespace game {

/// The scene between any two others: it loads what the next one needs, builds it and gives way to it. The first one
/// after the launch is also the loading screen of the common assets.
class Scene_Transition : public Scene_Basic {
public:
    static engine::Scene* createScene(E_GAME_SCENE target);
    static Scene_Transition* create(E_GAME_SCENE target);
    Scene_Transition()
    {
        _stopMusicOnExit = false;
        // The next screen comes on stage with its own cover, and may take a few frames to decode what it shows.
        _fadeCoverOnEntering = false;
    }
    bool init(E_GAME_SCENE target);

    void onEnterTransitionDidFinish() override;
    void onCacheHelper_End(Notification* event) override;

    /// Makes a new screen by its number; the screens stand above this floor, so the start-up installs the table of
    /// them (app/SceneTable.cpp).
    using ScreenMaker = Scene_Basic* (*)(E_GAME_SCENE type);
    static void setScreenMaker(ScreenMaker maker);
    /// A new screen; the world map for a number that has none.
    static engine::Scene* getSceneWithtype(E_GAME_SCENE type);

private:
    static engine::Scene* createSceneAround(Scene_Basic* layer);
    /// Loads what the next screen needs and builds it.
    engine::Scene* loadNewScene();
    void showNewSceneWhenDecoded();
};

} // namespace game
