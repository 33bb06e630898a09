/*
 * Fills one popup for whichever upgrade state a jewel is in and carries out the matching action
 * when its button is pressed. updateWithJewel stores the jewel and its state, lets one filler
 * choose texts, price, visible parts and opening sound, and then lays the column out. The press
 * handler works from that stored state, so the dialog must be filled again when the jewel moves
 * on. Paying runs in a fixed order: ask for the money, track and drain it, change the jewel, save,
 * close, and tell the menu delegate. Tutorial mode has to be set before filling, because the
 * filler writes the price.
 */
#include "dialogs/jewels/Dialog_ReriravSystem.h"

#include "animations/effects/EffectSkeletons.h"
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ZOrders.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateJewel.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/progress/S_PU_Progressbar.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/ReriravJewel.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/jewels/Logic_Rerirav.h"

#include <string>

namespace game {

using namespace engine;

namespace {

using State = E_JEWEL_UPGRADE_STATE;
using Pose = E_SPINE_ANIM_DUV_POPUP;

constexpr const char* kCaptionPlaceholder = "X";
constexpr float kCaptionFontSize = 18.0f;
constexpr float kBodyFontSize = 10.0f;
constexpr float kButtonFontSize = 13.0f;
constexpr const char* kPricePlaceholder = "999";
constexpr const char* kPricePattern = "%d";

constexpr const char* kBuyText = "Various.ID_TXT_BUTT_BUY";
constexpr const char* kFinishText = "Jewels.ID_TXT_BUTT_FINISH";
constexpr const char* kFreeText = "Various.ID_TXT_FREE";
constexpr const char* kGoText = "OtherPopups.ID_TXT_POP_BUTT_GO";
constexpr const char* kReadyCaption = "OtherPopups.ID_TXT_POP_HEAD_FREE_UP";
constexpr const char* kReadyBody = "OtherPopups.ID_TXT_POP_BODY_FREE_UP";
constexpr const char* kProgressCaption = "Jewels.ID_TXT_POP_HEAD_UP_BLOCK";
constexpr const char* kProgressBodyCurrent = "Jewels.ID_TXT_POP_BODY_UP_CURRENT";
constexpr const char* kProgressBodyOther = "Jewels.ID_TXT_POP_BODY_UP_BLOCK";
constexpr const char* kDoneCaption = "OtherPopups.ID_TXT_POP_HEAD_DONE";
constexpr const char* kDoneBody = "OtherPopups.ID_TXT_POP_BODY_UP_DONE";

/// The missing count in the body of a jewel that lacks collectibles.
constexpr const char* kMissingElement = "num";
constexpr float kMissingFontSize = 14.0f;

const Size kGoButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
const Size kPayButtonMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
/// Below the caption, the picture, the time bar and the body.
constexpr float kGap = C_GUI_DEFAULT_EDGE_OFFSET;
// Matches the three gaps of a column without a time bar. The caption's distance from the top, the
// bottom margin and the fourth gap that a time bar adds are not in it; layOut adds what is lacking
// once it sees where the button ends.
constexpr float kExtraHeight = 3 * C_GUI_DEFAULT_EDGE_OFFSET;
/// Between the button and the frame's lower edge, at the least.
constexpr float kBottomMargin = C_GUI_DEFAULT_IN_OFFSET;
constexpr E_SPINE_CLEANUP kEffectCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;
constexpr int kEffectTag = 0;

// Also used for the count of missing collectibles, as it only turns a whole number into text: 12
// becomes "12".
std::string priceText(int price)
{
    return format(kPricePattern, price);
}

Logic_Currency& purse()
{
    return *LogicManager::getInstance()->currency;
}

Logic_Rerirav& jewelRules()
{
    return *LogicManager::getInstance()->rerirav;
}

// Called after both the purse and the jewel have changed, so that one save holds the payment
// together with what it bought.
void saveWithUpload()
{
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
}

} // namespace

Dialog_ReriravSystem* Dialog_ReriravSystem::create(IMenuNodeDelegate* menuDelegate,
                                                   ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_ReriravSystem>(menuDelegate, transitionDelegate);
}

Dialog_ReriravSystem::Dialog_ReriravSystem() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eReriravSystem) {}

// Building.

