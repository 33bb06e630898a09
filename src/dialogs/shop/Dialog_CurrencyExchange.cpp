/*
 * Sells one currency for another at the purse's exchange rate, and maps a currency to the reward
 * that presents it. The base dialog carries the whole flow; the two derived dialogs fix the
 * currency pair and choose the texts. Their update methods call fill, which sets the texts, then
 * price and effect, then the layout, and this has to happen before the dialog shows. A press on
 * the button checks the funds through the menu delegate, then buyCurrency converts the stored
 * price back, tracks the payment, moves both balances and presents the reward.
 */
#include "dialogs/shop/Dialog_CurrencyExchange.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Rewards.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/text/AdvancedLabel.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_Currency.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 18.0f;
constexpr float kDescriptionFontSize = 10.0f;
constexpr float kNumberFontSize = 14.0f;
constexpr float kButtonFontSize = 15.0f;
constexpr Size kButtonMargin{kIn, kIn};
/// The effect's box is as wide as the content and this share of it high.
constexpr float kEffectHeightShare = 0.6f;
/// The skeleton's origin is not its middle: the box moves by these shares of the content width.
constexpr Vec2 kEffectShift{0.5f, 0.3f};
/// Above the sum of the column's heights, in edge offsets.
constexpr int kColumnEdges = 3;

const char* const kBuyFor = "Various.ID_TXT_BUTT_BUY_FOR";
/// Replaced by the filler; wide enough to size the button before it.
const char* const kPlaceholderCaption = "X";
const char* const kPlaceholderPrice = "999";

constexpr auto kCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;

// The purse calculates in unsigned amounts, while this dialog keeps its price and credit as int.
int asInt(unsigned amount)
{
    return static_cast<int>(amount);
}

} // namespace

std::optional<S_MAGIC_BOX_REWARD> currencyReward(E_CURRENCY_TYPE currency, int amount)
{
    switch (currency) {
    case E_CURRENCY_TYPE::eHard: return S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eDiamonds, .amount = amount};
    case E_CURRENCY_TYPE::eSoft: return S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eGold, .amount = amount};
    case E_CURRENCY_TYPE::eRare: return S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eTokens, .amount = amount};
    // Other currencies have nothing to present; callers test the optional and skip the reward
    // screen.
    default: return std::nullopt;
    }
}

// The currency pair is fixed for the dialog's life. The diamond effect holds until updateCommon
// picks the one of the bought currency.
Dialog_CurrencyExchange::Dialog_CurrencyExchange(E_DIALOG_TYPE type, E_CURRENCY_TYPE bought, E_CURRENCY_TYPE paying)
    : Dialog_BasicPopupDuv(type), _effectKind(E_SPINE_ANIM_MAGICBOX_EFFECTS::eDiamond), _bought(bought), _paying(paying)
{
}

void Dialog_CurrencyExchange::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kPlaceholderCaption, kCaptionFontSize, /*translate=*/false);

    _effect = Spine_Animation::create<Spine_MagicBoxEffects>();
    _description = AdvancedLabel::create(kDescriptionFontSize);

    _buyButton = UniversalButton::create<UB_Value_ValueIcon*>(
        kButtonFontSize, std::bind_front(&Dialog_CurrencyExchange::onButtonPressedBuy, this));
    _buyButton->setBackground_Green();
    _buyButton->setValueLeft(kBuyFor, /*translate=*/true);
    _buyButton->setValueRight(kPlaceholderPrice, /*translate=*/false);
    _buyButton->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(E_CURRENCY_TYPE::eHard));
    _buyButton->autoSize(kButtonMargin);

    // The button decides how wide the texts run: the content is the button plus two in-offsets,
    // and the labels wrap at the content minus the same two, which is the button's width again.
    // updateCommon later resizes the button for the actual price but leaves these widths alone.
    _contentWidth = widthOf(_buyButton) + 2 * kIn;
    _caption->setMaxLineWidth(_contentWidth - 2 * kIn);
    _description->setMaxLineWidth(_contentWidth - 2 * kIn);
    _description->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);

    _effect->setVisible(false);
    _effect->setContentSize({_contentWidth, kEffectHeightShare * _contentWidth});
    addChild(_effect);
    addChild(_description);
    _menu->addChild(_buyButton);
}

