/*
 * Checks the parallel worlds' maps by driving the running game through the fixture's helpers: a
 * profile is applied, a scene is entered, simulated time passes and the live scene is read back.
 * The tests cover what such a map shows on entry, how the back key and a direct request lead from
 * it to the main map, and where a start ends up when the last played world has no levels left.
 * Scene switches take time, so time must pass before map() is read again.
 */
#include "map/parallel/Scene_MapParallel.h"

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_Level.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItem.h"
#include "engine/particles/ParticleSystem.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/MapTest.h"
#include "map/widgets/MapButton.h"
#include "map/widgets/MapGate.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;

/// Enough of the main map passed for every parallel world to be open.
constexpr int kAllGatesPassed = 280;

class MapParallelTest : public MapTest {
protected:
    /// The labels that stand on the scene itself, outside the top menu and the map.
    static int labelsOnScene(const Scene_Map* scene)
    {
        // Looks at direct children only, so a label nested inside a menu or the map's content is
        // not counted. The cast also accepts classes derived from Label.
        return static_cast<int>(std::ranges::count_if(scene->getChildren(), [](const RefPtr<Node>& child) {
            return dynamic_cast<Label*>(child.get()) != nullptr;
        }));
    }

    /// The particles that stand at the bottom middle of the map's parts, one for each part that has one.
    static int particlesAtPartBottoms(const Scene_Map* scene)
    {
        // Counts parts, not particle systems: any_of adds 0 or 1 for each part, so two systems at
        // one spot still count once. Positions are compared exactly, so a particle that is even
        // slightly off its part's bottom middle is not counted.
        int count = 0;
        const float middle = scene->getContentSize().width * 0.5f;
        for (const auto& part : cmain().getWorldDefinition(scene->getWorldType())->getArrMapParts()) {
            const Vec2 at{middle, part->getPartBottom()};
            count += std::ranges::any_of(scene->getMapContent()->getChildren(), [&](const RefPtr<Node>& child) {
                return dynamic_cast<ParticleSystem*>(child.get()) && child->getPosition() == at;
            });
        }
        return count;
    }

    /// The top bar's counters that show.
    static std::vector<E_SCENE_ELEMENTS_MASK> shownCounters(const Scene_Map* scene)
    {
        using enum E_SCENE_ELEMENTS_MASK;
        std::vector<E_SCENE_ELEMENTS_MASK> shown;
        // The order of this list is the order of the result, and the test compares whole vectors,
        // so its expected list must follow the same order. A counter that does not exist is
        // treated like a hidden one.
        for (const E_SCENE_ELEMENTS_MASK element : {eDiamonds, eGold, eTokens, eLives}) {
            const MenuItem* counter = scene->getSceneElement(element);
            if (counter && counter->isVisible())
                shown.push_back(element);
        }
        return shown;
    }
};

TEST_F(MapParallelTest, EachParallelSceneShowsItsOwnWorldUnderItsName)
{
    const struct {
        World world;
        E_GAME_SCENE scene;
        const char* name;
    } rows[] = {
        {World::eForest, E_GAME_SCENE::eMapParallelForest, "Various.ID_TXT_MAP_GATE_NAME_0"},
        {World::eMountains, E_GAME_SCENE::eMapParallelMountains, "Various.ID_TXT_MAP_GATE_NAME_1"},
        {World::eDesert, E_GAME_SCENE::eMapParallelDesert, "Various.ID_TXT_MAP_GATE_NAME_2"},
        {World::eSea, E_GAME_SCENE::eMapParallelSea, "Various.ID_TXT_MAP_GATE_NAME_3"},
        {World::eCircus, E_GAME_SCENE::eMapParallelCircus, "Various.ID_TXT_MAP_GATE_NAME_4"},
        {World::eClockwork, E_GAME_SCENE::eMapParallelClockwork, "Various.ID_TXT_MAP_GATE_NAME_5"},
        {World::eScience, E_GAME_SCENE::eMapParallelScience, "Various.ID_TXT_MAP_GATE_NAME_6"},
    };
    Scene_Map* main = startOnMap({.passed = {{World::eMap, kAllGatesPassed}}});
    ASSERT_NE(main, nullptr);
    // The main map is the baseline: the helpers that must find a label and particles on the
    // parallel maps find none here.
    EXPECT_EQ(main->getWorldNameID(), "");
    EXPECT_EQ(labelsOnScene(main), 0);
    using enum E_SCENE_ELEMENTS_MASK;
    const std::vector<E_SCENE_ELEMENTS_MASK> counters{eDiamonds, eGold, eLives};
    EXPECT_EQ(shownCounters(main), counters);
    EXPECT_EQ(particlesAtPartBottoms(main), 0);

    // A failing ASSERT leaves the whole test, not just the round, so the remaining rows are then
    // not run.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        screen()->showScene(row.scene, /*fast=*/true);
        ASSERT_TRUE(advanceUntil([&] { return map() && map()->getWorldType() == row.world; }, kSwitchSeconds));
        // Fetched only after the wait, because each round replaces the scene that the previous
        // round looked at.
        Scene_Map* scene = map();
        EXPECT_EQ(cmain().getCurrentScene(), row.scene);
        EXPECT_EQ(scene->getWorldNameID(), row.name);
        EXPECT_EQ(scene->getWorldNameID(), EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_TEXT_ID(row.world));
        EXPECT_EQ(shownCounters(scene), counters);
        // Every part of a parallel world glows at its bottom.
        EXPECT_EQ(particlesAtPartBottoms(scene),
                  static_cast<int>(cmain().getWorldDefinition(row.world)->getArrMapParts().size()));

        // Without this check the loop below would pass on a map that has no buttons at all.
        ASSERT_FALSE(scene->getLevelButtons().empty());
        for (const auto& button : scene->getLevelButtons())
            EXPECT_EQ(button->getLevel()->getWorldType(), row.world);
        // Only the main map's gates lead anywhere.
        EXPECT_FALSE(scene->getMapGates().empty());
        EXPECT_TRUE(scene->getGateButtons().empty());

        // The world's name grows on entry and is gone once it has faded.
        EXPECT_EQ(labelsOnScene(scene), 1);
        advance(2.5f);
        EXPECT_EQ(labelsOnScene(scene), 0);
    }
}

