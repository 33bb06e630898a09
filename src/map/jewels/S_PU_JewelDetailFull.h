#pragma once

#include "map/jewels/IReriravScene.h"

namespace engine {
class Menu;
} // namespace engine

namespace game {

class AniNodes_Label;
class Powerbar;
class S_PU_ReriravJewel;

/// The panel of a jewel at its highest level: a full power bar, its picture and its description; no button.
class S_PU_JewelDetailFull : public IReriravNode {
public:
    static S_PU_JewelDetailFull* create(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);

    void initGUI() override;
    /// The scale and the animation are not used: the picture and the text always fade.
    void updateWithJewel(Data_UserStateJewel* jewel, float scale, bool animated) override;
    void isTouchEnabled(bool /*enabled*/) override {}
    UB_Value* getActionButton() override { return nullptr; }

    /// Where the power bar stands, so that it lines up with the detail panel's.
    void setPowerBarPosY(float y) { _powerBarPosY = y; }

private:
    engine::RefPtr<Powerbar> _powerBar;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<AniNodes_Label> _description;
    engine::RefPtr<S_PU_ReriravJewel> _picture;
    float _powerBarPosY = 0.0f;
};

} // namespace game
