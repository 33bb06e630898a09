/*
 * Checks how the map scene reacts to touches, arrows, the back key and requests to travel, mostly
 * by comparing the scroll layer's virtual y, the open dialog and the scene pointer before and
 * after. Virtual y falls as the view moves up the map, so the top is the smaller value. Progress
 * in the applied profile decides where the map opens, which the tests use to start at the bottom,
 * at the top or near a gate. Where nothing should happen, they wait as long as the unwanted effect
 * would need.
 */
#include "map/Scene_Map.h"

#include "core/CMain.h"
#include "core/constants/ZOrders.h"
#include "core/translators/EnumTranslators.h"
#include "data/worlds/Data_Worlds.h"
#include "dialogs/worlds/Dialog_NewWorldInfo.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Value.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "map/MapTest.h"
#include "map/widgets/MapButton.h"

#include <optional>

namespace game {
namespace {

using namespace engine;
using namespace support;
using World = E_LEVEL_WORLD_TYPE;

// The z-order is what tells the white layer from other colour layers on the scene, so it must
// match the value the scene gives that layer.
constexpr int kWhiteLayerZ = C_GAME_ZORDER_POPUP + 2;

class MapScrollingTest : public MapTest {
protected:
    static bool whiteLayerShows(const Scene_Map* scene)
    {
        for (const RefPtr<Node>& child : scene->getChildren()) {
            // The first match decides. A scene without such a layer and a scene with a hidden one
            // both give false.
            if (child->getLocalZOrder() == kWhiteLayerZ && dynamic_cast<LayerColor*>(child.get()))
                return child->isVisible();
        }
        return false;
    }

    static float virtualY(const Scene_Map* scene) { return scene->getScrollLayer()->getVirtualPosition().y; }

    /// Empty while no dialog is open.
    static std::optional<E_DIALOG_TYPE> topDialog(Scene_Map* scene)
    {
        const Dialog_BasicPopupDuv* dialog = scene->getPopupManager()->getCurrentDialog();
        return dialog ? std::optional(dialog->getDialogType()) : std::nullopt;
    }

