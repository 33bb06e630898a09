// The life of a scene and its dealings with the dialog stack. The rest of the class is in the Scene_Basic_*.cpp files.

#include "gui/scenes/Scene_Basic.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "gui/NodeAnimator.h"
#include "gui/NodeLayout.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scenes/Controller_SceneObjects.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/tutorial/TutorialLabel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTallScreenGuiScale = 0.8f;
constexpr float kLogoWidthShare = 0.8f;

/// Keys that some devices have beside the back key.
constexpr KeyCode kSpecialKey{16};
constexpr KeyCode kOtherSpecialKey{19};

bool isSpecialKey(KeyCode key)
{
    return key == kSpecialKey || key == kOtherSpecialKey;
}

} // namespace

Scene_Basic::Scene_Basic()
    : _guiScale(GlobalMethods::isTallScreen() ? kTallScreenGuiScale : 1.0f),
      _popupManager(std::make_unique<Manager_PopupDialogs>(this)),
      _sceneObjects(std::make_unique<Controller_SceneObjects>())
{
}

// onExit() has usually emptied the list already. Doing it again covers nodes that registered after
// that, and a scene destroyed without an exit.
Scene_Basic::~Scene_Basic()
{
    _sceneObjects->removeObjects();

    // The dialogs are destroyed after their stack, and must not report to it then.
    _popupManager->detachDialogs();
    // The children belong to the base class, whose destructor runs after this body and after the
    // members are gone. So their delegates are cleared while the scene is still whole.
    for (Node* child : getChildren()) {
        if (auto* menuNode = dynamic_cast<MenuNode*>(child))
            menuNode->clearDelegates();
    }
}

// As init() runs after construction, initGUI() reaches the screen's own override. Called from the
// constructor it would run only this class's version.
bool Scene_Basic::init()
{
    _subscription.listen();
    initGUI();
    return true;
}

void Scene_Basic::initGUI()
{
    // The cover takes the level look in two cases: this screen leads on to a level, or it is the
    // level screen itself.
    _transitionLayer = getTransitionLayer(_targetScene == E_GAME_SCENE::eGame || isLevelScreen());
    _topMenu = Menu::create();
    placeAt(_topMenu, kAnchorBottomLeft, Vec2());
    // The screen's constructor must have set the flags by now. With _sceneFlags at 0x140, for
    // example, both this branch (0x100) and the next (0x40) run.
    if (_sceneFlags & kWithLoadingBar)
        reloadLoadingAwards();
    if (_sceneFlags & kWithTopBar)
        addTopBar();
    // Runs once the bar is built, and without animation, so that the screen opens with its resting
    // counters already in place.
    switchElementMask(_elementMask, /*animated=*/false);
    addChild(_topMenu, C_GAME_ZORDER_MENU);
    if (GlobalSettings::getInstance()->debugTools)
        addDebugIndicators();
    listenForKeys();
}

void Scene_Basic::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    isTouchEnabled(true);

    // The map's tutorial and the level screen take the picture away themselves.
    if (!_transitionLayer || (isWorldMap() && isMapTutorialRunning()))
        return;
    // The level screen keeps its cover, but moves it just below the order of the popups, so that a
    // dialog can appear over it. Other screens fade it out here, unless they are still loading or
    // have cleared _fadeCoverOnEntering.
    if (isLevelScreen())
        _transitionLayer->setLocalZOrder(C_GAME_ZORDER_POPUP - 1);
    else if (!_isLoading && _fadeCoverOnEntering)
        hideTransitionLayer(/*fast=*/true);
}

// The subscription ends first, so that no bus event reaches a scene on its way out. Once
// _isLeaving is set, onCanBeShown() refuses every node.
void Scene_Basic::onExit()
{
    _subscription.reset();
    Layer::onExit();
    _isLeaving = true;
    _sceneObjects->removeObjects();
    if (_stopMusicOnExit)
        Manager_Sound::getInstance()->musicStop();
}

// Passes the pause on by hand to the label, the bubble and the registered nodes. resume() must
// name the same ones, or what was paused here stays frozen.
void Scene_Basic::pause()
{
    Layer::pause();
    if (_tutorialLabel)
        _tutorialLabel->pause();
    if (_tutorialBubble)
        _tutorialBubble->pause();
    _sceneObjects->pauseObjects();
}

void Scene_Basic::resume()
{
    Layer::resume();
    if (_tutorialLabel)
        _tutorialLabel->resume();
    if (_tutorialBubble)
        _tutorialBubble->resume();
    _sceneObjects->resumeObjects();
}

IControllerSceneObjects* Scene_Basic::getSceneObjects() const
{
    return _sceneObjects.get();
}

// The menu is made in initGUI(), so this must not be called before init().
void Scene_Basic::isTouchEnabled(bool enabled)
{
    _topMenu->setEnabled(enabled);
}

