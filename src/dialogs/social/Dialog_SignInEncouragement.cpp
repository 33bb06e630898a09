/*
 * Builds a popup that invites the player to sign in with Facebook and offers a button to the
 * privacy help. The nodes are created first, then attached and stacked from the caption down to
 * the small print. The sign-in button starts the login and closes the dialog at once, without
 * waiting for the outcome. Hiding the dialog lowers the flag in the prompt rules that asks for
 * this popup.
 */
#include "dialogs/social/Dialog_SignInEncouragement.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/CRMHelper.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_BODY_SIGN_FRIENDS";
constexpr float kTextFontSize = 12.0f;
constexpr float kSmallPrintFontSize = 10.0f;
constexpr const char* kDiamondsText = "OtherPopups.ID_TXT_POP_BODY_SIGN_DIAMONDS";
constexpr const char* kSmallPrint = "OtherPopups.ID_TXT_POP_BODY_SIGN_SPAM";
constexpr const char* kDescription = "OtherPopups.ID_TXT_POP_BODY_DESC_SIGN_FRIENDS";
constexpr float kButtonFontSize = 12.0f;
constexpr const char* kPrivacyText = "Options.ID_TXT_POP_BUTT_ABOUT_PRIVACY";
constexpr const char* kFacebookText = "LvlPopups.ID_TXT_FACEBOOK_BUTTON";
constexpr Size kFacebookMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kSideEdges = 4;
/// The gaps between the six rows, in edge offsets: five below the diamond row, and five and a half for the
/// caption's inset and the other gaps down to the small print.
constexpr float kSpareEdges = 5 + 5.5f;
// Counted from the row's left end, where the picture also starts, so a picture wider than three
// edges would reach into the label.
constexpr float kDiamondsLabelX = 3 * kEdge;
constexpr Vec2 kMiddleLeft{0.0f, 0.5f};
constexpr Vec2 kMiddleTop{0.5f, 1.0f};
// The diamond row and the small print stand over the frame, the sign-in button over the other buttons.
constexpr int kTextZOrder = 1;
constexpr int kSignInZOrder = 2;

} // namespace

Dialog_SignInEncouragement* Dialog_SignInEncouragement::create(IMenuNodeDelegate* menuDelegate,
                                                               ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_SignInEncouragement>(menuDelegate, transitionDelegate);
}

void Dialog_SignInEncouragement::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // The order of these four calls is fixed: addDiamondRow attaches labels and a button that the
    // two calls before it create, and fitAndPlace measures and places the finished nodes.
    addLabels();
    addButtons();
    addDiamondRow();
    fitAndPlace();
}

void Dialog_SignInEncouragement::addLabels()
{
    // This label and the small print get no parent here; addDiamondRow attaches them later. Until
    // then the RefPtr members hold them.
    _diamonds = GameText::getLabelWithFontTranslated(kDiamondsText, kTextFontSize);
    _smallPrint = GameText::getLabelWithFontTranslated(kSmallPrint, kSmallPrintFontSize);
    _description = GameText::getLabelWithFontTranslated(kDescription, kTextFontSize);
    _description->setAlignment(TextHAlignment::eCenter);
    addChild(_description);
}

void Dialog_SignInEncouragement::addButtons()
{
    _privacyButton =
        createOptionButton(kPrivacyText, "privacy_icon.png",
                           std::bind_front(&Dialog_SignInEncouragement::onButtonPressedPrivacyStatement, this));
    _menu->addChild(_privacyButton);

    _facebookButton = UniversalButton::create<UB_Icon_Value*>(
        kButtonFontSize, std::bind_front(&Dialog_SignInEncouragement::onButtonPressedFacebookLogin, this));
    _facebookButton->setBackground_Green();
    _facebookButton->setValue(kFacebookText, /*translate=*/true);
    _facebookButton->setEnabled(true);
    _facebookButton->setIcon("facebook_icon.png");
    _facebookButton->autoSize(kFacebookMargin);

    // Comes after the sign-in button has been sized to its own content, so that both buttons end
    // up equal and form an even column.
    giveOneSize({_privacyButton.get(), _facebookButton.get()});
}

void Dialog_SignInEncouragement::addDiamondRow()
{
    _diamondRow = Node::create();
    _diamondRow->setAnchorPoint(kMiddleTop);
    _diamondPicture = Sprite::createWithSpriteFrameName("diamond_couple.png");
    // Picture and label are both anchored at the middle of their left side and placed at height 0,
    // so they share one horizontal centre line whatever their heights.
    placeAt(_diamondPicture, kMiddleLeft, {0, 0});
    _diamondRow->addChild(_diamondPicture);
    placeAt(_diamonds, kMiddleLeft, {kDiamondsLabelX, 0});
    _diamondRow->addChild(_diamonds);

    addChild(_diamondRow, kTextZOrder);
    _menu->addChild(_facebookButton, kSignInZOrder);
    addChild(_smallPrint, kTextZOrder);
}

void Dialog_SignInEncouragement::fitAndPlace()
{
    const NodeSizes sizes = getNodeSizes({_smallPrint, _description, _privacyButton, _facebookButton, _diamondRow});
    templateFitDialogSize(sizeAround(sizes, kSideEdges, kSpareEdges));
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    // From here each node is placed against the one above it, so a changed gap moves everything
    // below it too. The frame was sized beforehand from kSpareEdges, which has to be adjusted
    // along with these gaps.
    GlobalMethods::positionNodeSnapToNodeCenter(_description, _caption, E_SIDE::eBelow, 2 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_diamondRow, _description, E_SIDE::eBelow, 5 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_privacyButton, _diamondRow, E_SIDE::eBelow, 5 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_facebookButton, _privacyButton, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_smallPrint, _facebookButton, E_SIDE::eBelow, kEdge);
    // The row is an empty node at the picture's left edge: shift it so that picture and label stand centred.
    const float rowWidth = widthOf(_diamonds) + widthOf(_diamondPicture) + kEdge;
    // With a label 120 wide, a picture of 40 and an edge of 10, the row counts as 170 and moves 85
    // to the left. This has to stay the last step: the privacy button is centred on the row's node
    // and the nodes below follow it, so an earlier shift would pull them all off centre.
    _diamondRow->setPositionX(_diamondRow->getPositionX() - rowWidth / 2);
}

void Dialog_SignInEncouragement::onButtonPressedPrivacyStatement(Ref*)
{
    GlobalMethods::soundButton();
    // The dialog stays open here, so the player can still sign in after looking at the privacy
    // help.
    CRMHelper::showHelp(E_CRM_CATEGORY::ePrivacy, 0);
}

void Dialog_SignInEncouragement::onButtonPressedFacebookLogin(Ref*)
{
    // Disabled before the login starts, so that a second press cannot start another one while the
    // dialog closes.
    _facebookButton->setEnabled(false);
    FacebookKit::getInstance()->login(/*interactive=*/true);
    closeDialog();
}

void Dialog_SignInEncouragement::onBeforeHide(Node* node)
{
    MenuNode::onBeforeHide(node);
    // Signing in closes the dialog as well, so the flag is lowered whether or not the player chose
    // to sign in, and regardless of how the login ends.
    LogicManager::getInstance()->rateUsSignInPopup->setShowSignIn(false);
}

} // namespace game
