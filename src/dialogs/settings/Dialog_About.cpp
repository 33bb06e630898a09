/*
 * Builds an about page once and refreshes one line of it at each show. initGUI adds the version,
 * the buttons and, if the feature is on, the support block, then gives the page buttons one size
 * and lays everything out in a single column. Sizes have to be settled before the frame is fitted
 * to them. The settings decide at build time which parts exist; the members of absent parts stay
 * null, and later steps test for that.
 */
#include "dialogs/settings/Dialog_About.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/GlobalSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/enums/OnlineEnums.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "online/NetworkHandler.h"
#include "online/services/CRMHelper.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kHeadingFontSize = 20.0f;
constexpr float kFontSize = 12.0f;
constexpr float kBackendIdFontSize = 6.0f;
constexpr float kPageButtonMarginShare = 1.5f;
constexpr Size kPageButtonMargin{kPageButtonMarginShare * C_GUI_DEFAULT_IN_OFFSET,
                                 kPageButtonMarginShare* C_GUI_DEFAULT_IN_OFFSET};
/// The address is a text link.
constexpr Size kNoMargin{0.0f, 0.0f};
/// The gaps between the caption and the content, and around the content.
constexpr int kVerticalEdges = 5;

constexpr const char* kCaption = "Options.ID_TXT_POP_HEAD_ABOUT";
constexpr const char* kVersionCaption = "Options.ID_TXT_POP_BODY_ABOUT_VERSION";
constexpr const char* kTermsText = "Options.ID_TXT_POP_BUTT_ABOUT_TERMS";
constexpr const char* kPrivacyText = "Options.ID_TXT_POP_BUTT_ABOUT_PRIVACY";
constexpr const char* kRedeemText = "Various.ID_TXT_BUTT_REDEEM";
constexpr const char* kSupportText = "Options.ID_TXT_POP_BODY_ABOUT_SUPPORT";
/// Replaced at every show.
constexpr const char* kBackendIdPlaceholder = "x";

// Reads the singleton at each use, so a setting changed in the meantime is seen.
GlobalSettings& settings()
{
    return *GlobalSettings::getInstance();
}

} // namespace

Dialog_About* Dialog_About::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_About>(menuDelegate, transitionDelegate);
}

Dialog_About::~Dialog_About() = default;

void Dialog_About::initGUI(bool)
{
    // The base class sets up first, since the steps below use its caption and menu. The scroll
    // argument of this method is ignored: the page does not scroll.
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addVersion();
    addButtons();
    if (settings().supportFeature)
        addSupport();
    sizeButtons();
    fitAndLayOut();
}

void Dialog_About::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // The label exists only if addButtons found the backend on and the consent given, so a consent
    // given later adds no id to a dialog that is already built.
    if (_backendIdLabel)
        _backendIdLabel->setString(format("Playfab: %s", NetworkHandler::getInstance()->getPlayFabID().c_str()));
}

void Dialog_About::addVersion()
{
    _versionCaption = GameText::getLabelWithFontTranslated(kVersionCaption, kHeadingFontSize);
    addChild(_versionCaption);
    _versionLabel = GameText::getLabelWithFont(PlatformUtils::getAppVersion(E_GAME_VERSION::eCodeAndName), kFontSize);
    addChild(_versionLabel);
}

void Dialog_About::addButtons()
{
    _termsButton = addPageButton(kTermsText, &Dialog_About::onButtonPressedTermsOfUse);
    _privacyButton = addPageButton(kPrivacyText, &Dialog_About::onButtonPressedPrivacyStatement);
    // Promo codes are checked by the backend, which the player must have allowed.
    if (!settings().backendFeature || !settings().serverOptIn)
        return;
    _redeemButton = addPageButton(kRedeemText, &Dialog_About::onButtonPressedRedeemCode);
    _backendIdLabel = GameText::getLabelWithFont(kBackendIdPlaceholder, kBackendIdFontSize);
    addChild(_backendIdLabel);
}