TEST_F(MapParallelTest, TheBackKeyReturnsToTheMainMapWithoutAPrompt)
{
    startOnMap({.passed = {{World::eMap, kAllGatesPassed}, {World::eDesert, 3}}});
    Scene_Map* desert = enterMap(World::eDesert);
    ASSERT_NE(desert, nullptr);

    // With a dialog open the dialog has the key.
    tap(levelButton(2));
    advance(1.0f);
    ASSERT_NE(desert->getPopupManager()->getCurrentDialog(), nullptr);
    pressBack();
    // Nothing is expected to happen, so the full switch time has to pass: a back key that also
    // left the map would only show once the switch was through.
    advance(MapTest::kSwitchSeconds);
    ASSERT_EQ(map(), desert);
    EXPECT_EQ(desert->getPopupManager()->getCurrentDialog(), nullptr);

    pressBack();
    ASSERT_TRUE(advanceUntil([] { return map() && map()->getWorldType() == World::eMap; }, kSwitchSeconds));
    // Gives the main map time to finish its entry, so that a prompt opened late by the back key
    // would be caught as well.
    advance(kEntrySeconds);
    EXPECT_EQ(map()->getPopupManager()->getCurrentDialog(), nullptr);
    EXPECT_EQ(Data_UserState::getInstance()->getUserData()->lastWorldPlayed, World::eMap);
}

TEST_F(MapParallelTest, AParallelMapGoesBackToTheMainMapOnlyByItsKind)
{
    startOnMap({.passed = {{World::eMap, kAllGatesPassed}}});
    Scene_Map* sea = enterMap(World::eSea);
    ASSERT_NE(sea, nullptr);
    // A request for the world already shown must do nothing. The pointer is compared below, since
    // a rebuilt map of the same world would have the same world type.
    sea->openParallelWord(World::eSea);
    advance(kSwitchSeconds);
    ASSERT_EQ(map(), sea);

    sea->openParallelWord(World::eMap);
    EXPECT_TRUE(advanceUntil([] { return map() && map()->getWorldType() == World::eMap; }, kSwitchSeconds));
}

TEST_F(MapParallelTest, AStartInAWorldThatHasLostItsLevelsComesToTheMainMap)
{
    startOnMap({.passed = {{World::eMap, kAllGatesPassed}}});
    // The world is entered while it still has levels, which makes it the last played one; only
    // then are the levels taken away.
    ASSERT_NE(enterMap(World::eCircus), nullptr);
    ASSERT_NO_FATAL_FAILURE(emptyParallelWorld(World::eCircus));
    // Guards the premise: if the main map were already stored here, the checks at the end would
    // prove nothing.
    ASSERT_EQ(Data_UserState::getInstance()->getUserData()->lastWorldPlayed, World::eCircus);

    cmain().initFirstScene();
    ASSERT_TRUE(advanceUntil([] { return map() && map()->getWorldType() == World::eMap; }, kSwitchSeconds));
    advance(kEntrySeconds);
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMap);
    // The fallback also has to reach the user's data, not just the screen, so the emptied world is
    // no longer stored as the last one played.
    EXPECT_EQ(Data_UserState::getInstance()->getUserData()->lastWorldPlayed, World::eMap);
}

} // namespace
} // namespace game
