// What the map starts when it has come on screen: a crate, a map tutorial, the first visit, or the walk to the new
// level followed by at most one prompt.

#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/constants/LocalNotifications.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/device/NotificationCollector.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/TutorialConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_MapPart.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/social/PlayerIcon.h"
#include "map/Scene_Map.h"
#include "map/rewards/DuvJewelAnimation.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapChest.h"
#include "online/services/CRMHelper.h"
#include "rules/LogicManager.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/prompts/Logic_InviteFriendsPopup.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include <optional>
#include <utility>

namespace game {

using namespace engine;

namespace {

using MagicBoxState = E_TUTORIAL_MAGICBOX_STATE;
using PassiveState = E_TUTORIAL_JEWEL_PASSIVE_STATE;
using BoosterState = E_TUTORIAL_JEWEL_ACTIVE_STATE;

// The walk to the new level and the map following it.
constexpr float kWalkSeconds = 1.5f;
constexpr float kFollowSeconds = 1.0f;
// Equal to the length of the walk, so the level info comes up just as the avatar arrives. The
// map's own scroll takes 1.0 s and is over by then.
constexpr float kInfoAfterWalkSeconds = 1.5f;
/// The avatar stands this far left of its level's button.
constexpr float kIconGap = 15.0f;
/// The map brings the new level to this height of the screen.
constexpr float kFollowedLevelHeight = 0.5f;

// The first visit: the logo comes up slowly while the map flies over its first part.
constexpr float kLogoFadeSeconds = 5.0f;
// The logo needs 5.0 s to come up and then stays for 2.5 s, so the game scene is opened 7.5 s
// after the fade began.
constexpr float kLogoStaySeconds = 2.5f;
constexpr float kFlyOverSeconds = 5.0f;
constexpr float kFlyOverTarget = 270.0f;
constexpr float kFlyOverStretch = 1.5f;

// The hand of the map tutorials stands left of the button's anchor and half a button above it.
constexpr float kHandLeftInButtonWidths = 0.75f;
constexpr float kHandUpInButtonHeights = 0.5f;
// The hand waits 0.25 s and then fades for 0.5 s, so it is fully visible after 0.75 s.
constexpr float kHandDelaySeconds = 0.25f;
constexpr float kHandFadeSeconds = 0.5f;

/// The platform's game services are started once in the life of the process, by the first map that is entered.
bool g_nativeGameSupportStarted = false;

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

Manager_MapMovements& movements()
{
    return *CMain::getInstance()->managerMapMovements;
}

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

Logic_RateUsSignInPopup& rateUsSignIn()
{
    return *LogicManager::getInstance()->rateUsSignInPopup;
}

// Either flag is enough to hold back the level info after the walk, because the entry offers the
// prompt in its place.
bool isPromptForRatingOrSignInPending()
{
    return rateUsSignIn().getShowRateUs() || rateUsSignIn().getShowSignIn();
}

/// What the companion hands over at the start of a booster tutorial.
constexpr LookupRow<E_CRATE_REWARD_TYPE, E_MAGIC_BOX_REWARD> kBoosterRewards[] = {
    {E_CRATE_REWARD_TYPE::eTutorialHammer, E_MAGIC_BOX_REWARD::eHammer},
    {E_CRATE_REWARD_TYPE::eTutorialSpawnPower, E_MAGIC_BOX_REWARD::eSpawnPower},
};

/// A level whose file is missing cannot be played, so its start screen stays shut. False when none opened.
bool showLevelInfo(Manager_PopupDialogs& dialogs, Data_Level* level)
{
    if (!level || !level->getLevelDetail())
        return false;
    auto* dialog = dialogs.getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    if (!dialog)
        return false;
    dialog->showForInfo(level);
    return true;
}

} // namespace

// Picks one way to start the map, in falling priority: crate, tutorial, first visit, normal flow.
// The first three return early, so they never reach startNormalFlow, which is where the map
// becomes interactive. Prompts are considered only after the normal flow has begun.
void Scene_Map::onEnterTransitionDidFinish()
{
    Scene_Basic::onEnterTransitionDidFinish();
    if (shouldOpenCrate()) {
        openCurrentCrate();
        return;
    }
    if (startMapTutorial())
        return;
    if (!userData().wasGamePlayedBefore()) {
        tutorialAnimateMap();
        return;
    }
    startNormalFlow();
    // Asked after the walk was started, so a prompt can already be up when the delayed
    // onPlayerIconMoved runs. That method counts the open dialogs for this reason.
    if (isFreeToDisplayPopup())
        offerOnePrompt();
}

// Returns true when a tutorial has taken over the entry, and the caller then starts nothing else.
// The tutorials belong to the main world's map, so a parallel world returns false at once. The
// order of the checks decides which one runs if several were waiting.
bool Scene_Map::startMapTutorial()
{
    if (_worldType != E_LEVEL_WORLD_TYPE::eMap)
        return false;
    if (tutorials().MagicBox_getTutorialState() == MagicBoxState::eMap) {
        tutorialMagicBox();
        return true;
    }
    if (tutorials().JewelPaasive_getTutorialState() == PassiveState::eMap) {
        tutorialJewelPassive();
        return true;
    }
    switch (tutorials().JewelActive_getTutorialState()) {
    case BoosterState::eMap: tutorialJewelActive(tutorials().getCurrentTutorialKind()); return true;
    case BoosterState::eLevelInfo:
        // This state resumes a booster tutorial past its map step: the companion is loaded and the
        // level's start screen is opened directly, without handing over the booster again.
        tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);
        showBoosterTutorialLevelInfo();
        return true;
    default: return false;
    }
}

