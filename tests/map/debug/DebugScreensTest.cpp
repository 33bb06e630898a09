/*
 * Drives the spine viewer, the list of dialogs and the playground by simulated touches and direct
 * calls, and checks what they show. Each screen test starts the game, asks the current scene to
 * switch by number, waits until a screen of the wanted class is current, and works on the pointer
 * it gets back. The helpers keep no state, so a test depends only on the running game and on
 * letting enough time pass for transitions and dialogs. One test looks at a text menu item alone,
 * and a parameterised variant saves pictures of the screens at several window heights.
 */
#include "animations/Spine_Animation.h"
#include "core/CMain.h"
#include "core/constants/GameConstants.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemLabel.h"
#include "gui/popups/MenuNode.h"
#include "gui/scenes/Scene_Transition.h"
#include "map/debug/Scene_DebugAll.h"
#include "map/debug/Scene_DebugSpine.h"
#include "map/debug/Scene_Playground.h"
#include "support/GameTest.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;

// Where the viewer's text buttons stand, as fractions of the screen.
constexpr float kButtonRow = 0.05f;
// From left to right the next button comes before the previous one, for animations first and then
// for kinds, so a larger fraction does not mean a later step.
constexpr float kNextAnimation = 0.2f;
constexpr float kPreviousAnimation = 0.4f;
constexpr float kNextKind = 0.6f;
constexpr float kPreviousKind = 0.8f;

// The helpers act on whichever screen is current and do not check that it is the right one, so
// enter has to come before the taps.
class DebugScreensTest : public GameTest {
protected:
    /// Asks the scene switch for the screen by its number, as nothing in the game does.
    template <class Screen>
    static Screen* enter(E_GAME_SCENE scene)
    {
        // The switch need not be complete when this call returns, which is why the loop below
        // polls for the new screen.
        screen()->showScene(scene, /*fast=*/true);
        Screen* entered = nullptr;
        // A scene shown in between fails the cast, so the wait goes on. ASSERT cannot be used in a
        // function that returns a value, so a timeout gives null and the caller has to check it.
        EXPECT_TRUE(advanceUntil([&] {
            entered = dynamic_cast<Screen*>(screen());
            return entered != nullptr;
        }));
        // Lets the new screen settle before a test taps it.
        advance(1.0f);
        return entered;
    }

    // Takes a fraction of the width, not pixels: on a window of 1000 by 2000, 0.2 taps at (200,
    // 100).
    static void tapButton(float x)
    {
        const Size screenSize = winSize();
        tap(Vec2(screenSize.width * x, screenSize.height * kButtonRow));
    }

    /// Taps the entry's name in the list.
    static void tapEntry(Scene_DebugAll* list, long index)
    {
        const CarouselCell* cell = list->getCarousel()->cellAtIndex(index);
        // A fatal failure leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_NE(cell, nullptr) << index;
        tap(cell);
    }

    /// Closes the dialog with a tap beside it, in a bottom corner that no name of the list reaches, or by its own call
    /// where no tap closes it. True when a tap did.
    static bool closeAsThePlayerDoes(MenuNode* dialog)
    {
        const Size window = winSize();
        // In a window 640 wide the corners tried are (1, 1) and (639, 1). A dialog whose touch
        // area fills the window contains both, so the loop falls through to closeDialog.
        for (const Vec2 corner : {Vec2(1.0f, 1.0f), Vec2(window.width - 1.0f, 1.0f)}) {
            if (dialog->getIsClosingOutside() && !dialog->getTouchRect().contains(corner)) {
                tap(corner);
                return true;
            }
        }
        dialog->closeDialog();
        return false;
    }

    // Counts only direct children of the list that are active dialogs; one that is still attached
    // but inactive does not count.
    static long openDialogs(Scene_DebugAll* list)
    {
        return std::ranges::count_if(list->getChildren(), [](const RefPtr<Node>& child) {
            const auto* dialog = dynamic_cast<const MenuNode*>(child.get());
            return dialog && dialog->getIsActive();
        });
    }
};

