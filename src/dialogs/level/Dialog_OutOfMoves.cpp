/*
 * Offers more moves for a video or for hard currency and hands one result to the menu delegate.
 * initGUI builds the nodes and then measures and places them. onBeforeShow sets the result to
 * eGaveUp and starts listening to the video and timer events. The button handlers and the video's
 * end write _pendingResult before they call closeDialog, and onBeforeHide reads it once the close
 * is real. In between, updateAvailability decides which buttons can be pressed, from the cool-down
 * and from whether a video is ready.
 */
#include "dialogs/level/Dialog_OutOfMoves.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_ValueValue_Icon.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "online/services/ADsHelpers.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/time/Manager_Timer.h"

#include <algorithm>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps around the column and between its nodes, in edge offsets.
constexpr int kSideEdges = 4;
constexpr int kVerticalEdges = 4;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kDescriptionFontSize = 12.0f;
constexpr float kButtonFontSize = 22.0f;
/// Where the connecting overlay stands, in shares of the window.
constexpr Vec2 kConnectingShare{0.5f, 0.35f};

constexpr const char* kCaption = "Ingame.ID_TXT_MINPOP_HEAD_OUT_OF_MOVES";
constexpr const char* kDescription = "Ingame.ID_TXT_MINPOP_DESC_OUT_OF_MOVES";
constexpr const char* kOneMove = "Various.ID_TXT_MOVE";
constexpr const char* kMoves = "Various.ID_TXT_MOVES";
constexpr const char* kConnecting = "Various.ID_TXT_MINPOP_BODY_CONNECTING";
constexpr const char* kVideoIcon = "gui_watch_ad_symbol.png";

// Looks the configuration up at each call; nothing in this dialog keeps a reference to it.
const S_CFG_EXCHANGE_AND_CURRENCY& prices()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
}

Manager_Timer& coolDowns()
{
    return *CMain::getInstance()->managerTimer;
}

// Only exactly 1 takes the singular, so 0 reads as "+0" with the plural word.
std::string movesText(int moves)
{
    return CMain::getTranslation(moves == 1 ? kOneMove : kMoves);
}

/// Negative figures of the configuration count as none.
int atLeastNone(int value)
{
    // The results are cast to unsigned for the texts and for currencyDrain. Without this floor a
    // configured -1 would turn into a huge number there; with it, -1 gives 0 and 5 stays 5.
    return std::max(value, 0);
}

} // namespace

Dialog_OutOfMoves* Dialog_OutOfMoves::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_OutOfMoves>(menuDelegate, transitionDelegate);
}

Dialog_OutOfMoves::~Dialog_OutOfMoves() = default;

// Ignores its argument: the popup is built without scrolling either way. Caption, description and
// buttons must exist before fitAndLayOut, which measures them all.
void Dialog_OutOfMoves::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // Set before fitAndLayOut measures the caption, so the measured size already takes the limit
    // into account.
    _caption->setMaxLineWidth(C_DIALOG_DEFAULT_WIDTH);
    _description = CMain::getLabelWithFontTranslated(kDescription, kDescriptionFontSize);
    _description->setAlignment(TextHAlignment::eCenter);
    addChild(_description);

    // With the feature off, _videoButton and _videoIndicator stay null. Code that touches them
    // later has to test for that, as fitAndLayOut, updateAvailability and enableButtons do.
    if (GlobalSettings::getInstance()->adsFeature)
        addVideoButton();
    addBuyButton();
    fitAndLayOut();

    const Size window = Director::getInstance()->getWinSize();
    // The shares are turned into window coordinates: a window of 1000 by 600 puts the overlay at
    // (500, 210).
    templateAddLoadinNode(kConnecting, {kConnectingShare.x * window.width, kConnectingShare.y * window.height});
}