void Scene_Map::startNormalFlow()
{
    _mapInteractive = true;
    // std::exchange returns the old value and stores true in the same step. The first map gets
    // false and starts the services; later maps in the same process get true and skip the call.
    if (!std::exchange(g_nativeGameSupportStarted, true))
        CMain::getInstance()->initNativeGameSupport();
    movePlayerIcon(/*unused=*/false);
    CRMHelper::showInAppMessageIfExist();
}

// Goes down a list of candidates and stops at the first that claims the entry, so two prompts do
// not pile up. The order is the priority. A candidate with side effects, such as the deep link
// check that empties the notification list, is touched only when those before it declined.
void Scene_Map::offerOnePrompt()
{
    if (_worldType == E_LEVEL_WORLD_TYPE::eMap && LogicManager::getInstance()->newWorldInfo->shouldShow()) {
        showNewWorldInfo();
        return;
    }
    if (offerSocialPrompt() || offerHardLevelShare())
        return;
    if (GlobalSettings::getInstance()->storeFeature && LogicManager::getInstance()->specialOffers->checkOffers(this))
        return;
    // Comes after the other offers: if one of them was made, this call is skipped and the received
    // notifications are not consumed by this entry.
    if (checkDeepLinkActions())
        return;
    reriravNotifyCheckState();
}

// Sign-in goes before the invitation and the invitation before the rating, and at most one is
// shown. With the Facebook feature off none is offered, not even the rating. Returns true when
// something was shown, which ends the search in offerOnePrompt.
bool Scene_Map::offerSocialPrompt()
{
    if (!GlobalSettings::getInstance()->facebookFeature)
        return false;
    if (rateUsSignIn().getShowSignIn())
        showSocialSignIn();
    else if (LogicManager::getInstance()->inviteFriendsPopup->showInviteFriends(_worldType))
        showSocialInvite();
    else if (rateUsSignIn().getShowRateUs())
        showRateUs();
    else
        return false;
    return true;
}

// Offers to share a hard level that was stored earlier. The level and score are filled in by
// getHardLevelShare, and its false means that nothing is waiting.
bool Scene_Map::offerHardLevelShare()
{
    int level = 0;
    int score = 0;
    if (!userData().getHardLevelShare(level, score))
        return false;
    if (CMain::getInstance()->loginType != E_LOGIN_TYPE::eNil)
        showShareAchievement(level, score);
    // Overwrites the stored share, whether or not a login allowed it to be shown, so it is used up
    // by this one entry.
    userData().setHardLevelShare(0, 0);
    return true;
}

