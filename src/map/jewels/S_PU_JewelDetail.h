#pragma once

#include "map/jewels/IReriravScene.h"

namespace engine {
class Menu;
class Sprite;
} // namespace engine

namespace game {

class AniNodes_Label;
class Powerbar;
class S_PU_Progressbar;
class S_PU_ReriravJewel;

/// The panel of a jewel below its highest level: its description, its pictures at this level and the next with an
/// arrow between, a power bar for each, the collect bar and the upgrade button.
class S_PU_JewelDetail : public IReriravNode {
public:
    static S_PU_JewelDetail* create(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);

    void initGUI() override;
    void updateWithJewel(Data_UserStateJewel* jewel, float scale, bool animated) override;
    void isTouchEnabled(bool enabled) override;
    UB_Value* getActionButton() override { return _actionButton.get(); }
    void onBeforeShow() override;

    /// Hides the current level's picture and tells where it stands on the screen while the panel stands at
    /// `panelPosition`.
    engine::Vec2 getJewelIconPositionAndHide(const engine::Vec2& panelPosition);
    /// The height of the power bars, which the maxed panel takes over.
    float getPowerBarPosY() const;
    /// A bar with a segment for each level of the jewels, empty.
    static Powerbar* createPowerBar();

private:
    // Building.
    void addMenu();
    void addActionButton();
    void addCollectBar();
    void addPowerBars();
    void addDescription();
    void addPictures();
    void layOut(float scale);

    void onButtonPressedAction(engine::Ref* sender);

    engine::RefPtr<S_PU_Progressbar> _collectBar;
    engine::RefPtr<Powerbar> _currentPowerBar;
    engine::RefPtr<Powerbar> _nextPowerBar;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<AniNodes_Label> _description;
    engine::RefPtr<S_PU_ReriravJewel> _currentPicture;
    /// At the next level, at most the highest.
    engine::RefPtr<S_PU_ReriravJewel> _nextPicture;
    engine::RefPtr<engine::Sprite> _arrow;
    engine::RefPtr<UB_Value> _actionButton;
};

} // namespace game
