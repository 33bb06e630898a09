/*
 * Decides what the jewel upgrade screen shows for the selected jewel and runs the animations at
 * the start and end of an upgrade. Selections, buttons and finished animations lead to
 * reriravCheckState, which picks the panel from the jewel's state and may start an animation.
 * _busy blocks further checks and inputs until onReriravAnimationFinished clears it. The screen
 * can change its controller while a panel is being shown, so code that goes on afterwards compares
 * _controllerGeneration before it touches its own members.
 */
#include "map/jewels/Controller_ReriravUpgrade.h"

#include "animations/heroine/Spine_WrenRaccoon.h"
#include "core/constants/GameConstants.h"
#include "core/constants/ZOrders.h"
#include "core/utils/MathUtils.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/base/Assert.h"
#include "gui/NodeAnimator.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/widgets/CurrencyButton.h"
#include "gui/widgets/ReriravJewel.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/S_PU_Necklace.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

using enum E_JEWEL_UPGRADE_STATE;

// The jewel's flight into the companion's hand: up and out to the left, then down into the forge, shrinking.
constexpr float kForgeFlightSeconds = 1.2f;
constexpr float kInHandScale = 0.1f;
// Negative shares lie beyond the left edge: on a screen 1000 wide, between -200 and -100.
constexpr Vec2 kFirstControlXShares{-0.2f, -0.1f};  ///< Of the screen's width.
constexpr Vec2 kFirstControlRiseShares{0.2f, 0.4f}; ///< Of the screen's height, above the picture.
constexpr float kSecondControlSpread = 30.0f;
constexpr Vec2 kSecondControlRiseShares{0.4f, 0.8f}; ///< Of the screen's height, above the panel's centre.

// The upgraded jewel's flight from the companion's hand onto the necklace, where the jewel effect flashes.
constexpr float kNecklaceFlightSeconds = 0.35f;
constexpr float kOnNecklaceScale = 0.5f;
constexpr float kJewelEffectScale = 2.0f;
constexpr float kAfterLandingSeconds = 0.5f;
/// Nothing listens for the end of the flash by its tag.
constexpr int kJewelEffectTag = 0;

Logic_Rerirav& rerirav()
{
    return *LogicManager::getInstance()->rerirav;
}

bool isRunningOrDone(E_JEWEL_UPGRADE_STATE state)
{
    // These two states belong to the progress panel; the check also uses them to choose between
    // the start and the end animation.
    return state == eUpgrading || state == eDone;
}

void saveJewels()
{
    // Called right after an upgrade is started or finished, ahead of the animation, so the stored
    // state does not depend on the animation playing out.
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
}

} // namespace

void Controller_ReriravUpgrade::onNecklaceSelected(Data_UserStateJewel* jewel)
{
    // The jewel is stored first because the check reads it from the scene. A null jewel makes the
    // check stop at once.
    _scene->_currentJewel = jewel;
    reriravCheckState();
}

// The state check.

