/*
 * Runs the passive-jewel tutorial as a state machine whose state is kept by Logic_Tutorials, not
 * by this object. applyCurrentTutorialState() turns the stored state into a bubble, a pointing
 * hand and unlocked input, while touches, button presses and panel changes reported by the screen
 * move the state on and apply it again. Steps that must follow a bubble go through
 * afterBubbleHidden(). The last step is endTutorial(), which gives this controller up, so code
 * after a call that may reach it must not use any member.
 */
#include "map/jewels/Controller_ReriravUpgradeTutorial.h"

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/jewels/Dialog_ReriravSystem.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/CurrencyButton.h"
#include "map/jewels/Scene_ReriravUpgrade.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

using State = E_TUTORIAL_JEWEL_PASSIVE_STATE;

// The bubble stands just above the panels, as wide as the screen allows; its arrow points down at them, a little left
// of its middle or, mirrored, at its middle.
constexpr float kBubbleBottomShare = 0.54f;
constexpr float kArrowDrop = C_NEW_UI_GLOW_OFFSET - 9.0f;
constexpr float kArrowLeftOfMiddle = 70.0f;

/// The hand touches a button this far inside its left edge.
constexpr float kHandInsideButton = 10.0f;
/// The hand on the jewel dialog's finish button stands this much lower.
constexpr float kDialogHandDrop = 8.0f;

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

const S_CFG_TUTORIAL_JEWEL_PASSIVE& tutorialTexts()
{
    return Data_GameConfig::getInstance()->getTutorialJewelPassive();
}

// Both states mean that the upgrade time is over, so there is nothing left to hasten.
bool isDoneOrCollecting(const Data_UserStateJewel* jewel)
{
    const E_JEWEL_UPGRADE_STATE state = jewel->getJewelUpgradeState();
    return state == E_JEWEL_UPGRADE_STATE::eDone || state == E_JEWEL_UPGRADE_STATE::eCollecting;
}

} // namespace

Controller_ReriravUpgradeTutorial::Controller_ReriravUpgradeTutorial(Scene_ReriravUpgrade* scene)
    : Controller_ReriravUpgrade(scene)
{
    NotificationHelper::getInstance()->registerNotification(this);
}

void Controller_ReriravUpgradeTutorial::init()
{
    Controller_ReriravUpgrade::init();
    // Input goes off before the lock is set: isTouchEnabled() returns at once while _touchLocked
    // is true, so in the reverse order the input would stay on. The bubble has to exist before the
    // state is applied, since showTutorialMessage() does nothing without one.
    isTouchEnabled(false);
    _touchLocked = true;
    _bubble = TutorialBubble::create();
    _scene->addChild(_bubble, C_GAME_ZORDER_MENU);
    _scene->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
    applyCurrentTutorialState();
}

void Controller_ReriravUpgradeTutorial::isTouchEnabled(bool enabled)
{
    // The lock drops requests in both directions, including those that the base class makes
    // through this override.
    if (_touchLocked)
        return;
    Controller_ReriravUpgrade::isTouchEnabled(enabled);
    if (UB_Circle* map = _scene->_mapButton) {
        map->setEnabledLogic(enabled);
        map->setEnabled(enabled);
    }
}

// The steps.

void Controller_ReriravUpgradeTutorial::applyCurrentTutorialState()
{
    // Cleared for each state; the introduction and the ending set it again because a plain touch
    // moves them on.
    _waitingForTouch = false;
    const S_CFG_TUTORIAL_JEWEL_PASSIVE& texts = tutorialTexts();
    switch (tutorials().JewelPaasive_getTutorialState()) {
    case State::eIntroduction:
        showTutorialMessage(texts.jewelScreenFirstText, /*flipped=*/false);
        _waitingForTouch = true;
        break;
    case State::eUpgrade:
        showTutorialMessage(texts.jewelScreenUpgradeText, /*flipped=*/false);
        pointAtCurrentActionButton();
        break;
    case State::eHasten: {
        isTouchEnabled(true);
        const Data_UserStateJewel* jewel = _scene->_currentJewel;
        if (!jewel)
            break;
        // A jewel whose upgrade is already over when this step is applied skips the hasten text:
        // the state moves on and is applied by a nested call.
        if (!isDoneOrCollecting(jewel)) {
            showTutorialMessage(texts.jewelScreenHastenText, /*flipped=*/true);
            pointAtCurrentActionButton();
        } else {
            tutorials().JewelPaasive_setNextTutorialState();
            applyCurrentTutorialState();
        }
        break;
    }
    case State::eEnding:
        // The closing text waits for the detail panel. Until then nothing changes here, and
        // onCurrentNodeChanged() applies this state again once that panel is up.
        if (_scene->_currentNode != E_RERIRAV_NODE::eJewelDetail)
            break;
        // The lock must go first, or the next call would be ignored.
        _touchLocked = false;
        isTouchEnabled(true);
        enableCurrencyButtons();
        // The stored state has already left eEnding while the closing text is on screen. The touch
        // or press that dismisses the text is therefore handled under the following state.
        tutorials().JewelPaasive_setNextTutorialState();
        showTutorialMessage(texts.jewelScreenEndText, /*flipped=*/false);
        _waitingForTouch = true;
        break;
    case State::eNotStarted:
    case State::eMap:
    case State::eDone: endTutorial(); break;
    }
}