void Dialog_OutOfMoves::addVideoButton()
{
    const int moves = atLeastNone(prices().MovesFromAds);
    _videoButton = UniversalButton::create<UB_ValueValue_Icon*>(
        kButtonFontSize, std::bind_front(&Dialog_OutOfMoves::onButtonPressedVideo, this));
    _videoButton->setValueLeft(format("+%u", static_cast<unsigned>(moves)), /*translate=*/false);
    _videoButton->setValueLeftSecond(movesText(moves), /*translate=*/false);
    _videoButton->setIconRight(kVideoIcon);
    _videoButton->autoSize(UniversalButton::kDefaultMargin);
    _menu->addChild(_videoButton);

    // Starts without a state or an end time. The real state is sent by updateAvailability through
    // NotificationHelper, under this same indicator type.
    _videoIndicator = DisabledGUIIndicator::create(E_DISABLED_GUI_INDICATOR_TYPE::eTurnsFromAds,
                                                   E_DISABLED_GUI_INDICATOR_STATE::eNil, /*timeEnd=*/0);
    // Provisional, since fitAndLayOut centres the indicator again once the button has its final
    // width.
    _videoIndicator->setPosition(_videoButton->getContentSize().center());
    _videoButton->addChild(_videoIndicator);
}

// The left part shows the moves gained, the right part the price in hard currency. The price
// passes through the same floor as in onButtonPressedCurrenct, so a negative figure shows as 0 and
// also costs 0.
void Dialog_OutOfMoves::addBuyButton()
{
    const int moves = atLeastNone(prices().MovesFromCurrency);
    _buyButton = UniversalButton::create<UB_ValueValue_ValueIcon*>(
        kButtonFontSize, std::bind_front(&Dialog_OutOfMoves::onButtonPressedCurrenct, this));
    _buyButton->setBackground_Green();
    _buyButton->setValueLeft(format("+%u", static_cast<unsigned>(moves)), /*translate=*/false);
    _buyButton->setValueLeftSecond(movesText(moves), /*translate=*/false);
    _buyButton->setValueRight(format("%u", static_cast<unsigned>(atLeastNone(prices().HardToLiveConversion))),
                              /*translate=*/false);
    _buyButton->setIconRight(EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    _buyButton->autoSize(UniversalButton::kDefaultMargin);
    _menu->addChild(_buyButton);
}

void Dialog_OutOfMoves::fitAndLayOut()
{
    // The nodes are listed from top to bottom and have their own automatic sizes at this point.
    // The dialog is fitted to them before anything is placed.
    std::vector<Node*> column{_caption.get(), _description.get()};
    if (_videoButton)
        column.push_back(_videoButton);
    column.push_back(_buyButton);
    const NodeSizes sizes = getNodeSizes(column);
    templateFitDialogSize(sizeAround(sizes, kSideEdges, kVerticalEdges));

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kEdge);
    // From here each node is snapped to the one placed just before it, so the calls must keep the
    // order from top to bottom.
    GlobalMethods::positionNodeSnapToNodeCenter(_description, _caption, E_SIDE::eBelow, C_GUI_DEFAULT_IN_OFFSET);
    // Without a video button the buy button takes its place, with the same double gap under the
    // description. The return also keeps the null button and indicator away from the code below.
    if (!_videoButton) {
        GlobalMethods::positionNodeSnapToNodeCenter(_buyButton, _description, E_SIDE::eBelow, 2 * kEdge);
        return;
    }
    GlobalMethods::positionNodeSnapToNodeCenter(_videoButton, _description, E_SIDE::eBelow, 2 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_buyButton, _videoButton, E_SIDE::eBelow, kEdge);

    // Both buttons take the same shape.
    const float left = std::max(_videoButton->getLeftPartWidth(), _buyButton->getLeftPartWidth());
    const float right = std::max(_videoButton->getRightPartWidth(), _buyButton->getRightPartWidth());
    // Each part takes the wider of the two: left parts of 80 and 95 and right parts of 40 and 30
    // give both buttons 95 and 40.
    _videoButton->setInnerWidth(left, right);
    _buyButton->setInnerWidth(left, right);
    // A new inner width moves the button's centre, so the indicator has to follow it.
    _videoIndicator->setPosition(_videoButton->getContentSize().center());
}