bool Controller_ReriravUpgrade::reriravCheckState()
{
    // A local copy, because this controller may be gone after a panel is shown, while the scene is
    // still needed to compare generations.
    Scene_ReriravUpgrade* scene = _scene;
    // While a dialog is open, a panel slides, the screen is not built or an animation runs, the
    // check does nothing and has to be called again later. It returns true just when it has
    // started an animation.
    if (!scene || !scene->_currentJewel || scene->getPopupManager()->getDialogCount() > 0 || scene->_sliding ||
        !scene->_built || _busy)
        return false;

    Data_UserStateJewel* jewel = scene->_currentJewel;
    const int id = jewel->getJewelCFG().id;
    // A copy that may be changed below to choose the panel; the jewel keeps its own state.
    E_JEWEL_UPGRADE_STATE state = jewel->getJewelUpgradeState();
    const bool toBeAnimated = rerirav().getJewelToBeAnimated(id);

    if (scene->_currentNode == E_RERIRAV_NODE::eNil) {
        // Showing the first panel may hand the screen to another controller; nothing here is touched afterwards.
        showReriravNode(state);
        return false;
    }

    // An announcement comes first and ends the check. A forced scroll ends it too, until the
    // wanted jewel is the current one.
    if (showAnnouncedJewel() || !followForcedJewel(id))
        return false;

    bool animationDue = false;
    // The upgrade is booked and saved before it is shown. The local state stays eDone whatever the
    // booking does to the jewel, so the end animation is chosen below.
    if (state == eDone && scene->_currentNode == E_RERIRAV_NODE::eJewelProgress) {
        rerirav().upgradeJewelFinished(jewel, /*unused=*/true);
        saveJewels();
        scene->showNode(E_RERIRAV_NODE::eJewelProgress, /*animated=*/true);
        isTouchEnabled(false);
        animationDue = true;
    } else {
        // For a marked jewel the two states are swapped, so that the panel from before the change
        // is shown first. A jewel that is now eUpgrading counts as eCollecting: the detail panel
        // comes up and the start animation follows. One that is now eCollecting counts as
        // eUpgrading and gets the progress panel and the end animation.
        if (toBeAnimated) {
            // The detail panel stays while the jewel leaves it for the forge.
            if (state == eUpgrading)
                state = eCollecting;
            else if (state == eCollecting)
                state = eUpgrading;
            animationDue = true;
        }
        // If the number has moved on after the call, say from 4 to 5, another controller has the
        // screen and this one must not go on.
        const unsigned generation = scene->_controllerGeneration;
        showReriravNode(state);
        if (scene->_controllerGeneration != generation)
            return false;
        if (animationDue)
            isTouchEnabled(false);
    }

    // While a panel slides, the mark is left in place, so a later check can still start the
    // animation.
    if (scene->_sliding || !animationDue)
        return false;
    if (isRunningOrDone(state))
        animateJewelUpgradeFinished();
    else
        animateJewelUpgradeStart();
    // The mark goes once its animation has started, or the next check would play it again. It uses
    // locals and the shared logic, not this object's members.
    if (toBeAnimated)
        rerirav().removeJewelToBeAnimated(id);
    return true;
}

bool Controller_ReriravUpgrade::showAnnouncedJewel()
{
    // During the tutorial the announcement is not taken, so it stays waiting.
    Data_UserStateJewel* announced = rerirav().getJewelToBeNotify();
    if (!announced || LogicManager::getInstance()->tutorials->JewelPaasive_isActive())
        return false;
    // Withdrawn before the dialog opens, so that the next check does not announce the same jewel
    // again.
    rerirav().removeJewelToBeNotify(announced->getJewelCFG().id);
    rerirav().setNotifyTimer();
    showJewelDialog(announced, /*currentUpgrade=*/false, /*inTutorial=*/false);
    return true;
}

bool Controller_ReriravUpgrade::followForcedJewel(int currentId)
{
    // 0 means that no scroll is wanted. The result tells the caller whether its check may go on.
    const int forced = rerirav().getJewelToBeForcedScroll();
    if (forced == 0)
        return true;
    // A jewel that the player does not own can never come to the middle.
    if (Logic_Rerirav::getJewelIndexFromId(forced) == Logic_Rerirav::kNoJewelIndex) {
        rerirav().setJewelToBeForcedScroll(0);
        _scrolling = false;
        return true;
    }
    // With 7 wanted and 3 current, the first check starts the scroll and returns false. A check at
    // 5 on the way also returns false, without a second scroll. At 7 the request is cleared below
    // and the check goes on.
    if (forced != currentId) {
        if (_scrolling)
            return false;
        _scene->_necklace->isTouchEnabled(false);
        _scrolling = true;
        _scene->_necklace->scrollToJewelID(forced);
        return false;
    }
    // The necklace follows the map button here, so it stays off if the button is disabled or
    // missing.
    _scene->_necklace->isTouchEnabled(_scene->_mapButton && _scene->_mapButton->isEnabled());
    rerirav().setJewelToBeForcedScroll(0);
    _scrolling = false;
    return true;
}