void Dialog_ReriravSystem::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaptionPlaceholder, kCaptionFontSize, /*translate=*/false);

    _picture = ReriravJewel::createWithJewel(C_RERIRAV_JEWEL_GRAPHICS_NULL, E_JEWEL_PART::eNil);
    addChild(_picture, C_GAME_ZORDER_SPINE_FRONT);

    _body = AdvancedLabel::create(kBodyFontSize);
    addChild(_body, C_GAME_ZORDER_SPINE_FRONT);

    // Has to come before the time bar and the line widths below, which are computed from the
    // _width that it sets.
    addButtons();

    _effect = Spine_Animation::create<Spine_ReriravEffects>();
    _effect->setVisible(false);
    addChild(_effect, C_GAME_ZORDER_SPINE_BACK);

    _timeBar = S_PU_Progressbar::create(E_SPU_PROGRESS_TYPE::eSmallTime,
                                        {_width - 2 * C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_BUTTON_SMALL_HEIGHT});
    _timeBar->setAnchorPoint(kAnchorCenter);
    _timeBar->setVisible(false);
    addChild(_timeBar, C_GAME_ZORDER_SPINE_FRONT);

    const float textWidth = _width - 2 * C_GUI_DEFAULT_IN_OFFSET;
    // Fixes where the texts wrap, and with it the heights that layOut adds up later.
    _caption->setMaxLineWidth(textWidth);
    _body->setMaxLineWidth(textWidth);
    _body->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
}

// The pay button at its widest, with a three-digit diamond price, fixes the dialog's width.
void Dialog_ReriravSystem::addButtons()
{
    // Both buttons call the same handler, which decides by _state and not by the sender. They are
    // built once and kept; showParts picks the one to be seen.
    _goButton = UniversalButton::create<UB_Value*>(kButtonFontSize,
                                                   std::bind_front(&Dialog_ReriravSystem::onButtonPressedAction, this));
    _goButton->setBackground_Green();
    _goButton->setValue(kGoText, /*translate=*/true);
    _goButton->autoSize(kGoButtonMargin);
    _menu->addChild(_goButton, C_GAME_ZORDER_SPINE_FRONT);

    _payButton = UniversalButton::create<UB_Value_ValueIcon*>(
        kButtonFontSize, std::bind_front(&Dialog_ReriravSystem::onButtonPressedAction, this));
    _payButton->setBackground_Green();
    _payButton->setValueLeft(kFinishText, /*translate=*/true);
    _payButton->setValueRight(kPricePlaceholder, /*translate=*/false);
    _payButton->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    _payButton->autoSize(kPayButtonMargin);
    // Taken only here. The fillers call autoSize on the pay button again for their own texts, but
    // the dialog's width stays as it is.
    _width = _payButton->getContentSize().width + 2 * C_GUI_DEFAULT_IN_OFFSET;
    _menu->addChild(_payButton, C_GAME_ZORDER_SPINE_FRONT);
}

// Filling.

void Dialog_ReriravSystem::updateWithJewel(Data_UserStateJewel* jewel, bool currentUpgrade)
{
    _jewel = jewel;
    _currentUpgrade = currentUpgrade;
    // Without a jewel the dialog counts as collecting and keeps its former content; a press then
    // does nothing but close it.
    _state = jewel ? jewel->getJewelUpgradeState() : State::eCollecting;
    if (!jewel)
        return;

    _picture->updateWithJewel(jewel->getJewelGraphics(), E_JEWEL_PART::eBackAndFront);
    switch (_state) {
    case State::eCollecting: updateForMissingCollectible(); break;
    case State::eReady: updateForReady(); break;
    case State::eUpgrading: updateForProgress(currentUpgrade); break;
    case State::eDone: updateForDone(); break;
    }
    // Comes last because it measures the texts and asks which parts are visible, and both are
    // settled by the filler.
    layOut();
}