// Plays the movements that the movement manager holds for this world: the avatar's walk, the map's
// scroll and the delayed level info. Each has its own flag and can occur alone. The walk and the
// scroll run side by side, and the info waits for them. The parameter is ignored.
void Scene_Map::movePlayerIcon(bool)
{
    const MapMovementData& movement = movements().getMovementData(_worldType);
    if (!_levelButtons.empty()) {
        if (movement.walkPending && _playerIcon) {
            const MapButton* target = levelButtonAt(movement.iconTo);
            // The icon's width is scaled by hand because its position is set in the parent's
            // units. With a button at x 200, a scaled width of 40 and the gap of 15, the avatar
            // stops at x 145.
            const float width = widthOf(_playerIcon) * _playerIcon->getScale();
            const Vec2 standing{target->getPositionX() - width - kIconGap, target->getPositionY()};
            _playerIcon->runAction(Ease::inOut(Curve::eQuadratic, MoveTo::create(kWalkSeconds, standing)));
        }
        if (movement.scrollPending && _scrollLayer) {
            // Virtual positions grow negative as the map moves up. For a layer 1000 high, scale 1
            // and a button at y 3000 the target is 500 - 3000 = -2500, which puts the button at
            // half the layer's height.
            const float target = _mapScale * (heightOf(_scrollLayer) * kFollowedLevelHeight -
                                              levelButtonAt(movement.scrollTo)->getPositionY());
            scrollMapToPosition(_scrollLayer->getVirtualPosition().y, target, kFollowSeconds);
        }
        if (movement.showNextInfo) {
            // Input stays off until onPlayerIconMoved, so the player cannot open something else in
            // the meantime. That method, or the dialog it opens, has to give the input back.
            isTouchEnabled(false);
            // With either movement pending the delay is 1.5 s. With neither it is 0, and the same
            // sequence then opens the info without a wait.
            const bool moving = movement.walkPending || movement.scrollPending;
            runAction(Sequence::create(DelayTime::create(moving ? kInfoAfterWalkSeconds : 0.0f),
                                       CallFunc::create([this] { onPlayerIconMoved(); })));
        }
    }
    // Reported even when there are no buttons or nothing moved. It comes after the flags have been
    // read, since movement is a reference into the manager's data and not a copy.
    movements().mapMovementFinished(_worldType);
}

// Runs at the end of the delay set up in movePlayerIcon, with the input switched off. It either
// opens the level info or makes sure that the input comes back.
void Scene_Map::onPlayerIconMoved()
{
    // A pending rating or sign-in prompt has been offered instead. Any other prompt of the entry that is still up
    // keeps the screen too: a new dialog would cover it.
    bool opened = false;
    if (!isPromptForRatingOrSignInPending() && _popupManager->getDialogCount() == 0) {
        const MapButton* button = levelButtonAt(movements().getMovementData(_worldType).scrollFrom);
        opened = button && showLevelInfo(*_popupManager, button->getLevel());
    }
    // A dialog gives the input back when it closes; without one nothing else would.
    if (!opened && _popupManager->getDialogCount() == 0)
        isTouchEnabled(true);
}

// Takes the action of the first notification that the player opened and that carries the action
// key; later ones are not looked at. Returns true if such an action was found, even if
// doDeepLinkAction has no use for its value.
bool Scene_Map::checkDeepLinkActions()
{
    std::vector<S_RECEIVED_NOTIFICATION>& received = NotificationCollector::getNotificationListReference();
    // Optional rather than a plain number, so that an action with the value 0 is still told apart
    // from no action.
    std::optional<int> action;
    for (const S_RECEIVED_NOTIFICATION& notification : received) {
        if (notification.origin != E_NOTIFICATION_ORIGIN::eOpenedByPlayer)
            continue;
        if (const auto found = notification.extras.find(C_LOCAL_NOTIFY_ACTION_KEY);
            found != notification.extras.end()) {
            action = found->second.asInt();
            break;
        }
    }
    // The list is a reference to the collector's own, so clearing it here keeps the same
    // notification from acting again on the next entry. Entries that did not match are dropped
    // too.
    received.clear();
    if (!action)
        return false;
    doDeepLinkAction(*action);
    return true;
}

