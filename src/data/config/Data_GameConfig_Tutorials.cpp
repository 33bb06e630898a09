/*
 * Loads the tutorial records and decides which lesson belongs to a level. loadTutorials fills the
 * magic box, jewel and forced-move data from one JSON section, with board cells written as text
 * such as "3,5". getTutorialTypeForLevel then combines the built-in table of lessons with the
 * levels that were loaded, so it should be asked after loading. clearTutorialNumbers resets the
 * numeric part of the records and keeps their texts.
 */
#include "data/config/Data_GameConfig.h"

#include "core/constants/ConfigKeys.h"
#include "core/utils/GlobalMethods.h"
#include "data/ContentJson.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace game {

using namespace content;

namespace {

/// The lessons whose levels were built for them; the configuration places the others.
constexpr struct {
    // Counted from 0 like introduceLevel, so the entry with 2 stands for the third level.
    int level;
    E_MINI_TUTORIAL_TYPE lesson;
} kFixedLessons[] = {
    {0, E_MINI_TUTORIAL_TYPE::eLessonFirstMove}, {2, E_MINI_TUTORIAL_TYPE::eLessonPowerTile},
    {12, E_MINI_TUTORIAL_TYPE::eLessonTeleport}, {16, E_MINI_TUTORIAL_TYPE::eLessonGoo},
    {34, E_MINI_TUTORIAL_TYPE::eLessonIce},      {63, E_MINI_TUTORIAL_TYPE::eLessonBlackTile},
    {121, E_MINI_TUTORIAL_TYPE::eLessonKeys},    {161, E_MINI_TUTORIAL_TYPE::eLessonBombs},
    {201, E_MINI_TUTORIAL_TYPE::eLessonGears},   {241, E_MINI_TUTORIAL_TYPE::eLessonFlasks},
};

S_GRID_POS readGridPos(const JsonValue& text)
{
    return Data_GameConfig::getGridPosFromString(engine::json::asString(text));
}

S_CFG_TUTORIAL_MAGICBOX readMagicBoxTutorial(const JsonValue& tutorial)
{
    // Each drop is a nested object with its own type and value; they are flattened into the fields
    // of one record.
    const JsonValue& firstDrop = getMember(tutorial, "MagicBoxDropFirst");
    const JsonValue& secondDrop = getMember(tutorial, "MagicBoxDropSecond");
    return {
        .introduceLevel = getInt(tutorial, "IntroduceLevel"),
        .winScreenText = getString(tutorial, "WinScreenText"),
        .magicBoxScreenTextFirst = getString(tutorial, "MagicBoxScreenTextFirst"),
        .magicBoxScreenTextSecond = getString(tutorial, "MagicBoxScreenTextSecond"),
        .firstDropType = getEnum<E_MAGIC_BOX_REWARD>(firstDrop, "Type"),
        .firstDropValue = getInt(firstDrop, "Value"),
        .secondDropType = getEnum<E_MAGIC_BOX_REWARD>(secondDrop, "Type"),
        .secondDropValue = getInt(secondDrop, "Value"),
    };
}

S_CFG_TUTORIAL_JEWEL_PASSIVE readPassiveJewelTutorial(const JsonValue& tutorial)
{
    return {
        .duvGivingText = getString(tutorial, "DuvGivingText"),
        .jewelScreenFirstText = getString(tutorial, "JewelScreenFirstText"),
        .jewelScreenUpgradeText = getString(tutorial, "JewelScreenUpgradeText"),
        .jewelScreenHastenText = getString(tutorial, "JewelScreenHastenText"),
        .jewelScreenEndText = getString(tutorial, "JewelScreenEndText"),
        .tutorialJewel = getInt(tutorial, "TutorialJewel"),
        .introduceLevel = getInt(tutorial, "IntroduceLevel"),
    };
}

S_CFG_TUTORIAL_JEWEL_ACTIVE readActiveJewelTutorial(const JsonValue& tutorial)
{
    // IntroduceLevel is stored as it stands, without the numberToIndex step that crates have, so
    // the number in the file must already count from 0.
    return {
        .introduceLevel = getInt(tutorial, "IntroduceLevel"),
        .bonusType = getEnum<E_BONUS_TYPE>(tutorial, "BonusType"),
        .mapScreenText = getString(tutorial, "MapScreenText"),
        .jewelDetailText = getString(tutorial, "JewelDetailText"),
        .inGameText = getString(tutorial, "InGameText"),
        .inGameTile = readGridPos(getMember(tutorial, "InGameTile")),
    };
}

S_TUTORIAL_GRIDBOX readForcedMove(const JsonValue& entry)
{
    // The box marks one line on the board and the hand has a separate path, so the two need not
    // share cells or direction.
    S_TUTORIAL_GRIDBOX box;
    box.gridFrom = readGridPos(getMember(entry, "GridFrom"));
    box.gridTo = readGridPos(getMember(entry, "GridTo"));
    box.gridVertical = getBool(entry, "GridVertical");
    box.handFrom = readGridPos(getMember(entry, "HandFrom"));
    box.handTo = readGridPos(getMember(entry, "HandTo"));
    box.handVertical = getBool(entry, "HandVertical");
    appendEach(box.highlighted, getMember(entry, "Highlighted"), readGridPos);
    return box;
}

} // namespace

