#pragma once

#include "gui/scenes/Scene_Basic.h"

namespace game {

/// The world map.
// PENDING: the map itself; this stand-in only shows the top bar and the logo, and closes message boxes.
// PENDING: building the map must call CMain::initStore, or the store is never asked for its prices.
class Scene_Map : public Scene_Basic {
public:
    static Scene_Map* create();
    Scene_Map();

    bool isWorldMap() const override { return true; }
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;
    void onButtonPressedMessageBoxCancel(MenuNode* box, unsigned tag) override;

    // Scrolling and the parallel worlds.
    /// Switches to the map of that world.
    void openParallelWord(E_LEVEL_WORLD_TYPE world) override;
    /// The map arrows: to the next gate up or down the path.
    void scrollToUpGate();
    void scrollToDownGate();

protected:
    void initGUI() override;
};

} // namespace game
