/*
 * Lays out a caption, a text and a restart button once, then fills in the goals each time the
 * dialog is shown. initGUI sizes the panel around the fixed nodes and leaves the height of the
 * goal row in _questsHeight, so it must have run before show(), which builds the indicators at
 * that height and passes the dialog to the popup stack. Both ways out switch touches off first and
 * then ask the menu delegate for the next scene or level.
 */
#include "dialogs/level/Dialog_NightlyLevel_Lost.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/hud/QuestIndicator.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps above, between and below the nodes of the column, in edge offsets.
constexpr int kVerticalEdges = 5;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kBodyFontSize = 15.0f;
constexpr int kIndicatorZOrder = 1;
constexpr const char* kCaption = "Ingame.ID_TXT_MINPOP_HEAD_OUT_OF_MOVES";
constexpr const char* kBody = "Various.ID_TXT_POP_BODY_CHALLENGE_TRY_AGAIN";

/// Where the goals of a row stand, in shares of the inner width from its middle; other counts all stand in the middle.
constexpr std::array<float, 2> kTwoGoals{-0.175f, 0.175f};
constexpr std::array<float, 3> kThreeGoals{-0.275f, 0.0f, 0.275f};

// Returns a share of the width, not a distance: at an inner width of 300, the first of three goals
// stands 82.5 left of the middle and the first of two 52.5. The index must be below the count, as
// the arrays are read unchecked.
float goalOffset(std::size_t count, std::size_t index)
{
    if (count == kTwoGoals.size())
        return kTwoGoals[index];
    if (count == kThreeGoals.size())
        return kThreeGoals[index];
    return 0.0f;
}

} // namespace

Dialog_NightlyLevel_Lost* Dialog_NightlyLevel_Lost::create(IMenuNodeDelegate* menuDelegate,
                                                           ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_NightlyLevel_Lost>(menuDelegate, transitionDelegate);
}

// Defined here because the header only forward-declares the types its RefPtr members hold, while
// this file includes them in full.
Dialog_NightlyLevel_Lost::~Dialog_NightlyLevel_Lost() = default;

void Dialog_NightlyLevel_Lost::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    // The line width has to be limited before the sizes are taken below, or the panel would be
    // measured around an unwrapped caption.
    _caption->setMaxLineWidth(C_DIALOG_DEFAULT_WIDTH);
    _body = CMain::getLabelWithFontTranslated(kBody, kBodyFontSize);
    _body->setAlignment(TextHAlignment::eCenter);
    addChild(_body);

    _restartButton = UniversalButton::create<UB_Circle*>(
        /*labelSize=*/0.0f, std::bind_front(&Dialog_NightlyLevel_Lost::onButtonPressedRestart, this));
    _restartButton->setStyle(E_CIRCLE_BUTTON_STYLE::eGreen);
    _restartButton->setIcon(E_CIRCLE_ICON_TYPE::eRestart);
    _restartButton->autoSize({C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET});
    _menu->addChild(_restartButton);

    const NodeSizes sizes = getNodeSizes({_caption.get(), _restartButton.get(), _body.get()});
    Size size = sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges);
    // The default width is a minimum: with a default of 300, a column of 340 widens the panel and
    // one of 250 leaves it at 300.
    size.width = std::max(C_DIALOG_DEFAULT_WIDTH, size.width);
    templateFitDialogSize(size);

    templatePositionNode(_caption, E_CORNER::eMiddleTop, C_GUI_DEFAULT_IN_OFFSET);
    templatePositionNode(_restartButton, E_CORNER::eMiddleBottom, C_GUI_DEFAULT_IN_OFFSET);
    // Going through the anchor gives the lower edge wherever the caption is anchored: at y 500 and
    // height 40 it is 460 for an anchor of 1 and 480 for 0.5.
    const float captionBottom = _caption->getPositionY() - _caption->getAnchorPoint().y * heightOf(_caption);
    placeAt(_body, kAnchorCenter, {_touchCenter.x, captionBottom - kEdge - heightOf(_body) / 2});
    // The goals don't exist yet and aren't measured; their row goes into the free space two edge
    // offsets below the text.
    _questsHeight = _body->getPositionY() - heightOf(_body) / 2 - 2 * kEdge;
}

void Dialog_NightlyLevel_Lost::removeIndicators()
{
    // Each indicator is also a child of the dialog, so clearing the list alone would leave the old
    // goals on screen.
    for (QuestIndicator* indicator : _indicators)
        indicator->removeFromParent();
    _indicators.clear();
}

void Dialog_NightlyLevel_Lost::show()
{
    // The dialog may be shown again after another loss, and the row must then match the present
    // quests.
    removeIndicators();
    if (const Manager_Quest* quests = CMain::getInstance()->managerLevel->managerQuest.get()) {
        const auto& goals = quests->getQuests();
        for (std::size_t index = 0; index < goals.size(); ++index) {
            QuestIndicator* indicator =
                QuestIndicator::createWithQuest(goals[index].get(), E_GUI_QUEST_TYPE::eNightlyLost);
            // A goal without an indicator is skipped, but the others keep the places worked out
            // from the full count, so its spot stays empty.
            if (!indicator)
                continue;
            // Set without animation, so the goal's state is already there when the dialog opens.
            indicator->updateWithQuest(nullptr, nullptr, goals[index].get(), /*animated=*/false, /*collected=*/false);
            const float x = _touchCenter.x + goalOffset(goals.size(), index) * _touchSize.width;
            indicator->setPosition({x, _questsHeight});
            addChild(indicator, kIndicatorZOrder);
            _indicators.emplace_back(indicator);
        }
    }
    // Without a popup manager the row is built but nothing is shown.
    if (Manager_PopupDialogs* stack = getPopupManager())
        stack->showDialog(this);
}

void Dialog_NightlyLevel_Lost::onButtonPressedRestart(Ref*)
{
    GlobalMethods::soundButton();
    touchDisabled();
    // The nightly challenge needs no life.
    if (_menuDelegate)
        _menuDelegate->onPlayLevel(/*fast=*/true);
}

void Dialog_NightlyLevel_Lost::onButtonBackPressed()
{
    GlobalMethods::soundButton();
    touchDisabled();
    // The target is the scene of the last world played, translated from the stored world type.
    const E_LEVEL_WORLD_TYPE lastWorld = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    if (_menuDelegate)
        _menuDelegate->showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(lastWorld), /*fast=*/true);
    // The base class handles the back press last, after the scene change has been requested.
    Dialog_BasicPopupDuv::onButtonBackPressed();
}

} // namespace game