void Dialog_ReriravSystem::updateForMissingCollectible()
{
    setOccasion(E_SCENE_ELEMENTS_MASK::eGold, Pose::eUpgradeReady, E_SOUND_TYPE::eNil);

    const S_CFG_JEWEL& definition = _jewel->getJewelCFG();
    const int missing = _jewel->getMissingCollectiblesCount();
    // Only exactly one takes the singular: 1 gives false, while 0 and 5 give true.
    const bool plural = missing != 1;
    // Both stay empty for a jewel whose bonus is neither of the two types below.
    std::string caption;
    std::string body;
    if (definition.bonusType == E_JEWEL_BONUS_TYPE::eMonster) {
        caption = EnumTranslators::E_GAME_ENCOUNTER_HeadTrophy(definition.passiveMonsterType);
        body = EnumTranslators::E_GAME_ENCOUNTER_BodyTrophy(definition.passiveMonsterType, plural);
    } else if (definition.bonusType == E_JEWEL_BONUS_TYPE::eColour) {
        caption = EnumTranslators::E_GAME_TILE_HeadNeedMore(definition.passiveTileType);
        body = EnumTranslators::E_GAME_TILE_BodyNeedMore(definition.passiveTileType, plural);
    }
    _caption->setString(caption);
    // The count is not written into the text beforehand but handed over as a named element, which
    // lets it have its own size and colour inside the sentence.
    _body->setString(body, {{.name = kMissingElement,
                             .text = priceText(missing),
                             .size = kMissingFontSize,
                             .color = C_COLOR_IMPORTANT_VALUE}});

    // Text, icon and price are all set anew, because the same button also serves a running upgrade
    // and may still show the diamond price.
    _payButton->setValueLeft(kBuyText, /*translate=*/true);
    _payButton->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eSoft));
    _payButton->setValueRight(priceText(_jewel->getPriceForCollectible()), /*translate=*/false);
    _payButton->autoSize(kPayButtonMargin);
    showParts(/*pay=*/true, /*timeBar=*/false, /*effect=*/false);
}

void Dialog_ReriravSystem::updateForProgress(bool currentUpgrade)
{
    setOccasion(E_SCENE_ELEMENTS_MASK::eDiamonds, Pose::eUpgradeReady, E_SOUND_TYPE::eNil);
    _caption->setString(GameText::getTranslation(kProgressCaption));
    _body->setString(GameText::getTranslation(currentUpgrade ? kProgressBodyCurrent : kProgressBodyOther));
    _timeBar->updateWithJewel(_jewel, /*animated=*/true, /*fromZero=*/true);

    _payButton->setValueLeft(kFinishText, /*translate=*/true);
    // Matches getUpgradePrice, which gives 0 in the tutorial: the button shows a word and no
    // currency icon in place of an amount.
    if (_inTutorial) {
        _payButton->setValueRight(kFreeText, /*translate=*/true);
        _payButton->setIcons("", "");
    } else {
        _payButton->setValueRight(priceText(_jewel->getPriceForUpdate()), /*translate=*/false);
        _payButton->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    }
    _payButton->autoSize(kPayButtonMargin);
    showParts(/*pay=*/true, /*timeBar=*/true, /*effect=*/false);
}

// Differs from updateForDone only in the texts, the pose and the opening sound; both show the go
// button and the glow.
void Dialog_ReriravSystem::updateForReady()
{
    setOccasion(E_SCENE_ELEMENTS_MASK::eNil, Pose::eUpgradePossible, E_SOUND_TYPE::eMapPopupUpgrade);
    _caption->setString(GameText::getTranslation(kReadyCaption));
    _body->setString(GameText::getTranslation(kReadyBody));
    showParts(/*pay=*/false, /*timeBar=*/false, /*effect=*/true);
}

void Dialog_ReriravSystem::updateForDone()
{
    setOccasion(E_SCENE_ELEMENTS_MASK::eNil, Pose::eUpgradeReady, E_SOUND_TYPE::eMapPopupUpgradeDone);
    _caption->setString(GameText::getTranslation(kDoneCaption));
    _body->setString(GameText::getTranslation(kDoneBody));
    showParts(/*pay=*/false, /*timeBar=*/false, /*effect=*/true);
}

void Dialog_ReriravSystem::setOccasion(E_SCENE_ELEMENTS_MASK counters, E_SPINE_ANIM_DUV_POPUP pose,
                                       E_SOUND_TYPE openingSound)
{
    // Nothing is played or moved yet. The first two fields are inherited from the base dialog, and
    // the sound waits for onBeforeShow.
    _elementMask = counters;
    _companionPose = pose;
    _openingSound = openingSound;
}

void Dialog_ReriravSystem::showParts(bool pay, bool timeBar, bool effect)
{
    _payButton->setVisible(pay);
    // The opposite of the pay button, so that exactly one of the two is visible; shownButton
    // relies on this.
    _goButton->setVisible(!pay);
    _timeBar->setVisible(timeBar);
    _effect->setVisible(effect);
    if (effect) {
        _effect->playAnimation(kEffectTag, _effect->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow),
                               /*loop=*/true, kEffectCleanup);
    } else {
        // Ends a glow left running by an earlier filling, for instance when a ready jewel is shown
        // again as upgrading.
        _effect->cleanup(kEffectCleanup);
    }
}

