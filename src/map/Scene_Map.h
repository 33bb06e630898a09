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

protected:
    void initGUI() override;
};

} // namespace game
