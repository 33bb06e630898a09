/*
 * Shows a free shop gift and hands it out on a button press. initGUI builds the nodes; setOffer
 * merely stores the gift and its effect kind, and onBeforeShow carries them into the amount label,
 * the layout and the running animations. The button claims the offer through LogicManager, lets
 * the menu delegate present the reward and closes the dialog, while onAfterHide stops both
 * animations again. An offer set while the dialog is on screen stays unseen until updateGUI runs,
 * and its effect until the next show.
 */
#include "dialogs/shop/Dialog_ClaimShopOffer.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Rewards.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "gui/text/AdvancedLabel.h"
#include "rules/LogicManager.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidth = C_DIALOG_DEFAULT_WIDTH;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kAmountFontSize = 20.0f;
/// The font at its own size.
constexpr float kButtonFontSize = 0.0f;
constexpr float kButtonMinWidth = 120.0f;
constexpr Size kButtonMargin{kIn, kIn};
// The shift below is half of this box, 120 / 2 = 60 and 96 / 2 = 48, so the two change together.
constexpr Size kEffectSize{120.0f, 96.0f};
/// The skeleton's origin is not its middle.
constexpr Vec2 kEffectShift{60.0f, 48.0f};
constexpr float kGlowScale = 1.5f;
constexpr int kAmountZOrder = 5;
constexpr int kGlowTag = 0;
/// What a top placement leaves free on a tall screen.
constexpr float kNotchRoom = C_GUI_DEFAULT_EDGE_OFFSET;

const char* const kHeading = "OtherPopups.ID_TXT_POP_HEAD_FREE_GIFT";
const char* const kClaim = "OtherPopups.ID_TXT_POP_BUTT_FREE_GIFT_CLAIM";
const char* const kPlaceholderAmount = "100";

constexpr auto kCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;

} // namespace

Dialog_ClaimShopOffer* Dialog_ClaimShopOffer::create(IMenuNodeDelegate* menuDelegate,
                                                     ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_ClaimShopOffer>(menuDelegate, transitionDelegate);
}

Dialog_ClaimShopOffer::Dialog_ClaimShopOffer()
    : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eClaimShopOffer), _effectKind(E_SPINE_ANIM_MAGICBOX_EFFECTS::eDiamond)
{
}

void Dialog_ClaimShopOffer::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kHeading, kCaptionFontSize, /*translate=*/true);

    _effect = Spine_Animation::create<Spine_MagicBoxEffects>();
    _effect->setVisible(false);
    _effect->setContentSize(kEffectSize);
    _glow = Spine_Animation::create<Spine_ReriravEffects>();
    _glow->setScale(kGlowScale);

    _claimButton = UniversalButton::create<UB_Value*>(
        kButtonFontSize, std::bind_front(&Dialog_ClaimShopOffer::onButtonPressedClaim, this));
    _claimButton->setBackground_Green();
    _claimButton->setValue(kClaim, /*translate=*/true);
    _claimButton->autoSize(kButtonMargin);
    // Widening comes after autoSize, which fits the button to its text: a width of 90 becomes 120,
    // one of 150 stays. The height is kept.
    _claimButton->setContentSize({std::max(widthOf(_claimButton), kButtonMinWidth), heightOf(_claimButton)});

    _amount = AdvancedLabel::create(kAmountFontSize);
    _amount->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    _amount->setString(kPlaceholderAmount);

    addChild(_glow);
    addChild(_effect);
    addChild(_amount, kAmountZOrder);
    _menu->addChild(_claimButton);
    updateGUI();
}

// Keeps a copy and derives the effect from the reward's currency. No node is touched, so the new
// amount appears with the next updateGUI.
void Dialog_ClaimShopOffer::setOffer(const S_CFG_RETENTION_OFFER& offer)
{
    _offer = offer;
    _effectKind =
        static_cast<E_SPINE_ANIM_MAGICBOX_EFFECTS>(EnumTranslators::E_CURRENCY_TYPE_ToEffect(offer.rewardType));
}

void Dialog_ClaimShopOffer::updateGUI()
{
    _amount->setString(std::to_string(_offer.rewardAmount));
    // The line width is set before measuring, since a wrapped caption is higher and the dialog's
    // height is summed from it.
    _caption->setMaxLineWidth(kWidth - 2 * kEdge);

    const NodeSizes sizes = getNodeSizes({_caption.get(), _effect.get(), _claimButton.get()});
    // On a tall screen a top placement keeps clear of the notch, and the column would push the button out.
    const float notch = GlobalMethods::isTallScreen() ? kNotchRoom : 0.0f;
    templateFitDialogSize({kWidth, sizes.sum.height + 2 * kEdge + notch});

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_effect, _caption, E_SIDE::eBelow, kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_claimButton, _effect, E_SIDE::eBelow, kEdge);
    // The shift waits until the button is placed: the button is snapped to the effect, so an
    // earlier shift would move it along. The snap above sets the effect's position anew, so
    // repeated calls do not add the shifts up. Glow and amount then take the shifted point.
    _effect->setPosition(_effect->getPosition() + kEffectShift);
    _glow->setPosition(_effect->getPosition());
    _amount->setPosition(_effect->getPosition());
}

void Dialog_ClaimShopOffer::onButtonPressedClaim(Ref*)
{
    GlobalMethods::soundButton();
    LogicManager& rules = *LogicManager::getInstance();
    // A gift that was claimed before, or pays in no currency, has nothing to present.
    const bool claimed = rules.retentionOffers->claimOffer(_offer);
    // The claim has already been made here, even if the currency turns out to have no reward to
    // present; then just the screens are skipped.
    const auto reward = currencyReward(_offer.rewardType, _offer.rewardAmount);
    if (reward && _menuDelegate) {
        if (rules.pushNotificationRequest->showRequest())
            _menuDelegate->showAllowNotify();
        if (claimed)
            _menuDelegate->showRewardScreen(*reward, /*doubleByVideo=*/false, /*dreamPrize=*/false);
    }
    // Reached on every path, so a refused claim or a missing delegate closes the dialog too.
    closeDialog();
}

void Dialog_ClaimShopOffer::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    // setOffer may have run since initGUI, so amount and layout are refreshed before the effect
    // becomes visible.
    updateGUI();
    _effect->playAnimation(C_SPINE_AUTO_ANIMATION, _effect->getAnimByType(_effectKind), /*loop=*/true, kCleanup);
    _effect->setVisible(true);
    _glow->playAnimation(kGlowTag, _glow->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow), /*loop=*/true,
                         kCleanup);
    _glow->setVisible(true);
}

void Dialog_ClaimShopOffer::onAfterHide(Node* node)
{
    Dialog_BasicPopupDuv::onAfterHide(node);
    // The two members have different types, so both are cast to their shared base for the loop.
    for (Spine_Animation* animation : {static_cast<Spine_Animation*>(_effect), static_cast<Spine_Animation*>(_glow)}) {
        animation->cleanupAll();
        animation->setVisible(false);
    }
}

} // namespace game
