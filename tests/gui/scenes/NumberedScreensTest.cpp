// Every screen number and every dialog type builds a screen or a dialog of its own.

#include "gui/ScreenTest.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "gui/scenes/Scene_Transition.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <typeinfo>

namespace game {
namespace {

using namespace engine;
using namespace support;
using Screen = E_GAME_SCENE;

/// Every numbered screen but the level screen, which needs a level to play and has tests of its own.
constexpr Screen kScreens[] = {
    Screen::eMap,
    Screen::eDebugSpine,
    Screen::eMagicBox,
    Screen::eDebugAll,
    Screen::ePlayground,
    Screen::eReriravUpgrade,
    Screen::eGoldMineEvent,
    Screen::eMapParallelForest,
    Screen::eMapParallelMountains,
    Screen::eMapParallelDesert,
    Screen::eMapParallelSea,
    Screen::eMapParallelCircus,
    Screen::eMapParallelClockwork,
    Screen::eMapParallelScience,
};

class NumberedScreensTest : public ScreenTest {};

TEST_F(NumberedScreensTest, EveryDialogTypeBuildsADialogOfThatType)
{
    start();
    for (int number = 0; number <= static_cast<int>(E_DIALOG_TYPE::eEnableAds); ++number) {
        const auto type = static_cast<E_DIALOG_TYPE>(number);
        const DialogTable::Creator create = DialogTable::getCreator(type);
        ASSERT_TRUE(create) << "dialog type " << number;
        const RefPtr<Dialog_BasicPopupDuv> dialog(create(probe, probe));
        ASSERT_NE(dialog, nullptr) << "dialog type " << number;
        EXPECT_EQ(dialog->getDialogType(), type) << "dialog type " << number;
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(NumberedScreensTest, EveryScreenNumberBuildsAScreenOfItsOwn)
{
    startGame();
    // A number without a row of its own would build the world map.
    std::set<std::string> classes;
    for (const Screen number : kScreens) {
        const RefPtr<Scene> scene(Scene_Transition::getSceneWithtype(number));
        ASSERT_NE(scene, nullptr) << "screen " << static_cast<int>(number);
        const Scene_Basic* screen = nullptr;
        for (const RefPtr<Node>& child : scene->getChildren()) {
            if (!screen)
                screen = dynamic_cast<const Scene_Basic*>(child.get());
        }
        ASSERT_NE(screen, nullptr) << "screen " << static_cast<int>(number);
        classes.insert(typeid(*screen).name());
    }
    EXPECT_EQ(classes.size(), std::size(kScreens));
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

} // namespace
} // namespace game
