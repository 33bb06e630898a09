/*
 * Offers more lives in a popup and keeps its offers in step with the player's lives, the
 * cool-downs and the supply of videos. initGUI builds the nodes once and leaves out offers whose
 * feature is off. updateAvailability then decides what can be taken, tells the overlays through
 * NotificationHelper and sizes the dialog; the handlers for ads supply, timers and logins lead
 * back to it. A video starts in onButtonPressedVideo and ends in one of the onADsDid handlers, of
 * which onADsDid_EndSucceeded grants the lives. updateWithType has to fill the caption before
 * updateAvailability measures it.
 */
#include "dialogs/shop/Dialog_RefillLives.h"

#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/Rewards.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "online/services/ADsHelpers.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

using namespace engine;

namespace {

using Overlay = E_DISABLED_GUI_INDICATOR_TYPE;
using OverlayState = E_DISABLED_GUI_INDICATOR_STATE;

constexpr float kWidth = C_DIALOG_DEFAULT_WIDTH_TINY;
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
// One edge is kept free on either side. The same width is the starting point for the row of
// buttons in alignOfferButtons.
constexpr float kTextWidth = kWidth - 2 * kEdge;
constexpr float kCaptionFontSize = 20.0f;
constexpr float kFullLivesFontSize = 20.0f;
constexpr float kFriendsFontSize = 14.0f;
constexpr float kButtonFontSize = 25.0f;
constexpr Size kButtonMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
/// Room around the column of offers, beyond the heights of its nodes.
constexpr float kColumnMargins = 4.5f * kEdge;
constexpr float kBottomMargin = 0.5f * kEdge;
/// Of the connecting overlay, in shares of the dialog node's size.
constexpr Vec2 kConnectingPlace{0.5f, 0.4f};

const char* const kHeadingFromCounter = "Lives.ID_TXT_POP_HEAD_LIFES";
const char* const kHeadingOneLife = "LvlPopups.ID_TXT_MINPOP_HEAD_OUT_OF_LIVES_SINGLE";
const char* const kHeadingLives = "LvlPopups.ID_TXT_MINPOP_HEAD_OUT_OF_LIVES_MULTI";
const char* const kFullLives = "Lives.ID_TXT_POP_BODY_FULL";
const char* const kAskFriends = "Lives.ID_TXT_MINPOP_BODY_LIVES_FRIENDS";
const char* const kAskFriendsButton = "Mail.ID_TXT_MAIL_POP_BUTT_ASK_FRIENDS";
const char* const kConnecting = "Various.ID_TXT_MINPOP_BODY_CONNECTING";
const char* const kLifeIcon = "energy_currency.png";
const char* const kVideoIcon = "gui_watch_ad_symbol.png";

// Asked for at each use rather than kept in the dialog, so labels, checks and grants read the same
// source.
const S_CFG_EXCHANGE_AND_CURRENCY& prices()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
}

int currentLives()
{
    return Data_UserState::getInstance()->getUserData()->getLives();
}

Manager_Timer& coolDowns()
{
    return *CMain::getInstance()->managerTimer;
}

std::string plus(int count)
{
    return "+" + std::to_string(count);
}

/// Centred on the button, in front of its content.
void cover(Node* button, E_DISABLED_GUI_INDICATOR_TYPE type)
{
    // The overlay starts without a state and no pointer to it is kept. Its state arrives through
    // the broadcasts in updateAvailability, matched by `type`, so a covered button needs that
    // method to run before it shows anything meaningful.
    DisabledGUIIndicator* overlay = DisabledGUIIndicator::create(type, OverlayState::eNil, /*timeEnd=*/0);
    overlay->setPosition(button->getContentSize().center());
    button->addChild(overlay, C_GAME_ZORDER_OVERLAY);
}

} // namespace

Dialog_RefillLives* Dialog_RefillLives::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_RefillLives>(menuDelegate, transitionDelegate);
}

Dialog_RefillLives::Dialog_RefillLives() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eRefillLives) {}