void Controller_ReriravUpgrade::showReriravNode(E_JEWEL_UPGRADE_STATE state)
{
    Scene_ReriravUpgrade* scene = _scene;
    Data_UserStateJewel* jewel = scene->_currentJewel;
    // A state that matches neither branch leaves eNil, and the panel on screen stays as it is.
    E_RERIRAV_NODE node = E_RERIRAV_NODE::eNil;
    if (isRunningOrDone(state))
        node = E_RERIRAV_NODE::eJewelProgress;
    else if (state == eCollecting || state == eReady)
        node = jewel && jewel->isJewelMaxed() ? E_RERIRAV_NODE::eJewelDetailFull : E_RERIRAV_NODE::eJewelDetail;
    if (node != E_RERIRAV_NODE::eNil)
        scene->showNode(node, /*animated=*/scene->_currentNode != E_RERIRAV_NODE::eNil);
}

// The buttons.

void Controller_ReriravUpgrade::onButtonPressedUpgrade()
{
    Data_UserStateJewel* jewel = _scene->_currentJewel;
    if (!jewel)
        return;
    // An upgrade starts just when this jewel is ready and none is in progress. Otherwise the
    // dialog shows the jewel in progress or, if there is none, this one.
    Data_UserStateJewel* inProgress = Logic_Rerirav::getAnotherJewelInProgress();
    if (jewel->getJewelUpgradeState() == eReady && !inProgress) {
        rerirav().upgradeJewelStart(jewel, /*buyMissing=*/false);
        saveJewels();
        reriravCheckState();
        return;
    }
    // Only one jewel upgrades at a time.
    showJewelDialog(inProgress ? inProgress : jewel, /*currentUpgrade=*/false, /*inTutorial=*/false);
}

void Controller_ReriravUpgrade::onButtonPressedFinishNow()
{
    Data_UserStateJewel* jewel = _scene->_currentJewel;
    if (!jewel)
        return;
    switch (jewel->getJewelUpgradeState()) {
    // The check books the finished upgrade and shows its end.
    case eDone: reriravCheckState(); break;
    case eUpgrading:
        showJewelDialog(jewel, jewel == Logic_Rerirav::getAnotherJewelInProgress(),
                        LogicManager::getInstance()->tutorials->JewelPaasive_isActive());
        break;
    default: onNecklaceSelected(jewel); break;
    }
}

void Controller_ReriravUpgrade::showJewelDialog(Data_UserStateJewel* jewel, bool currentUpgrade, bool inTutorial)
{
    auto* dialog = _scene->getPopupManager()->getDialog<Dialog_ReriravSystem>(E_DIALOG_TYPE::eReriravSystem);
    if (!dialog)
        return;
    // The tutorial's price is set by the filler, so the flag comes first.
    dialog->setIsInTutorial(inTutorial);
    // The dialog is filled before it is shown.
    dialog->updateWithJewel(jewel, currentUpgrade);
    _scene->getPopupManager()->showDialog(dialog);
}

// Inputs.

void Controller_ReriravUpgrade::isTouchEnabled(bool enabled)
{
    // _busy wins over the caller: asking for inputs during an animation still turns them off.
    const bool on = enabled && !_busy;
    Scene_ReriravUpgrade& scene = *_scene;
    if (scene._necklace)
        scene._necklace->isTouchEnabled(on);
    // The casts bring both panels to their common interface for one loop; a missing panel stays
    // null and is skipped.
    for (IReriravNode* panel : {static_cast<IReriravNode*>(scene._detailPanel.get()),
                                static_cast<IReriravNode*>(scene._progressPanel.get())}) {
        if (UB_Value* button = panel ? panel->getActionButton() : nullptr)
            button->setEnabled(on);
    }
    if (scene._diamondButton)
        scene._diamondButton->setEnabled(on);
    if (scene._goldButton)
        scene._goldButton->setEnabled(on);
}

// The upgrade's start: the jewel flies into the companion's hand at the forge.