// bind_front ties the member function to this dialog and leaves the sender as the remaining
// argument. The callback holds a plain pointer, so it must not run after the dialog is gone.
UB_Value* Dialog_About::addPageButton(const char* textKey, void (Dialog_About::*handler)(Ref*))
{
    UB_Value* button = UniversalButton::create<UB_Value*>(kFontSize, std::bind_front(handler, this));
    button->setValue(textKey, /*translate=*/true);
    // This size is provisional: sizeButtons replaces it, with the terms and privacy sizes as its
    // input.
    button->autoSize(kPageButtonMargin);
    _menu->addChild(button);
    return button;
}

// Label and button are created together, which lets fitAndLayOut test the label alone before it
// places both.
void Dialog_About::addSupport()
{
    _supportLabel = GameText::getLabelWithFontTranslated(kSupportText, kHeadingFontSize);
    addChild(_supportLabel);
    _supportButton = UniversalButton::create<UB_ValueNoBackground*>(
        kFontSize, std::bind_front(&Dialog_About::onButtonPressedSupportEmail, this));
    _supportButton->setValue(C_TARROWGAMES_SUPPROT_EMAIL, /*translate=*/false);
    _supportButton->autoSize(kNoMargin);
    _menu->addChild(_supportButton);
}

void Dialog_About::sizeButtons()
{
    // Width and height are compared separately, so the result may match neither button: 80 by 20
    // and 110 by 18 give 110 by 20. The redeem button takes this size without counting towards it.
    const Size size{std::max(widthOf(_termsButton), widthOf(_privacyButton)),
                    std::max(heightOf(_termsButton), heightOf(_privacyButton))};
    for (UB_Value* button : {_termsButton.get(), _privacyButton.get(), _redeemButton.get()}) {
        if (button)
            button->setContentSize(size);
    }
}

void Dialog_About::fitAndLayOut()
{
    const NodeSizes sizes = getNodeSizes(
        std::vector<Node*>{_caption.get(), _versionCaption.get(), _versionLabel.get(), _supportLabel.get(),
                           _supportButton.get(), _termsButton.get(), _redeemButton.get(), _privacyButton.get()});
    // The backend id is small print below everything, and the frame's edge would cross it on tall screens.
    const float backendIdRoom = _backendIdLabel ? kGap + heightOf(_backendIdLabel) : 0.0f;
    Size size = sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges);
    // The list of sizes above leaves the backend id out, so its room is added here: kGap + 8 for a
    // label 8 high, 0 without one. The height is that of the placeholder, as the real id is set
    // later, in onBeforeShow.
    size.height += backendIdRoom;
    templateFitDialogSize(size);

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_versionCaption, _caption, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_versionLabel, _versionCaption, E_SIDE::eBelow, kGap);
    // The terms button hangs below whatever ends the block above it: the support button if there
    // is one, else the version label.
    Node* aboveTerms = _versionLabel;
    if (_supportLabel) {
        GlobalMethods::positionNodeSnapToNodeCenter(_supportLabel, _versionLabel, E_SIDE::eBelow, kEdge);
        GlobalMethods::positionNodeSnapToNodeCenter(_supportButton, _supportLabel, E_SIDE::eBelow, kGap);
        aboveTerms = _supportButton;
    }
    GlobalMethods::positionNodeSnapToNodeCenter(_termsButton, aboveTerms, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_privacyButton, _termsButton, E_SIDE::eBelow, kEdge);
    // The redeem button and the id label are made together, so this one test also keeps a null
    // _backendIdLabel from being placed.
    if (!_redeemButton)
        return;
    GlobalMethods::positionNodeSnapToNodeCenter(_redeemButton, _privacyButton, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_backendIdLabel, _redeemButton, E_SIDE::eBelow, kGap);
}

void Dialog_About::onButtonPressedTermsOfUse(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::eTerms);
}

void Dialog_About::onButtonPressedPrivacyStatement(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy);
}

void Dialog_About::onButtonPressedRedeemCode(Ref*)
{
    GlobalMethods::soundButton();
    // Without a menu delegate the press only plays the sound.
    if (_menuDelegate)
        _menuDelegate->showRedeemCodeDialog();
}

void Dialog_About::onButtonPressedSupportEmail(Ref*)
{
    GlobalMethods::soundButton();
    PlatformUtils::sendEmail(GameText::getTranslation(kSupportText), "", C_TARROWGAMES_SUPPROT_EMAIL);
}

} // namespace game
