#pragma once

#include "engine/nodes/MenuItem.h"

namespace game {

class Scene_Map;

/// An arrow at the screen's edge that scrolls the map to the next gate above or below. A down arrow is the up arrow
/// turned upside down.
class Button_MapArrow : public engine::MenuItem {
public:
    static Button_MapArrow* create(Scene_Map* scene, bool up);
    bool initWithDirection(Scene_Map* scene, bool up);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void onPressed();

    Scene_Map* _scene = nullptr;
    bool _up = true;
};

} // namespace game