// The scroll argument is ignored; this dialog is built without scrolling. Buttons are created
// first, then aligned, then covered, because each step uses the sizes left by the one before.
void Dialog_RefillLives::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);

    // Empty until updateWithType sets the heading for the occasion.
    templateAddCaption("", kCaptionFontSize, /*translate=*/false);
    _caption->setMaxLineWidth(kTextWidth);
    _fullLivesLabel = CMain::getLabelWithFontTranslated(kFullLives, kFullLivesFontSize);
    _fullLivesLabel->setMaxLineWidth(kTextWidth);
    _fullLivesLabel->setAlignment(TextHAlignment::eCenter);
    addChild(_fullLivesLabel);

    if (GlobalSettings::getInstance()->adsFeature)
        addVideoButton();
    addCurrencyButton();
    // Decided once, while building. A later login leads to updateAvailability, which weighs
    // existing offers again but adds no row.
    if (GlobalSettings::getInstance()->facebookFeature && CMain::getInstance()->loginType == E_LOGIN_TYPE::eFacebook)
        addFriendsRow();
    // Unlike the other two, this button is not put into the menu by the method that makes it; the
    // member holds it until here.
    _menu->addChild(_currencyButton);
    if (_videoButton) {
        // Has to come before the overlays, which are centred by the button's size at that moment.
        alignOfferButtons();
        cover(_videoButton, Overlay::eLifeFromAds);
    }
    if (_friendButton)
        cover(_friendButton, Overlay::eLifeFromFriend);

    // Turns the shares into the dialog node's own units: in a node of 400 by 800 the overlay
    // stands at 200, 320.
    const Size window = getContentSize();
    templateAddLoadinNode(kConnecting, {kConnectingPlace.x * window.width, kConnectingPlace.y * window.height});
}

void Dialog_RefillLives::addVideoButton()
{
    _videoButton = UniversalButton::create<UB_ValueIcon_Icon*>(
        kButtonFontSize, std::bind_front(&Dialog_RefillLives::onButtonPressedVideo, this));
    // The same field is granted in onADsDid_EndSucceeded, so the label and the gift agree.
    _videoButton->setValueLeft(plus(prices().LivesFromAds), /*translate=*/false);
    _videoButton->setIcons(kLifeIcon, kVideoIcon);
    _videoButton->autoSize(kButtonMargin);
    _menu->addChild(_videoButton);
}

