/*
 * Checks the announcement of a new world and the list for travelling between worlds, on a probe
 * screen that writes down the world it is asked to open instead of opening it. Each test calls
 * startOnWorldsScreen first, then sets progress or window size where it needs them, and opens the
 * dialog last. A choice from the list shows in two places: the screen's notes and the dialog
 * leaving the stack. The announcement tests ask the prompt logic which world comes next.
 */
#include "core/enums/WorldEnums.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/worlds/Dialog_NewWorldInfo.h"
#include "dialogs/worlds/Dialog_WorldsTransfer.h"
#include "engine/nodes/Sprite.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_WorldTransfer.h"
#include "gui/scrolling/ScrollZoomLayer.h"
#include "rules/LogicManager.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using World = E_LEVEL_WORLD_TYPE;

/// A probe screen that notes the world it is asked to open.
class WorldsScreen : public ProbeScreen {
public:
    void openParallelWord(World world) override { notes.push_back("world " + std::to_string(toInt(world))); }
};

class WorldDialogsTest : public ScreenTest {
protected:
    void startOnWorldsScreen()
    {
        startGame();
        screen = makeAutoreleased<WorldsScreen>();
        probe = screen;
        screen->init();
        Scene* scene = Scene::create();
        scene->addChild(screen);
        runScene(scene);
        settle();
        // Anything noted while the scene started is dropped, so later notes come from the test's
        // own gestures.
        screen->notes.clear();
    }

    template <class Dialog>
    Dialog* openReal(E_DIALOG_TYPE type)
    {
        screen->openDialog(type);
        settle();
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    /// The main map passed up to the level before `level`.
    static void reachMainLevel(int level)
    {
        // Levels count from 0: reachMainLevel(80) marks 0 to 79 with one star and leaves 80
        // untouched.
        for (int index = 0; index < level; ++index)
            Data_UserState::getInstance()->getUserData()->setStateForLevel(World::eMap, index,
                                                                           {E_MAP_ITEM_STATE::eOneStar, 1});
    }

    static Logic_NewWorldInfo& newWorldInfo() { return *LogicManager::getInstance()->newWorldInfo; }

    static bool holds(const Rect& outer, const Rect& inner)
    {
        return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
    }

    WorldsScreen* screen = nullptr;
};

TEST_F(WorldDialogsTest, OnlyTheTravelButtonMarksTheNewWorldAsAnnounced)
{
    startOnWorldsScreen();
    const World first = newWorldInfo().getWorldToShow();

    auto* info = openReal<Dialog_NewWorldInfo>(E_DIALOG_TYPE::eNewWorldInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getWorldToShow(), first);
    pressBack();
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    // Leaving by the back key keeps the same world pending, so the second opening shows it once
    // more, and the travel button then moves on.
    EXPECT_EQ(newWorldInfo().getWorldToShow(), first);

    info = openReal<Dialog_NewWorldInfo>(E_DIALOG_TYPE::eNewWorldInfo);
    ASSERT_NE(info, nullptr);
    tap(info->getGoButton());
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    EXPECT_NE(newWorldInfo().getWorldToShow(), first);
}

TEST_F(WorldDialogsTest, TheParallelWorldsAreAnnouncedInTheirOrderAndThenTheForestStays)
{
    startOnWorldsScreen();
    // Each round relies on the one before: the travel button marks the shown world, and the next
    // opening offers its successor. After the seventh no new world is left, and the answer falls
    // back to the forest.
    for (const World world : {World::eForest, World::eMountains, World::eDesert, World::eSea, World::eCircus,
                              World::eClockwork, World::eScience}) {
        SCOPED_TRACE(toInt(world));
        auto* info = openReal<Dialog_NewWorldInfo>(E_DIALOG_TYPE::eNewWorldInfo);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getWorldToShow(), world);
        saveScreenshot("new_world_info_world_" + std::to_string(toInt(world)));
        tap(info->getGoButton());
        settle();
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    }
    EXPECT_EQ(newWorldInfo().getWorldToShow(), World::eForest);
}

TEST_F(WorldDialogsTest, TheListHoldsEveryWorldAndOnlyReachedOnesCanBeChosen)
{
    startOnWorldsScreen();
    reachMainLevel(80);
    auto* chooser = openReal<Dialog_WorldsTransfer>(E_DIALOG_TYPE::eWorldsTransfer);
    ASSERT_NE(chooser, nullptr);
    std::vector<World> worlds;
    std::vector<bool> enabled;
    for (const UB_WorldTransfer* item : chooser->getButtons()) {
        worlds.push_back(item->worldType);
        enabled.push_back(item->isEnabled());
        EXPECT_EQ(item->getContentSize(), chooser->getButtons().front()->getContentSize());
    }
    EXPECT_THAT(worlds, ElementsAre(World::eMap, World::eForest, World::eMountains, World::eDesert, World::eSea,
                                    World::eCircus, World::eClockwork, World::eScience));
    // Eighty passed levels open the forest and the mountains. The desert, at index 3, is the first
    // world still locked, and the tap below goes to it.
    EXPECT_THAT(enabled, ElementsAre(true, true, true, false, false, false, false, false));

    // A locked world neither closes the list nor reaches the scene.
    tap(chooser->getButtons()[3]);
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), chooser);
    EXPECT_THAT(screen->notes, IsEmpty());
}