void Controller_ReriravUpgrade::animateJewelUpgradeStart()
{
    Scene_ReriravUpgrade& scene = *_scene;
    // Set before anything else, so that a check caused by the panel change below stops at its
    // guard.
    _busy = true;
    // Has to be set before the progress panel is shown, so that the next getRacoonAnimation call
    // gives the forge start and not the idle.
    _duvStartPending = true;
    isTouchEnabled(false);

    const Size screen = scene.getContentSize();
    ReriravJewel* picture = getNewJewelIcon();
    if (picture) {
        // The flight starts where the jewel is seen: at the detail panel's icon, or else at the
        // middle of the necklace.
        if (scene._currentNode == E_RERIRAV_NODE::eJewelDetail)
            picture->setPosition(scene._detailPanel->getJewelIconPositionAndHide(scene._onScreenPosition));
        else
            picture->setPosition(scene._necklace->getJewelCenterPosition());
        scene.addChild(picture, C_GAME_ZORDER_SPINE_FRONT + 1);

        const Vec2 from = picture->getPosition();
        const Vec2 onScreen = scene._onScreenPosition;
        // Two control points, then the end in the companion's hand. On a screen of 1000 by 800,
        // with the jewel at height 300 and the panel at (500, 400), the first lies at x -200 to
        // -100 and y 460 to 620, the second at x 220 to 280 and y 720 to 1040.
        const BezierPath path{
            {screen.width * MathUtils::getRandomFloat(kFirstControlXShares.x, kFirstControlXShares.y),
             from.y + screen.height * MathUtils::getRandomFloat(kFirstControlRiseShares.x, kFirstControlRiseShares.y)},
            {onScreen.x / 2 + MathUtils::getRandomFloat(-kSecondControlSpread, kSecondControlSpread),
             onScreen.y +
                 screen.height * MathUtils::getRandomFloat(kSecondControlRiseShares.x, kSecondControlRiseShares.y)},
            scene._progressPanel->getDuvHandPosition(onScreen)};
        // The action holds its own reference to the panel and does not use this controller, which
        // may have been replaced when the jewel arrives.
        const RefPtr<S_PU_JewelProgress> forge = scene._progressPanel;
        picture->runAction(Sequence::create(
            Spawn::create(Ease::inOut(Curve::eCubic, BezierTo::create(kForgeFlightSeconds, path)),
                          Ease::inOut(Curve::eCubic, ScaleTo::create(kForgeFlightSeconds, kInHandScale))),
            CallFunc::createWithTarget([forge](Node* flying) { forge->giveJewelToDuv(flying); })));
    }
    // Comes after the picture is placed, because its start point is read from the panel still on
    // screen.
    scene.showNode(E_RERIRAV_NODE::eJewelProgress, /*animated=*/true);
}

// The upgrade's end: the companion shows the upgraded jewel and throws it back onto the necklace.

void Controller_ReriravUpgrade::animateJewelUpgradeFinished()
{
    Scene_ReriravUpgrade& scene = *_scene;
    // Set before the panel's animation begins, for the same reason as the flag at the start.
    _duvDonePending = true;
    _busy = true;
    isTouchEnabled(false);
    scene._progressPanel->animateJewelFinished(scene._currentNode == E_RERIRAV_NODE::eJewelProgress);
    if (UB_Value* button = scene._progressPanel->getActionButton())
        NodeAnimator::nodeFadeOut(button, nullptr, /*animated=*/true);
    scene.playHeroine(E_SPINE_ANIM_MAGIC_BOX::eJewelScreenUpdate, Scene_ReriravUpgrade::kHeroineUpdateTag,
                      E_SPINE_CLEANUP::eSpineCleanupClearTracks);
}

void Controller_ReriravUpgrade::getRacoonAnimation(int& animation, int& tag)
{
    using enum E_SPINE_ANIM_WREN_RACCOON;
    // Reading a flag also clears it, so each request is answered once and later calls give the
    // idle. If both are set, the start comes first and the end with the next call.
    if (std::exchange(_duvStartPending, false)) {
        animation = static_cast<int>(eForgeStart);
        tag = kForgeStartTag;
    } else if (std::exchange(_duvDonePending, false)) {
        animation = static_cast<int>(eForgeDone);
        tag = kForgeDoneTag;
    } else {
        animation = static_cast<int>(eForgeIdle);
        tag = C_SPINE_AUTO_ANIMATION;
    }
}