void Dialog_RefillLives::addCurrencyButton()
{
    _currencyButton = UniversalButton::create<UB_ValueIcon_ValueIcon*>(
        kButtonFontSize, std::bind_front(&Dialog_RefillLives::onButtonPressedCurrenct, this));
    _currencyButton->setBackground_Green();
    // The button is enabled at zero lives only, so the maximum is also the number of lives gained.
    // onButtonPressedCurrenct grants and charges from the same two fields shown here.
    _currencyButton->setValueLeft(plus(prices().LivesMax), /*translate=*/false);
    _currencyButton->setValueRight(std::to_string(prices().HardToLiveConversion), /*translate=*/false);
    _currencyButton->setIcons(kLifeIcon, EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    _currencyButton->autoSize(kButtonMargin);
}

void Dialog_RefillLives::addFriendsRow()
{
    _friendsLabel = CMain::getLabelWithFontTranslated(kAskFriends, kFriendsFontSize);
    _friendsLabel->setAlignment(TextHAlignment::eCenter);
    _friendsLabel->setMaxLineWidth(kTextWidth);
    addChild(_friendsLabel);

    // Label and button are made together; placeOffers tests the label alone and then positions
    // both.
    _friendButton = UniversalButton::create<UB_Value*>(
        kButtonFontSize, std::bind_front(&Dialog_RefillLives::onButtonPressedFriend, this));
    _friendButton->setValue(kAskFriendsButton, /*translate=*/true);
    _friendButton->autoSize(kButtonMargin);
    _menu->addChild(_friendButton);
}

// The two value-and-icon buttons share their parts' proportions and fill the dialog's width between them.
void Dialog_RefillLives::alignOfferButtons()
{
    // The wider left part and the wider right part set the proportions for both buttons, then one
    // factor scales them to the free width. With left parts of 60 and 80, right parts of 50 and 40
    // and 260 to fill, the factor is 260 / (80 + 50) = 2, and both buttons get parts of 160 and
    // 100. The buttons must have been auto-sized before, or there are no widths to compare.
    const float left = std::max(_videoButton->getLeftPartWidth(), _currencyButton->getLeftPartWidth());
    const float right = std::max(_videoButton->getRightPartWidth(), _currencyButton->getRightPartWidth());
    const float stretch = (kTextWidth - 2 * C_NEW_UI_GLOW_OFFSET) / (left + right);
    _videoButton->setInnerWidth(left * stretch, right * stretch);
    _currencyButton->setInnerWidth(left * stretch, right * stretch);
    // As wide as the two parts together, while its own height stays.
    if (_friendButton)
        _friendButton->setContentSize({(left + right) * stretch, heightOf(_friendButton)});
}

// Stores the occasion, which onUserStateLivesChanged consults later, and writes the heading. A
// type other than these two leaves the caption as it was.
void Dialog_RefillLives::updateWithType(E_REFILL_TYPE type)
{
    _refillType = type;
    if (type == E_REFILL_TYPE::eFromLivesCounter) {
        _caption->setString(CMain::getTranslation(kHeadingFromCounter));
    } else if (type == E_REFILL_TYPE::eOutOfLives) {
        // The singular wording is for exactly one life; zero takes the plural one. The number is
        // put in after translation, since its place in the sentence depends on the language.
        const int lives = currentLives();
        std::string heading = CMain::getTranslation(lives == 1 ? kHeadingOneLife : kHeadingLives);
        GlobalMethods::replaceString(heading, "[num]", std::to_string(lives));
        _caption->setString(heading);
    }
}

// The one place that decides what is on offer. The argument is not used. `full` picks the layout,
// while `missing` gates the video and the friends. Overlay and button are driven by the same
// conditions here, so a change to one has to be made to the other.
void Dialog_RefillLives::updateAvailability(bool)
{
    const int lives = currentLives();
    const int most = prices().LivesMax;
    const bool missing = lives < most;
    const bool full = lives == most;
    NotificationHelper& bus = *NotificationHelper::getInstance();

    // A running cool-down takes precedence over a missing video: the overlay counts down even if
    // no ad is loaded. Once it is over, having no ad or no missing life reads as not available.
    const bool videoCoolDownOver = coolDowns().getLifeAdsAvailable();
    const bool videoOffered = missing && ADsHelpers::getInstance()->getADsAvailable() && videoCoolDownOver;
    if (videoOffered)
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromAds, OverlayState::eAvailable, 0);
    else if (!videoCoolDownOver)
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromAds, OverlayState::eCountDown,
                                          coolDowns().getLifeAdsNotAvailableEndTime());
    else
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromAds, OverlayState::eNotAvailable, 0);

    // Here the order is the other way round: without a missing life the offer is unavailable,
    // whatever the cool-down says.
    const bool friendCoolDownOver = coolDowns().getLifeFriendAvailable();
    if (!missing)
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromFriend, OverlayState::eNotAvailable, 0);
    else if (friendCoolDownOver)
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromFriend, OverlayState::eAvailable, 0);
    else
        bus.onDisabledGUIIndicatorChanged(Overlay::eLifeFromFriend, OverlayState::eCountDown,
                                          coolDowns().getLifeFriendNotAvailableEndTime());

    // The broadcasts above go out whether or not the optional buttons exist, but the buttons
    // themselves need the check.
    if (_videoButton)
        _videoButton->setEnabled(videoOffered);
    // A refill is for the player who has nothing left.
    _currencyButton->setEnabled(lives == 0);
    if (_friendButton)
        _friendButton->setEnabled(missing && friendCoolDownOver);

    // Visibility first, then the size, which depends on which of the two layouts is in use.
    showOffers(full);
    if (full) {
        // Asks for the height of the text alone; what its margins need beyond that is added by the
        // second pass of fitColumn.
        fitColumn(heightOf(_fullLivesLabel), _fullLivesLabel);
    } else {
        fitColumn(getNodeSizes(columnNodes()).sum.height + kColumnMargins,
                  _friendButton ? static_cast<Node*>(_friendButton.get()) : static_cast<Node*>(_currencyButton));
    }
    // The companion's mood follows the same flag as the layout.
    templateDuvBlendToAnimation(full ? E_SPINE_ANIM_DUV_POPUP::eLivesFull : E_SPINE_ANIM_DUV_POPUP::eLivesFew);
}