    /// Whether the button is within the screen.
    static bool onScreen(const Node* node)
    {
        // Only the centre is tested, edges included, so a button that is partly cut off still
        // counts as on screen while its centre is inside.
        const Vec2 at = centerOf(node);
        const Size screen = winSize();
        return at.x >= 0 && at.x <= screen.width && at.y >= 0 && at.y <= screen.height;
    }
};

TEST_F(MapScrollingTest, AFingerThatStraysUpToTwentyPointsTapsTheLevelAndFurtherOnlyScrolls)
{
    const struct {
        Vec2 travel;
        bool opens;
    } cases[] = {
        {{20, 0}, true},
        {{0, 20}, true},
        {{21, 0}, false},
        {{0, -21}, false},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << "," << c.travel.y);
        // Each case applies its profile and enters the map afresh, so a dialog opened by one case
        // does not decide the next.
        applyProfile({.passed = {{World::eMap, 12}}});
        Scene_Map* scene = enterMap(World::eMap);
        ASSERT_NE(scene, nullptr);
        const Vec2 start = centerOf(levelButton(12));

        // Out and back, so that the finger lifts over the button.
        touchDown(start);
        // The finger ends where it began, with a net travel of zero. A case of 21 points can
        // therefore only fail to open the level if the furthest stray is remembered, not the
        // distance at lift-off.
        touchMove(start + c.travel);
        touchMove(start);
        touchUp(start);
        advance(1.0f);
        EXPECT_EQ(topDialog(scene), c.opens ? std::optional(E_DIALOG_TYPE::eInfoWinLoose) : std::nullopt);
    }
}

TEST_F(MapScrollingTest, ASecondFingerIsIgnored)
{
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(scene, nullptr);
    const Vec2 button = centerOf(levelButton(12));
    const Vec2 aside{winSize().width * 0.9f, winSize().height * 0.5f};
    const float before = virtualY(scene);

    // The first finger stays down during the whole gesture of the second. That gesture starts on a
    // level button and travels 100 points, far beyond the 20 a tap allows, so it would scroll the
    // map if it were heard.
    touchDown(aside, /*finger=*/0);
    touchDown(button, /*finger=*/1);
    touchMove(button + Vec2{0, 100}, /*finger=*/1);
    touchUp(button + Vec2{0, 100}, /*finger=*/1);
    touchUp(aside, /*finger=*/0);
    advance(1.0f);
    EXPECT_EQ(topDialog(scene), std::nullopt);
    EXPECT_FLOAT_EQ(virtualY(scene), before);
}

TEST_F(MapScrollingTest, TheArrowsScrollToTheNextGateAndStopAtTheEnds)
{
    startGame();
    // At the bottom: the down arrow does nothing, the up arrow brings the first gate's level into view.
    applyProfile({.passed = {{World::eMap, 1}}});
    Scene_Map* scene = enterMap(World::eMap);
    ASSERT_NE(scene, nullptr);
    const float bottom = virtualY(scene);
    // Index 1 is the down arrow and index 0 the up arrow.
    tap(scene->getArrows()[1]);
    advance(1.5f);
    EXPECT_FLOAT_EQ(virtualY(scene), bottom);

    tap(scene->getArrows()[0]);
    advance(1.5f);
    EXPECT_LT(virtualY(scene), bottom);
    // Both checks are needed: the gate's level has come into view, and the map has moved far
    // enough for the first level to leave it.
    EXPECT_TRUE(onScreen(levelButton(39)));
    EXPECT_FALSE(onScreen(levelButton(0)));

    tap(scene->getArrows()[1]);
    advance(1.5f);
    EXPECT_TRUE(onScreen(levelButton(0)));

    // At the top the up arrow does nothing.
    const int count = static_cast<int>(scene->getLevelButtons().size());
    // With all but one level passed the map opens at its top; 300 buttons, for example, would mean
    // 299 passed.
    applyProfile({.passed = {{World::eMap, count - 1}}});
    scene = enterMap(World::eMap);
    ASSERT_NE(scene, nullptr);
    const float top = virtualY(scene);
    tap(scene->getArrows()[0]);
    advance(1.5f);
    EXPECT_FLOAT_EQ(virtualY(scene), top);
}

TEST_F(MapScrollingTest, ScrollingThroughTheMapSwitchesTheMusicOncePerSection)
{
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 1}}});
    ASSERT_NE(scene, nullptr);
    const ScrollZoomLayer& layer = *scene->getScrollLayer();
    // The lowest virtual y the map can scroll to: a view 1000 high over a map 5000 high gives
    // -4000.
    const float top = layer.getContentSize().height - layer.getVirtualSize().height;
    const std::size_t sections = cmain().getWorldDefinition(World::eMap)->getArrWorlds().size();
    const std::size_t tracksBefore = audio().startedTracks.size();

    // Starts with the section heard at the bottom; the loop adds an entry only on a change. A
    // section that was skipped, or one that came back for a moment, would make the list differ
    // from 0, 1, 2 and so on.
    std::vector<int> seen{scene->getMusicSection()};
    scene->scrollMapToPosition(virtualY(scene), top, 30.0f);
    // At 60 steps a second this is 32 seconds, two more than the scroll takes, so the last section
    // is reached before the lists are compared.
    for (int frame = 0; frame < 32 * 60; ++frame) {
        step();
        if (scene->getMusicSection() != seen.back())
            seen.push_back(scene->getMusicSection());
    }
    std::vector<int> expected(sections);
    for (std::size_t i = 0; i < sections; ++i)
        expected[i] = static_cast<int>(i);
    EXPECT_EQ(seen, expected);
    // The first section's music belongs to the time before the count was taken, so four sections,
    // for example, add three tracks.
    EXPECT_EQ(audio().startedTracks.size() - tracksBefore, sections - 1);
}

TEST_F(MapScrollingTest, OnlyAnotherWorldWithAMapIsOpened)
{
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 85}}});
    ASSERT_NE(scene, nullptr);
    for (const World stays : {World::eMap, World::eGoldMine, World::eNightlyChallenge}) {
        SCOPED_TRACE(toInt(stays));
        scene->openParallelWord(stays);
        advance(kSwitchSeconds);
        EXPECT_EQ(map(), scene);
    }
    // The same scene still accepts a valid world, which shows that the refusals above came from
    // the worlds asked for and not from a map that had stopped responding.
    scene->openParallelWord(World::eForest);
    ASSERT_TRUE(advanceUntil([] { return map() && map()->getWorldType() == World::eForest; }, kSwitchSeconds));
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMapParallelForest);
}

TEST_F(MapScrollingTest, AWorldWithoutLevelsIsNeitherOpenedNorFlownTo)
{
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 85}}});
    ASSERT_NE(scene, nullptr);
    // Emptied only after the map has been entered, so the refusal has to come from a check made at
    // the time of the request.
    ASSERT_NO_FATAL_FAILURE(emptyParallelWorld(World::eMountains));
    const float before = virtualY(scene);

    scene->scrollToAndOpenGate(World::eMountains);
    scene->openParallelWord(World::eMountains);
    advance(kSwitchSeconds);
    EXPECT_EQ(map(), scene);
    EXPECT_FLOAT_EQ(virtualY(scene), before);
    // A flight turns the top menu off, so a refused one must not leave it disabled: no switch
    // would follow to bring a fresh menu.
    EXPECT_TRUE(scene->getTopMenu()->isEnabled());
}