void Dialog_ReriravSystem::layOut()
{
    Node* button = shownButton();
    // A hidden time bar must not add to the height, so null stands in for it.
    Node* timeBar = _timeBar->isVisible() ? static_cast<Node*>(_timeBar) : nullptr;
    const NodeSizes sizes = getNodeSizes({_caption.get(), _picture.get(), _body.get(), button, timeBar});
    const float height = sizes.sum.height + kExtraHeight;
    templateFitDialogSize({_width, height});
    placeColumn();
    // Tall screens keep the caption further from the top than the height allows for.
    const float overflow = getTouchRect().minY() + kBottomMargin - button->getBoundingBox().minY();
    if (overflow <= 0.0f)
        return;
    templateFitDialogSize({_width, height + overflow});
    // The caption hangs from the top edge, which the new height has moved, so the whole column is
    // placed again.
    placeColumn();
}

Node* Dialog_ReriravSystem::shownButton() const
{
    // The buttons are of different types, so both branches are cast to Node to give the expression
    // one type.
    return _payButton->isVisible() ? static_cast<Node*>(_payButton) : static_cast<Node*>(_goButton);
}

// Places each part against the one before it, so the order of the calls is the order on screen and
// no part may be placed before its neighbour above.
void Dialog_ReriravSystem::placeColumn()
{
    constexpr auto below = [](Node* node, const Node* above) {
        GlobalMethods::positionNodeSnapToNodeCenter(node, above, E_SIDE::eBelow, kGap);
    };
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    below(_picture, _caption);
    if (_timeBar->isVisible()) {
        below(_timeBar, _picture);
        below(_body, _timeBar);
    } else {
        below(_body, _picture);
    }
    // Both buttons get the same place below the body, whichever is visible, so the pay button's
    // position is valid in every state.
    below(_goButton, _body);
    below(_payButton, _body);
    // The glow belongs to the picture and has to follow it after every placing.
    _effect->setPosition(_picture->getPosition());
}

void Dialog_ReriravSystem::setIsInTutorial(bool inTutorial)
{
    // Call this before updateWithJewel: the price on the button is written during filling and is
    // not refreshed here.
    _inTutorial = inTutorial;
    _isClosingOutside = !inTutorial;
}

Vec2 Dialog_ReriravSystem::getFinishNowProgressButtonPosition() const
{
    // Given in the coordinates of the menu that holds the button, and meaningful only after
    // updateWithJewel has laid the dialog out.
    return _payButton->getPosition();
}

void Dialog_ReriravSystem::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // Collecting and upgrading leave eNil here and open without a sound of their own; ready and
    // done each bring one.
    if (_openingSound != E_SOUND_TYPE::eNil)
        Manager_Sound::getInstance()->soundPlay(_openingSound, /*force=*/false, /*loop=*/false, /*pitch=*/1.0f);
}

// The button.

void Dialog_ReriravSystem::onButtonPressedAction(Ref*)
{
    // Leaves before the button sound and the tutorial call, as there is no jewel to act on.
    if (!_jewel) {
        closeDialog();
        return;
    }
    GlobalMethods::soundButton();

    switch (_state) {
    case State::eCollecting:
        if (askForMoney(E_CURRENCY_TYPE::eSoft, _jewel->getPriceForCollectible())) {
            // No report from the purchase itself, because leaveForTheJewel makes the same delegate
            // call; with true the delegate would be told twice.
            buyCollectible(/*report=*/false);
            leaveForTheJewel();
        }
        break;
    case State::eUpgrading:
        if (askForMoney(E_CURRENCY_TYPE::eHard, getUpgradePrice())) {
            buyUpgrade(/*report=*/false);
            leaveForTheJewel();
        }
        break;
    case State::eReady:
    case State::eDone:
        // Only these states need the scroll target set here, since buyUpgrade sets it for a
        // finished upgrade.
        jewelRules().setJewelToBeForcedScroll(_jewel->getJewelCFG().id);
        leaveForTheJewel();
        break;
    }

    // Reached after each state's action, also when the money was lacking and the dialog stays
    // open.
    if (_inTutorial && _menuDelegate)
        _menuDelegate->onTutorialHandHide();
}