// A braced list of sizes ends at its first null, so the offers that were not built stay out of it.
std::vector<Node*> Dialog_RefillLives::columnNodes() const
{
    std::vector<Node*> nodes{_caption.get(), _currencyButton.get()};
    for (Node* optional : {static_cast<Node*>(_videoButton.get()), static_cast<Node*>(_friendButton.get()),
                           static_cast<Node*>(_friendsLabel.get())}) {
        if (optional)
            nodes.push_back(optional);
    }
    return nodes;
}

// Works in two passes, because the real position of the lowest node is known only after placing.
// If the touch area ends at 100, the margin is 10 and the lowest node reaches down to 95, the
// overflow is 100 + 10 - 95 = 15, and the dialog grows by 15. With no overflow the first pass
// stands.
void Dialog_RefillLives::fitColumn(float height, const Node* lowest)
{
    templateFitDialogSize({kWidth, height});
    placeOffers();
    // Tall screens keep the top row further from the edge than the height allows for.
    const float overflow = getTouchRect().minY() + kBottomMargin - lowest->getBoundingBox().minY();
    if (overflow <= 0.0f)
        return;
    templateFitDialogSize({kWidth, height + overflow});
    // The nodes hang from the dialog's top edge, which the new size may have moved.
    placeOffers();
}

// The full-lives text and the column exclude each other. The overlays are children of the buttons
// and vanish with them.
void Dialog_RefillLives::showOffers(bool full)
{
    _fullLivesLabel->setVisible(full);
    for (Node* node :
         {static_cast<Node*>(_caption), static_cast<Node*>(_videoButton.get()), static_cast<Node*>(_currencyButton),
          static_cast<Node*>(_friendsLabel.get()), static_cast<Node*>(_friendButton.get())}) {
        if (node)
            node->setVisible(!full);
    }
}

void Dialog_RefillLives::placeOffers()
{
    // Each node is placed against the one above it, so the order runs from top to bottom and the
    // caption comes first. The full-lives text shares the caption's spot, as the two are not
    // visible together.
    constexpr auto positionNodeSnapToNodeCenter = &GlobalMethods::positionNodeSnapToNodeCenter;
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kEdge);
    templatePositionNode(_fullLivesLabel, E_CORNER::eMiddleTop, kEdge);
    if (_videoButton) {
        positionNodeSnapToNodeCenter(_videoButton, _caption, E_SIDE::eBelow, 2 * kEdge);
        positionNodeSnapToNodeCenter(_currencyButton, _videoButton, E_SIDE::eBelow, kEdge);
    } else {
        // Without a video the currency button moves up into its place, with the same gap to the
        // caption.
        positionNodeSnapToNodeCenter(_currencyButton, _caption, E_SIDE::eBelow, 2 * kEdge);
    }
    if (_friendsLabel) {
        positionNodeSnapToNodeCenter(_friendsLabel, _currencyButton, E_SIDE::eBelow, 2.5f * kEdge);
        positionNodeSnapToNodeCenter(_friendButton, _friendsLabel, E_SIDE::eBelow, C_GUI_DEFAULT_IN_OFFSET);
    }
}

void Dialog_RefillLives::onButtonPressedVideo(Ref*)
{
    GlobalMethods::soundButton();
    // The callback turns off both buttons that give lives directly. updateAvailability sets them
    // again when the video is closed or fails.
    templateWatchVideo(ADS_PLACEMENT::eRefillLives, [this] {
        if (_videoButton)
            _videoButton->setEnabled(false);
        _currencyButton->setEnabled(false);
    });
}

void Dialog_RefillLives::onButtonPressedCurrenct(Ref*)
{
    GlobalMethods::soundButton();
    const int price = prices().HardToLiveConversion;
    // Without a delegate, or if it reports too little money, nothing is charged or granted.
    if (_menuDelegate &&
        _menuDelegate->haveEnoughMoney(E_SHOP_ORIGIN::eRefillLives, E_CURRENCY_TYPE::eHard, price, /*shown=*/0)) {
        // Recorded before the currency leaves and the lives arrive, so the current values read
        // here are those from before the purchase.
        S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eLifeDialog,
                                                                             E_VIRTUAL_PAYMENT_TYPE::eLife);
        Tracking::updateVirtualPayment_GenericItem(payment, prices().LivesMax, E_CURRENCY_TYPE::eHard, price);
        Tracking::getInstance()->trackPaymentVirtual(payment);
        LogicManager::getInstance()->currency->currencyDrain(static_cast<unsigned>(price), E_CURRENCY_TYPE::eHard);
        grantLives(prices().LivesMax);
    }
    // Runs after a refusal too, and after a purchase it switches to the layout for the new number
    // of lives.
    updateAvailability(/*animated=*/true);
}