TEST_F(WorldDialogsTest, ItemsThatShrinkToANarrowWindowLeaveAMarginAboveTheFirst)
{
    startOnWorldsScreen();
    setWindowSize(150, 480);
    auto* chooser = openReal<Dialog_WorldsTransfer>(E_DIALOG_TYPE::eWorldsTransfer);
    ASSERT_NE(chooser, nullptr);
    const UB_WorldTransfer* top = chooser->getButtons()[0];
    // Without a shrunken item the expected margin would be zero, and the test would prove nothing.
    ASSERT_LT(top->getScale(), 1.0f) << top->getContentSize().width << " in " << chooser->getContentSize().width;
    const float height = top->getContentSize().height;
    // The y axis points up, so the gap is the height of the scroll area less the upper edge of the
    // item, which is its centre plus half its scaled height. For an item 100 high at scale 0.6,
    // the centre lies 50 below the top and the edge 30 above the centre, which leaves 20, the same
    // as 100 * 0.4 / 2.
    const float margin =
        chooser->getScrollLayer()->getVirtualSize().height - (top->getPositionY() + height * top->getScale() / 2);
    EXPECT_NEAR(margin, height * (1.0f - top->getScale()) / 2, 0.01f) << "its centre half its own height below the top";
}

// The list is scrolled to an item before each gesture, so that the finger starts on it.
TEST_F(WorldDialogsTest, ATapChoosesAWorldAndADragOnlyScrolls)
{
    startOnWorldsScreen();
    reachMainLevel(80);
    // The cases put the limit between 20 and 21 on each axis. A move of (20, -20) is about 28 long
    // and still chooses, so the axes are judged apart and not by distance.
    const struct {
        Vec2 move;
        bool chooses;
    } cases[] = {
        {{0, 19.5f}, true},
        {{20, -20}, true},
        {{0, 21}, false},
        {{-21, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
        screen->notes.clear();
        auto* chooser = openReal<Dialog_WorldsTransfer>(E_DIALOG_TYPE::eWorldsTransfer);
        ASSERT_NE(chooser, nullptr);
        const Vec2 start = centerOf(chooser->getButtons()[1]);
        ASSERT_TRUE(chooser->getTouchRect().contains(start));
        touchDown(start);
        // The finger moves in four even steps: for (0, 21) they reach 5.25, 10.5, 15.75 and 21, so
        // the limit is crossed at the last one.
        for (int step = 1; step <= 4; ++step)
            touchMove(start + c.move * (step / 4.0f));
        advance(0.1f);
        touchUp(start + c.move);
        settle();
        if (c.chooses) {
            EXPECT_THAT(screen->notes, ElementsAre("world 4"));
            EXPECT_EQ(stack().getCurrentDialog(), nullptr);
        } else {
            EXPECT_THAT(screen->notes, IsEmpty());
            // After a drag the same dialog is still open and has to be closed here, so that the
            // next case opens its own.
            ASSERT_EQ(stack().getCurrentDialog(), chooser);
            chooser->closeDialog();
            settle();
        }
    }
}

TEST_F(WorldDialogsTest, ASecondFingerIsIgnoredWhileTheFirstIsTracked)
{
    startOnWorldsScreen();
    auto* chooser = openReal<Dialog_WorldsTransfer>(E_DIALOG_TYPE::eWorldsTransfer);
    ASSERT_NE(chooser, nullptr);
    const Vec2 mainWorld = centerOf(chooser->getButtons()[0]);
    touchDown(mainWorld, /*finger=*/0);
    // Outside the frame, which would close the dialog were it the only finger.
    touchDown({3, 3}, /*finger=*/1);
    touchUp({3, 3}, /*finger=*/1);
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), chooser);
    // The first finger is still tracked and completes its tap. No level was passed in this test,
    // so the main world can be chosen without progress.
    touchUp(mainWorld, /*finger=*/0);
    settle();
    EXPECT_THAT(screen->notes, ElementsAre("world 1"));
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

/// The two world dialogs at each window height.
class WorldDialogsLooksTest : public LooksTest<WorldDialogsTest> {};

TEST_P(WorldDialogsLooksTest, BothDialogsFitTheWindow)
{
    startOnWorldsScreen();
    reachMainLevel(120);
    const Rect window({}, winSize());

    auto* info = openReal<Dialog_NewWorldInfo>(E_DIALOG_TYPE::eNewWorldInfo);
    ASSERT_NE(info, nullptr);
    saveScreenshot("new_world_info_" + std::to_string(GetParam()));
    EXPECT_TRUE(info->getTouchRect().contains(centerOf(info->getGate())));
    EXPECT_TRUE(holds(info->getTouchRect(), windowBoxOf(info->getGoButton())))
        << "button " << windowBoxOf(info->getGoButton()).minY() << ", inner " << info->getTouchRect().minY() << " "
        << info->getTouchRect().size.height << ", window " << winSize().height;
    info->closeDialog();
    settle();

    auto* chooser = openReal<Dialog_WorldsTransfer>(E_DIALOG_TYPE::eWorldsTransfer);
    ASSERT_NE(chooser, nullptr);
    saveScreenshot("worlds_transfer_" + std::to_string(GetParam()));
    const ScrollZoomLayer* list = chooser->getScrollLayer();
    // The list may take up 70 per cent of the window, which is 336 of 480, with 0.01 left for
    // rounding.
    EXPECT_LE(chooser->getTouchRect().size.height, 0.7f * winSize().height + 0.01f);
    // Scrolling is on exactly when the items are taller than the view; with all of them in sight
    // it must be off.
    EXPECT_EQ(list->getIsActive(), list->getVirtualSize().height > list->getContentSize().height);
    // The list starts at its top: the main world's item is in view.
    const Vec2 first = centerOf(chooser->getButtons()[0]);
    EXPECT_TRUE(list->getBoundingBox().contains(first));
    EXPECT_TRUE(window.contains(first));
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldDialogsLooksTest, everyWindowHeight());

} // namespace
} // namespace game
