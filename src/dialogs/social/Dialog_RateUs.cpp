/*
 * Shows a popup that asks for a rating and reports the player's choice to the prompt rules when it
 * closes. The button does not call the rules itself: it sets _rateChosen and closes the dialog,
 * and onBeforeHide turns the flag into one of two reports. onBeforeShow clears the flag, so a
 * showing starts without a choice.
 */
#include "dialogs/social/Dialog_RateUs.h"

#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "rules/LogicManager.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_BODY_RATE_LIKE";
constexpr float kHeartScale = 0.6f;
constexpr float kBodyFontSize = 12.0f;
constexpr const char* kBody = "OtherPopups.ID_TXT_POP_BODY_DESC_RATE_LIKE";
constexpr float kButtonFontSize = 22.0f;
constexpr const char* kRateText = "OtherPopups.ID_TXT_POP_BUTT_RATE_RATE";
constexpr Size kButtonMargin{C_GUI_DEFAULT_EDGE_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// Room above the heart and around the button, in edge offsets.
constexpr float kSpareEdges = 3 + 6;

} // namespace

Dialog_RateUs* Dialog_RateUs::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_RateUs>(menuDelegate, transitionDelegate);
}

void Dialog_RateUs::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addContent();
    fitAndPlace();
}

void Dialog_RateUs::addContent()
{
    _heart = Sprite::createWithSpriteFrameName("red_heart.png");
    _heart->setScale(kHeartScale);
    addChild(_heart);

    _body = GameText::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    addChild(_body);

    _rateButton = UniversalButton::create<UB_Value*>(kButtonFontSize,
                                                     std::bind_front(&Dialog_RateUs::onButtonPressedRateUs, this));
    _rateButton->setValue(kRateText, /*translate=*/true);
    _rateButton->setBackground_Green();
    _rateButton->autoSize(kButtonMargin);
    // Keeps the button at least as wide as the caption plus an edge on each side. With a caption
    // of 200 and an edge of 10 the minimum is 220: a button that autoSize made 180 wide grows to
    // 220 at its own height, and one of 240 stays.
    const float captionWide = widthOf(_caption) + 2 * kEdge;
    if (captionWide > widthOf(_rateButton))
        _rateButton->setContentSize({captionWide, heightOf(_rateButton)});
    _menu->addChild(_rateButton);
}

void Dialog_RateUs::fitAndPlace()
{
    // The caption is not among the measured nodes; its room has to come from kSpareEdges.
    const NodeSizes sizes = getNodeSizes({_heart, _body, _rateButton});
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kSpareEdges));
    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    // Each node is placed against the one before it, so the calls must run from top to bottom.
    GlobalMethods::positionNodeSnapToNodeCenter(_heart, _caption, E_SIDE::eBelow, 0);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _heart, E_SIDE::eBelow, 0);
    GlobalMethods::positionNodeSnapToNodeCenter(_rateButton, _body, E_SIDE::eBelow, 2 * kEdge);
}

void Dialog_RateUs::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _rateChosen = false;
}

void Dialog_RateUs::onButtonPressedRateUs(Ref*)
{
    GlobalMethods::soundButton();
    // Set before closing, because onBeforeHide reads it to tell a rating from a dismissal.
    _rateChosen = true;
    closeDialog();
}

void Dialog_RateUs::onBeforeHide(Node* node)
{
    MenuNode::onBeforeHide(node);
    // A hide that is not a close carries no answer yet, so nothing is reported until the dialog
    // really closes.
    if (!isReallyClosing())
        return;
    Logic_RateUsSignInPopup& prompts = *LogicManager::getInstance()->rateUsSignInPopup;
    if (_rateChosen)
        prompts.rateUsShow();
    else
        prompts.rateUsLater();
}

} // namespace game