// Nothing is granted and no cool-down starts here; the delegate takes over the asking.
void Dialog_RefillLives::onButtonPressedFriend(Ref*)
{
    GlobalMethods::soundButton();
    if (_menuDelegate)
        _menuDelegate->showSocialAskForLife();
}

// Credits the lives first and independently of the delegate; the reward screen merely presents
// them. Doubling by video is ruled out for this reward.
void Dialog_RefillLives::grantLives(int count)
{
    CMain::getInstance()->managerLife->addLife(count);
    if (_menuDelegate)
        _menuDelegate->showRewardScreen(S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eLives, .amount = count},
                                        /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

void Dialog_RefillLives::showConnecting(bool show, bool animated)
{
    Dialog_BasicPopupDuv::showConnecting(show, animated);
    _isClosingOutside = !show;
}

// The dialog is laid out and the connecting overlay put away before the base class shows it.
// Listening starts last, so events find a finished layout; onBeforeHide ends it first for the same
// reason.
void Dialog_RefillLives::onBeforeShow(Node* node)
{
    updateAvailability(/*animated=*/false);
    showConnecting(/*show=*/false, /*animated=*/false);
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _subscription.listen();
}

void Dialog_RefillLives::onBeforeHide(Node* node)
{
    _subscription.reset();
    Dialog_BasicPopupDuv::onBeforeHide(node);
}

// Ad events also reach this dialog for videos started elsewhere, so the placement tells them
// apart. Without this check another screen's video could grant lives here.
bool Dialog_RefillLives::isOurVideo() const
{
    return getIsActive() && ADsHelpers::getInstance()->getPlacement() == ADS_PLACEMENT::eRefillLives;
}

void Dialog_RefillLives::onADsChangeAvailability(Notification*)
{
    if (getIsActive())
        updateAvailability(/*animated=*/true);
}

void Dialog_RefillLives::onTimeButtonChanged(Notification*)
{
    if (getIsActive())
        updateAvailability(/*animated=*/true);
}

void Dialog_RefillLives::onLoggedIn(Notification*)
{
    if (getIsActive())
        updateAvailability(/*animated=*/true);
}

void Dialog_RefillLives::onLoggedOut(Notification*)
{
    if (getIsActive())
        updateAvailability(/*animated=*/true);
}

void Dialog_RefillLives::onUserStateLivesChanged(Notification*)
{
    if (!getIsActive())
        return;
    // Opened from the counter, the dialog stays up and refreshes.
    if (_refillType == E_REFILL_TYPE::eFromLivesCounter) {
        updateAvailability(/*animated=*/true);
        return;
    }
    // Stopped for lack of lives, the player can play again.
    const int lives = currentLives();
    // With a maximum of 5, going from 0 to 1 closes the dialog, while a refill to 5 leaves it up
    // for onButtonPressedCurrenct to refresh.
    if (lives > 0 && lives < prices().LivesMax)
        closeDialog();
}

// The cool-down begins with the start of the video, and neither closing nor failing takes it back.
void Dialog_RefillLives::onADsDid_StartSucceeded(Notification*)
{
    if (isOurVideo())
        coolDowns().setLifeAdsNotAvailable();
}

// Closed early: no lives, but the buttons are weighed again after onButtonPressedVideo turned them
// off.
void Dialog_RefillLives::onADsDid_Close(Notification*)
{
    if (!isOurVideo())
        return;
    resume();
    updateAvailability(/*animated=*/true);
}

void Dialog_RefillLives::onADsDid_EndSucceeded(Notification*)
{
    if (!isOurVideo())
        return;
    resume();
    // The buttons stay off until the reward screen has gone and the dialog shows again.
    grantLives(prices().LivesFromAds);
}

void Dialog_RefillLives::onADsDid_EndFailed(Notification*)
{
    if (!isOurVideo())
        return;
    resume();
    // The player is told of the failure, then the offers are refreshed.
    if (_menuDelegate)
        _menuDelegate->onAdsFailure(/*secondWording=*/true);
    updateAvailability(/*animated=*/true);
}

} // namespace game