/// Without enough, the scene has opened the exchange or the shop, and the dialog stays.
bool Dialog_ReriravSystem::askForMoney(E_CURRENCY_TYPE currency, int price) const
{
    // Without a delegate the answer is no, so a press then buys nothing.
    return _menuDelegate && _menuDelegate->haveEnoughMoney(E_SHOP_ORIGIN::eJewelDialog, currency, price, /*shown=*/0);
}

void Dialog_ReriravSystem::leaveForTheJewel()
{
    // This object's fields are still read after closing, here and at the end of the press handler,
    // so closeDialog must leave the dialog alive until the handler returns.
    closeDialog();
    if (_menuDelegate)
        _menuDelegate->onButtonPressedReriravJewel();
}

// Paying.

int Dialog_ReriravSystem::getUpgradePrice() const
{
    // The condition groups as (_inTutorial || !_jewel), so the jewel is only asked when it exists
    // and the upgrade is not free.
    return _inTutorial || !_jewel ? 0 : _jewel->getPriceForUpdate();
}

bool Dialog_ReriravSystem::canBuyCollectible() const
{
    // Only looks into the purse, whereas askForMoney may send the player to the shop. The price
    // must not be negative: with a 32-bit unsigned, -1 would turn into 4294967295.
    return _jewel &&
           purse().currencyHaveEnoug(static_cast<unsigned>(_jewel->getPriceForCollectible()), E_CURRENCY_TYPE::eSoft);
}

bool Dialog_ReriravSystem::canBuyUpgrade() const
{
    return _jewel && purse().currencyHaveEnoug(static_cast<unsigned>(getUpgradePrice()), E_CURRENCY_TYPE::eHard);
}

void Dialog_ReriravSystem::buyCollectible(bool report)
{
    if (!_jewel)
        return;
    // The purchase does not check the balance, so callers must have done so. The price is read
    // once, before the jewel changes, so that the tracked and the drained amounts are equal.
    const int price = _jewel->getPriceForCollectible();
    S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eJewelDetail,
                                                                         E_VIRTUAL_PAYMENT_TYPE::eJewelCollectible);
    // The missing count has to be read before upgradeJewelStart fills it up.
    Tracking::updateVirtualPayment_GenericItemName(payment, _jewel->getJewelCFG().trackingName,
                                                   _jewel->getMissingCollectiblesCount(), E_CURRENCY_TYPE::eSoft,
                                                   price);
    Tracking::getInstance()->trackPaymentVirtual(payment);

    purse().currencyDrain(static_cast<unsigned>(price), E_CURRENCY_TYPE::eSoft);
    jewelRules().upgradeJewelStart(_jewel, /*buyMissing=*/true);
    saveWithUpload();
    if (report && _menuDelegate)
        _menuDelegate->onButtonPressedReriravJewel();
}

void Dialog_ReriravSystem::buyUpgrade(bool report)
{
    if (!_jewel)
        return;
    // Read before the upgrade is finished, as it depends on the jewel's present state; 0 in the
    // tutorial.
    const int paid = getUpgradePrice();
    // A free tutorial upgrade is no payment and is not tracked, but everything below still runs,
    // with a drain of 0.
    if (!_inTutorial) {
        constexpr int kOneUpgrade = 1;
        S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eJewelDetail,
                                                                             E_VIRTUAL_PAYMENT_TYPE::eJewelUpgrade);
        Tracking::updateVirtualPayment_GenericItemName(payment, _jewel->getJewelCFG().trackingName, kOneUpgrade,
                                                       E_CURRENCY_TYPE::eHard, paid);
        Tracking::getInstance()->trackPaymentVirtual(payment);
    }

    purse().currencyDrain(static_cast<unsigned>(paid), E_CURRENCY_TYPE::eHard);
    jewelRules().upgradeJewelAddCollectible(_jewel);
    // Leaves the jewel's id with the rules twice, once as the place to scroll to and once for the
    // animation, before the delegate is told to show the jewels.
    jewelRules().setJewelToBeForcedScroll(_jewel->getJewelCFG().id);
    jewelRules().addJewelToBeAnimated(_jewel->getJewelCFG().id);
    saveWithUpload();
    // For callers that buy without the button; the press handler passes false and reports by
    // itself.
    if (report && _menuDelegate)
        _menuDelegate->onButtonPressedReriravJewel();
}

} // namespace game
