/*
 * Builds a small popup with a caption, a text and one button that hands the text to the device's
 * share function. The text and the frame depend on a level and a score, so initGUI only creates
 * the nodes, and updateForLevel, called after it, stores the numbers, fills the text and lays
 * everything out. Showing and sharing both take their words from getTranslatedInfo, so what is
 * sent matches what is shown.
 */
#include "dialogs/social/DialogSocial_Share.h"

#include "core/constants/GuiConstants.h"
#include "core/constants/ProductSettings.h"
#include "core/device/PlatformUtils.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidth = C_DIALOG_DEFAULT_WIDTH_TINY;

constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_HEAD_SHARE_MSG";
constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kBody = "OtherPopups.ID_TXT_POP_BODY_SHARE_MSG";
constexpr float kBodyFontSize = 12.0f;
// One edge narrower than the dialog, so a full line leaves half an edge free on either side when
// the text is centred.
constexpr float kBodyWidth = kWidth - kEdge;
constexpr const char* kShareText = "OtherPopups.ID_TXT_POP_BUTT_SHARE";
/// The font at its own size.
constexpr float kButtonFontSize = 0.0f;
constexpr Size kButtonMargin{kEdge, kIn};
/// Above, between and below the caption, the text and the button.
constexpr float kSpareInOffsets = 4;

// Where the text takes the level and the score.
constexpr const char* kLevelMark = "[lvl]";
constexpr const char* kScoreMark = "[scr]";

} // namespace

DialogSocial_Share* DialogSocial_Share::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<DialogSocial_Share>(menuDelegate, transitionDelegate);
}

void DialogSocial_Share::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);

    // Starts empty because the level and score are not known yet; updateGUI sets the string.
    _body = GameText::getLabelWithFont("", kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    _body->setMaxLineWidth(kBodyWidth);
    addChild(_body);

    _shareButton = UniversalButton::create<UB_Icon_Value*>(
        kButtonFontSize, std::bind_front(&DialogSocial_Share::onButtonPressedShare, this));
    _shareButton->setIcon("circleIconShare.png");
    _shareButton->setBackground_Green();
    _shareButton->setValue(kShareText, /*translate=*/true);
    _shareButton->autoSize(kButtonMargin);
    _menu->addChild(_shareButton);
}

void DialogSocial_Share::updateForLevel(int level, int score)
{
    _level = level;
    _score = score;
    updateGUI();
}

void DialogSocial_Share::updateGUI()
{
    // The text must be set before the nodes are measured, because its wrapped height goes into the
    // dialog's height.
    _body->setString(getTranslatedInfo());
    const NodeSizes sizes = getNodeSizes({_caption.get(), _body.get(), _shareButton.get()});
    // A tall screen puts the caption an edge lower, which would push the text onto the button.
    const float captionDrop = GlobalMethods::isTallScreen() ? kEdge : 0.0f;
    templateFitDialogSize({kWidth, sizes.sum.height + kSpareInOffsets * kIn + captionDrop});
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _caption, E_SIDE::eBelow, kIn);
    // The button hangs from the bottom while the caption and text hang from the top, so only the
    // height computed above keeps the two groups apart.
    templatePositionNode(_shareButton, E_CORNER::eMiddleBottom, kIn);
}

std::string DialogSocial_Share::getTranslatedInfo() const
{
    // Replaces the marks in a local copy: for level 12 and score 3400, [lvl] becomes 12 and [scr]
    // becomes 3400.
    std::string text = GameText::getTranslation(kBody);
    GlobalMethods::replaceString(text, kLevelMark, std::to_string(_level));
    GlobalMethods::replaceString(text, kScoreMark, std::to_string(_score));
    return text;
}

void DialogSocial_Share::onButtonPressedShare(Ref*)
{
    GlobalMethods::soundButton();
    PlatformUtils::shareSocial(GameText::getTranslation(kCaption), getTranslatedInfo(), C_FACEBOOK_SHARE_IMAGE_URL);
    closeDialog();
}

} // namespace game