void Scene_Map::doDeepLinkAction(int action)
{
    if (action == C_LOCAL_NOTIFY_ACTION_OPEN_SHOP)
        showShop(E_SHOP_ORIGIN::eTopBarMap, E_CURRENCY_TYPE::eHard, 0);
}

bool Scene_Map::shouldOpenCrate() const
{
    return LogicManager::getInstance()->mapChests->isCrateInLevelClosedAndExisting(
        _worldType, movements().getLastFinishedLevel(_worldType));
}

// A tutorial that is active in any of the three kinds blocks the prompts, even if it is at a step
// that did not claim this entry in startMapTutorial.
bool Scene_Map::isFreeToDisplayPopup() const
{
    return !tutorials().MagicBox_isActive() && !tutorials().JewelActive_isActive() &&
           !tutorials().JewelPaasive_isActive();
}

void Scene_Map::showNewWorldInfo()
{
    openDialog(E_DIALOG_TYPE::eNewWorldInfo);
}

void Scene_Map::reriravNotifyCheckState()
{
    if (!_worldChanged && LogicManager::getInstance()->rerirav->getJewelToBeNotify())
        onButtonPressedReriravJewel();
}

// Brings buttons, chests, gates and avatar in line with the saved progress. While a crate is
// opening nothing is touched, so the refresh cannot disturb its animation. The avatar is handled
// last, when the buttons have their new states.
void Scene_Map::updateMapButtonsAndPlayerPosition()
{
    if (_crateOpening)
        return;
    const Logic_MapChests& chests = *LogicManager::getInstance()->mapChests;
    for (const RefPtr<MapButton>& button : _levelButtons) {
        const Data_Level* level = button->getLevel();
        button->updateWithState(userData().getStateForLevel(_worldType, level->getLevel(), level->getWorld()).state);
        MapChest* chest = button->attachedChest;
        if (!chest)
            continue;
        const bool opened = chests.getIsCrateOpened(_worldType, chest->getCrate()->crateId);
        button->attachedCrateState = opened ? E_MAP_CRATE_STATE::eOpening : E_MAP_CRATE_STATE::eClosed;
        chest->updateWithState(opened ? E_MAP_CRATE_STATE::eOpened : E_MAP_CRATE_STATE::eClosed);
        button->setVisible(button->isVisible());
    }
    initMapGates();
    movePlayerIcon(/*unused=*/false);
}

void Scene_Map::onUserStateLevelsChanged(Notification*)
{
    updateMapButtonsAndPlayerPosition();
    if (_worldType == E_LEVEL_WORLD_TYPE::eMap && LogicManager::getInstance()->newWorldInfo->shouldShow())
        showNewWorldInfo();
}

// The availability update must come first: it creates the magic box button if it is not there yet,
// and both the menu call and the hand need that button.
void Scene_Map::tutorialMagicBox()
{
    updateReriravAndMagicBoxAvailability();
    _mapInteractive = false;
    fadeIn(/*animated=*/true);
    tutorialEnableMenu(false, {_buttonMagicBox.get()});
    pointTutorialHandAt(_buttonMagicBox, /*fadeIn=*/true);
}

// Works like tutorialMagicBox for the Rerirav button, but the transition layer and any companion
// message are cleared away first and the hand appears at once.
void Scene_Map::tutorialJewelPassive()
{
    updateReriravAndMagicBoxAvailability();
    _mapInteractive = false;
    hideTransitionLayer(/*fast=*/true);
    onTutorialHideMessage();
    fadeIn(/*animated=*/false);
    tutorialEnableMenu(false, {_buttonRerirav.get()});
    pointTutorialHandAt(_buttonRerirav, /*fadeIn=*/false);
}