void Controller_ReriravUpgradeTutorial::showTutorialMessage(const std::string& textKey, bool flipped)
{
    if (!_bubble)
        return;
    // A bubble that is still shown would keep its old text.
    if (_bubble->isShown())
        _bubble->hide({});
    const Size screen = _scene->getContentSize();
    _bubble->show(E_TUTORIAL_BUBBLE::eBottom, screen.width - 2 * C_GUI_DEFAULT_EDGE_OFFSET,
                  GameText::getTranslation(textKey), nullptr, C_GUI_DEFAULT_IN_OFFSET);
    // Read after show(), which receives the width and the text. On a screen 1000 high a bubble 100
    // high is placed at y = 540 + 50 = 590.
    const Size bubble = _bubble->getContentSize();
    _bubble->setPosition(screen.width / 2, kBubbleBottomShare * screen.height + bubble.height / 2);
    // For a bubble 300 wide the arrow is at x = 150 when flipped and at x = 80 otherwise.
    const float arrowX = flipped ? bubble.width / 2 : bubble.width / 2 - kArrowLeftOfMiddle;
    _bubble->setArrowPosition({arrowX, kArrowDrop});
    _bubble->setArrowMirroring(flipped);
}

void Controller_ReriravUpgradeTutorial::pointAtCurrentActionButton()
{
    Scene_ReriravUpgrade* scene = _scene;
    IReriravNode* panel = scene->getNodeForType(scene->_currentNode);
    // Without a panel the request is remembered, and reriravCheckState() repeats it until a panel
    // is found.
    if (!panel) {
        _pointPending = true;
        return;
    }
    UB_Value* button = panel->getActionButton();
    // A panel without a main button leaves the player nothing to press, so the tutorial ends here.
    // Return directly after endTutorial(), as this controller has been given up.
    if (!button) {
        if (_bubble)
            _bubble->hide({});
        endTutorial();
        return;
    }
    // Where the button will stop, even while its panel still slides in.
    const Vec2 onButton = button->convertToWorldSpace({kHandInsideButton, button->getContentSize().height / 2});
    // Enabled directly, because isTouchEnabled() has no effect while the lock is set.
    button->setEnabled(true);
    scene->onTutorialHandShow(onButton - scene->getOnScreenPosDiff(panel->getPosition()), E_TUTORIAL_HAND_TYPE::eRight,
                              /*moveToPosition=*/true);
    _pointPending = false;
}

void Controller_ReriravUpgradeTutorial::hideTutorialMessageAndAdvanceTutorial()
{
    // Cleared before the bubble starts to hide, so a second touch during the hiding does not skip
    // a state. The stored state moves on at once; only its display waits for the bubble.
    _waitingForTouch = false;
    tutorials().JewelPaasive_setNextTutorialState();
    afterBubbleHidden([this] { applyCurrentTutorialState(); });
}

void Controller_ReriravUpgradeTutorial::afterBubbleHidden(std::function<void()> step)
{
    if (!_bubble || !_bubble->isShown()) {
        // Runs inside this call and may end the tutorial, so no member is used after it.
        step();
        return;
    }
    // The callback holds only a weak reference to _alive. If this controller is replaced while the
    // bubble hides, the reference has expired and the step, which may have captured this, is
    // dropped.
    _bubble->hide([alive = std::weak_ptr<bool>(_alive), step = std::move(step)] {
        if (!alive.expired())
            step();
    });
}

// Gives the input back while this object still exists, with the lock cleared before
// isTouchEnabled() so that the call takes effect. resetController() has to stay the last
// statement.
void Controller_ReriravUpgradeTutorial::endTutorial()
{
    Scene_ReriravUpgrade* scene = _scene;
    enableCurrencyButtons();
    _touchLocked = false;
    isTouchEnabled(true);
    // This controller goes with the next call; the screen keeps the normal one from now on.
    scene->_tutorialHandedOver = true;
    scene->resetController();
}

void Controller_ReriravUpgradeTutorial::enableCurrencyButtons()
{
    if (_scene->_diamondButton)
        _scene->_diamondButton->setEnabled(true);
    if (_scene->_goldButton)
        _scene->_goldButton->setEnabled(true);
}

// What the screen reports.

