/*
 * Builds the pause popup and passes its choices on. initGUI creates the caption, the level label
 * and the buttons, and fitAndLayOut then gives the wide buttons a common width and stacks
 * everything. Sound and music presses go to the shared switch helpers, and help opens the support
 * screen. Restart and exit only report to the menu delegate through leaveTo, so neither handler
 * changes the level or closes the popup itself.
 */
#include "dialogs/level/Dialog_PauseGame.h"

#include "core/CMain.h"
#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/device/GlobalSettings.h"
#include "core/utils/GlobalMethods.h"
#include "data/levels/Data_Level.h"
#include "dialogs/settings/OptionButtons.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/text/AdvancedLabel.h"
#include "level/Manager_Level.h"
#include "online/services/CRMHelper.h"
#include "rules/events/Manager_NightlyLevel.h"

#include <functional>
#include <vector>

namespace game {

using namespace engine;

namespace {

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps above, between and below the nodes of the column, in edge offsets.
constexpr int kVerticalEdges = 4;
constexpr float kGap = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kFontSize = 12.0f;
// Both shares scale kGap: with a gap of 10, the level label sits 7 below the caption and the help
// button 13 below the label.
constexpr float kLabelGapShare = 0.7f;
constexpr float kHelpGapShare = 1.3f;

constexpr const char* kCaption = "OtherPopups.ID_TXT_POP_HEAD_PAUSE";
constexpr const char* kLevelCaption = "LvlPopups.ID_TXT_POP_HEAD_LVL";
constexpr const char* kChallengeName = "Various.ID_TXT_BUTT_CHALLENGE";
constexpr const char* kHelpText = "Options.ID_TXT_POP_OPT_BUTT_HELP";
constexpr const char* kLevelNumberElement = "num";

/// The scene decides and plays the button sound itself.
void leaveTo(MenuNode* dialog, IMenuNodeDelegate* scene, void (IMenuNodeDelegate::*report)())
{
    // Touches go off before the report, so that a second tap cannot send another one while the
    // scene deals with the first.
    dialog->touchDisabled();
    if (scene)
        (scene->*report)();
}

} // namespace

Dialog_PauseGame* Dialog_PauseGame::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_PauseGame>(menuDelegate, transitionDelegate);
}

Dialog_PauseGame::~Dialog_PauseGame() = default;

// The order is fixed: fitAndLayOut measures the nodes that the three calls before it create. The
// argument is ignored.
void Dialog_PauseGame::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    addLevelLabel();
    addButtons();
    fitAndLayOut();
}

std::string Dialog_PauseGame::getLevelText()
{
    // Tested before the level, so an active challenge shows its name even if a current level
    // exists.
    if (Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive())
        return CMain::getTranslation(kChallengeName);
    // The dialog can be made before a level is chosen, or after it has gone.
    const Data_Level* level = CMain::getInstance()->managerLevel->getCurrentLevel();
    if (!level)
        return "";
    // Gold-mine levels are counted by their own index. Both indices start at zero, so index 0 is
    // shown as "1" and index 41 as "42".
    const int index =
        level->getWorldType() == E_LEVEL_WORLD_TYPE::eGoldMine ? level->getLevelGoldMine() : level->getLevel();
    return std::to_string(index + 1);
}

void Dialog_PauseGame::addLevelLabel()
{
    _levelLabel = AdvancedLabel::create(kFontSize);
    // The level text goes in as a named element with its own size and colour, apart from the
    // translated caption. It is read once, when the dialog is built, and does not follow a later
    // change of level.
    _levelLabel->setString(CMain::getTranslation(kLevelCaption),
                           {{.name = kLevelNumberElement, .text = getLevelText(), .size = kFontSize, .color = kWhite}});
    addChild(_levelLabel);
}