TEST_F(MapScrollingTest, TravellingThroughAGateFliesThereTurnsWhiteAndSwitches)
{
    // The first gate, and the last one, which stands at the map's last level.
    const struct {
        World world;
        int passed;
    } cases[] = {
        {World::eForest, 85},
        {World::eScience, 280},
    };
    startGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.world));
        applyProfile({.passed = {{World::eMap, c.passed}}});
        Scene_Map* scene = enterMap(World::eMap);
        ASSERT_NE(scene, nullptr);
        // The translator's value is one above the index of the gate's button: a start of 40 leads
        // to button 39.
        const MapButton* gateLevel = levelButton(EnumTranslators::E_PARALLEL_WORLD_TO_MAP_LEVEL_START(c.world) - 1);
        ASSERT_NE(gateLevel, nullptr);
        // Scrolls the gate's level down to where a button's centre is half a button above the
        // bottom. With a height of 100, a scale of 0.5 and a level at y 6000 this is 25 - 3000 =
        // -2975.
        const float target = levelButton(0)->getContentSize().height * 0.5f * scene->getMapScale() -
                             gateLevel->getPositionY() * scene->getMapScale();
        const ScrollZoomLayer& layer = *scene->getScrollLayer();
        const float top = layer.getContentSize().height - layer.getVirtualSize().height;

        scene->scrollToAndOpenGate(c.world);
        // The checks follow the flight's clock: at 0.05 seconds the menu still works, at 0.15 it
        // is off, at 2.05 the flight is over and the white shows, and at 2.85 the old map is still
        // there. Changing one step shifts all later ones.
        advance(0.05f);
        EXPECT_TRUE(scene->getTopMenu()->isEnabled());
        advance(0.1f);
        EXPECT_FALSE(scene->getTopMenu()->isEnabled());
        advance(1.9f);
        // The last gate's level lies so high that the flight ends beyond the map's top, under the white.
        if (target >= top)
            EXPECT_NEAR(virtualY(scene), target, 1.0f);
        else
            EXPECT_LT(virtualY(scene), top);
        EXPECT_TRUE(whiteLayerShows(scene));
        advance(0.8f);
        EXPECT_EQ(map(), scene);
        ASSERT_TRUE(advanceUntil([&] { return map() && map()->getWorldType() == c.world; }, kSwitchSeconds));
    }
}

TEST_F(MapScrollingTest, TheInputStaysOffFromTheNewWorldsTravelButtonToTheSwitch)
{
    // With the worlds not yet announced, the map opens the new world's dialog by itself, which the
    // test needs for its travel button.
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 45}}, .worldsAnnounced = false});
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return topDialog(scene) == E_DIALOG_TYPE::eNewWorldInfo; }, kSwitchSeconds));
    auto* info = dynamic_cast<Dialog_NewWorldInfo*>(scene->getPopupManager()->getCurrentDialog());
    ASSERT_NE(info, nullptr);
    advance(1.0f);

    tap(info->getGoButton());
    // The dialog has gone long before the map has flown to the gate.
    advance(1.0f);
    EXPECT_EQ(topDialog(scene), std::nullopt);
    // The closed dialog no longer covers the map, so the menus themselves must be off; otherwise a
    // tap during the flight could open a level.
    EXPECT_FALSE(scene->getTopMenu()->isEnabled());
    EXPECT_FALSE(scene->getLevelMenu()->isEnabled());
    ASSERT_TRUE(advanceUntil([] { return map() && map()->getWorldType() == World::eForest; }, kSwitchSeconds));
}

TEST_F(MapScrollingTest, TheBackKeyOffersToLeaveUnlessADialogIsOpen)
{
    Scene_Map* scene = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(scene, nullptr);
    pressBack();
    advance(1.0f);
    EXPECT_EQ(topDialog(scene), E_DIALOG_TYPE::eMessageBox);
    // The second press closes the box instead of leaving the game or stacking another one.
    pressBack();
    advance(1.0f);
    EXPECT_EQ(topDialog(scene), std::nullopt);

    tap(levelButton(12));
    advance(1.0f);
    ASSERT_EQ(topDialog(scene), E_DIALOG_TYPE::eInfoWinLoose);
    pressBack();
    advance(1.0f);
    // Asks for the whole stack rather than the top dialog, so a leave prompt waiting behind
    // another dialog is found too.
    EXPECT_FALSE(scene->getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eMessageBox));
}

} // namespace
} // namespace game
