/*
 * Builds the jewel screen and carries out what its controller decides. showNode is the centre: it
 * picks the heroine's animation, swaps the old panel for the new one, with or without a slide, and
 * then tells the controller. reloadNodes fills whichever panel is current from _currentJewel, so
 * both must be set before a panel shows anything. Touches, currency buttons and dialogs are passed
 * on to the controller, which may be replaced while the screen lives and is therefore checked for
 * null before most calls.
 */
#include "map/jewels/Scene_ReriravUpgrade.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/popups/MenuNode.h"
#include "map/jewels/Controller_ReriravUpgrade.h"
#include "map/jewels/Controller_ReriravUpgradeTutorial.h"
#include "map/jewels/S_PU_JewelDetail.h"
#include "map/jewels/S_PU_JewelDetailFull.h"
#include "map/jewels/S_PU_JewelProgress.h"
#include "map/jewels/S_PU_Necklace.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

// The screen's settings: the top bar, and its diamonds and gold.
constexpr unsigned kJewelScreenFlags = 0xcc;
constexpr const char* kSheet = "Inventory.plist";
constexpr const char* kBackground = "rerirav_scr_bg.png";
constexpr const char* kMusic = "wheel_of_fortune";

// The heroine stands above the map button, her width 0.4 of the screen's at the skeleton's width of 106 points.
constexpr float kHeroineWidthShare = 0.4f;
constexpr float kHeroineSkeletonWidth = 106.0f;
constexpr float kHeroineHalfWidth = 53.0f;
constexpr float kHeroineNudge = 5.0f;

// The panels fill this share of the screen in its bottom right corner; the necklace spans the top.
constexpr Vec2 kPanelShare{0.64f, 0.6f};
constexpr float kNecklaceHeightShare = 0.4f;
constexpr float kNecklaceCentreShare = 0.8f;

// A panel that comes waits for the one that goes, then slides in; the one that goes slides out at once.
constexpr float kSlideInDelaySeconds = 0.36f;
constexpr float kSlideSeconds = 0.3f;

/// On tall screens the detail panel draws its jewels at this share of their size; elsewhere, and on the other
/// panels, they keep theirs.
constexpr float kTallScreenDetailScale = 0.7f;
constexpr float kOwnScale = 1.0f;

} // namespace

Scene_ReriravUpgrade* Scene_ReriravUpgrade::create()
{
    return make<Scene_ReriravUpgrade>();
}

Scene_ReriravUpgrade::Scene_ReriravUpgrade()
{
    using enum E_SCENE_ELEMENTS_MASK;
    // Set in the constructor, so that these values already stand when Scene_Basic::initGUI runs.
    _useDimLayer = true;
    _sceneFlags |= kJewelScreenFlags;
    _shopOrigin = E_SHOP_ORIGIN::eTopBarJewelScreen;
    _elementMask = _elementMask | eDiamonds | eGold;
}

Scene_ReriravUpgrade::~Scene_ReriravUpgrade()
{
    // The controller works on this screen through a plain pointer, so it goes first, while the
    // panels and the necklace still exist.
    _controller.reset();
    // The panels outlive this part of the screen for a moment, while the nodes let go of their children.
    for (IReriravNode* panel :
         {static_cast<IReriravNode*>(_progressPanel.get()), static_cast<IReriravNode*>(_detailPanel.get()),
          static_cast<IReriravNode*>(_detailFullPanel.get())}) {
        // A panel is null if the screen is deleted before initGUI has built it.
        if (panel)
            panel->setScene(nullptr);
    }
}

// Building.

void Scene_ReriravUpgrade::initGUI()
{
    Scene_Basic::initGUI();
    // The controller must exist before the panels and the necklace, which are given this screen
    // and can reach the controller through it. Its init waits until everything is built: with
    // _built still false, resetController leaves that call to the end of this method.
    resetController();
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    addBackground();
    addMapButton();
    // Needs the map button, above which the heroine is placed.
    addHeroine();
    addJewelEffect();
    addPanels();
    addTouchListener();
    Manager_Sound::getInstance()->musicPlay(kMusic);
    _controller->init();
    _built = true;
}