void Data_GameConfig::loadTutorials(const JsonValue& document)
{
    const JsonValue& section = getMember(document, C_UD_KEY_GC_TUTORIALS);
    // Without the section every tutorial record keeps its present contents.
    if (section.IsNull())
        return;

    _tutorialMagicBox = readMagicBoxTutorial(getMember(section, "MagicBox"));
    _tutorialJewelPassive = readPassiveJewelTutorial(getMember(section, "JewelPassive"));
    // One reader serves both active tutorials, since they share a record type; only the key and
    // the target differ.
    _tutorialHammer = readActiveJewelTutorial(getMember(section, "JewelActive"));
    _tutorialSpawnPower = readActiveJewelTutorial(getMember(section, "JewelActiveSpawnPower"));
    // Forced moves are stored by lesson, so a second entry with the same "TutorialID" replaces the
    // first.
    for (const JsonValue& entry : getArray(section, "Forced"))
        forcedTutorialBoxes[getEnum<E_MINI_TUTORIAL_TYPE>(entry, "TutorialID")] = readForcedMove(entry);
}

// The first match wins: the fixed table, then magic box, hammer and spawn power. If the hammer is
// configured for level 12, the table still answers eLessonTeleport. Level 0 is in the table too,
// so an introduceLevel of 0 never selects a configured lesson. The passive jewel tutorial is not
// considered here.
E_MINI_TUTORIAL_TYPE Data_GameConfig::getTutorialTypeForLevel(int level) const
{
    for (const auto& fixed : kFixedLessons) {
        if (fixed.level == level)
            return fixed.lesson;
    }
    if (level == _tutorialMagicBox.introduceLevel)
        return E_MINI_TUTORIAL_TYPE::eLessonMagicBox;
    if (level == _tutorialHammer.introduceLevel)
        return E_MINI_TUTORIAL_TYPE::eLessonHammer;
    if (level == _tutorialSpawnPower.introduceLevel)
        return E_MINI_TUTORIAL_TYPE::eLessonSpawnPower;
    return E_MINI_TUTORIAL_TYPE::eNil;
}

// Splits at the comma: "3,5" gives column 3 and row 5. Text with any other number of pieces, such
// as "3" or "1,2,3", gives the default position 0,0, which callers cannot tell from the real cell
// 0,0.
S_GRID_POS Data_GameConfig::getGridPosFromString(const std::string& text)
{
    const std::vector<std::string> pieces = GlobalMethods::split(text, ',');
    if (pieces.size() != 2)
        return {};
    return {static_cast<int>(engine::parseInteger(pieces[0])), static_cast<int>(engine::parseInteger(pieces[1]))};
}

// Writes the form that getGridPosFromString reads: x 3 and y 5 become "3,5".
std::string Data_GameConfig::getStringFromGridPos(const S_GRID_POS& position)
{
    return engine::format("%d,%d", position.x, position.y);
}

// Texts and forced moves stay. An introduceLevel of 0 works as "not placed", because
// getTutorialTypeForLevel answers level 0 from its fixed table before it looks at these records.
void Data_GameConfig::clearTutorialNumbers()
{
    _tutorialMagicBox.introduceLevel = 0;
    _tutorialMagicBox.firstDropType = _tutorialMagicBox.secondDropType = E_MAGIC_BOX_REWARD::eNil;
    _tutorialMagicBox.firstDropValue = _tutorialMagicBox.secondDropValue = 0;
    _tutorialJewelPassive.introduceLevel = 0;
    _tutorialJewelPassive.tutorialJewel = 0;
    // The loop runs over pointers so that the two members themselves are reset, not copies of
    // them.
    for (S_CFG_TUTORIAL_JEWEL_ACTIVE* tutorial : {&_tutorialHammer, &_tutorialSpawnPower}) {
        tutorial->introduceLevel = 0;
        tutorial->bonusType = E_BONUS_TYPE::eNil;
        tutorial->inGameTile = {};
    }
}

} // namespace game
