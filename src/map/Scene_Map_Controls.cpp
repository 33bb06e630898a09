// What the map does when one of its own buttons is pressed, when a dialog answers it and when an event arrives.

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformGameSupport.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationKinds.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Rewards.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/base/Assert.h"
#include "engine/nodes/MenuItem.h"
#include "gui/NodeLayout.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/popups/MenuNode.h"
#include "gui/social/PlayerIcon.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "online/services/ADsHelpers.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

/// The error code of a login that found no network.
constexpr int kLoginErrorNoNetwork = -1009;
// Multiplied by the map's own width in onLoginError, so a map 1000 units wide gives the box 600.
constexpr float kLoginErrorWidthShare = 0.6f;

/// What a watched video on the map earns.
constexpr S_MAGIC_BOX_REWARD kVideoReward{.type = E_MAGIC_BOX_REWARD::eGold, .amount = 10};

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

/// Video events do not tell whose video it was: the placement of the last request does.
bool isMapVideo()
{
    // The handlers for a failed, closed or finished video return early when this is false, so a
    // video requested from another place neither pays gold here nor changes the map's button.
    return ADsHelpers::getInstance()->getPlacement() == ADS_PLACEMENT::eMap;
}

// Dereferences the button without a check, so callers test it for null first. Both flags move
// together, which keeps a hidden button from staying enabled.
void showAndEnable(MenuItem* button, bool on)
{
    button->setVisible(on);
    button->setEnabled(on);
}

} // namespace

// A sender that is not a MapButton fails the cast and ends up as a null level: the click sounds,
// but nothing opens.
void Scene_Map::onButtonPressedMapButton(Ref* sender)
{
    GlobalMethods::soundButton();
    const auto* button = dynamic_cast<MapButton*>(sender);
    Data_Level* level = button ? button->getLevel() : nullptr;
    // A level whose file is missing cannot be played, so its start screen stays shut.
    if (!level || !level->getLevelDetail())
        return;
    if (auto* dialog = _popupManager->getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose))
        dialog->showForInfo(level);
}

void Scene_Map::onButtonPressedSettings(Ref*)
{
    GlobalMethods::soundButton();
    openDialog(E_DIALOG_TYPE::eSettings);
}

void Scene_Map::onButtonPressedMailbox(Ref*)
{
    GlobalMethods::soundButton();
    showSocialMailbox();
}

// Only starts the video. The gold is paid later, in onADsDid_EndSucceeded, so a request that
// merely begins earns nothing.
void Scene_Map::onButtonPressedVideo(Ref*)
{
    GlobalMethods::soundButton();
    // Tested before the request, so a player who has not opted in gets the question about enabling
    // ads instead of a video.
    if (!GlobalSettings::getInstance()->adsOptIn) {
        showEnableAds();
        return;
    }
    // The placement given here is what isMapVideo compares against when the video's events arrive.
    // A refused request is reported at once; a video that fails later is reported by
    // onADsDid_EndFailed.
    if (!ADsHelpers::getInstance()->displayVideoAd(ADS_PLACEMENT::eMap))
        onAdsFailure(/*secondWording=*/true);
}

void Scene_Map::onButtonPressedSurvey(Ref*)
{
    GlobalMethods::soundButton();
    // Availability is asked again at the press, because the survey may have gone since the button
    // was shown. In that case the press only takes the button away.
    if (PlatformUtils::isSurveyAvailable())
        PlatformUtils::showSurvey();
    else if (_buttonSurvey)
        showAndEnable(_buttonSurvey, /*on=*/false);
}

void Scene_Map::onButtonPressedMap(Ref*)
{
    GlobalMethods::soundButton();
    showWorldTransition();
}

void Scene_Map::onButtonPressedMagicBox(Ref*)
{
    GlobalMethods::soundButton();
    tutorials().MagicBox_setNextTutorialState();
    showScene(E_GAME_SCENE::eMagicBox, /*fast=*/true);
}

void Scene_Map::onButtonPressedRerirav(Ref*)
{
    GlobalMethods::soundButton();
    // Steps the tutorial only if it is waiting at the map. In any other state the press just opens
    // the scene and leaves the tutorial where it was.
    if (tutorials().JewelPaasive_getTutorialState() == E_TUTORIAL_JEWEL_PASSIVE_STATE::eMap)
        tutorials().JewelPaasive_setNextTutorialState();
    showScene(E_GAME_SCENE::eReriravUpgrade, /*fast=*/true);
}

void Scene_Map::onButtonPressedNightlyChallenge(Ref*)
{
    GlobalMethods::soundButton();
    if (auto* dialog = _popupManager->getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose))
        dialog->showForInfoNightlyLevel();
}

void Scene_Map::onButtonPressedGoldMineEvent(Ref*)
{
    GlobalMethods::soundButton();
    showScene(E_GAME_SCENE::eGoldMineEvent, /*fast=*/true);
}

void Scene_Map::onButtonPressedLeaderboard(Ref*)
{
    GlobalMethods::soundButton();
    PlatformGameSupport* platform = PlatformGameSupport::getInstance();
    if (platform->isEnabled())
        platform->showLeaderboard(C_IOS_GAME_CENTER_GLOBAL_LEADERBOARD_ID);
}

void Scene_Map::onSpecialButtonPressed()
{
    Scene_Basic::onSpecialButtonPressed();
}