bool Controller_ReriravUpgradeTutorial::reriravCheckState()
{
    Scene_ReriravUpgrade* scene = _scene;
    if (_pointPending) {
        // Pointing the hand may end the tutorial and replace this controller. The generation is
        // compared through the local scene pointer, because _scene must not be read after that; on
        // a change the base check is left out.
        const unsigned generation = scene->_controllerGeneration;
        pointAtCurrentActionButton();
        if (scene->_controllerGeneration != generation)
            return false;
    }
    return Controller_ReriravUpgrade::reriravCheckState();
}

void Controller_ReriravUpgradeTutorial::onSceneTouch()
{
    if (!_waitingForTouch)
        return;
    // Once the tutorial is no longer active, only the first touch passes. While it is active the
    // exchange is not evaluated, so the flag stays free for that last touch, which shares it with
    // the upgrade press in state eDone.
    if (!tutorials().JewelPaasive_isActive() && std::exchange(_finalTouchTaken, true))
        return;
    hideTutorialMessageAndAdvanceTutorial();
}

void Controller_ReriravUpgradeTutorial::onButtonPressedUpgrade()
{
    switch (tutorials().JewelPaasive_getTutorialState()) {
    case State::eUpgrade:
        // The state moves on before the base class starts the upgrade, so whatever that start sets
        // off already finds the next state.
        hideTutorialMessageAndAdvanceTutorial();
        _scene->onTutorialHandHide();
        if (UB_Value* button = shownActionButton())
            button->setEnabled(false);
        Controller_ReriravUpgrade::onButtonPressedUpgrade();
        break;
    case State::eDone:
        if (std::exchange(_finalTouchTaken, true))
            break;
        // The normal controller takes the press, so that the upgrade's animations are its own from their start.
        afterBubbleHidden([scene = _scene, this] {
            // After this call only the captured scene may be used; it supplies the controller that
            // is now in place.
            endTutorial();
            if (IReriravDelegate* controller = scene->getCurrentController())
                controller->onButtonPressedUpgrade();
        });
        break;
    default: Controller_ReriravUpgrade::onButtonPressedUpgrade(); break;
    }
}

void Controller_ReriravUpgradeTutorial::onButtonPressedFinishNow()
{
    if (UB_Value* button = shownActionButton())
        button->setEnabled(false);
    _scene->onTutorialHandHide();
    // The base call may open the jewel dialog, so it waits until the bubble is gone. The scene is
    // copied first because that call may also replace this controller. When the current dialog is
    // of another kind, or there is none, the cast gives null and no hand is shown.
    afterBubbleHidden([this] {
        Scene_ReriravUpgrade* scene = _scene;
        Controller_ReriravUpgrade::onButtonPressedFinishNow();
        auto* dialog = dynamic_cast<Dialog_ReriravSystem*>(scene->getPopupManager()->getCurrentDialog());
        if (!dialog)
            return;
        scene->onTutorialHandShow(dialog->getFinishNowProgressButtonPosition() - Vec2(0.0f, kDialogHandDrop),
                                  E_TUTORIAL_HAND_TYPE::eUpright, /*moveToPosition=*/true);
    });
}

// Takes the hand away as soon as the upgrade is over. The tutorial state is left alone here;
// onCurrentNodeChanged() moves it.
void Controller_ReriravUpgradeTutorial::onJewelStateChanged(Notification*)
{
    const Data_UserStateJewel* jewel = _scene->_currentJewel;
    if (!jewel || !isDoneOrCollecting(jewel))
        return;
    _scene->onTutorialHandHide();
    if (_bubble && _bubble->isHidingOrShowing())
        _bubble->hide({});
}

void Controller_ReriravUpgradeTutorial::onCurrentNodeChanged()
{
    const State state = tutorials().JewelPaasive_getTutorialState();
    const Data_UserStateJewel* jewel = _scene->_currentJewel;
    if ((state != State::eHasten && state != State::eEnding) || !jewel ||
        jewel->getJewelUpgradeState() != E_JEWEL_UPGRADE_STATE::eCollecting ||
        _scene->_currentNode != E_RERIRAV_NODE::eJewelDetail)
        return;
    // Set outright instead of advanced, so that eHasten and an eEnding still waiting for its panel
    // both arrive at the closing text.
    tutorials().JewelPaasive_setTutorialState(State::eEnding);
    applyCurrentTutorialState();
}

void Controller_ReriravUpgradeTutorial::onCurrencyButtonPressed()
{
    hideTutorialMessageAndAdvanceTutorial();
}

UB_Value* Controller_ReriravUpgradeTutorial::shownActionButton() const
{
    IReriravNode* panel = _scene->getNodeForType(_scene->_currentNode);
    return panel ? panel->getActionButton() : nullptr;
}

} // namespace game
