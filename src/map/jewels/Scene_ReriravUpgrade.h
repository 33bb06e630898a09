#pragma once

#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Magic_Box.h"
#include "core/enums/SkeletonEnums.h"
#include "gui/scenes/Scene_Basic.h"
#include "map/jewels/IReriravScene.h"

#include <memory>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace game {

class Data_UserStateJewel;
class S_PU_JewelDetail;
class S_PU_JewelDetailFull;
class S_PU_JewelProgress;
class S_PU_Necklace;
class UB_Circle;

/// The jewel screen: the player's jewels hang on a necklace across the top, the one in the middle is the current
/// jewel, and a panel in the lower right shows what can be done with it. The heroine stands beside the way back to
/// the map.
///
/// The screen builds, places, slides and forwards; its controller decides (see Controller_ReriravUpgrade). The
/// controllers read and write the screen's state directly.
class Scene_ReriravUpgrade : public Scene_Basic, public IReriravScene {
public:
    // The tags of the heroine's animations: her idle, her waiting beside the forge, and her joy at a finished upgrade.
    static constexpr int kHeroineIdleTag = 1;
    static constexpr int kHeroineWaitingTag = 2;
    static constexpr int kHeroineUpdateTag = 3;

    static Scene_ReriravUpgrade* create();
    Scene_ReriravUpgrade();
    ~Scene_ReriravUpgrade() override;

    void initGUI() override;
    /// The tutorial's controller while the passive-jewel tutorial waits at its level, else the normal one. The old
    /// controller is deleted first, so one that asks for this does nothing afterwards.
    void resetController();
    /// Shows the panel of that node; showing the shown one only refreshes it.
    void showNode(E_RERIRAV_NODE node, bool animated);
    /// Refreshes the shown panel with the current jewel.
    void reloadNodes();
    /// Null for eNil.
    IReriravNode* getNodeForType(E_RERIRAV_NODE node) const;
    /// The given position minus where a shown panel stands.
    engine::Vec2 getOnScreenPosDiff(const engine::Vec2& position) const;
    IReriravDelegate* getCurrentController() override { return _controller.get(); }
    /// Forwards to the controller; also what the scene runs on every jewel state event and when the last dialog
    /// starts to hide.
    bool reriravCheckState() override;

    // Handlers.
    void onButtonPressedMap(engine::Ref* sender);
    void onAnimationCompletedWren(int tag);
    void onAnimationCompletedJewelEffect();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onButtonBackPressed() override;
    void onButtonPressedHardCurrency(engine::Ref* sender) override;
    void onButtonPressedSoftCurrency(engine::Ref* sender) override;
    void onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag) override;
    void onBeforeShow(engine::Node* dialog) override;
    void onBeforeHide(engine::Node* dialog) override;
    void onEnterTransitionDidFinish() override;

    // What tests and the controllers read.
    Data_UserStateJewel* getCurrentJewel() const { return _currentJewel; }
    E_RERIRAV_NODE getCurrentNode() const { return _currentNode; }
    S_PU_JewelProgress* getProgressPanel() const { return _progressPanel.get(); }
    S_PU_JewelDetail* getDetailPanel() const { return _detailPanel.get(); }
    S_PU_Necklace* getNecklace() const { return _necklace.get(); }
    Spine_Magic_Box* getHeroine() const { return _heroine.get(); }
    Spine_ReriravEffects* getJewelEffect() const { return _jewelEffect.get(); }
    UB_Circle* getMapButton() const { return _mapButton.get(); }
    const engine::Vec2& getOnScreenPosition() const { return _onScreenPosition; }
    bool isSliding() const { return _sliding; }
    /// Counts the controllers that the screen has had, so that a step can tell whether it replaced its own.
    unsigned getControllerGeneration() const { return _controllerGeneration; }

private:
    friend class Controller_ReriravUpgrade;
    friend class Controller_ReriravUpgradeTutorial;

    // Building.
    void addBackground();
    void addMapButton();
    void addHeroine();
    void addJewelEffect();
    void addPanels();
    void addTouchListener();

    // Sliding the panels.
    void slideIn(IReriravNode* panel);
    void slideOut(IReriravNode* panel);
    /// The detail panel draws its jewels smaller on tall screens.
    float getDetailScale() const;

    void returnToMap();
    void playHeroine(E_SPINE_ANIM_MAGIC_BOX animation, int tag, E_SPINE_CLEANUP cleanup);

    engine::RefPtr<S_PU_JewelProgress> _progressPanel;
    engine::RefPtr<S_PU_JewelDetail> _detailPanel;
    engine::RefPtr<S_PU_JewelDetailFull> _detailFullPanel;
    engine::RefPtr<S_PU_Necklace> _necklace;
    engine::RefPtr<Spine_Magic_Box> _heroine;
    /// Hidden while idle.
    engine::RefPtr<Spine_ReriravEffects> _jewelEffect;
    /// Null until the necklace reports its centred jewel.
    Data_UserStateJewel* _currentJewel = nullptr;
    E_RERIRAV_NODE _currentNode = E_RERIRAV_NODE::eNil;
    /// Where a shown panel stands: touching the bottom-right corner.
    engine::Vec2 _onScreenPosition;
    /// Where hidden panels wait, right of the screen.
    engine::Vec2 _offScreenPosition;
    std::unique_ptr<IReriravDelegate> _controller;
    engine::RefPtr<UB_Circle> _mapButton;
    /// The controller's state check does nothing before the build has ended or while a panel slides in.
    bool _built = false;
    bool _sliding = false;
    /// Once the tutorial has handed the screen over, the screen keeps the normal controller, even while the stored
    /// state would pick the tutorial's again.
    bool _tutorialHandedOver = false;
    unsigned _controllerGeneration = 0;
};

} // namespace game