// The texts go in before updateCommon, because that ends in fitAndPlace, which measures the labels
// as they are then.
void Dialog_CurrencyExchange::fill(E_SCENE_ELEMENTS_MASK mask, const char* heading, const char* body, int amount)
{
    _elementMask = mask;
    _caption->setString(GameText::getTranslation(heading));
    updateDescription(body, amount);
    updateCommon(amount);
}

void Dialog_CurrencyExchange::updateDescription(const std::string& key, int n)
{
    // The translated text holds an element named num; n is put there with its own size and colour,
    // so it stands out from the sentence.
    _description->setString(
        GameText::getTranslation(key),
        {S_ADVANCED_LABEL_ELEMENT{
            .name = "num", .text = std::to_string(n), .size = kNumberFontSize, .color = C_COLOR_IMPORTANT_VALUE}});
}

void Dialog_CurrencyExchange::updateCommon(int amount)
{
    const Logic_Currency& purse = *LogicManager::getInstance()->currency;
    // The clamp keeps a negative amount from wrapping round in the cast: -1 would become a huge
    // unsigned number, and is priced as 0 instead. The result stays in _price, which the funds
    // check and the payment both use.
    _price = asInt(purse.currencyExchangeRate(static_cast<unsigned>(std::max(amount, 0)), _bought, _paying));

    _buyButton->setValueRight(std::to_string(_price), /*translate=*/false);
    _buyButton->setIcons("", EnumTranslators::E_CURRENCY_TYPE_ToIcon(_paying));
    // The digits of the price and the icon can change the button's width, so it is sized again
    // before fitAndPlace measures it.
    _buyButton->autoSize(kButtonMargin);

    _effectKind = static_cast<E_SPINE_ANIM_MAGICBOX_EFFECTS>(EnumTranslators::E_CURRENCY_TYPE_ToEffect(_bought));
    fitAndPlace();
}

void Dialog_CurrencyExchange::fitAndPlace()
{
    const NodeSizes sizes = getNodeSizes({_caption.get(), _description.get(), _buyButton.get(), _effect.get()});
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kColumnEdges));

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_effect, _caption, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_description, _effect, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_buyButton, _description, E_SIDE::eBelow, kEdge);
    // With a content width of 200 the effect's box is 200 by 120 and the shift 100 by 60, half the
    // box each way. It comes last because the description is snapped to the effect and would
    // otherwise be moved along.
    _effect->setPosition(_effect->getPosition() + Vec2(kEffectShift.x, kEffectShift.y) * _contentWidth);
}

void Dialog_CurrencyExchange::onButtonPressedBuy(Ref*)
{
    GlobalMethods::soundButton();
    // Without a delegate nothing is sold. When the funds fall short the dialog stays open with its
    // price unchanged, so the player can press again.
    if (!_menuDelegate || !_menuDelegate->haveEnoughMoney(E_SHOP_ORIGIN::eCurrencyExchange, _paying, _price, 0))
        return;
    buyCurrency(/*showReward=*/true);
    closeDialog();
}

// Moves the balances without checking them: onButtonPressedBuy asks the delegate first, and any
// other caller has to do the same. With showReward false the exchange is still made, just not
// presented.
void Dialog_CurrencyExchange::buyCurrency(bool showReward)
{
    Logic_Currency& purse = *LogicManager::getInstance()->currency;
    const int credited = asInt(purse.currencyExchangeRate(static_cast<unsigned>(_price), _paying, _bought));

    // The record is filled and sent before the purse changes, so whatever
    // getPaymentVirtualCurrentValues reads predates both the credit and the drain.
    S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION::eCurrencyExchange,
                                                                         E_VIRTUAL_PAYMENT_TYPE::eCurrency);
    Tracking::updateVirtualPayment_Currency(payment, _bought, credited, _paying, _price);
    Tracking::getInstance()->trackPaymentVirtual(payment);

    purse.currencyAdd(static_cast<unsigned>(credited), _bought);
    purse.currencyDrain(static_cast<unsigned>(_price), _paying);

    if (!showReward || !_menuDelegate)
        return;
    if (const auto reward = currencyReward(_bought, credited))
        _menuDelegate->showRewardScreen(*reward, /*doubleByVideo=*/false, /*dreamPrize=*/false);
}