TEST_F(DebugScreensTest, EachScreenIsBuiltByItsNumber)
{
    startGame();
    EXPECT_NE(enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine), nullptr);
    EXPECT_NE(enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll), nullptr);
    EXPECT_NE(enter<Scene_Playground>(E_GAME_SCENE::ePlayground), nullptr);
    // Asked once at the end, so it covers what all three screens load.
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(DebugScreensTest, TheViewerStepsThroughTheKindsAndGoesRound)
{
    startGame();
    Scene_DebugSpine* viewer = enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine);
    ASSERT_NE(viewer, nullptr);
    const auto kinds = Scene_DebugSpine::kinds();
    // The labels below spell out this count, so a new kind means changing the size, the texts and
    // perhaps the first or last kind here.
    ASSERT_EQ(kinds.size(), 80u);
    EXPECT_EQ(kinds.front(), E_SPINE_ANIMATION::eMia);
    EXPECT_EQ(kinds.back(), E_SPINE_ANIMATION::eMapScience05);
    ASSERT_NE(viewer->getCurrentSkeleton(), nullptr);
    EXPECT_EQ(viewer->getCurrentSkeleton()->getSpineType(), E_SPINE_ANIMATION::eMia);
    EXPECT_EQ(viewer->getMonsterLabel()->getString(), "Current monster: 1 / 80");

    // Going back from index 0 wraps to index 79, which the label, counting from 1, shows as 80 /
    // 80.
    tapButton(kPreviousKind);
    ASSERT_NE(viewer->getCurrentSkeleton(), nullptr);
    EXPECT_EQ(viewer->getCurrentSkeleton()->getSpineType(), E_SPINE_ANIMATION::eMapScience05);
    EXPECT_EQ(viewer->getMonsterLabel()->getString(), "Current monster: 80 / 80");

    // Going forward from index 79 wraps to 0 again.
    tapButton(kNextKind);
    ASSERT_NE(viewer->getCurrentSkeleton(), nullptr);
    EXPECT_EQ(viewer->getCurrentSkeleton()->getSpineType(), E_SPINE_ANIMATION::eMia);
    EXPECT_EQ(viewer->getMonsterLabel()->getString(), "Current monster: 1 / 80");
}

TEST_F(DebugScreensTest, EveryKindShowsOneSkeletonWithItsAnimationAndSoundNamed)
{
    startGame();
    Scene_DebugSpine* viewer = enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine);
    ASSERT_NE(viewer, nullptr);
    // The viewer starts at the first kind and each round ends with one step forward, so round n
    // finds kind n on screen. Leaving out a step would shift every later comparison.
    for (const E_SPINE_ANIMATION kind : Scene_DebugSpine::kinds()) {
        SCOPED_TRACE(static_cast<int>(kind));
        Spine_Animation* skeleton = viewer->getCurrentSkeleton();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getSpineType(), kind);
        // Entry 0 is read next, so an empty list has to end the test here.
        ASSERT_FALSE(skeleton->getAnimationList().empty());
        const S_SPINE_ANIM first = skeleton->getAnimationDebug(0);
        EXPECT_EQ(viewer->getAnimationLabel()->getString(), "Current animation: 1 / " +
                                                                std::to_string(skeleton->getAnimationList().size()) +
                                                                " (" + first.animationName + ")");
        EXPECT_EQ(viewer->getSoundLabel()->getString(), "Current sound: " + first.soundName);
        // Holds the old skeleton so that its parent can still be read after the viewer has dropped
        // it.
        const RefPtr<Spine_Animation> previous = skeleton;
        viewer->onButtonPressedNextMonster(nullptr);
        EXPECT_EQ(previous->getParent(), nullptr) << "the previous kind stays on screen";
    }
    // The last of the 80 steps goes from index 79 back to 0.
    EXPECT_EQ(viewer->getKindIndex(), 0);
}

