/*
 * Builds a popup with one column of equally large buttons and handles their presses. The builders
 * called by initGUI append each button both to the menu and to _column, whose order is the order
 * on screen, and fitAndLayOut then sizes and stacks whatever was collected. A press on a toggle
 * flips a saved setting and redraws the toggle from the new value; the other presses go to the
 * menu delegate, except signing in, which goes to FacebookKit. The sign-in state is not kept here
 * but read from CMain, at building and before each showing.
 */
#include "dialogs/Dialog_Settings.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/enums/OnlineEnums.h"
#include "core/sound/Manager_Sound.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/IMenuNodeDelegate.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/FacebookKit.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kFontSize = 12.0f;
constexpr Size kButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_NEW_UI_GLOW_OFFSET};

constexpr const char* kCaption = "Options.ID_TXT_POP_HEAD_OPTIONS";
constexpr const char* kLoginText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGIN";
constexpr const char* kLogoutText = "Options.ID_TXT_POP_OPT_BUTT_FBLOGOUT";
constexpr const char* kInviteText = "Options.ID_TXT_POP_OPT_BUTT_INVITE_FRIENDS";
constexpr const char* kPrivacyText = "OtherPopups.ID_TXT_POP_OPT_BUTT_PRIVACY";
constexpr const char* kAboutText = "Options.ID_TXT_POP_OPT_BUTT_ABOUT";
constexpr const char* kSoundText = "Options.ID_TXT_POP_OPT_BUTT_SOUND";
constexpr const char* kMusicText = "Options.ID_TXT_POP_OPT_BUTT_MUSIC";
constexpr const char* kStoneTilesText = "Options.ID_TXT_POP_OPT_BUTT_STONE_TILES";
constexpr const char* kRurovarTilesText = "Options.ID_TXT_POP_OPT_BUTT_RUROVAR_TILES";

Manager_Sound& sound()
{
    return *Manager_Sound::getInstance();
}

GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

const char* tilesText(bool stoneTiles)
{
    return stoneTiles ? kStoneTilesText : kRurovarTilesText;
}

// Takes the delegate's method as a member pointer, so that the null check stands in one place;
// without a delegate the press has no effect beyond what its handler did itself.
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

void Dialog_Settings::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // Both features are read once, while building, so a later change does not add or remove
    // buttons. The column holds between three buttons (the toggles alone) and seven (2 + 2 + 3).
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
    // The player may have signed in or out since the dialog was built. This also enables the
    // sign-in button again after a press has disabled it.
    updateFBButton(CMain::getInstance()->loginType);
}

void Dialog_Settings::onAfterHide(Node* node)
{
    Dialog_BasicPopupDuv::onAfterHide(node);
}

void Dialog_Settings::addFacebookButtons()
{
    _loginButton = addButton("", "facebook_icon.png", &Dialog_Settings::onButtonPressedFacebookLogin);
    _inviteButton = addButton(kInviteText, "invite_icon.png", &Dialog_Settings::onButtonPressedFacebookInvite);
    // Must follow the creation of both buttons, because updateFBButton also changes the invite
    // button.
    updateFBButton(CMain::getInstance()->loginType);
    // The sign-in text was not there yet when the button was first measured.
    _loginButton->autoSize(kButtonMargin);
}

void Dialog_Settings::addSupportButtons()
{
    addButton(kPrivacyText, "help_icon.png", &Dialog_Settings::onButtonPressedPrivacySupport);
    addButton(kAboutText, "about_icon.png", &Dialog_Settings::onButtonPressedAbout);
}

void Dialog_Settings::addSwitches()
{
    addToggle(kSoundText, "sounds_on.png", "sounds_off.png", sound().isSoundEnabled(),
              &Dialog_Settings::onButtonPressedSounds);
    addToggle(kMusicText, "music_on.png", "music_off.png", sound().isMusicEnabled(),
              &Dialog_Settings::onButtonPressedMusic);
    // Unlike sound and music, this toggle changes its text with its state, so the first text has
    // to match the saved setting too.
    addToggle(tilesText(settings().stoneTiles), "yellow_icon_rerirav_stone.png", "yellow_icon_rerirav.png",
              settings().stoneTiles, &Dialog_Settings::onButtonPressedTiles);
}