// ---------------------------------------------------------------------------------------------------------------------

void Dialog_OutOfMoves::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    showConnecting(/*show=*/false, /*animated=*/false);
    // Giving up is the starting answer, so a close that goes through neither a purchase nor a
    // finished video reports it. Coming back from under another dialog also sets it anew, which
    // replaces the eNil left by a refused purchase.
    _pendingResult = E_TURN_END_GAME::eGaveUp;
    updateAvailability();
    // Listening starts last, when the result and the buttons are already set up for the events.
    // onBeforeHide ends it.
    _subscription.listen();
}

// A shop, a message or the prompt to allow videos may cover the dialog for a while, so only the real close reports.
// Whatever ends the dialog without moves loses the level: the level screen needs one answer to go on.
void Dialog_OutOfMoves::onBeforeHide(Node* node)
{
    // Done for a mere covering as well as for a close; onBeforeShow listens again when the dialog
    // returns.
    _subscription.reset();
    if (isReallyClosing()) {
        // eNil is left by a purchase that lacked the money. If the dialog then closes without
        // being shown again, the delegate still gets a definite answer.
        const E_TURN_END_GAME result =
            _pendingResult == E_TURN_END_GAME::eNil ? E_TURN_END_GAME::eGaveUp : _pendingResult;
        // Cleared before the delegate is called, so getPendingResult already gives eNil during
        // that call.
        _pendingResult = E_TURN_END_GAME::eNil;
        if (_menuDelegate)
            _menuDelegate->onGameTurnsChanged(result);
        if (result == E_TURN_END_GAME::eMovesForVideo || result == E_TURN_END_GAME::eMovesBought)
            Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::ePurchaseMoreMoves);
    }
    Dialog_BasicPopupDuv::onBeforeHide(node);
}

void Dialog_OutOfMoves::showConnecting(bool show, bool animated)
{
    Dialog_BasicPopupDuv::showConnecting(show, animated);
    // Hiding the overlay sets the flag back to true, even if no overlay was up. The call in
    // onBeforeShow relies on this to let outside taps close the dialog.
    _isClosingOutside = !show;
}

// Turns two independent conditions into one indicator state. A running cool-down wins and gives a
// countdown with its end time, even if a video is ready. With the cool-down over, a ready video
// gives eAvailable and a missing one eNotAvailable, both with an end time of 0.
void Dialog_OutOfMoves::updateAvailability()
{
    if (!getIsActive())
        return;
    const bool coolDownOver = coolDowns().getTurnAdsAvailable();
    const bool videoReady = ADsHelpers::getInstance()->getADsAvailable();
    using enum E_DISABLED_GUI_INDICATOR_STATE;
    E_DISABLED_GUI_INDICATOR_STATE state = eNotAvailable;
    std::time_t endTime = 0;
    if (coolDownOver && videoReady) {
        state = eAvailable;
    } else if (!coolDownOver) {
        state = eCountDown;
        endTime = coolDowns().getTurnAdsNotAvailableEndTime();
    }
    // Sent even when there is no video button, because the message is addressed by indicator type
    // and not to this dialog's own node.
    NotificationHelper::getInstance()->onDisabledGUIIndicatorChanged(E_DISABLED_GUI_INDICATOR_TYPE::eTurnsFromAds,
                                                                     state, endTime);
    if (_videoButton)
        _videoButton->setEnabled(coolDownOver && videoReady);
    // Undoes enableButtons(false). The balance plays no part here; it is checked when the button
    // is pressed.
    _buyButton->setEnabled(true);
}

// Sets both buttons without looking at the cool-down or the video. Both callers pass false;
// turning them on again is left to updateAvailability, which does look.
void Dialog_OutOfMoves::enableButtons(bool enable)
{
    if (_videoButton)
        _videoButton->setEnabled(enable);
    _buyButton->setEnabled(enable);
}

bool Dialog_OutOfMoves::followsVideo() const
{
    // The placement alone is not enough: it may still name this dialog when the dialog is no
    // longer the active one.
    return getIsActive() && ADsHelpers::getInstance()->getPlacement() == ADS_PLACEMENT::eOutOfMoves;
}

