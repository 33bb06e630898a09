#pragma once

#include "core/enums/EconomyEnums.h"
#include "engine/base/Assert.h"
#include "map/jewels/IReriravScene.h"

namespace game {

class Scene_ReriravUpgrade;

/// The jewel screen's normal controller. It shows the panel that the current jewel's upgrade state calls for,
/// starts an upgrade, sends the player to the jewel dialog when an upgrade cannot start or finishing early costs
/// diamonds, completes a finished upgrade, and plays the two flights: the jewel into the companion's forge and the
/// upgraded jewel back onto the necklace.
///
/// The tutorial's controller replaces itself when it ends, from inside the calls below. So a step that may lead
/// there reads the screen's controller generation before it and touches nothing of this object when it has changed.
class Controller_ReriravUpgrade : public IReriravDelegate {
public:
    explicit Controller_ReriravUpgrade(Scene_ReriravUpgrade* scene) : _scene(scene) { WREN_ASSERT(scene); }

    void init() override {}
    void onNecklaceSelected(Data_UserStateJewel* jewel) override;
    void onNecklaceCellPressed() override {}
    void onButtonPressedUpgrade() override;
    void onButtonPressedFinishNow() override;
    void onReriravAnimationFinished() override;
    void onSceneTouch() override {}
    void isTouchEnabled(bool enabled) override;
    void onCurrentNodeChanged() override {}
    void onCurrencyButtonPressed() override {}
    void getRacoonAnimation(int& animation, int& tag) override;
    ReriravJewel* getNewJewelIcon() override;
    void animateJewelFlyToNecklace(ReriravJewel* picture) override;
    bool reriravCheckState() override;

protected:
    /// The progress panel for a running or finished upgrade, else the maxed panel for a jewel at its highest level
    /// and the detail panel otherwise; sliding once a panel is shown.
    void showReriravNode(E_JEWEL_UPGRADE_STATE state);
    /// Scrolls the necklace to the jewel that was forced into view; false while the check must wait for it. A forced
    /// jewel that the player does not own is forgotten.
    bool followForcedJewel(int currentId);
    /// Opens the dialog of a jewel whose news waits, unless the passive jewel's tutorial runs; false when none opened.
    bool showAnnouncedJewel();
    void animateJewelUpgradeStart();
    void animateJewelUpgradeFinished();
    /// Opens the jewel dialog for that jewel.
    void showJewelDialog(Data_UserStateJewel* jewel, bool currentUpgrade, bool inTutorial);

    Scene_ReriravUpgrade* const _scene;
    /// The companion's next animation is the forge's start, or its done.
    bool _duvStartPending = false;
    bool _duvDonePending = false;
    /// The necklace scrolls to the jewel that was forced into view.
    bool _scrolling = false;
    /// An upgrade animation runs: the input stays off and the state check does nothing.
    bool _busy = false;
};

} // namespace game