UB_Icon_Value* Dialog_Settings::addButton(const std::string& textKey, const std::string& icon,
                                          void (Dialog_Settings::*handler)(Ref*))
{
    // The callback keeps a plain pointer to this dialog, so the button must not be pressed once
    // the dialog is gone.
    UB_Icon_Value* button = UniversalButton::create<UB_Icon_Value*>(kFontSize, std::bind_front(handler, this));
    if (!textKey.empty())
        button->setValue(textKey, /*translate=*/true);
    button->setIcon(icon);
    // Measured only after text and icon are set, since both take up room.
    button->autoSize(kButtonMargin);
    _menu->addChild(button);
    _column.push_back(button);
    return button;
}

UB_Icon_ValueToggle* Dialog_Settings::addToggle(const std::string& textKey, const std::string& onIcon,
                                                const std::string& offIcon, bool on,
                                                void (Dialog_Settings::*handler)(Ref*))
{
    UB_Icon_ValueToggle* toggle =
        UniversalButton::create<UB_Icon_ValueToggle*>(kFontSize, std::bind_front(handler, this));
    toggle->setValue(textKey, /*translate=*/true);
    toggle->setToggleIcons(onIcon, offIcon);
    toggle->setToggleState(on);
    toggle->autoSize(kButtonMargin);
    _menu->addChild(toggle);
    _column.push_back(toggle);
    return toggle;
}

void Dialog_Settings::fitAndLayOut()
{
    const NodeSizes sizes = getNodeSizes(std::vector<Node*>(_column.begin(), _column.end()));
    for (UniversalButton* button : _column)
        button->setContentSize(sizes.largest);
    // Every button brings its own height plus one kEdge: the three toggles alone need their summed
    // heights plus 3 * kEdge.
    const float buttons = static_cast<float>(_column.size());
    templateFitDialogSize({sizes.largest.width + 2 * kEdge, sizes.sum.height + buttons * kEdge});

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    Node* above = _caption;
    // The first button keeps a wider distance from the caption; from the second on, the gap is
    // kGap. Each button is placed against the one above it, so the loop has to run from top to
    // bottom.
    float gap = 2 * kEdge;
    for (UniversalButton* button : _column) {
        GlobalMethods::positionNodeSnapToNodeCenter(button, above, E_SIDE::eBelow, gap);
        above = button;
        gap = kGap;
    }
}

void Dialog_Settings::updateFBButton(E_LOGIN_TYPE login)
{
    // Without the Facebook feature there is no sign-in button. The invite button is created
    // together with it, so this one check covers both.
    if (!_loginButton)
        return;
    // Kept and put back at the end, so that a new text or background cannot pull the button out of
    // the width it shares with the column.
    const Size size = _loginButton->getContentSize();
    const bool signedIn = login != E_LOGIN_TYPE::eNil;
    if (signedIn)
        _loginButton->setBackground_Blue();
    else
        _loginButton->setBackground_Green();
    _loginButton->setValue(signedIn ? kLogoutText : kLoginText, /*translate=*/true);
    _inviteButton->setEnabled(signedIn);
    _loginButton->setEnabled(true);
    _loginButton->setContentSize(size);
}

void Dialog_Settings::onButtonPressedFacebookLogin(Ref*)
{
    GlobalMethods::soundButton();
    // Blocks a second press while signing in or out is under way; the button stays disabled until
    // updateFBButton runs again.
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
    GlobalMethods::soundButton();
    // The new state is worked out once and used for both the saved setting and the icon, so the
    // two cannot disagree.
    const bool on = !sound().isSoundEnabled();
    sound().setSoundEnabled(on, /*save=*/true);
    // A sender of another type still switches the setting; only the redraw is left out.
    if (auto* toggle = dynamic_cast<UB_Icon_ValueToggle*>(sender))
        toggle->setToggleState(on);
}

void Dialog_Settings::onButtonPressedMusic(Ref* sender)
{
    GlobalMethods::soundButton();
    const bool on = !sound().isMusicEnabled();
    sound().setMusicEnabled(on, /*save=*/true);
    if (auto* toggle = dynamic_cast<UB_Icon_ValueToggle*>(sender))
        toggle->setToggleState(on);
}

void Dialog_Settings::onButtonPressedTiles(Ref* sender)
{
    GlobalMethods::soundButton();
    settings().stoneTiles = !settings().stoneTiles;
    // Saved after the flip, so that the new choice is what gets written.
    settings().serialize();
    if (auto* toggle = dynamic_cast<UB_Icon_ValueToggle*>(sender)) {
        toggle->setToggleState(settings().stoneTiles);
        toggle->setValue(tilesText(settings().stoneTiles), /*translate=*/true);
    }
}

} // namespace game
