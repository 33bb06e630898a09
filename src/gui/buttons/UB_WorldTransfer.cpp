/*
 * Shows one world as a button with its icon, its name and the player's progress in it.
 * updateWithWorldType() reads the player's state and the configuration once and writes the result
 * into the nodes, so it needs initGUI() before it and another call when progress changes.
 * autoSize() and updateUI() then stack name and progress on the right, beside the icon.
 */
#include "gui/buttons/UB_WorldTransfer.h"

#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/NodeLayout.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr int kMainMapLevels = 280;

// Fractions of the button's height.
constexpr float kNameHeight = 0.7f;
constexpr float kProgressHeight = 0.3f;

int lastRecordedLevel(E_LEVEL_WORLD_TYPE world)
{
    // Stays 0 if the call below does not write to it.
    int index = 0;
    Data_UserState::getInstance()->getUserData()->getLastLevelStateAndIndex(world, index);
    return index;
}

int levelCountOf(E_LEVEL_WORLD_TYPE world)
{
    if (world == E_LEVEL_WORLD_TYPE::eMap)
        return kMainMapLevels;
    const auto& worlds = Data_GameConfig::getInstance()->getParallelWorlds();
    const int index = EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(world);
    // A world without an entry in the configuration counts 0 levels. The check for a negative
    // index comes first, so the lookup stays within the list.
    return index >= 0 && std::cmp_less(index, worlds.size()) ? worlds[index].levelCount : 0;
}

/// Each parallel world lies behind its chapter of the main map.
bool isReached(E_LEVEL_WORLD_TYPE world)
{
    // The world with index 0 needs one full chapter of the main map, index 1 needs two. Having the
    // map's last level recorded opens them all.
    const int chaptersBefore = EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_INDEX(world) + 1;
    const int level = Data_UserState::getInstance()->getUserData()->getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap).level;
    return level >= Data_Worlds::kLevelsPerChapter * chaptersBefore ||
           lastRecordedLevel(E_LEVEL_WORLD_TYPE::eMap) == kMainMapLevels;
}

} // namespace

void UB_WorldTransfer::updateWithWorldType(E_LEVEL_WORLD_TYPE world)
{
    worldType = world;
    setValue(EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(world), /*translate=*/true);
    setIcon(EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_ICON(world));
    if (world != E_LEVEL_WORLD_TYPE::eMap && !isReached(world))
        setEnabled(false);
    progressLabel->setString(format("%d/%d", lastRecordedLevel(world), levelCountOf(world)));
}

void UB_WorldTransfer::initGUI()
{
    UB_Icon_Value::initGUI();
    progressLabel = addCenteredLabel(fontSize);
    progressLabel->setString("0/0");
}

void UB_WorldTransfer::autoSize(const Size& innerMargin)
{
    margin = innerMargin;
    const float textHeight = heightOf(valueLabel) + heightOf(progressLabel) + C_GUI_DEFAULT_IN_OFFSET;
    // The higher of the icon and the two stacked texts decides the height.
    setContentSize({widthOf(valueLabel) + widthOf(iconSprite) + 3 * margin.width,
                    std::max(textHeight, heightOf(iconSprite)) + 2 * margin.height});
}

void UB_WorldTransfer::updateUI()
{
    UB_Icon_Value::updateUI();
    const float right = width() - margin.width;
    // Moves the name up from the middle, where the base has put it. At a height of 100 the name is
    // at 70 and the progress at 30.
    placeAt(valueLabel, kAnchorRight, {right, kNameHeight * height()});
    placeAt(progressLabel, kAnchorRight, {right, kProgressHeight * height()});
}

} // namespace game