void Scene_ReriravUpgrade::addBackground()
{
    Sprite* background = Sprite::create(kBackground);
    GlobalMethods::sizeToFitBiggesttDiff(background, getContentSize());
    background->setPosition(getContentSize().center());
    addChild(background, C_GAME_ZORDER_BACKGROUND);
}

void Scene_ReriravUpgrade::addMapButton()
{
    _mapButton = UB_Circle::createBlue(E_CIRCLE_ICON_TYPE::eMap,
                                       std::bind_front(&Scene_ReriravUpgrade::onButtonPressedMap, this),
                                       {C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
    GlobalMethods::positionNodeToCornerScreen(_mapButton, E_CORNER::eBottomLeft, C_GUI_DEFAULT_IN_OFFSET);
    _topMenu->addChild(_mapButton);
}

void Scene_ReriravUpgrade::addHeroine()
{
    // Without a skeleton the screen goes on without her; later uses test _heroine for null.
    _heroine = Spine_Animation::create<Spine_Magic_Box>();
    if (!_heroine)
        return;
    const float width = getContentSize().width;
    _heroine->setScale(width * kHeroineWidthShare / kHeroineSkeletonWidth);
    GlobalMethods::positionNodeSnapToNodeAnchor(_heroine, _mapButton, E_SIDE::eAbove, C_GUI_DEFAULT_IN_OFFSET);
    // Replaces the x from the snap and keeps its height. The scale must be set by now, since it is
    // read here. On a screen 1060 wide the scale is 1060 * 0.4 / 106 = 4, so x is 424 - 53 * 4 + 5
    // = 217: half her drawn width plus the nudge.
    _heroine->setPositionX(width * kHeroineWidthShare - kHeroineHalfWidth * _heroine->getScale() + kHeroineNudge);
    // The tag is read when an animation completes, not now, so the handler learns which one has
    // just played.
    _heroine->setCompleteListener(
        [this](const skeleton::TrackEntry&) { onAnimationCompletedWren(_heroine->getAnimationTag()); });
    addChild(_heroine);
}

void Scene_ReriravUpgrade::addJewelEffect()
{
    _jewelEffect = Spine_Animation::create<Spine_ReriravEffects>();
    if (!_jewelEffect)
        return;
    _jewelEffect->setCompleteListener([this](const skeleton::TrackEntry&) { onAnimationCompletedJewelEffect(); });
    _jewelEffect->setVisible(false);
    addChild(_jewelEffect, C_GAME_ZORDER_SPINE_BACK);
}

void Scene_ReriravUpgrade::addPanels()
{
    const Size screen = getContentSize();
    const Size panel{kPanelShare.x * screen.width, kPanelShare.y * screen.height};
    // Positions are panel centres. On a screen of 1000 by 600 the panel is 640 by 360: shown, it
    // stands at (680, 180) and reaches the right edge; hidden, it waits at (1320, 180), its left
    // edge exactly on the screen's right edge. Only x differs, so the slides are purely
    // horizontal.
    _onScreenPosition = {screen.width - panel.width / 2, panel.height / 2};
    _offScreenPosition = {screen.width + panel.width / 2, panel.height / 2};

    _progressPanel = S_PU_JewelProgress::create(panel, _offScreenPosition, this);
    _detailPanel = S_PU_JewelDetail::create(panel, _offScreenPosition, this);
    _detailFullPanel = S_PU_JewelDetailFull::create(panel, _offScreenPosition, this);
    // Copies the bar's height from the detail panel, which must therefore be created first; the
    // bar then stays level when one panel replaces the other.
    _detailFullPanel->setPowerBarPosY(_detailPanel->getPowerBarPosY());
    // At a height of 600 the necklace is 240 tall around y = 480, so it covers 360 to 600 and
    // begins where the panels end.
    _necklace = S_PU_Necklace::create({screen.width, kNecklaceHeightShare * screen.height},
                                      {screen.width / 2, kNecklaceCentreShare * screen.height}, this);

    // Of equal z, the later ones draw above.
    addChild(_necklace);
    addChild(_detailFullPanel);
    addChild(_detailPanel);
    addChild(_progressPanel);
}

void Scene_ReriravUpgrade::addTouchListener()
{
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = std::bind_front(&Scene_ReriravUpgrade::onTouchBegan, this);
    addEventListener(listener);
}

// The controller.

void Scene_ReriravUpgrade::resetController()
{
    // The old controller is gone before the new one is made, so the two never act on the screen
    // together. In between _controller is null, which the checks in the forwarding methods allow
    // for.
    _controller.reset();
    // Code running inside a controller can compare this number before and after a call; if it has
    // changed, that controller no longer exists and its members must not be touched.
    ++_controllerGeneration;

    const S_CFG_TUTORIAL_JEWEL_PASSIVE& tutorial = Data_GameConfig::getInstance()->getTutorialJewelPassive();
    const Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    // The level must match exactly: a player who has opened a later level gets the normal
    // controller, even with the tutorial still active.
    const bool atTutorialLevel = data.getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap).level == tutorial.introduceLevel;
    if (!_tutorialHandedOver && LogicManager::getInstance()->tutorials->JewelPaasive_isActive() && atTutorialLevel)
        _controller = std::make_unique<Controller_ReriravUpgradeTutorial>(this);
    else
        _controller = std::make_unique<Controller_ReriravUpgrade>(this);

    // On later resets the panels already exist, so the new controller starts at once.
    if (_built)
        _controller->init();
}

bool Scene_ReriravUpgrade::reriravCheckState()
{
    return _controller && _controller->reriravCheckState();
}

// The panels.

IReriravNode* Scene_ReriravUpgrade::getNodeForType(E_RERIRAV_NODE node) const
{
    switch (node) {
    case E_RERIRAV_NODE::eJewelDetail: return _detailPanel.get();
    case E_RERIRAV_NODE::eJewelDetailFull: return _detailFullPanel.get();
    case E_RERIRAV_NODE::eJewelProgress: return _progressPanel.get();
    case E_RERIRAV_NODE::eNil: break;
    }
    // showNode relies on this null: coming from eNil there is no panel to slide out, and going to
    // eNil there is none to bring in.
    return nullptr;
}

Vec2 Scene_ReriravUpgrade::getOnScreenPosDiff(const Vec2& position) const
{
    return position - _onScreenPosition;
}

void Scene_ReriravUpgrade::showNode(E_RERIRAV_NODE node, bool animated)
{
    // Neither the heroine's animation nor the controller is touched when the node stays the same.
    if (node == _currentNode) {
        if (_currentJewel)
            reloadNodes();
        return;
    }

    using enum E_RERIRAV_NODE;
    // The first panel shown clears whatever the skeleton played before; later changes keep it.
    const E_SPINE_CLEANUP cleanup =
        _currentNode == eNil ? E_SPINE_CLEANUP::eSpineCleanupAll : E_SPINE_CLEANUP::eSpineCleanupNone;
    // Her joy is not cut short by a detail panel; onAnimationCompletedWren leads from it to
    // idling. The progress panel does interrupt it.
    const bool heroineRejoices = _heroine && _heroine->getAnimationTag() == kHeroineUpdateTag;
    if ((node == eJewelDetail || node == eJewelDetailFull) && !heroineRejoices)
        playHeroine(E_SPINE_ANIM_MAGIC_BOX::eJewelScreenIdle, kHeroineIdleTag, cleanup);
    else if (node == eJewelProgress)
        playHeroine(E_SPINE_ANIM_MAGIC_BOX::eJewelScreenWaiting, kHeroineWaitingTag, cleanup);

    IReriravNode* incoming = getNodeForType(node);
    // Must be looked up before _currentNode changes, or the outgoing panel would be the incoming
    // one.
    IReriravNode* outgoing = getNodeForType(_currentNode);
    // Set before any slide starts, because reloadNodes, called when the old panel is out, fills
    // the panel named here.
    _currentNode = node;

    if (animated) {
        if (incoming)
            slideIn(incoming);
        if (outgoing)
            slideOut(outgoing);
    } else {
        if (incoming) {
            incoming->setPosition(_onScreenPosition);
            incoming->onBeforeShow();
            reriravCheckState();
        }
        if (outgoing) {
            outgoing->setPosition(_offScreenPosition);
            outgoing->onAfterHide();
        }
        reloadNodes();
    }

    // With animation this call comes while the slides are still running, not after them.
    if (_controller)
        _controller->onCurrentNodeChanged();
}

void Scene_ReriravUpgrade::slideIn(IReriravNode* panel)
{
    _sliding = true;
    // Stops a slide-out still running on this panel, so that its onAfterHide cannot arrive once
    // the panel is coming back.
    panel->stopAllActions();
    // The old panel is out after 0.3 seconds and its callback refills the new one, which starts
    // moving at 0.36 and arrives at 0.66. The new content is thus in place before the panel comes
    // into view.
    panel->runAction(Sequence::create(
        DelayTime::create(kSlideInDelaySeconds), CallFunc::create([panel] { panel->onBeforeShow(); }),
        Ease::in(Curve::eCubic, MoveTo::create(kSlideSeconds, _onScreenPosition)), CallFunc::create([this] {
            // Cleared before the check, which does nothing while a panel slides in.
            _sliding = false;
            reriravCheckState();
        })));
}

void Scene_ReriravUpgrade::slideOut(IReriravNode* panel)
{
    // If this panel was still sliding in, its closing callback is dropped too, so it cannot clear
    // _sliding while the next panel is on its way.
    panel->stopAllActions();
    panel->runAction(Sequence::create(Ease::out(Curve::eCubic, MoveTo::create(kSlideSeconds, _offScreenPosition)),
                                      CallFunc::create([this] { reloadNodes(); }),
                                      CallFunc::create([panel] { panel->onAfterHide(); })));
}

void Scene_ReriravUpgrade::reloadNodes()
{
    // A panel may be shown before the necklace has reported a jewel; it then stays as it is until
    // a later refresh.
    if (!_currentJewel)
        return;
    switch (_currentNode) {
    case E_RERIRAV_NODE::eJewelProgress:
        _progressPanel->updateWithJewel(_currentJewel, kOwnScale, /*animated=*/true);
        break;
    case E_RERIRAV_NODE::eJewelDetail:
        _detailPanel->updateWithJewel(_currentJewel, getDetailScale(), /*animated=*/true);
        break;
    case E_RERIRAV_NODE::eJewelDetailFull:
        _detailFullPanel->updateWithJewel(_currentJewel, kOwnScale, /*animated=*/true);
        break;
    case E_RERIRAV_NODE::eNil: break;
    }
}

float Scene_ReriravUpgrade::getDetailScale() const
{
    // The size of _guiScale does not matter, only whether it is exactly 1: a value of 1.2 gives
    // 0.7, just as 1.5 does.
    return _guiScale == kOwnScale ? kOwnScale : kTallScreenDetailScale;
}

// The heroine and the jewel effect.

void Scene_ReriravUpgrade::playHeroine(E_SPINE_ANIM_MAGIC_BOX animation, int tag, E_SPINE_CLEANUP cleanup)
{
    // Each animation plays once. Its end reaches onAnimationCompletedWren, which starts the next
    // pass, so idling and waiting go on without looping.
    if (_heroine)
        _heroine->playAnimation(tag, _heroine->getAnimByType(animation), /*loop=*/false, cleanup);
}

void Scene_ReriravUpgrade::onAnimationCompletedWren(int tag)
{
    switch (tag) {
    case kHeroineIdleTag:
    case kHeroineUpdateTag:
        // After joy the tracks are cleared before she idles; one idle pass follows another without
        // a cleanup.
        playHeroine(E_SPINE_ANIM_MAGIC_BOX::eJewelScreenIdle, kHeroineIdleTag,
                    tag == kHeroineUpdateTag ? E_SPINE_CLEANUP::eSpineCleanupClearTracks
                                             : E_SPINE_CLEANUP::eSpineCleanupNone);
        break;
    case kHeroineWaitingTag:
        playHeroine(E_SPINE_ANIM_MAGIC_BOX::eJewelScreenWaiting, kHeroineWaitingTag,
                    E_SPINE_CLEANUP::eSpineCleanupNone);
        break;
    // An animation with another tag is followed by nothing; she rests until the next playHeroine.
    default: break;
    }
}

void Scene_ReriravUpgrade::onAnimationCompletedJewelEffect()
{
    // No null check is needed: the listener that leads here is set only on an existing effect.
    _jewelEffect->cleanupAll();
    _jewelEffect->setVisible(false);
}

// Input.

void Scene_ReriravUpgrade::onEnterTransitionDidFinish()
{
    Scene_Basic::onEnterTransitionDidFinish();
    reriravCheckState();
}

bool Scene_ReriravUpgrade::onTouchBegan(Touch*, Event*)
{
    // The controller hears that the screen was touched, but not where.
    if (_controller)
        _controller->onSceneTouch();
    return true;
}

void Scene_ReriravUpgrade::onButtonPressedMap(Ref*)
{
    GlobalMethods::soundButton();
    returnToMap();
}

void Scene_ReriravUpgrade::returnToMap()
{
    // The way back leads to the world played last, which need not be the main map.
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

void Scene_ReriravUpgrade::onButtonBackPressed()
{
    Scene_Basic::onButtonBackPressed();
    const bool menuEnabled = _topMenu && _topMenu->isEnabled();
    // The back key leaves the screen only when the map button could be pressed too: menu and
    // button enabled and no dialog open.
    if (menuEnabled && _mapButton && _mapButton->isEnabled() && _popupManager->getDialogCount() == 0) {
        GlobalMethods::soundButton();
        returnToMap();
    }
}

void Scene_ReriravUpgrade::onButtonPressedHardCurrency(Ref* sender)
{
    // The base handles the press first; the controller is told afterwards. The soft currency
    // button keeps the same order.
    Scene_Basic::onButtonPressedHardCurrency(sender);
    if (_controller)
        _controller->onCurrencyButtonPressed();
}

void Scene_ReriravUpgrade::onButtonPressedSoftCurrency(Ref* sender)
{
    Scene_Basic::onButtonPressedSoftCurrency(sender);
    if (_controller)
        _controller->onCurrencyButtonPressed();
}

void Scene_ReriravUpgrade::onButtonPressedMessageBoxOk(MenuNode* box, unsigned)
{
    box->closeDialog();
}

void Scene_ReriravUpgrade::onBeforeShow(Node* dialog)
{
    Scene_Basic::onBeforeShow(dialog);
    // While a dialog is up the controller takes no touches; onBeforeHide gives them back.
    if (_controller)
        _controller->isTouchEnabled(false);
}

void Scene_ReriravUpgrade::onBeforeHide(Node* dialog)
{
    // Touches come back before the base runs, because the base starts the state check when the
    // last dialog begins to hide, and whatever that check switches off must not be switched on
    // again afterwards.
    if (_controller)
        _controller->isTouchEnabled(true);
    Scene_Basic::onBeforeHide(dialog);
}

} // namespace game
