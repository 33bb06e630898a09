/*
 * Builds a column of option buttons whose length depends on the feature flags in GlobalSettings,
 * and sizes the dialog around it. Every button goes through addToColumn, so the order of the add
 * calls is the order on screen, and the layout runs once all are in. Presses either change a
 * device setting on the spot, start a Facebook sign-in, or go to the menu delegate through report.
 * The sign-in button mirrors CMain's loginType, which is read again before each show.
 */
#include "dialogs/settings/Dialog_Settings.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/enums/OnlineEnums.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/FacebookKit.h"

#include <functional>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 22.0f;

constexpr const char* kCaption = "Options.ID_TXT_POP_HEAD_OPTIONS";
constexpr const char* kLoginText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGIN";
constexpr const char* kLogoutText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGOUT";
constexpr const char* kInviteText = "Options.ID_TXT_POP_OPT_BUTT_INVITE_FRIENDS";
constexpr const char* kPrivacyText = "OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY";
constexpr const char* kAboutText = "Options.ID_TXT_POP_OPT_BUTT_ABOUT";
constexpr const char* kStoneTilesText = "Options.ID_TXT_POP_OPT_BUTT_STONE_TILES";
constexpr const char* kRurovarTilesText = "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES";

GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

const char* tilesText(bool stoneTiles)
{
    return stoneTiles ? kStoneTilesText : kRurovarTilesText;
}

const char* loginText(E_LOGIN_TYPE login)
{
    return login != E_LOGIN_TYPE::eNil ? kLogoutText : kLoginText;
}

// Calls one delegate method through a member pointer, so that the null check stands in one place;
// without a scene the press has no further effect.
void report(IMenuNodeDelegate* scene, void (IMenuNodeDelegate::*operation)())
{
    if (scene)
        (scene->*operation)();
}

} // namespace

Dialog_Settings* Dialog_Settings::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_Settings>(menuDelegate, transitionDelegate);
}

Dialog_Settings::~Dialog_Settings() = default;

// The column is never empty, as addSwitches runs whatever the flags say; fitAndLayOut relies on
// that when it reads the last button. It comes last because it measures all the buttons.
void Dialog_Settings::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    if (settings().facebookFeature)
        addFacebookButtons();
    if (settings().supportFeature)
        addSupportButtons();
    addSwitches();
    fitAndLayOut();
}

void Dialog_Settings::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    updateFBButton(CMain::getInstance()->loginType);
}

void Dialog_Settings::onAfterHide(Node* node)
{
    Dialog_BasicPopupDuv::onAfterHide(node);
}

void Dialog_Settings::addFacebookButtons()
{
    const E_LOGIN_TYPE login = CMain::getInstance()->loginType;
    _loginButton = addButton(loginText(login), "facebook_icon.png", &Dialog_Settings::onButtonPressedFacebookLogin);
    _inviteButton = addButton(kInviteText, "invite_icon.png", &Dialog_Settings::onButtonPressedFacebookInvite);
    // Must follow the creation of both buttons, since updateFBButton checks only the sign-in
    // button for null and then uses the invite button too.
    updateFBButton(login);
}

void Dialog_Settings::addSupportButtons()
{
    addButton(kPrivacyText, "help_icon.png", &Dialog_Settings::onButtonPressedPrivacySupport);
    addButton(kAboutText, "about_icon.png", &Dialog_Settings::onButtonPressedAbout);
}

void Dialog_Settings::addSwitches()
{
    addToColumn(createSoundEffectsSwitch(std::bind_front(&Dialog_Settings::onButtonPressedSounds, this)));
    addToColumn(createMusicSwitch(std::bind_front(&Dialog_Settings::onButtonPressedMusic, this)));
    // Text and icon both start from the stored flag; onButtonPressedTiles later changes the two
    // together.
    addToColumn(createOptionToggle(tilesText(settings().stoneTiles), "yellow_icon_rerirav_stone.png",
                                   "yellow_icon_rerirav.png", settings().stoneTiles,
                                   std::bind_front(&Dialog_Settings::onButtonPressedTiles, this)));
}

// The callback holds a plain `this`, so the button must not be pressed once the dialog is gone.
UB_Icon_Value* Dialog_Settings::addButton(const std::string& textKey, const std::string& icon,
                                          void (Dialog_Settings::*handler)(Ref*))
{
    UB_Icon_Value* button = createOptionButton(textKey, icon, std::bind_front(handler, this));
    addToColumn(button);
    return button;
}

void Dialog_Settings::addToColumn(UniversalButton* button)
{
    _menu->addChild(button);
    _column.push_back(button);
}