void Dialog_CurrencyExchange::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // Plays the kind that is set at this moment; a later updateCommon changes _effectKind but not
    // the running animation.
    _effect->playAnimation(C_SPINE_AUTO_ANIMATION, _effect->getAnimByType(_effectKind), /*loop=*/true, kCleanup);
    _effect->setVisible(true);
}

void Dialog_CurrencyExchange::onAfterHide(Node* node)
{
    Dialog_BasicPopupDuv::onAfterHide(node);
    _effect->cleanupAll();
    _effect->setVisible(false);
}

// The two exchanges.

namespace {

// The translation keys for one way of asking; bodyFor picks between the two bodies by the amount.
struct ExchangeTexts {
    const char* heading;
    const char* bodyMany;
    const char* bodyOne;
};

constexpr ExchangeTexts kWantGold{"Various.ID_TXT_POP_HEAD_WANT_CURR_GOLD",
                                  "Various.ID_TXT_POP_BODY_WANT_CURR_MULTI_GOLD",
                                  "Various.ID_TXT_POP_BODY_WANT_CURR_SINGLE_GOLD"};
constexpr ExchangeTexts kNeedGold{"Various.ID_TXT_POP_HEAD_NEED_GOLD", "Various.ID_TXT_POP_BODY_NEED_CURR_MULTI_GOLD",
                                  "Various.ID_TXT_POP_BODY_NEED_CURR_SINGLE_GOLD"};
constexpr ExchangeTexts kWantTokens{"Various.ID_TXT_POP_HEAD_WANT_CURR_TOKENS",
                                    "Various.ID_TXT_POP_BODY_WANT_CURR_MULTI_TOKES",
                                    "Various.ID_TXT_POP_BODY_WANT_CURR_SINGLE_TOKEN"};

const char* bodyFor(const ExchangeTexts& texts, int amount)
{
    // An amount of 5 takes the plural body; 1, and also 0 or less, takes the singular one.
    return amount > 1 ? texts.bodyMany : texts.bodyOne;
}

} // namespace

Dialog_CurrencyExchangeSoft* Dialog_CurrencyExchangeSoft::create(IMenuNodeDelegate* menuDelegate,
                                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_CurrencyExchangeSoft>(menuDelegate, transitionDelegate);
}

Dialog_CurrencyExchangeSoft::Dialog_CurrencyExchangeSoft()
    : Dialog_CurrencyExchange(E_DIALOG_TYPE::eCurrencyExchangeSoft, E_CURRENCY_TYPE::eSoft, E_CURRENCY_TYPE::eHard)
{
}

void Dialog_CurrencyExchangeSoft::updateWithNeededSoft(int amount, bool wanted)
{
    // The flag changes nothing but the texts: currencies and price are the same either way.
    const ExchangeTexts& texts = wanted ? kWantGold : kNeedGold;
    fill(E_SCENE_ELEMENTS_MASK::eDiamonds | E_SCENE_ELEMENTS_MASK::eGold, texts.heading, bodyFor(texts, amount),
         amount);
}

Dialog_CurrencyExchangeRare* Dialog_CurrencyExchangeRare::create(IMenuNodeDelegate* menuDelegate,
                                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_CurrencyExchangeRare>(menuDelegate, transitionDelegate);
}

Dialog_CurrencyExchangeRare::Dialog_CurrencyExchangeRare()
    : Dialog_CurrencyExchange(E_DIALOG_TYPE::eCurrencyExchangeRare, E_CURRENCY_TYPE::eRare, E_CURRENCY_TYPE::eSoft)
{
}

void Dialog_CurrencyExchangeRare::updateWithNeededRare(int amount)
{
    // The mask names gold and tokens, the pair this dialog was constructed with. There is a single
    // set of texts, so the amount alone decides the body.
    fill(E_SCENE_ELEMENTS_MASK::eGold | E_SCENE_ELEMENTS_MASK::eTokens, kWantTokens.heading,
         bodyFor(kWantTokens, amount), amount);
}

} // namespace game
