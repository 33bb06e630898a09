/*
 * Builds a popup around one text field and one button, sends the typed text to NetworkHandler and
 * turns the answer into a line of text. Construction runs in a fixed order, as the field takes its
 * width from the caption, and the result label and loading node take their place from the field. A
 * press swaps the inputs for the connecting overlay; the success or failure notification then
 * swaps the overlay for the result. onBeforeShow undoes what an earlier round left behind and
 * starts the subscription, which onAfterHide ends.
 */
#include "dialogs/settings/Dialog_PromoCodes.h"

#include "core/constants/GuiConstants.h"
#include "core/events/NotificationKinds.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "dialogs/settings/DialogEditBox.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 20.0f;
constexpr const char* kCaption = "Various.ID_TXT_BUTT_OPTION_PROMO";
constexpr float kFieldFontSize = 10.0f;
constexpr const char* kPlaceholder = "Various.ID_TXT_POP_FILL_PROMO";
/// The length of the longest code the backend hands out.
constexpr std::size_t kCodeCharacters = 20;
constexpr float kButtonFontSize = 18.0f;
constexpr const char* kRedeemText = "Various.ID_TXT_BUTT_REDEEM";
constexpr Size kButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
constexpr float kResultFontSize = 15.0f;
constexpr const char* kSuccessText = "Various.ID_TXT_POP_BODY_SUCCESS_PROMO";
constexpr const char* kFailureText = "Various.ID_TXT_POP_BODY_FAIL_PROMO";
constexpr const char* kNetworkFailureText = "Various.ID_TXT_POP_BODY_FAIL_PROMO_NET";
constexpr const char* kConnectingText = "Various.ID_TXT_MINPOP_BODY_CONNECTING";
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps of the column and one edge more, in edge offsets.
constexpr int kVerticalEdges = 4;

} // namespace

Dialog_PromoCodes* Dialog_PromoCodes::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_PromoCodes>(menuDelegate, transitionDelegate);
}

// The label and the loading node come after fitAndPlace because both read the field's position,
// and the label also wraps to the width of the fitted dialog.
void Dialog_PromoCodes::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addCodeField();
    addRedeemButton();
    fitAndPlace();
    addResultLabel();
    templateAddLoadinNode(kConnectingText, _codeField->getPosition());
}

void Dialog_PromoCodes::addCodeField()
{
    _codeField = createDialogEditBox({widthOf(_caption), C_GUI_DEFAULT_BUTTON_HEIGHT}, kFieldFontSize);
    _codeField->setInputFlag(EditBox::InputFlag::eAllCharactersInCapitals);
    _codeField->setMaxLength(kCodeCharacters);
    _codeField->setPlaceHolder(GameText::getTranslation(kPlaceholder));
    addChild(_codeField);
}

void Dialog_PromoCodes::addRedeemButton()
{
    _redeemButton = UniversalButton::create<UB_Value*>(kButtonFontSize,
                                                       std::bind_front(&Dialog_PromoCodes::onButtonPressedSend, this));
    _redeemButton->setValue(kRedeemText, /*translate=*/true);
    _redeemButton->setEnabled(true);
    // Sized only once the text is set, and before fitAndPlace measures the button.
    _redeemButton->autoSize(kButtonMargin);
    _menu->addChild(_redeemButton, 1);
}

void Dialog_PromoCodes::fitAndPlace()
{
    const NodeSizes sizes = getNodeSizes({_caption, _redeemButton, _codeField});
    // One edge more than the gaps take, or the button would sit on the frame's lower border on tall screens.
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges));
    // Each node hangs from the one before: the caption from the frame's top, the field from the
    // caption, the button from the field. The frame therefore needs its final size first, and the
    // field its place before the button.
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    GlobalMethods::positionNodeSnapToNodeCenter(_codeField, _caption, E_SIDE::eBelow, 2 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_redeemButton, _codeField, E_SIDE::eBelow, 2 * kEdge);
    _codeField->setText("");
}

void Dialog_PromoCodes::addResultLabel()
{
    _resultLabel = GameText::getLabelWithFont("", kResultFontSize);
    _resultLabel->setAnchorPoint(kAnchorCenter);
    _resultLabel->setAlignment(TextHAlignment::eCenter);
    _resultLabel->setMaxLineWidth(getTouchRect().size.width - 2 * kEdge);
    // Overlaps the field's spot, which works because showConnecting has hidden the field by the
    // time showResult reveals the label.
    _resultLabel->setPosition(_codeField->getPosition() - Vec2(0, kEdge));
    addChild(_resultLabel);
}

// Field and button are brought back one by one here, because closing the overlay leaves them as
// the last request left them: hidden, and the field disabled too.
void Dialog_PromoCodes::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _resultLabel->setVisible(false);
    _codeField->setVisible(true);
    _codeField->setEnabled(true);
    _redeemButton->setVisible(true);
    showConnecting(/*show=*/false, /*animated=*/false);
    _subscription.listen();
}

void Dialog_PromoCodes::onAfterHide(Node* node)
{
    _subscription.reset();
    Dialog_BasicPopupDuv::onAfterHide(node);
    // Clears an overlay that is still up when the dialog was hidden before an answer came.
    showConnecting(/*show=*/false, /*animated=*/false);
}

void Dialog_PromoCodes::showConnecting(bool show, bool animated)
{
    if (show) {
        _redeemButton->setVisible(false);
        _codeField->setVisible(false);
        _codeField->setEnabled(false);
    }
    Dialog_BasicPopupDuv::showConnecting(show, animated);
}

void Dialog_PromoCodes::onButtonPressedSend(Ref*)
{
    GlobalMethods::soundButton();
    // An empty code goes to the backend too, which answers that it gives nothing.
    NetworkHandler::getInstance()->redeemCoupon(_codeField->getText());
    // Takes the button away while the answer is pending, so the same code is not sent twice.
    showConnecting(/*show=*/true, /*animated=*/true);
}

void Dialog_PromoCodes::onRedeemCouponSuccess(Notification*)
{
    if (getIsActive())
        showResult(kSuccessText);
}

// The notification carries a flag: true picks the network text, false the general failure text. As
// with a success, an answer that finds the dialog inactive is dropped.
void Dialog_PromoCodes::onRedeemCouponFailed(Notification* event)
{
    if (getIsActive())
        showResult(Notification_onRedeemCouponFailed::read(event) ? kNetworkFailureText : kFailureText);
}

// The overlay goes last, when the text is already in place beneath it. Field and button stay
// hidden, so the result stands alone.
void Dialog_PromoCodes::showResult(const std::string& textKey)
{
    _resultLabel->setString(GameText::getTranslation(textKey));
    _resultLabel->setVisible(true);
    showConnecting(/*show=*/false, /*animated=*/true);
}

} // namespace game
