/*
 * Drives the map's debug menu as a player would, by typing into its fields and tapping its
 * buttons, and reads the outcome from the user data rather than from the menu. An accepted reset
 * replaces the map scene, so the tests wait for a new map and use the old pointer only to tell the
 * two apart; a refused one leaves map and menu in place. Typed levels count from 1, whereas the
 * user data counts from 0: typing 5 passes levels 0 to 3 and opens level 4.
 */
#include "core/CMain.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/settings/Dialog_DebugMenu.h"
#include "engine/nodes/EditBox.h"
#include "engine/render/View.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/MapTest.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;
using State = E_MAP_ITEM_STATE;

class DebugMenuTest : public MapTest {
protected:
    // Calls the button's handler directly and waits for the dialog to come in. The result is null
    // when another kind of dialog, or none, is on top.
    Dialog_DebugMenu* openMenu(Scene_Map* map)
    {
        map->onButtonPressedDEBUGMenu(nullptr);
        advance(kEntrySeconds);
        return dynamic_cast<Dialog_DebugMenu*>(map->getPopupManager()->getCurrentDialog());
    }

    /// Empties the field with the backspace key and types the text, as the desktop window hands them on.
    void retype(EditBox* field, const std::string& text)
    {
        // The key events name no target and reach the field through its focus, so the tap has to
        // come first; the loop below ends only once the field is empty.
        tap(field);
        while (!field->getText().empty())
            app().handleEvent({.type = ViewEvent::Type::eBackspacePressed});
        app().handleEvent({.type = ViewEvent::Type::eTextEntered, .text = text});
        ASSERT_EQ(field->getText(), text);
    }

    static Data_UserStateData& data() { return *Data_UserState::getInstance()->getUserData(); }
    static State stateOf(World world, int level) { return data().getStateForLevel(world, level).state; }

    static int levelsOf(World world)
    {
        // Levels are numbered through all sections of a world, so the sum is also the highest
        // level that can be typed.
        int count = 0;
        for (const auto& section : cmain().getWorldDefinition(world)->getArrWorlds())
            count += static_cast<int>(section->getArrLevels().size());
        return count;
    }

    /// The map of `world` that comes after a reset; null when none does.
    static Scene_Map* mapAfterReset(const Scene_Map* before, World world)
    {
        // The old map already has the wanted world type. Without the comparison with `before` the
        // wait would end at once, on the map that is about to go.
        const bool arrived =
            advanceUntil([&] { return map() && map() != before && map()->getWorldType() == world; }, kSwitchSeconds);
        return arrived ? map() : nullptr;
    }

    /// Resets from the map of `world` to the typed level, and checks how many levels each world then has passed.
    void expectResetTo(World world, const std::string& typed, int mainPassed, int worldPassed)
    {
        // An ASSERT leaves only this method and not the calling test, so the tests have this call
        // as their last step.
        Scene_Map* before = startOnMap({.passed = {{World::eMap, 60}, {World::eForest, 20}}}, world);
        ASSERT_NE(before, nullptr);
        Dialog_DebugMenu* menu = openMenu(before);
        ASSERT_NE(menu, nullptr);
        retype(menu->getLevelField(), typed);
        tap(menu->getResetButton());
        ASSERT_NE(mapAfterReset(before, world), nullptr);

        // For the main world both pairs name the same world, which is then checked twice with
        // equal numbers.
        for (const auto& [each, passed] : {std::pair{World::eMap, mainPassed}, std::pair{world, worldPassed}}) {
            SCOPED_TRACE(toInt(each));
            for (int level = 0; level < passed; ++level)
                ASSERT_EQ(data().getStateForLevel(each, level), (S_USER_LEVEL_STATE{State::eOneStar, 1})) << level;
            // With 4 levels passed, index 4 is open and index 5 is locked, even if more had been
            // passed before the reset.
            EXPECT_EQ(stateOf(each, passed), State::eOpen);
            EXPECT_EQ(stateOf(each, passed + 1), State::eLocked);
        }
        EXPECT_NE(data().getPlayerSince(), 0);
    }
};

TEST_F(DebugMenuTest, ALevelThatTheWorldDoesNotHaveChangesNothing)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(map, nullptr);
    Dialog_DebugMenu* menu = openMenu(map);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLevelField()->getText(), "10");
    EXPECT_EQ(menu->getVariantField()->getText(), "1");

    // These are one below the range, a text that is no number, an empty field and one past the
    // last level.
    for (const std::string& typed :
         {std::string("0"), std::string("x5"), std::string(""), std::to_string(levelsOf(World::eMap) + 1)}) {
        SCOPED_TRACE(typed);
        retype(menu->getLevelField(), typed);
        tap(menu->getResetButton());
        advance(kEntrySeconds);
        EXPECT_EQ(map->getPopupManager()->getCurrentDialog(), menu);
        EXPECT_EQ(MapTest::map(), map);
        // Twelve passed levels have the indices 0 to 11, so 11 keeps its stars and 12 stays the
        // open one.
        EXPECT_EQ(stateOf(World::eMap, 11), State::eThreeStars);
        EXPECT_EQ(stateOf(World::eMap, 12), State::eOpen);
    }
}

