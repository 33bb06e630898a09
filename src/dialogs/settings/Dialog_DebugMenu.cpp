/*
 * Builds a popup of two rows, each a label above a text field with a button beside it, and acts on
 * the numbers typed there. The reset button reads a level number, resets the game, rebuilds the
 * progress up to that level, saves it and switches to the world's scene. The set button closes the
 * popup and stores a shop variant. Levels count from one in the field and from zero in the data,
 * so the handler subtracts one.
 */
#include "dialogs/settings/Dialog_DebugMenu.h"

#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/settings/DialogEditBox.h"
#include "engine/base/Clock.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/progress/Logic_Tutorials.h"

#include <charconv>

namespace game {

using namespace engine;

namespace {

constexpr float kCaptionFontSize = 20.0f;
constexpr float kTextFontSize = 16.0f;
constexpr Size kFieldSize{50.0f, 30.0f};
constexpr Size kButtonMargin{C_GUI_DEFAULT_IN_OFFSET, C_GUI_DEFAULT_IN_OFFSET};
constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
/// The gaps above, between and below the nodes of the column, in edge offsets.
constexpr int kVerticalEdges = 4;
constexpr float kInset = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kFieldBelowLabel = 3.0f;
constexpr float kButtonBesideField = 6.0f;
constexpr S_USER_LEVEL_STATE kPassed{E_MAP_ITEM_STATE::eOneStar, 1};
constexpr S_USER_LEVEL_STATE kCurrent{E_MAP_ITEM_STATE::eOpen, 0};

/// The leading decimal number of the text; 0 when it does not begin with one.
int leadingNumber(const std::string& text)
{
    int number = 0;
    // from_chars skips no spaces, accepts no plus sign and leaves number untouched on failure,
    // overflow included. So "12a" gives 12, "-3" gives -3, and " 12" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Whether the world's map has the level of that index.
bool hasLevel(E_LEVEL_WORLD_TYPE world, int index)
{
    const Data_Worlds* definition = CMain::getInstance()->getWorldDefinition(world);
    // The sign is tested before the cast, as -1 would turn into a huge unsigned id. A world
    // without a definition has no levels.
    return definition && index >= 0 && definition->getLevelWithID(static_cast<unsigned>(index));
}

/// Every level before `current` passed with one star, and `current` open.
void makeCurrent(E_LEVEL_WORLD_TYPE world, int current)
{
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    // With current 9, levels 0 to 8 become passed and 9 becomes open. With current 0 the loop does
    // nothing and only the first level is opened.
    for (int level = 0; level < current; ++level)
        data.setStateForLevel(world, level, kPassed);
    data.setStateForLevel(world, current, kCurrent);
    Manager_MapMovements& movements = *CMain::getInstance()->managerMapMovements;
    // Reports a start directly followed by an end without a win, so the movement manager hears of
    // the world after its states have changed.
    movements.levelStarted(world, 0);
    movements.levelEnded(world, /*won=*/false);
}

} // namespace

Dialog_DebugMenu* Dialog_DebugMenu::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_DebugMenu>(menuDelegate, transitionDelegate);
}

void Dialog_DebugMenu::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/false);
    templateAddCaption("Debug menu", kCaptionFontSize, /*translate=*/false);
    _levelLabel = addLabel("Reset to level");
    _levelField = addField("10");
    _resetButton = addButton("Reset", &Dialog_DebugMenu::onChangeLevelPressed);
    _variantLabel = addLabel("Set shop variant");
    _variantField = addField("1");
    _setButton = addButton("Set", &Dialog_DebugMenu::onSetShopVariantPressed);
    fitAndPlace();
}

Label* Dialog_DebugMenu::addLabel(const char* text)
{
    Label* label = CMain::getLabelWithFont(text, kTextFontSize);
    addChild(label);
    return label;
}

EditBox* Dialog_DebugMenu::addField(const char* text)
{
    EditBox* field = createDialogEditBox(kFieldSize, kTextFontSize);
    field->setText(text);
    addChild(field);
    return field;
}

