/*
 * Builds a page with three consent toggles above three link buttons and keeps the toggles in step
 * with the settings. The toggles take their state from the settings at creation, at each show and
 * after ads or push are enabled here. Pressing while a consent is off asks the platform to enable
 * it; pressing while it is on only informs the menu delegate and changes no setting here. The link
 * buttons open the terms, the privacy statement or the feedback page.
 */
#include "dialogs/settings/Dialog_Privacy.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/enums/OnlineEnums.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/CRMHelper.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 20.0f;
/// The gaps between the caption and the column, and around the column.
constexpr int kVerticalEdges = 6;

constexpr const char* kCaption = "Options.ID_TXT_POP_HEAD_PRIVACY";
constexpr const char* kAdsText = "Options.ID_TXT_POP_BUTT_ENABLE_ADS";
constexpr const char* kPushText = "Options.ID_TXT_POP_BUTT_ENABLE_PUSH";
constexpr const char* kServerText = "Options.ID_TXT_POP_BUTT_ENABLE_SERVER";
constexpr const char* kTermsText = "Options.ID_TXT_POP_BUTT_ABOUT_TERMS";
constexpr const char* kPrivacyText = "Options.ID_TXT_POP_BUTT_ABOUT_PRIVACY";
constexpr const char* kHelpText = "Options.ID_TXT_POP_OPT_BUTT_HELP";

GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

} // namespace

Dialog_Privacy* Dialog_Privacy::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_Privacy>(menuDelegate, transitionDelegate);
}

Dialog_Privacy::~Dialog_Privacy() = default;

bool Dialog_Privacy::isPushOn()
{
    // Both flags are needed: an opt-in that the player never asked for shows as off, and so does a
    // request without an opt-in.
    return settings().pushOptIn && settings().pushAskedByUser;
}

void Dialog_Privacy::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addToggles();
    addPageButtons();
    fitAndLayOut();
}

void Dialog_Privacy::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // Consents can change after the dialog was built, for example when a server login succeeds, so
    // the states read at creation may be out of date.
    showConsents();
}

void Dialog_Privacy::addToggles()
{
    _adsToggle = createOptionToggle(kAdsText, "ads_on.png", "ads_off.png", settings().adsOptIn,
                                    std::bind_front(&Dialog_Privacy::onButtonPressedAds, this));
    _pushToggle = createOptionToggle(kPushText, "notifications_on.png", "notifications_off.png", isPushOn(),
                                     std::bind_front(&Dialog_Privacy::onButtonPressedPush, this));
    _serverToggle = createOptionToggle(kServerText, "server_on.png", "server_off.png", settings().serverOptIn,
                                       std::bind_front(&Dialog_Privacy::onButtonPressedServer, this));
}

void Dialog_Privacy::addPageButtons()
{
    _termsButton = createOptionButton(kTermsText, "terms_icon.png",
                                      std::bind_front(&Dialog_Privacy::onButtonPressedTermsOfUse, this));
    _privacyButton = createOptionButton(kPrivacyText, "privacy_icon.png",
                                        std::bind_front(&Dialog_Privacy::onButtonPressedPrivacyStatement, this));
    _helpButton =
        createOptionButton(kHelpText, "help_icon.png", std::bind_front(&Dialog_Privacy::onButtonPressedHelp, this));
}

void Dialog_Privacy::showConsents()
{
    _adsToggle->setToggleState(settings().adsOptIn);
    _pushToggle->setToggleState(isPushOn());
    _serverToggle->setToggleState(settings().serverOptIn);
}

void Dialog_Privacy::fitAndLayOut()
{
    // The order here is the order on screen, from top to bottom. The buttons join the menu only in
    // the loop below, so one missing from this list would be neither sized nor added.
    const std::vector<UniversalButton*> column{_adsToggle,   _pushToggle,    _serverToggle,
                                               _termsButton, _privacyButton, _helpButton};
    const NodeSizes sizes = getNodeSizes(std::vector<Node*>(column.begin(), column.end()));
    for (UniversalButton* button : column) {
        // The sizes were measured before this loop, from the buttons as created, so resizing one
        // does not affect the next.
        button->setContentSize(sizes.largest);
        _menu->addChild(button);
    }
    // The caption counts for the width only: 180 wide over buttons 140 wide, it makes the frame
    // 180 plus two edges. Its height has to fit into the vertical edges, as the sum covers just
    // the buttons.
    templateFitDialogSize(
        {std::max(widthOf(_caption), sizes.largest.width) + 2 * kEdge, sizes.sum.height + kVerticalEdges * kEdge});

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    Node* above = _caption;
    // Only the first button keeps two edges of distance, from the caption; the loop then switches
    // to kGap between the buttons.
    float gap = 2 * kEdge;
    for (UniversalButton* button : column) {
        GlobalMethods::positionNodeSnapToNodeCenter(button, above, E_SIDE::eBelow, gap);
        above = button;
        gap = kGap;
    }
}

void Dialog_Privacy::onButtonPressedAds(Ref*)
{
    // With the consent already given, the press goes to the delegate and leaves the toggle alone.
    // Without a delegate nothing happens.
    if (settings().adsOptIn) {
        if (_menuDelegate)
            _menuDelegate->onButtonPressedDissableAds();
        return;
    }
    PlatformUtils::enableAds(true);
    if (_menuDelegate)
        _menuDelegate->onADsEnabled();
    // Read back from the settings instead of assumed true, so an opt-in that did not take effect
    // shows as off.
    _adsToggle->setToggleState(settings().adsOptIn);
}

void Dialog_Privacy::onButtonPressedPush(Ref*)
{
    if (isPushOn()) {
        if (_menuDelegate)
            _menuDelegate->onButtonPressedDissablePush();
        return;
    }
    // The request is passed on before push is enabled and the toggle updated, because isPushOn
    // needs the player's request as well as the opt-in.
    if (_menuDelegate)
        _menuDelegate->setPushRequestedByUser(true);
    PlatformUtils::enablePush(true);
    _pushToggle->setToggleState(isPushOn());
}

void Dialog_Privacy::onButtonPressedServer(Ref*)
{
    if (settings().serverOptIn) {
        if (_menuDelegate)
            _menuDelegate->onButtonPressedDissableServer();
        return;
    }
    // The opt-in is set by the backend once the login has succeeded, and shows at the next show.
    PlatformUtils::enableServer(true);
}

void Dialog_Privacy::onButtonPressedTermsOfUse(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::eTerms);
}

void Dialog_Privacy::onButtonPressedPrivacyStatement(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy);
}

void Dialog_Privacy::onButtonPressedHelp(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showFeedback();
}

} // namespace game