TEST_F(DebugScreensTest, TheAnimationButtonsGoRoundTheSkeletonsList)
{
    startGame();
    Scene_DebugSpine* viewer = enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine);
    ASSERT_NE(viewer, nullptr);
    Spine_Animation* skeleton = viewer->getCurrentSkeleton();
    ASSERT_NE(skeleton, nullptr);
    const int count = static_cast<int>(skeleton->getAnimationList().size());
    // With a single animation both buttons would stay at index 0 and the checks would prove
    // nothing.
    ASSERT_GT(count, 1);

    // From index 0 the step back lands on the last entry: with 5 animations that is index 4,
    // labelled 5 / 5.
    tapButton(kPreviousAnimation);
    EXPECT_EQ(viewer->getAnimationIndex(), count - 1);
    const S_SPINE_ANIM last = skeleton->getAnimationDebug(count - 1);
    EXPECT_EQ(viewer->getAnimationLabel()->getString(), "Current animation: " + std::to_string(count) + " / " +
                                                            std::to_string(count) + " (" + last.animationName + ")");
    EXPECT_EQ(skeleton->getAnimationTag(), C_SPINE_AUTO_ANIMATION);

    tapButton(kNextAnimation);
    EXPECT_EQ(viewer->getAnimationIndex(), 0);
    tapButton(kNextAnimation);
    EXPECT_EQ(viewer->getAnimationIndex(), 1);
    // Stepping through animations keeps the same skeleton, while a change of kind replaces it.
    EXPECT_EQ(viewer->getCurrentSkeleton(), skeleton);
}

TEST_F(DebugScreensTest, TheMapButtonLeadsToTheLastPlayedWorld)
{
    startGame();
    // Set before the button is pressed, since the expected target is the map that belongs to this
    // world.
    Data_UserState::getInstance()->getUserData()->lastWorldPlayed = E_LEVEL_WORLD_TYPE::eForest;
    Scene_DebugSpine* viewer = enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine);
    ASSERT_NE(viewer, nullptr);
    viewer->onButtonPressedMap(nullptr);
    // Waits past both the viewer and the transition scene. The viewer is only compared by address,
    // as it may be gone by then.
    EXPECT_TRUE(advanceUntil([&] { return screen() != viewer && !dynamic_cast<Scene_Transition*>(screen()); }));
    EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eMapParallelForest);
}

TEST_F(DebugScreensTest, TheListNamesTwelveDialogs)
{
    startGame();
    Scene_DebugAll* list = enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const S_DEBUG_ITEM& item : list->getItems()) {
        names.push_back(item.name);
        // The dialogs exist before any name is tapped, but none may be active yet.
        ASSERT_NE(item.dialog, nullptr) << item.name;
        EXPECT_FALSE(item.dialog->getIsActive()) << item.name << " opened by itself";
    }
    // The order counts too: other tests reach entries by index, such as 0 for About and 3 for
    // DreamIsSaved.
    EXPECT_THAT(names,
                testing::ElementsAre("Dialog - About", "Dialog - CurrencyExchangeSoft", "Dialog - CurrencyExchangeRare",
                                     "Dialog - DreamIsSaved", "Dialog - InfoWinLoose", "Dialog - MessageBox",
                                     "Dialog - OutOfMoves", "Dialog - PauseGame", "Dialog - QuestRecapitulation",
                                     "Dialog - RefillLives", "Dialog - Settings", "Dialog - Shop"));
    // The names must all have a cell without scrolling, because tapEntry taps the cell where it
    // stands.
    for (long index = 0; index < static_cast<long>(names.size()); ++index) {
        const auto* cell = dynamic_cast<const CarouselCellLabel*>(list->getCarousel()->cellAtIndex(index));
        EXPECT_NE(cell, nullptr) << index << " is out of sight";
    }
}

