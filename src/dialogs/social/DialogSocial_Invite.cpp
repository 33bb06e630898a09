/*
 * Offers a reward for inviting friends and opens the device's share sheet. The nodes are made once
 * in initGUI, but the reward amount, the sizes and the positions are worked out again on each
 * show. Showing also starts two looping animations and the subscription, and hiding undoes both.
 * The invite button only opens the sheet; the dialog closes later, when onSocialInviteDialogClosed
 * is called.
 */
#include "dialogs/social/DialogSocial_Invite.h"

#include "animations/effects/EffectSkeletons.h"
#include "core/constants/GameConstants.h"
#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "gui/text/AdvancedLabel.h"

#include <string>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidth = C_DIALOG_DEFAULT_WIDTH_TINY;

constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_HEAD_INVITE_FRIENDS";
constexpr float kCaptionFontSize = 22.0f;
constexpr float kCaptionWidth = kWidth - 2 * kEdge;
constexpr const char* kBody = "OtherPopups.ID_TXT_POP_BODY_INVITE_FRIENDS";
constexpr float kBodyFontSize = 12.0f;
constexpr float kBodyWidth = kWidth - kEdge;
constexpr const char* kInviteText = "OtherPopups.ID_TXT_POP_BUTTON_INVITE";
/// The font at its own size.
constexpr float kButtonFontSize = 0.0f;
constexpr Size kButtonMargin{kEdge, kIn};

// What the share sheet carries.
constexpr const char* kShareTitle = "OtherPopups.ID_TXT_POP_HEAD_SHARE_MSG";
constexpr const char* kShareMessage = "OtherPopups.ID_TXT_POP_BODY_INVITE_MSG";

// The gold in its burst, with a sparkle behind it.
constexpr float kSparkleScale = 1.5f;
// A fixed size for the effect in the layout, so the dialog's height does not depend on the
// skeleton's current pose.
constexpr Size kEffectSize{120.0f, 96.0f};
/// The skeleton's origin is not its middle.
constexpr Vec2 kEffectShift{kEffectSize.width / 2, kEffectSize.height / 2};
constexpr float kAmountFontSize = 20.0f;
constexpr Vec2 kAmountShift{2.0f, 0.0f};
constexpr int kAmountZOrder = 5;
// Only fills the label until updateGUI writes the configured amount, which happens before the
// dialog is shown.
constexpr const char* kPlaceholderAmount = "100";
constexpr int kSparkleTag = 0;
constexpr auto kCleanup = E_SPINE_CLEANUP::eSpineCleanupAll;

} // namespace

DialogSocial_Invite* DialogSocial_Invite::create(IMenuNodeDelegate* menuDelegate,
                                                 ITransitionDelegate* transitionDelegate)
{
    return makeDialog<DialogSocial_Invite>(menuDelegate, transitionDelegate);
}

DialogSocial_Invite::DialogSocial_Invite()
    : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eSocialInvite), _rewardKind(E_SPINE_ANIM_MAGICBOX_EFFECTS::eGold)
{
}

void DialogSocial_Invite::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    _caption->setMaxLineWidth(kCaptionWidth);
    addContent();
}

void DialogSocial_Invite::addContent()
{
    // Added before the reward effect, which keeps it behind; the amount gets a higher z-order to
    // stay on top of both.
    _sparkle = Spine_Animation::create<Spine_ReriravEffects>();
    _sparkle->setScale(kSparkleScale);
    addChild(_sparkle);

    _rewardEffect = Spine_Animation::create<Spine_MagicBoxEffects>();
    // Stays hidden until playAnimations has given it an animation to show.
    _rewardEffect->setVisible(false);
    _rewardEffect->setContentSize(kEffectSize);
    addChild(_rewardEffect);

    _body = GameText::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    _body->setMaxLineWidth(kBodyWidth);
    addChild(_body);

    _inviteButton = UniversalButton::create<UB_Value*>(
        kButtonFontSize, std::bind_front(&DialogSocial_Invite::onButtonPressedInvite, this));
    _inviteButton->setBackground_Green();
    _inviteButton->setValue(kInviteText, /*translate=*/true);
    _inviteButton->autoSize(kButtonMargin);
    _menu->addChild(_inviteButton);

    _amount = AdvancedLabel::create(kAmountFontSize);
    _amount->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    _amount->setString(kPlaceholderAmount);
    addChild(_amount, kAmountZOrder);
}

// Needs the nodes from addContent. The caption and the button are fixed to the top and bottom
// edges, the text hangs from the caption and the effect from the text. The sparkle and the amount
// come last, as they copy the effect's final position.
void DialogSocial_Invite::updateGUI()
{
    _amount->setString(std::to_string(Data_GameConfig::getInstance()->getCFGJSocialFeatures().friendReward));

    const NodeSizes sizes = getNodeSizes({_caption.get(), _rewardEffect.get(), _body.get(), _inviteButton.get()});
    // The height covers the caption, effect, text and button. The sparkle and the amount are left
    // out because they lie over the effect and take no row of their own.
    templateFitDialogSize({kWidth, sizes.sum.height + 2 * kEdge});

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    templatePositionNode(_inviteButton, E_CORNER::eMiddleBottom, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _caption, E_SIDE::eBelow, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_rewardEffect, _body, E_SIDE::eBelow, kIn);
    // Moves the origin by half the effect's size, (60, 48): an effect snapped to (100, 50) ends at
    // (160, 98), and the amount then goes to (162, 98). The snap above sets the position afresh,
    // so the shift does not add up over several shows.
    _rewardEffect->setPosition(_rewardEffect->getPosition() + kEffectShift);
    _sparkle->setPosition(_rewardEffect->getPosition());
    _amount->setPosition(_rewardEffect->getPosition() + kAmountShift);
}

void DialogSocial_Invite::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    updateGUI();
    playAnimations();
    // Listening starts once the layout and the animations are ready and ends in onAfterHide, so it
    // lasts only while the dialog is up.
    _subscription.listen();
}

void DialogSocial_Invite::playAnimations()
{
    // Both animations loop without end; the cleanup in onAfterHide is what stops them.
    _rewardEffect->playAnimation(C_SPINE_AUTO_ANIMATION, _rewardEffect->getAnimByType(_rewardKind), /*loop=*/true,
                                 kCleanup);
    _rewardEffect->setVisible(true);
    _sparkle->playAnimation(kSparkleTag, _sparkle->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eJewelGlow),
                            /*loop=*/true, kCleanup);
    _sparkle->setVisible(true);
}

void DialogSocial_Invite::onAfterHide(Node* node)
{
    // Dropped before anything else, so that a late report from the share sheet does not try to
    // close a dialog that is already hidden.
    _subscription.reset();
    Dialog_BasicPopupDuv::onAfterHide(node);
    // The casts bring two different classes to one base pointer, as the elements of a braced list
    // in a loop must share a type.
    for (Spine_Animation* animation :
         {static_cast<Spine_Animation*>(_rewardEffect), static_cast<Spine_Animation*>(_sparkle)}) {
        animation->cleanup(kCleanup);
        animation->setVisible(false);
    }
}

// The title and message are translated at the moment of the press, so they follow the language in
// use then. The dialog stays open behind the sheet.
void DialogSocial_Invite::onButtonPressedInvite(Ref*)
{
    GlobalMethods::soundButton();
    PlatformUtils::shareSocial(GameText::getTranslation(kShareTitle), GameText::getTranslation(kShareMessage),
                               C_FACEBOOK_SHARE_IMAGE_URL);
}

void DialogSocial_Invite::onSocialInviteDialogClosed(Notification*)
{
    closeDialog();
}

} // namespace game