// ---------------------------------------------------------------------------------------------------------------------

void Dialog_OutOfMoves::onButtonPressedVideo(Ref*)
{
    GlobalMethods::soundButton();
    // No result is set here. The moves count as earned only in onADsDid_EndSucceeded, so a video
    // that is cut short changes nothing. The buttons are disabled through a callback, at the
    // moment templateWatchVideo chooses.
    templateWatchVideo(ADS_PLACEMENT::eOutOfMoves, [this] { enableButtons(false); });
}

void Dialog_OutOfMoves::onButtonPressedCurrenct(Ref*)
{
    GlobalMethods::soundButton();
    // Comes before the money check, so that a second tap cannot start a second purchase. The
    // refusal below enables the buttons again.
    enableButtons(false);
    const int price = atLeastNone(prices().HardToLiveConversion);
    // A missing delegate is treated like missing money: nothing is drained and the dialog stays
    // open.
    if (!_menuDelegate ||
        !_menuDelegate->haveEnoughMoney(E_SHOP_ORIGIN::eOutOfMoves, E_CURRENCY_TYPE::eHard, price, /*shown=*/0)) {
        // The shop may cover the dialog now; it shows again, ready to buy, when the shop closes.
        _pendingResult = E_TURN_END_GAME::eNil;
        updateAvailability();
        return;
    }
    // The record is filled and sent before currencyDrain, so any balance it reads is the one
    // before the payment.
    S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eOutOfMovesDialog,
                                                                         E_VIRTUAL_PAYMENT_TYPE::eMove);
    Tracking::updateVirtualPayment_GenericItem(payment, atLeastNone(prices().MovesFromCurrency), E_CURRENCY_TYPE::eHard,
                                               price);
    Tracking::getInstance()->trackPaymentVirtual(payment);
    // Must be set before closeDialog, because onBeforeHide reports whatever stands here. The
    // delegate learns only that moves were bought; the number is not passed on and no moves are
    // added here.
    _pendingResult = E_TURN_END_GAME::eMovesBought;
    LogicManager::getInstance()->currency->currencyDrain(static_cast<unsigned>(price), E_CURRENCY_TYPE::eHard);
    closeDialog();
}

// ---------------------------------------------------------------------------------------------------------------------

void Dialog_OutOfMoves::onADsChangeAvailability(Notification*)
{
    // Video readiness and the cool-down change independently, so this event and
    // onTimeButtonChanged each evaluate both again.
    if (getIsActive())
        updateAvailability();
}

void Dialog_OutOfMoves::onTimeButtonChanged(Notification*)
{
    if (getIsActive())
        updateAvailability();
}

void Dialog_OutOfMoves::onADsDid_StartSucceeded(Notification*)
{
    if (!followsVideo())
        return;
    updateAvailability();
    // The cool-down runs from the start of the video, whatever its end.
    coolDowns().setTurnAdsNotAvailable();
}

void Dialog_OutOfMoves::onADsDid_Close(Notification*)
{
    if (!followsVideo())
        return;
    // Leaves _pendingResult alone: closing the video is not the same as finishing it, and the
    // dialog stays open with its buttons refreshed.
    resume();
    updateAvailability();
}

void Dialog_OutOfMoves::onADsDid_EndSucceeded(Notification*)
{
    if (!followsVideo())
        return;
    resume();
    // The order matters as in the purchase: the result first, then the close that reports it.
    _pendingResult = E_TURN_END_GAME::eMovesForVideo;
    closeDialog();
}

void Dialog_OutOfMoves::onADsDid_EndFailed(Notification*)
{
    if (!followsVideo())
        return;
    resume();
    // The dialog stays open after a failed video, so the player can still buy moves or give up.
    // The delegate is told of the failure separately and gets no level result.
    updateAvailability();
    if (_menuDelegate)
        _menuDelegate->onAdsFailure(/*secondWording=*/true);
}

} // namespace game
