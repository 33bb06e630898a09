#pragma once

#include "map/jewels/IReriravScene.h"

namespace engine {
class Menu;
} // namespace engine

namespace skeleton {
struct Event;
} // namespace skeleton

namespace game {

class S_PU_Progressbar;
class Spine_WrenRaccoon;

/// The panel of a running or finished upgrade: the companion at the forge, the time bar and the finish button. The
/// companion is the game's shared skeleton, borrowed while the panel lives and left clean when it goes.
class S_PU_JewelProgress : public IReriravNode {
public:
    static S_PU_JewelProgress* create(const engine::Size& size, const engine::Vec2& position, IReriravScene* scene);
    ~S_PU_JewelProgress() override;

    void initGUI() override;
    /// Only the time bar follows the jewel.
    void updateWithJewel(Data_UserStateJewel* jewel, float scale, bool animated) override;
    void isTouchEnabled(bool enabled) override;
    UB_Value* getActionButton() override { return _actionButton.get(); }
    /// Starts the companion and the furnace's loop.
    void onBeforeShow() override;
    void onAfterHide() override;

    /// Where the companion's hand is on the screen while the panel stands at `panelPosition`.
    engine::Vec2 getDuvHandPosition(const engine::Vec2& panelPosition) const;
    /// The flying jewel lands in the companion's hand.
    void giveJewelToDuv(engine::Node* picture);
    /// Starts the companion's done animation when the panel is shown.
    void animateJewelFinished(bool progressShown);
    /// Asks the controller for the companion's next animation; `tag` is that of the animation that ended, 0 when
    /// the panel comes on screen.
    void checkDuvAnimation(int tag);

    void animJewel_AttachToDuv();
    void animJewel_DetachFromDuvAndThrow();
    void animJewel_Remove();

private:
    // Building.
    void addMenu();
    void addActionButton();
    void addTimeBar();
    void addDuv();

    /// Takes the picture from wherever it is into the companion's hand.
    void holdJewel(engine::Node* picture);
    void stopFurnaceSound();
    void onButtonPressedAction(engine::Ref* sender);
    void onAnimationEvent(const skeleton::Event& event);
    void onAnimationEndedDuv();
    /// The call runs on the companion, which may outlive the panel.
    static void fixSpineGlitch(Spine_WrenRaccoon* duv);

    /// Follows the companion's hand bone; null when the hand is empty.
    engine::RefPtr<engine::Node> _jewelInHand;
    engine::RefPtr<S_PU_Progressbar> _timeBar;
    engine::RefPtr<Spine_WrenRaccoon> _duv;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<UB_Value> _actionButton;
    /// The furnace's looping sound while the panel is shown; 0 when none plays.
    unsigned _furnaceSound = 0;
};

} // namespace game