void Dialog_Settings::fitAndLayOut()
{
    // Measured before the buttons are made equal, so the sum counts their own heights. Buttons of
    // 30, 30 and 40 sum to 100 but take 120 once all are 40 high; the overflow step below makes up
    // for such a difference.
    const NodeSizes sizes = getNodeSizes(std::vector<Node*>(_column.begin(), _column.end()));
    for (UniversalButton* button : _column)
        button->setContentSize(sizes.largest);
    // One edge of height per button: all features on give 2 + 2 + 3 = 7 edges, the switches alone
    // only 3.
    const float buttons = static_cast<float>(_column.size());
    const Size inner{sizes.largest.width + 2 * kEdge, sizes.sum.height + buttons * kEdge};
    templateFitDialogSize(inner);
    placeColumn();

    // An edge per button leaves too little room for the caption when only the switches are on, or on tall screens,
    // where the caption keeps clear of the notch; the dialog then grows until the column ends the caption's inset
    // above its bottom.
    const float overflow = getTouchRect().minY() + kGap - _column.back()->getBoundingBox().minY();
    // Y grows upwards, so a positive value means that the last button ends too low. With the
    // dialog's bottom at 0, a gap of 10 and a button ending at -15, the overflow is 25 and the
    // dialog grows by that much.
    if (overflow <= 0.0f)
        return;
    templateFitDialogSize({inner.width, inner.height + overflow});
    // The first placement hung from the old top edge, so the whole column is placed again after
    // the resize.
    placeColumn();
}

// Hangs the caption from the top edge and each button from the node above it. The first gap, below
// the caption, is two edges; the later ones are the smaller inset. It can be run again after each
// change of size.
void Dialog_Settings::placeColumn()
{
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    Node* above = _caption;
    float gap = 2 * kEdge;
    for (UniversalButton* button : _column) {
        GlobalMethods::positionNodeSnapToNodeCenter(button, above, E_SIDE::eBelow, gap);
        above = button;
        gap = kGap;
    }
}

// Brings colour, text and the invite button in line with the sign-in state; inviting is open only
// to a signed-in player. It also enables the sign-in button again after a press has shut it.
void Dialog_Settings::updateFBButton(E_LOGIN_TYPE login)
{
    if (!_loginButton)
        return;
    // Saved before the text changes and put back at the end, because the column was laid out with
    // one size for all buttons.
    const Size size = _loginButton->getContentSize();
    const bool signedIn = login != E_LOGIN_TYPE::eNil;
    if (signedIn)
        _loginButton->setBackground_Blue();
    else
        _loginButton->setBackground_Green();
    _loginButton->setValue(loginText(login), /*translate=*/true);
    _inviteButton->setEnabled(signedIn);
    _loginButton->setEnabled(true);
    _loginButton->setContentSize(size);
}

void Dialog_Settings::onButtonPressedFacebookLogin(Ref*)
{
    GlobalMethods::soundButton();
    // Blocks a second press while the sign-in or sign-out is under way; the next updateFBButton,
    // at the latest on the next show, opens the button again.
    _loginButton->setEnabled(false);
    if (CMain::getInstance()->loginType == E_LOGIN_TYPE::eNil)
        FacebookKit::getInstance()->login(/*interactive=*/true);
    else
        report(_menuDelegate, &IMenuNodeDelegate::onButtonPressedLogout);
}

void Dialog_Settings::onButtonPressedFacebookInvite(Ref*)
{
    GlobalMethods::soundButton();
    report(_menuDelegate, &IMenuNodeDelegate::showSocialInvite);
}

void Dialog_Settings::onButtonPressedPrivacySupport(Ref*)
{
    GlobalMethods::soundButton();
    report(_menuDelegate, &IMenuNodeDelegate::showPrivacySetting);
}

void Dialog_Settings::onButtonPressedAbout(Ref*)
{
    GlobalMethods::soundButton();
    report(_menuDelegate, &IMenuNodeDelegate::onButtonPressedAbout);
}

void Dialog_Settings::onButtonPressedSounds(Ref* sender)
{
    switchSoundEffects(sender);
}

void Dialog_Settings::onButtonPressedMusic(Ref* sender)
{
    switchMusic(sender);
}

void Dialog_Settings::onButtonPressedTiles(Ref* sender)
{
    GlobalMethods::soundButton();
    settings().stoneTiles = !settings().stoneTiles;
    settings().serialize();
    // The setting is already stored here; a sender of another type only misses the change of icon
    // and text.
    if (auto* toggle = dynamic_cast<UB_Icon_ValueToggle*>(sender)) {
        toggle->setToggleState(settings().stoneTiles);
        toggle->setValue(tilesText(settings().stoneTiles), /*translate=*/true);
    }
}

} // namespace game