TEST_F(DebugMenuTest, ResetOnTheMainWorldLeavesOnlyTheTypedLevelOpen)
{
    expectResetTo(World::eMap, "1", /*mainPassed=*/0, /*worldPassed=*/0);
}

TEST_F(DebugMenuTest, ResetInAParallelWorldOpensItsGateOnTheMainWorld)
{
    // The main world falls back from 60 passed levels to 40, which leaves index 40 open.
    expectResetTo(World::eForest, "5", /*mainPassed=*/40, /*worldPassed=*/4);
}

TEST_F(DebugMenuTest, AParallelWorldTakesItsLastLevelAndRefusesTheOneAfter)
{
    Scene_Map* before = startOnMap({.passed = {{World::eMap, 60}, {World::eForest, 3}}}, World::eForest);
    ASSERT_NE(before, nullptr);
    const int last = levelsOf(World::eForest);
    // The last checks look at index last - 2, which needs at least two levels.
    ASSERT_GT(last, 1);
    Dialog_DebugMenu* menu = openMenu(before);
    ASSERT_NE(menu, nullptr);

    // The refused level is tried first because the menu survives it and can be used again; the
    // accepted reset takes the menu away with its map.
    retype(menu->getLevelField(), std::to_string(last + 1));
    tap(menu->getResetButton());
    advance(kEntrySeconds);
    EXPECT_EQ(map(), before);
    EXPECT_EQ(stateOf(World::eForest, 3), State::eOpen);

    retype(menu->getLevelField(), std::to_string(last));
    tap(menu->getResetButton());
    ASSERT_NE(mapAfterReset(before, World::eForest), nullptr);
    // In a world of 30 levels, typing 30 passes index 28 and opens index 29.
    EXPECT_EQ(stateOf(World::eForest, last - 2), State::eOneStar);
    EXPECT_EQ(stateOf(World::eForest, last - 1), State::eOpen);
}

TEST_F(DebugMenuTest, SetChoosesTheShopVariantOrTheFirstDefinedOne)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(map, nullptr);
    const int fallback = Data_UserStateData::getDefaultShopVariantId();
    // Looks through the ids 0 to 9 for a defined variant that is not the default. If there is
    // none, `other` stays the default and the first case checks the same outcome as the second.
    int other = fallback;
    for (int id = 0; id < 10 && other == fallback; ++id) {
        if (Data_UserStateData::isShopVariant(id) && id != fallback)
            other = id;
    }
    const std::pair<int, int> cases[] = {{other, other}, {999, fallback}};
    for (const auto& [typed, chosen] : cases) {
        SCOPED_TRACE(typed);
        // Setting a variant closes the menu, so each round opens a new one.
        Dialog_DebugMenu* menu = openMenu(map);
        ASSERT_NE(menu, nullptr);
        retype(menu->getVariantField(), std::to_string(typed));
        tap(menu->getSetButton());
        advance(kEntrySeconds);
        EXPECT_EQ(map->getPopupManager()->getCurrentDialog(), nullptr);
        EXPECT_EQ(data().getCurrentShopVariantId(), chosen);
        EXPECT_TRUE(data().isCurrentShopVariantFromEngage());
    }
}

/// The debug menu at each window height.
class DebugMenuLooksTest : public LooksTest<DebugMenuTest> {};

TEST_P(DebugMenuLooksTest, FieldsStandBesideTheirButtons)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(map, nullptr);
    Dialog_DebugMenu* menu = openMenu(map);
    ASSERT_NE(menu, nullptr);
    saveScreenshot("debug_menu_" + std::to_string(GetParam()));
    // Naming Node* in the pairs lets fields and buttons of different classes share one list.
    for (const auto& [field, button] : {std::pair<Node*, Node*>{menu->getLevelField(), menu->getResetButton()},
                                        std::pair<Node*, Node*>{menu->getVariantField(), menu->getSetButton()}}) {
        EXPECT_NEAR(centerOf(field).y, centerOf(button).y, 1.0f);
        EXPECT_LT(centerOf(field).x, centerOf(button).x);
        EXPECT_TRUE(menu->getTouchRect().contains(centerOf(button)));
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugMenuLooksTest, everyWindowHeight());

} // namespace
} // namespace game
