/*
 * Builds a small popup that asks for push notifications and acts on its two buttons. The steps of
 * initGUI have a fixed order: the base popup and its caption, then the text and the picture, then
 * the buttons, and the layout last because it measures nodes the earlier steps created. The yes
 * button turns push on and closes the dialog, while the privacy button opens a help page and
 * leaves the dialog up.
 */
#include "dialogs/social/DialogSocial_AllowNotify.h"

#include "core/constants/GuiConstants.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/CRMHelper.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;

constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_HEAD_NOTIFY";
constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kBody = "OtherPopups.ID_TXT_POP_BODY_NOTIFY";
constexpr float kBodyFontSize = 12.0f;
// One edge offset is taken off in all, so the centred text keeps half an offset free on either
// side.
constexpr float kBodyWidth = C_DIALOG_DEFAULT_WIDTH_TINY - kEdge;
constexpr float kPictureScale = 1.5f;

constexpr const char* kPrivacyText = "Options.ID_TXT_POP_BUTT_ABOUT_PRIVACY";
constexpr const char* kYesText = "Options.ID_TXT_POP_BUTT_ENABLE";
constexpr float kYesFontSize = 14.0f;
constexpr Size kYesMargin{kEdge, kIn};

constexpr float kSideEdges = 2;
/// Between the caption, the picture, the text and the privacy button; the yes button follows at one edge.
constexpr float kWideGap = 2 * kEdge;
/// The gaps between the five rows and below the last, in edge offsets.
constexpr float kSpareEdges = 4 + 2;

} // namespace

DialogSocial_AllowNotify* DialogSocial_AllowNotify::create(IMenuNodeDelegate* menuDelegate,
                                                           ITransitionDelegate* transitionDelegate)
{
    return makeDialog<DialogSocial_AllowNotify>(menuDelegate, transitionDelegate);
}

// The argument is ignored: the base is built without scrolling whatever the caller passes.
void DialogSocial_AllowNotify::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addContent();
    addButtons();
    fitAndPlace();
}

void DialogSocial_AllowNotify::addContent()
{
    _body = GameText::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    // A long translation wraps at this width and grows taller, so this has to be set before
    // fitAndPlace measures the label.
    _body->setMaxLineWidth(kBodyWidth);
    addChild(_body);

    _picture = Sprite::createWithSpriteFrameName("safe_icon.png");
    _picture->setScale(kPictureScale);
    addChild(_picture);
}

void DialogSocial_AllowNotify::addButtons()
{
    _privacyButton =
        createOptionButton(kPrivacyText, "privacy_icon.png",
                           std::bind_front(&DialogSocial_AllowNotify::onButtonPressedPrivacyStatement, this));
    _menu->addChild(_privacyButton);

    _yesButton = UniversalButton::create<UB_Value*>(
        kYesFontSize, std::bind_front(&DialogSocial_AllowNotify::onButtonPressedYes, this));
    _yesButton->setBackground_Green();
    _yesButton->setValue(kYesText, /*translate=*/true);
    _yesButton->autoSize(kYesMargin);
    _menu->addChild(_yesButton);

    // Comes after autoSize, because the yes button's own size depends on its translated text, and
    // before fitAndPlace, which measures both buttons.
    giveOneSize({_privacyButton.get(), _yesButton.get()});
}

// Sizes the dialog, then hangs the rows in a chain from the caption: picture, text, privacy
// button, yes button. Each row is placed against the one before it, so the calls must keep this
// order, and a new row also changes the anchor of the row below it.
void DialogSocial_AllowNotify::fitAndPlace()
{
    const NodeSizes sizes = getNodeSizes({_body.get(), _picture.get(), _privacyButton.get(), _yesButton.get()});
    templateFitDialogSize(sizeAround(sizes, kSideEdges, kSpareEdges));
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_picture, _caption, E_SIDE::eBelow, kWideGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _picture, E_SIDE::eBelow, kWideGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_privacyButton, _body, E_SIDE::eBelow, kWideGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_yesButton, _privacyButton, E_SIDE::eBelow, kEdge);
}

void DialogSocial_AllowNotify::onButtonPressedPrivacyStatement(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy, 0);
}

// The dialog closes right after the request; no result of enablePush is read here.
void DialogSocial_AllowNotify::onButtonPressedYes(Ref*)
{
    GlobalMethods::soundButton();
    PlatformUtils::enablePush(/*on=*/true);
    closeDialog();
}

} // namespace game