TEST_F(DebugScreensTest, EveryDialogOpensAndAfterClosingOpensAnew)
{
    startGame();
    Scene_DebugAll* list = enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> closedByCall;
    for (long index = 0; index < static_cast<long>(list->getItems().size()); ++index) {
        const std::string& name = list->getItems()[index].name;
        SCOPED_TRACE(name);
        // Keeping the closed dialog alive stops a new one from getting the same address, which
        // would make the comparison below fail by chance.
        RefPtr<MenuNode> before;
        // Round 0 opens the dialog that came with the list; round 1 must find a new one made after
        // the closing.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(tapEntry(list, index));
            EXPECT_EQ(list->getSelectedIndex(), index);
            // Read after the tap, because the tap may replace the dialog kept in the item.
            const RefPtr<MenuNode> dialog = list->getItems()[index].dialog;
            ASSERT_NE(dialog, nullptr);
            if (round > 0) {
                EXPECT_NE(dialog, before) << "a closed dialog was shown again";
            }
            advance(1.0f);
            EXPECT_EQ(dialog->getParent(), list);
            EXPECT_TRUE(dialog->getIsActive());
            EXPECT_TRUE(dialog->isVisibleInTree());

            // The closing call must stay on the left of the condition: with the round tested
            // first, the dialog of round 1 would never be closed. Names are noted in round 0
            // alone, so each appears once.
            if (!closeAsThePlayerDoes(dialog) && round == 0)
                closedByCall.push_back(name);
            advance(1.0f);
            EXPECT_EQ(dialog->getParent(), nullptr);
            EXPECT_EQ(openDialogs(list), 0) << "the closing tap opened another dialog";
            before = dialog;
        }
    }
    // No tap closes these: two wait for the level screen to close them, and the others fill the window until their
    // fillers size them.
    EXPECT_THAT(closedByCall,
                testing::ElementsAre("Dialog - CurrencyExchangeSoft", "Dialog - CurrencyExchangeRare",
                                     "Dialog - DreamIsSaved", "Dialog - MessageBox", "Dialog - QuestRecapitulation"));
}

TEST_F(DebugScreensTest, TappingTheNameOfTheOpenDialog)
{
    startGame();
    Scene_DebugAll* list = enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll);
    ASSERT_NE(list, nullptr);
    const struct {
        long index;
        bool anew;
    } cases[] = {
        {0, true},  // The tap lands beside the dialog, which closes, and the name makes it again.
        {3, false}, // No tap closes this one, so the same dialog shows again.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(list->getItems()[c.index].name);
        ASSERT_NO_FATAL_FAILURE(tapEntry(list, c.index));
        advance(1.0f);
        // A counted reference, so that the comparison of addresses below cannot be fooled by
        // reused memory.
        const RefPtr<MenuNode> first = list->getItems()[c.index].dialog;
        ASSERT_NO_FATAL_FAILURE(tapEntry(list, c.index));
        advance(1.0f);
        const RefPtr<MenuNode> second = list->getItems()[c.index].dialog;
        ASSERT_NE(second, nullptr);
        // For entry 0 the two pointers must differ, for entry 3 they must be equal.
        EXPECT_EQ(second != first, c.anew);
        EXPECT_EQ(second->getParent(), list);
        EXPECT_TRUE(second->getIsActive());
        EXPECT_EQ(openDialogs(list), 1);
        // The next case has to start with no dialog open, or its count of one would be wrong.
        second->closeDialog();
        advance(1.0f);
    }
}

TEST_F(DebugScreensTest, TheListFollowsTheScenesTouchSwitch)
{
    startGame();
    Scene_DebugAll* list = enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll);
    ASSERT_NE(list, nullptr);
    // Despite its name this call sets the switch.
    list->isTouchEnabled(false);
    ASSERT_NO_FATAL_FAILURE(tapEntry(list, 3));
    advance(1.0f);
    EXPECT_FALSE(list->getItems()[3].dialog->getIsActive());
    // The second half proves that the tap does hit the name, so the first half cannot pass merely
    // by missing it.
    list->isTouchEnabled(true);
    ASSERT_NO_FATAL_FAILURE(tapEntry(list, 3));
    advance(1.0f);
    EXPECT_TRUE(list->getItems()[3].dialog->getIsActive());
}