UB_Value* Dialog_DebugMenu::addButton(const char* text, void (Dialog_DebugMenu::*handler)(Ref*))
{
    UB_Value* button = UniversalButton::create<UB_Value*>(kTextFontSize, std::bind_front(handler, this));
    button->setValue(text, /*translate=*/false);
    button->setEnabled(true);
    button->autoSize(kButtonMargin);
    _menu->addChild(button, 1);
    return button;
}

void Dialog_DebugMenu::fitAndPlace()
{
    const NodeSizes sizes = getNodeSizes({_caption, _levelLabel, _resetButton, _variantLabel, _setButton});
    // The fields are not measured: the button beside each stands for the height of its row, and
    // the two small gaps are those between a label and its field.
    templateFitDialogSize(
        {sizes.largest.width + 2 * kEdge, sizes.sum.height + 2 * kFieldBelowLabel + kVerticalEdges * kEdge});
    templatePositionNode(_caption, E_CORNER::eMiddleTop, kInset);
    templatePositionNode(_levelLabel, E_CORNER::eTopLeft, kInset);
    // Both corner placements use the same inset from the top, so the label has to go down by the
    // caption's height and an edge to clear it. Smaller y is lower.
    _levelLabel->setPositionY(_levelLabel->getPositionY() - heightOf(_caption) - kEdge);

    const auto placeRow = [](EditBox* field, Label* above, float gap, UB_Value* button) {
        GlobalMethods::positionNodeSnapToNodeAnchor(field, above, E_SIDE::eBelow, gap);
        GlobalMethods::positionNodeSnapToNodeAnchor(button, field, E_SIDE::eRight, kButtonBesideField);
        // The field moves only after the button was placed against it, else the button would move
        // along. A button 40 high lowers the 30 high field by 5, half the difference.
        field->setPositionY(field->getPositionY() - (heightOf(button) - heightOf(field)) / 2);
    };
    placeRow(_levelField, _levelLabel, kFieldBelowLabel, _resetButton);
    GlobalMethods::positionNodeSnapToNodeAnchor(_variantLabel, _levelField, E_SIDE::eBelow, kEdge);
    placeRow(_variantField, _variantLabel, kFieldBelowLabel, _setButton);
}

void Dialog_DebugMenu::onChangeLevelPressed(Ref*)
{
    const E_LEVEL_WORLD_TYPE world = Data_UserState::getInstance()->getUserData()->lastWorldPlayed;
    const int level = leadingNumber(_levelField->getText());
    // Tested before resetEverything, so a rejected number costs no progress. A typed 1 is index 0,
    // the lowest that passes.
    if (level < 1 || !hasLevel(world, level - 1))
        return;

    CMain& game = *CMain::getInstance();
    game.resetEverything();
    // For a parallel world the map is set first, with the level where that world starts as its
    // current one.
    if (isParallelWorld(world))
        makeCurrent(E_LEVEL_WORLD_TYPE::eMap, EnumTranslators::E_PARALLEL_WORLD_TO_MAP_LEVEL_START(world));
    makeCurrent(world, level - 1);
    // Both run after the new level states are written, so they work on the rebuilt progress.
    LogicManager::getInstance()->mapChests->checkIgnoredCrates();
    LogicManager::getInstance()->tutorials->fixBackwardCompatibility();

    Data_UserState& profile = *Data_UserState::getInstance();
    profile.getUserData()->setPlayerSince(Clock::now());
    profile.serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
    game.showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world));
}

void Dialog_DebugMenu::onSetShopVariantPressed(Ref*)
{
    closeDialog();
    const int variant = leadingNumber(_variantField->getText());
    // Any number is passed on, and text without a leading one gives 0.
    Data_UserState::getInstance()->getUserData()->setCurrentShopVariant(variant, /*fromEngage=*/true);
}

} // namespace game