// The callbacks hold a bare pointer to the scene. The listener is therefore added to the scene
// itself and must not outlive it.
void Scene_Basic::listenForKeys()
{
    KeyboardListener* keys = KeyboardListener::create();
    keys->onKeyPressed = std::bind_front(&Scene_Basic::onKeyPressed, this);
    keys->onKeyReleased = std::bind_front(&Scene_Basic::onKeyReleased, this);
    addEventListener(keys);
}

void Scene_Basic::onKeyPressed(KeyCode key, Event*)
{
    if (isSpecialKey(key))
        onSpecialButtonPressed();
}

// The back keys answer on release alone; the special keys also answer in onKeyPressed().
void Scene_Basic::onKeyReleased(KeyCode key, Event*)
{
    if (isSpecialKey(key))
        onSpecialButtonPressed();
    else if (key == KeyCode::eBack || key == KeyCode::eBackspace)
        onButtonBackPressed();
}

void Scene_Basic::onDialogPopUp()
{
    isTouchEnabled(false);
    fadeIn(/*animated=*/true);
}

void Scene_Basic::onDialogClose()
{
    isTouchEnabled(true);
    fadeOut();
}

void Scene_Basic::fadeIn(bool animated)
{
    if (!_useDimLayer)
        return;
    // The layer is made once and then reused. Each dimming therefore sets it clear and visible
    // again, whatever the last fade left behind.
    if (!_dimLayer) {
        _dimLayer = LayerColor::create();
        addChild(_dimLayer, C_GAME_ZORDER_FADE);
    }
    _dimLayer->setOpacity(kTransparent);
    _dimLayer->setVisible(true);
    NodeAnimator::nodeFadeTo(_dimLayer, C_FADE_LAYER_OPACITY, nullptr, animated);
}

void Scene_Basic::fadeOut()
{
    if (_useDimLayer && _dimLayer)
        NodeAnimator::nodeFadeOut(_dimLayer, nullptr, /*animated=*/true);
}

// Both hooks run after the stack has changed. So when one dialog covers another, the top bar switches as the lower one
// hides, and the upper one's show finds nothing left to do.
void Scene_Basic::onBeforeShow(Node* node)
{
    const auto* dialog = dynamic_cast<MenuNode*>(node);
    if (!dialog)
        return;
    // The count includes the new dialog. At 1 it stands on the bare scene, so the scene's buttons
    // go and the counters switch from _elementMask. At 2 the top of the stack is this dialog
    // itself, so both masks are equal.
    const std::size_t count = _popupManager->getDialogCount();
    if (count == 1)
        enableNonSceneElements(/*enable=*/false, /*half=*/false);
    switchElements(count > 1 ? getTopDialogMask() : _elementMask, dialog->getElementMask(), /*animated=*/true);
    Manager_Sound::getInstance()->soundPlay(dialog->getSoundTypeOpen());
}

void Scene_Basic::onBeforeHide(Node* node)
{
    const auto* dialog = dynamic_cast<MenuNode*>(node);
    if (!dialog)
        return;
    // The dialog has already left the stack. At 0 the scene's buttons come back and
    // getTopDialogMask() falls back to _elementMask; otherwise the counters switch to those of the
    // dialog now on top.
    if (_popupManager->getDialogCount() == 0) {
        enableNonSceneElements(/*enable=*/true, /*half=*/false);
        reriravCheckState();
    }
    switchElements(dialog->getElementMask(), getTopDialogMask(), /*animated=*/true);
    Manager_Sound::getInstance()->soundPlay(dialog->getSoundTypeClose());
}

E_SCENE_ELEMENTS_MASK Scene_Basic::getTopDialogMask() const
{
    const MenuNode* top = _popupManager->getCurrentDialog();
    return top ? top->getElementMask() : _elementMask;
}

Sprite* Scene_Basic::getGameLogo()
{
    Sprite* logo = Sprite::createWithSpriteFrameName("DW_logo.png");
    // On a window 1000 wide the limit is 800: a logo 900 wide is shrunk to fit, and one 700 wide
    // keeps its size.
    const float widest = kLogoWidthShare * Director::getInstance()->getWinSize().width;
    if (widthOf(logo) > widest)
        GlobalMethods::sizeToFitWidth(logo, widest);
    GlobalMethods::positionNodeToCornerScreen(logo, E_CORNER::eMiddleTop, 2 * C_GUI_DEFAULT_EDGE_OFFSET);
    return logo;
}

void Scene_Basic::debugSceneScreenshot()
{
    // Captures nothing, so it can run even after the scene is gone.
    const auto share = [](bool succeeded, const std::string& path) {
        if (succeeded)
            PlatformUtils::sendLocalImageToCameraFolder(path);
    };
    Renderer::getInstance()->captureScreen(share, "DebugSceneScreenshot.png");
}

} // namespace game