void Scene_Map::tutorialJewelActive(E_CRATE_REWARD_TYPE type)
{
    _mapInteractive = false;
    fadeIn(/*animated=*/true);
    tutorialEnableMenu(false);
    tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eOverlay);

    const S_CFG_TUTORIAL_JEWEL_ACTIVE* tutorial = tutorials().getCurrentTutorial();
    // A reward type without a row in kBoosterRewards becomes eNil. The hammer row, for example,
    // turns eTutorialHammer into eHammer.
    const S_MAGIC_BOX_REWARD booster{.type = lookUp(kBoosterRewards, type, E_MAGIC_BOX_REWARD::eNil)};
    addRewardAnimation(booster.type);
    // The text falls back to an empty string when no tutorial is current. addRewardAnimation has
    // to run before this line, which uses _rewardAnimation without a check.
    _rewardAnimation->showWithMagicBoxReward(booster, tutorial ? tutorial->mapScreenText : std::string());
    hideTransitionLayer(/*fast=*/true);
}

void Scene_Map::tutorialAnimateMap()
{
    Sprite* logo = getGameLogo();
    logo->setOpacity(kTransparent);
    addChild(logo, C_GAME_ZORDER_MENU);
    logo->runAction(Sequence::create(Ease::in(Curve::eQuadratic, FadeIn::create(kLogoFadeSeconds)),
                                     DelayTime::create(kLogoStaySeconds),
                                     CallFunc::create([this] { tutorialOnAnimationFinished(); })));

    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(_worldType);
    // Without a map to fly over only the flight is dropped. The logo's sequence is already running
    // and still leads on to the game scene.
    if (!_scrollLayer || !map || map->getArrMapParts().empty())
        return;
    const float firstPartHeight = map->getArrMapParts().front()->getPartHeight();
    // With scale 1 and a first part 870 high the flight ends at (270 - 870) * 1.5 = -900. It lasts
    // as long as the logo's fade.
    scrollMapToPosition(_scrollLayer->getVirtualPosition().y,
                        _mapScale * (kFlyOverTarget - firstPartHeight) * kFlyOverStretch, kFlyOverSeconds);
}

void Scene_Map::tutorialOnAnimationFinished()
{
    showScene(E_GAME_SCENE::eGame, /*fast=*/true);
}

void Scene_Map::pointTutorialHandAt(engine::MenuItem* button, bool fadeIn)
{
    // Without a parent the button's position cannot be converted to the scene, so no hand is
    // shown.
    if (!button || !button->getParent())
        return;
    if (!_mapTutorialHand) {
        _mapTutorialHand = Spine_Animation::create<Spine_Tutorial_Active_Jewel>();
        addChild(_mapTutorialHand, C_GAME_ZORDER_OVERLAY);
    }
    // For a button at (100, 50) that is 40 wide and 40 high the hand aims at (100 - 30, 50 + 20) =
    // (70, 70). This is in the space of the button's parent, so it goes through world space into
    // the scene's space, where the hand lives.
    const Vec2 aim{button->getPositionX() - kHandLeftInButtonWidths * widthOf(button),
                   button->getPositionY() + kHandUpInButtonHeights * heightOf(button)};
    const Vec2 at = convertToNodeSpace(button->getParent()->convertToWorldSpace(aim));
    _mapTutorialHand->tutorialHandPointAt(at, E_TUTORIAL_HAND_TYPE::eRight, /*moveToPosition=*/true, /*loop=*/true,
                                          /*animate=*/true);
    _mapTutorialHand->setVisible(true);
    // The hand is created once and reused, so its opacity is set on both paths and does not depend
    // on how the last call left it.
    if (!fadeIn) {
        _mapTutorialHand->setOpacity(kOpaque);
        return;
    }
    _mapTutorialHand->setOpacity(kTransparent);
    _mapTutorialHand->runAction(
        Sequence::create(DelayTime::create(kHandDelaySeconds), FadeIn::create(kHandFadeSeconds)));
}

void Scene_Map::showBoosterTutorialLevelInfo()
{
    const S_CFG_TUTORIAL_JEWEL_ACTIVE* tutorial = tutorials().getCurrentTutorial();
    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(_worldType);
    // The sign is checked before the cast, because -1 would turn into a huge unsigned level
    // number.
    if (tutorial && map && tutorial->introduceLevel >= 0)
        showLevelInfo(*_popupManager, map->getLevelWithID(static_cast<unsigned>(tutorial->introduceLevel)));
}

} // namespace game