void Dialog_PauseGame::addButtons()
{
    // With the feature off _helpButton stays null, and fitAndLayOut has to close the gap it would
    // have filled.
    if (GlobalSettings::getInstance()->supportFeature) {
        _helpButton = createOptionButton(kHelpText, "help_icon.png",
                                         std::bind_front(&Dialog_PauseGame::onButtonPressedHelp, this));
        _menu->addChild(_helpButton);
    }
    _restartButton = addCircle(E_CIRCLE_ICON_TYPE::eRestart, &Dialog_PauseGame::onButtonPressedRestart);
    _exitButton = addCircle(E_CIRCLE_ICON_TYPE::eMap, &Dialog_PauseGame::onButtonPressedExitToMap);
    _soundButton = createSoundEffectsSwitch(std::bind_front(&Dialog_PauseGame::onButtonPressedSounds, this));
    _menu->addChild(_soundButton);
    _musicButton = createMusicSwitch(std::bind_front(&Dialog_PauseGame::onButtonPressedMusic, this));
    _menu->addChild(_musicButton);
}

// Shared by restart and exit, which differ only in icon and handler. The style and icon are set
// before autoSize, so that the size is worked out from the finished button.
UB_Circle* Dialog_PauseGame::addCircle(E_CIRCLE_ICON_TYPE icon, void (Dialog_PauseGame::*handler)(Ref*))
{
    UB_Circle* button = UniversalButton::create<UB_Circle*>(kFontSize, std::bind_front(handler, this));
    button->setStyle(E_CIRCLE_BUTTON_STYLE::eBlue);
    button->setIcon(icon);
    button->autoSize(UniversalButton::kDefaultMargin);
    _menu->addChild(button);
    return button;
}

void Dialog_PauseGame::fitAndLayOut()
{
    // The exit button stands for the row of round buttons at the bottom.
    std::vector<Node*> column{_caption.get(), _levelLabel.get()};
    if (_helpButton)
        column.push_back(_helpButton);
    // Restart is left out of the measuring because it shares the bottom row with exit; counting
    // both would reserve the height of that row twice.
    column.insert(column.end(), {_soundButton.get(), _musicButton.get(), _exitButton.get()});
    const NodeSizes sizes = getNodeSizes(column);
    // Buttons take the width of the widest node in the column, be it a button or a caption: widths
    // of 120, 150 and 140 under a caption of 180 all become 180. Heights stay as they are, so the
    // sizes measured above still hold for the fit below. The null test covers the optional help
    // button.
    for (UniversalButton* button : std::initializer_list<UniversalButton*>{_helpButton, _soundButton, _musicButton}) {
        if (button)
            button->setContentSize({sizes.largest.width, heightOf(button)});
    }
    templateFitDialogSize(sizeAround(sizes, /*sideEdges=*/2, kVerticalEdges));

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_levelLabel, _caption, E_SIDE::eBelow, kLabelGapShare * kGap);
    // Tracks the node that the sound button hangs from: the help button if there is one, otherwise
    // the level label.
    Node* aboveSound = _levelLabel;
    if (_helpButton) {
        GlobalMethods::positionNodeSnapToNodeCenter(_helpButton, _levelLabel, E_SIDE::eBelow, kHelpGapShare * kGap);
        aboveSound = _helpButton;
    }
    GlobalMethods::positionNodeSnapToNodeCenter(_soundButton, aboveSound, E_SIDE::eBelow, kGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_musicButton, _soundButton, E_SIDE::eBelow, kGap);
    // The two round buttons are placed from the dialog's bottom corners and not from the column,
    // so they do not depend on the nodes above.
    templatePositionNode(_restartButton, E_CORNER::eBottomLeft, kEdge);
    templatePositionNode(_exitButton, E_CORNER::eBottomRight, kEdge);
}

void Dialog_PauseGame::onButtonPressedHelp(Ref*)
{
    GlobalMethods::soundButton();
    CRMHelper::showHelp(E_CRM_CATEGORY::eNil);
}

void Dialog_PauseGame::onButtonPressedSounds(Ref* sender)
{
    // Unlike help, this handler plays no button sound of its own. The sender is handed on so that
    // the helper knows which button was pressed.
    switchSoundEffects(sender);
}

void Dialog_PauseGame::onButtonPressedMusic(Ref* sender)
{
    switchMusic(sender);
}

void Dialog_PauseGame::onButtonPressedRestart(Ref*)
{
    // Only a request: the scene decides whether the level really restarts.
    leaveTo(this, _menuDelegate, &IMenuNodeDelegate::onButtonPressedRestartGame);
}

void Dialog_PauseGame::onButtonPressedExitToMap(Ref*)
{
    leaveTo(this, _menuDelegate, &IMenuNodeDelegate::onButtonPressedExitGame);
}

} // namespace game
