#pragma once

#include "gui/scenes/Scene_Basic.h"

namespace engine {
class Touch;
} // namespace engine

namespace game {

/// A development screen for touches: one skeleton stands on it, and the first touch clears the whole screen, top bar
/// included.
class Scene_Playground : public Scene_Basic {
public:
    static Scene_Playground* create();

    // Touches: each clears the screen; only the first finds anything left.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    void initGUI() override;

private:
    void clear();
};

} // namespace game
