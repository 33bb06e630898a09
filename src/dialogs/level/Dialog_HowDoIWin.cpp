/*
 * Builds a help popup as one column: a caption, a translated text and three buttons of equal
 * width. initGUI() creates the nodes, measures them, fits the dialog to them and only then places
 * them, since each node hangs from the one above. The two green buttons ask the menu delegate for
 * a shop and close the dialog, while the third opens the help and leaves the dialog up. The event
 * subscription starts before the show and ends with the hide.
 */
#include "dialogs/level/Dialog_HowDoIWin.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "online/services/CRMHelper.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kInset = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kBodyFontSize = 12.0f;
constexpr float kBoosterFontSize = 14.0f;
constexpr float kHelpFontSize = 12.0f;
constexpr float kButtonHeight = 40.0f;
constexpr int kButtonZOrder = 1;
/// The gaps above, between and below the column, in edge offsets.
constexpr float kColumnEdges = 4.0f + 2.0f;

constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_HEAD_NEED_HELP";
constexpr const char* kBody = "OtherPopups.ID_TXT_POP_BODY_NEED_HELP";

} // namespace

Dialog_HowDoIWin* Dialog_HowDoIWin::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_HowDoIWin>(menuDelegate, transitionDelegate);
}

Dialog_HowDoIWin::Dialog_HowDoIWin() : Dialog_BasicPopupDuv(E_DIALOG_TYPE::eHowDoIWin) {}

void Dialog_HowDoIWin::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    _body = GameText::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    addChild(_body);

    // Builds one menu button and returns a counted reference for its member. The handler is bound
    // to this dialog's raw pointer, and a button that is not green keeps its default background.
    const auto addButton = [this](float fontSize, const char* text, const char* icon, bool green, auto handler) {
        auto* button = UniversalButton::create<UB_Icon_Value*>(fontSize, std::bind_front(handler, this));
        if (green)
            button->setBackground_Green();
        button->setValue(text, /*translate=*/true);
        button->setIcon(icon);
        button->autoSize({kEdge, C_NEW_UI_GLOW_OFFSET});
        _menu->addChild(button, kButtonZOrder);
        return RefPtr<UB_Icon_Value>(button);
    };
    _hammerButton = addButton(kBoosterFontSize, "OtherPopups.ID_TXT_POP_BUTT_GET_HAMMER", "hammer_glowing.png",
                              /*green=*/true, &Dialog_HowDoIWin::onGetHammer);
    _powerButton = addButton(kBoosterFontSize, "OtherPopups.ID_TXT_POP_BUTT_GET_POWER", "power_tile_glowing.png",
                             /*green=*/true, &Dialog_HowDoIWin::onGetPower);
    _helpButton = addButton(kHelpFontSize, "OtherPopups.ID_TXT_POP_BUTT_HOW_WIN", "help_icon.png",
                            /*green=*/false, &Dialog_HowDoIWin::onHowDoIWinPressed);

    // The widest of the text and the three buttons sets the width of the column, so a long
    // translation in one button widens the others too.
    const float columnWidth =
        std::max({widthOf(_body), widthOf(_hammerButton), widthOf(_powerButton), widthOf(_helpButton)});
    for (UB_Icon_Value* button : {_hammerButton.get(), _powerButton.get(), _helpButton.get()})
        button->setContentSize({columnWidth, kButtonHeight});
    // Measured only after the buttons have their final size: a text 50 high with three buttons of
    // 40 sums to 170, to which six edge offsets are added for the gaps.
    const NodeSizes sizes = getNodeSizes({_body.get(), _hammerButton.get(), _powerButton.get(), _helpButton.get()});
    templateFitDialogSize(
        {std::max(widthOf(_caption), sizes.largest.width) + 2 * kEdge, sizes.sum.height + kEdge * kColumnEdges});

    // The order matters from here on: each node is placed by the position of the one before it.
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kInset);
    GlobalMethods::positionNodeSnapToNodeCenter(_body, _caption, E_SIDE::eBelow, 2 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_hammerButton, _body, E_SIDE::eBelow, 2 * kEdge);
    GlobalMethods::positionNodeSnapToNodeCenter(_powerButton, _hammerButton, E_SIDE::eBelow, kInset);
    GlobalMethods::positionNodeSnapToNodeCenter(_helpButton, _powerButton, E_SIDE::eBelow, kInset);
}

void Dialog_HowDoIWin::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    _subscription.listen();
}

void Dialog_HowDoIWin::onAfterHide(Node* node)
{
    // The subscription ends before the base class handles the hide, the reverse of the order in
    // onBeforeShow().
    _subscription.reset();
    Dialog_BasicPopupDuv::onAfterHide(node);
}

void Dialog_HowDoIWin::onCRMClose(Notification*) {}

void Dialog_HowDoIWin::onGetHammer(Ref*)
{
    GlobalMethods::soundButton();
    // Without a delegate no shop opens, but the dialog still closes.
    if (_menuDelegate)
        _menuDelegate->showHammerShop();
    closeDialog();
}

void Dialog_HowDoIWin::onGetPower(Ref*)
{
    GlobalMethods::soundButton();
    if (_menuDelegate)
        _menuDelegate->showPowerShop();
    closeDialog();
}

void Dialog_HowDoIWin::onHowDoIWinPressed(Ref*)
{
    // There is no closeDialog() here, so the player returns to the same choices after reading.
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::eNil, 0);
}

} // namespace game