ReriravJewel* Controller_ReriravUpgrade::getNewJewelIcon()
{
    Data_UserStateJewel* jewel = _scene->_currentJewel;
    if (!jewel)
        return nullptr;
    // Built from the jewel's current level at the time of the call.
    return ReriravJewel::createWithJewel(jewel->getJewelGraphics(Data_UserStateJewel::kCurrentLevel),
                                         E_JEWEL_PART::eBackAndFront);
}

void Controller_ReriravUpgrade::animateJewelFlyToNecklace(ReriravJewel* picture)
{
    if (!picture)
        return;
    Scene_ReriravUpgrade* scene = _scene;

    Vec2 target = scene->_necklace->getJewelCenterPosition();
    // Corrects for the gap between the picture's anchor and its cell's anchor. With a height of
    // 100 and anchors of 0.5 and 0.3, the target rises by 20.
    target.y += picture->getContentSize().height * (picture->getAnchorPoint().y - picture->getGraphics().anchorCellY);

    // The effect is placed while the target is still in the screen's coordinates; the picture's
    // target is converted further down.
    if (Spine_ReriravEffects* effect = scene->_jewelEffect) {
        effect->setPosition(target);
        effect->setScale(kJewelEffectScale);
        effect->cleanupAll();
    }

    const S_PU_JewelProgress& forge = *scene->_progressPanel;
    const Size size = forge.getContentSize();
    const Vec2 anchor = forge.getAnchorPoint();
    // Turns the target into the forge panel's coordinates by subtracting the panel's lower left
    // corner. A panel of 400 by 300, anchored at its middle on (500, 400), has that corner at
    // (300, 250), so (500, 700) becomes (200, 450).
    target -= scene->_onScreenPosition - Vec2(size.width * anchor.x, size.height * anchor.y);

    // The flight's steps go through the screen, which may have another controller by the time they run.
    picture->runAction(Sequence::create(
        Spawn::create(MoveTo::create(kNecklaceFlightSeconds, target),
                      ScaleTo::create(kNecklaceFlightSeconds, kOnNecklaceScale)),
        CallFunc::create([scene] {
            if (Spine_ReriravEffects* effect = scene->_jewelEffect) {
                effect->playAnimation(kJewelEffectTag, effect->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eCharge),
                                      /*loop=*/false, E_SPINE_CLEANUP::eSpineCleanupAll);
                // Playing moves the effect to its animation's layer; it keeps the one the screen gave it.
                effect->setLocalZOrder(C_GAME_ZORDER_SPINE_BACK);
                effect->setVisible(true);
            }
        }),
        DelayTime::create(kAfterLandingSeconds), CallFunc::createWithTarget([scene](Node* landed) {
            // The controller's reaction may change the panels, so this reference keeps the picture
            // alive until it is removed below.
            const RefPtr<Node> keep = landed;
            // Asked for now and not captured earlier, so the controller in charge at the landing
            // gets the report.
            if (IReriravDelegate* controller = scene->getCurrentController())
                controller->onReriravAnimationFinished();
            landed->removeFromParent();
        })));
}

void Controller_ReriravUpgrade::onReriravAnimationFinished()
{
    Data_UserStateJewel* jewel = _scene->_currentJewel;
    if (!jewel)
        return;
    Scene_ReriravUpgrade* scene = _scene;
    const unsigned generation = scene->_controllerGeneration;
    // With _busy set, the check inside this call stops at its guard. With it clear, the check can
    // bring in another controller, hence the comparison that follows.
    onNecklaceSelected(jewel);
    if (scene->_controllerGeneration != generation)
        return;
    scene->_necklace->reloadWithJewel(jewel, /*animated=*/true);
    // Cleared before the inputs are turned on, since isTouchEnabled would otherwise keep them off.
    _busy = false;
    isTouchEnabled(true);
    // Looks again now that the guard is open. It stands last because it may hand the screen to
    // another controller.
    reriravCheckState();
}

} // namespace game