TEST_F(DebugScreensTest, OneTouchEmptiesThePlayground)
{
    startGame();
    Scene_Playground* playground = enter<Scene_Playground>(E_GAME_SCENE::ePlayground);
    ASSERT_NE(playground, nullptr);
    const auto& children = playground->getChildren();
    EXPECT_TRUE(std::ranges::any_of(children, [](const RefPtr<Node>& child) {
        const auto* skeleton = dynamic_cast<const Spine_Animation*>(child.get());
        return skeleton && skeleton->getSpineType() == E_SPINE_ANIMATION::eDuvPopup;
    }));
    // Checked beforehand so that the missing parent after the touch is a real change.
    EXPECT_NE(playground->getTopMenu()->getParent(), nullptr);

    // The checks come before the release, so the press alone must clear the screen.
    touchDown(winSize().toVec2() / 2);
    EXPECT_TRUE(playground->getChildren().empty());
    EXPECT_EQ(playground->getTopMenu()->getParent(), nullptr);
    // Neither the release nor the time after it may bring anything back.
    touchUp(winSize().toVec2() / 2);
    advance(1.0f);
    EXPECT_TRUE(playground->getChildren().empty());
}

TEST_F(DebugScreensTest, ATextItemHasTheSizeOfItsTextAndGreysWhenDisabled)
{
    startGame();
    int taps = 0;
    MenuItemLabel* item = MenuItemLabel::create(CMain::getLabelWithFont("A+", 0.0f), [&](Ref*) { ++taps; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), item->getLabel()->getContentSize());
    const float shortWidth = item->getContentSize().width;
    // A new text must resize the item along with its label.
    item->setString("A much longer text");
    EXPECT_GT(item->getContentSize().width, shortWidth);
    EXPECT_EQ(item->getContentSize(), item->getLabel()->getContentSize());

    constexpr Color3B kOwnColor{255, 0, 0};
    item->getLabel()->setColor(kOwnColor);
    // Enabling without a disabling before it must not overwrite a colour set straight on the
    // label.
    item->setEnabled(true);
    EXPECT_EQ(item->getLabel()->getColor(), kOwnColor);
    item->activate();
    item->setEnabled(false);
    EXPECT_EQ(item->getLabel()->getColor(), MenuItemLabel::kDisabledColor);
    // This call must not count while the item is disabled, so taps stays at the 1 from the call
    // before.
    item->activate();
    EXPECT_EQ(taps, 1);
    item->setEnabled(true);
    EXPECT_EQ(item->getLabel()->getColor(), kOwnColor) << "the text came back in another colour";
    EXPECT_EQ(MenuItemLabel::create(nullptr, {}), nullptr);
}

/// The debug screens at each window height.
class DebugScreensLooksTest : public LooksTest<DebugScreensTest> {};

TEST_P(DebugScreensLooksTest, TheThreeScreens)
{
    startGame();
    // The height goes into each file name so that the pictures of one size do not overwrite those
    // of another.
    const std::string size = std::to_string(GetParam());
    ASSERT_NE(enter<Scene_DebugSpine>(E_GAME_SCENE::eDebugSpine), nullptr);
    saveScreenshot("debug_spine_" + size);
    Scene_DebugAll* list = enter<Scene_DebugAll>(E_GAME_SCENE::eDebugAll);
    ASSERT_NE(list, nullptr);
    saveScreenshot("debug_all_" + size);
    ASSERT_NO_FATAL_FAILURE(tapEntry(list, 0));
    advance(1.0f);
    saveScreenshot("debug_all_about_" + size);
    Scene_Playground* playground = enter<Scene_Playground>(E_GAME_SCENE::ePlayground);
    ASSERT_NE(playground, nullptr);
    EXPECT_FALSE(playground->getChildren().empty());
    saveScreenshot("playground_" + size);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugScreensLooksTest, everyWindowHeight());

} // namespace
} // namespace game
