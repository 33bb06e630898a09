/*
 * Builds a consent popup from a picture, a body text and two buttons stacked under the caption.
 * initGUI creates the content and the buttons first and lays out last, since the frame is fitted
 * to the measured nodes. The privacy button opens a help page and leaves the popup open, while the
 * enable button turns ads on, tells the menu delegate and closes the popup.
 */
#include "dialogs/settings/Dialog_EnableAds.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/device/PlatformUtils.h"
#include "core/enums/OnlineEnums.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/CRMHelper.h"

#include <functional>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 20.0f;
constexpr float kBodyFontSize = 12.0f;
constexpr float kEnableFontSize = 14.0f;
constexpr float kPictureScale = 1.5f;
constexpr Size kEnableMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
/// The gaps from the caption's inset down to the enable button, and two more for the caption, which the sizes leave
/// out.
constexpr int kVerticalEdges = 4 + 2;

constexpr const char* kCaption = "Various.ID_TXT_MINPOP_HEAD_ENABLE_ADS_DIALOGUE";
constexpr const char* kBody = "Various.ID_TXT_MINPOP_BODY_ENABLE_ADS_DIALOGUE";
constexpr const char* kPrivacyText = "Options.ID_TXT_POP_BUTT_ABOUT_PRIVACY";
constexpr const char* kEnableText = "Options.ID_TXT_POP_BUTT_ENABLE";

} // namespace

Dialog_EnableAds* Dialog_EnableAds::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_EnableAds>(menuDelegate, transitionDelegate);
}

// Defined here, where the classes held by the RefPtr members are complete types; the header only
// forward-declares them.
Dialog_EnableAds::~Dialog_EnableAds() = default;

void Dialog_EnableAds::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addContent();
    addButtons();
    fitAndLayOut();
}

void Dialog_EnableAds::addContent()
{
    _bodyLabel = GameText::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _bodyLabel->setAlignment(TextHAlignment::eCenter);
    addChild(_bodyLabel);
    _picture = Sprite::createWithSpriteFrameName("shop_gift.png");
    // The scale is in place before fitAndLayOut measures the picture.
    _picture->setScale(kPictureScale);
    addChild(_picture);
}

void Dialog_EnableAds::addButtons()
{
    _privacyButton = createOptionButton(kPrivacyText, "privacy_icon.png",
                                        std::bind_front(&Dialog_EnableAds::onButtonPressedPrivacyStatement, this));

    _enableButton = UniversalButton::create<UB_Value*>(kEnableFontSize,
                                                       std::bind_front(&Dialog_EnableAds::onButtonPressedEnable, this));
    _enableButton->setValue(kEnableText, /*translate=*/true);
    _enableButton->setBackground_Green();
    _enableButton->autoSize(kEnableMargin);

    // Has to follow autoSize, which would otherwise replace the shared size, and to precede
    // fitAndLayOut, which measures the buttons.
    giveOneSize({_privacyButton.get(), _enableButton.get()});
    // Creating a button does not put it in the menu, so both are added here.
    _menu->addChild(_privacyButton);
    _menu->addChild(_enableButton);
}

void Dialog_EnableAds::fitAndLayOut()
{
    const NodeSizes sizes = getNodeSizes({_bodyLabel.get(), _picture.get(), _privacyButton.get(), _enableButton.get()});
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges));

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    // Each node is snapped to the one placed just before it, so the order of these calls matters:
    // a node moved afterwards would not take those below it along.
    GlobalMethods::positionNodeSnapToNodeCenter(_picture, _caption, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_bodyLabel, _picture, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_privacyButton, _bodyLabel, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_enableButton, _privacyButton, E_SIDE::eBelow, kGap);
}

void Dialog_EnableAds::onButtonPressedPrivacyStatement(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy);
}

void Dialog_EnableAds::onButtonPressedEnable(Ref*)
{
    GlobalMethods::soundButton();
    // Ads are enabled before the delegate is told, so code reacting to onADsEnabled runs after the
    // switch. Without a delegate the ads are still enabled and the popup still closes.
    PlatformUtils::enableAds(true);
    if (_menuDelegate)
        _menuDelegate->onADsEnabled();
    closeDialog();
}

} // namespace game
