#pragma once

#include "engine/nodes/MenuItem.h"

namespace game {

class MapGate;
class Scene_Map;

/// The invisible tap area over an open gate, which opens the parallel world behind it.
class Button_MapGate : public engine::MenuItem {
public:
    static Button_MapGate* create(MapGate* gate, Scene_Map* scene);
    bool initWithGate(MapGate* gate, Scene_Map* scene);

    int getGateNumber() const { return _gateNumber; }

private:
    void onPressed();

    Scene_Map* _scene = nullptr;
    int _gateNumber = 0;
};

} // namespace game