// The tag names the question that the box asked. One without a case of its own, such as
// C_MSGBOX_TAG_FB_LOGIN_FAIL from onLoginError, reaches the default, so OK merely closes the box.
void Scene_Map::onButtonPressedMessageBoxOk(MenuNode* box, unsigned tag)
{
    box->closeDialog();
    switch (tag) {
    case C_MSGBOX_TAG_FB_LOGOUT:
    case C_MSGBOX_TAG_SERVER_DISABLE: PlatformUtils::enableServer(false); break;
    case C_MSGBOX_TAG_ADS_DISABLE: PlatformUtils::enableAds(false); break;
    case C_MSGBOX_TAG_PUSH_DISABLE: PlatformUtils::enablePush(false); break;
    case C_MSGBOX_TAG_KILL_APP: PlatformUtils::exitApp(); break;
    default: break;
    }
}

void Scene_Map::onButtonPressedMessageBoxCancel(MenuNode* box, unsigned)
{
    box->closeDialog();
}

// Opens the same scene as onButtonPressedRerirav, but with neither the click sound nor the
// tutorial step.
void Scene_Map::onButtonPressedReriravJewel()
{
    showScene(E_GAME_SCENE::eReriravUpgrade, /*fast=*/true);
}

void Scene_Map::showRedeemCodeDialog()
{
    openDialog(E_DIALOG_TYPE::ePromoCodes);
}

void Scene_Map::onLoggedIn(Notification*)
{
    // A silent login at the start is not news to the player.
    if (FacebookKit::getInstance()->isInteractiveLogin())
        onDisplayFacebookLoggedIn();
}

void Scene_Map::onLoggedOut(Notification*)
{
    // A map that was never played has no avatar.
    if (_playerIcon)
        _playerIcon->showDefaultAvatar();
}

void Scene_Map::onUpdateTutorial(Notification*)
{
    updateReriravAndMagicBoxAvailability();
}

void Scene_Map::onLoginError(Notification* event)
{
    const bool noNetwork = Notification_onLoginError::read(event) == kLoginErrorNoNetwork;
    auto* box = _popupManager->getDialog<Dialog_MessageBox>(E_DIALOG_TYPE::eMessageBox);
    if (!box)
        return;
    box->showBasic(noNetwork ? "Various.ID_TXT_MINPOP_HEAD_NET_FAIL" : "Various.ID_TXT_MINPOP_HEAD_FBLOGIN_FAIL",
                   noNetwork ? "Various.ID_TXT_MINPOP_BODY_NET_FAIL" : "Various.ID_TXT_MINPOP_BODY_FBLOGIN_FAIL",
                   C_MSGBOX_TAG_FB_LOGIN_FAIL, E_MESSAGEBOX_TYPE::eOk, kLoginErrorWidthShare * widthOf(this));
}

// The event must not be null, since the login type is read from it. Cancelling any other kind of
// login changes nothing here.
void Scene_Map::onLoginCancel(Notification* event)
{
    WREN_ASSERT(event);
    if (Notification_onLoginCancel::read(event) != E_LOGIN_TYPE::eFacebook)
        return;
    CMain::getInstance()->cancelFacebook();
    // The world comes from the saved user data and not from this map's _worldType, so the scene
    // opened next can be that of another world.
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
}

void Scene_Map::onNotificationCollertorUpdate(Notification*) {}

void Scene_Map::onCRMChanged(Notification*) {}

void Scene_Map::onLoggedInByFacebook(Notification*)
{
    // Looks at the topmost dialog only: a level dialog lying under another one stays open, and so
    // does a dialog of any other type.
    Dialog_BasicPopupDuv* top = _popupManager->getCurrentDialog();
    if (top && top->getDialogType() == E_DIALOG_TYPE::eInfoWinLoose)
        top->onButtonBackPressed();
}

void Scene_Map::onADsChangeAvailability(Notification*)
{
    // While any dialog is open, the button keeps the state it has.
    if (_popupManager->getDialogCount() == 0)
        updateVideoButton();
}

void Scene_Map::onADsDid_StartSucceeded(Notification*) {}

void Scene_Map::onADsDid_EndFailed(Notification*)
{
    if (!isMapVideo())
        return;
    updateVideoButton();
    onAdsFailure(/*secondWording=*/true);
}

void Scene_Map::onADsDid_Close(Notification*)
{
    if (!isMapVideo())
        return;
    // Has to be set before updateVideoButton, which reads it. From then on the button stays hidden
    // as long as the flag is set, even if another video becomes available.
    _videoClosed = true;
    updateVideoButton();
    ADsHelpers::getInstance()->setMapAdIsReady(false);
}

// The one rule for the video button: it shows when no map video has been closed and ads are
// available. With _videoClosed true and ads available it is hidden, just as with both false.
void Scene_Map::updateVideoButton()
{
    if (_buttonVideo)
        showAndEnable(_buttonVideo, !_videoClosed && ADsHelpers::getInstance()->getADsAvailable());
}

void Scene_Map::onADsDid_EndSucceeded(Notification*)
{
    if (!isMapVideo())
        return;
    // The gold is credited before the reward screen opens, so the payment does not wait for the
    // player to dismiss it. Both calls take the same constant, which keeps the 10 gold shown equal
    // to the 10 paid.
    LogicManager::getInstance()->magicBox->claimRewardToUser(kVideoReward, /*asPurchase=*/false);
    showRewardScreen(kVideoReward, /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

} // namespace game
