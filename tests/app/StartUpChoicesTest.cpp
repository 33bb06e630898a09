/*
 * Checks the decisions of the start-up as plain functions, without launching the game: the splash
 * picture for a window, the world of a level path and the scene in which a tutorial goes on.
 * Tables pair inputs with expected results, and scenesByState() asks for a tutorial's states in
 * turn.
 */
#include "app/StartUpChoices.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(StartUpChoicesTest, TheNearestLaunchPictureWinsAndTheLaterOneOnATie)
{
    // The heights 1047 and 1048 surround a tie: 1048 is 88 pixels away from both 960 and 1136, and
    // the later picture wins. One pixel less and the smaller one is nearer.
    const struct {
        engine::Size window;
        std::string picture;
    } cases[] = {
        {{720, 1280}, "Default-667h@2x.png"},   {{1080, 2340}, "Default-667h@2x.png"},
        {{768, 1024}, "Default-Portrait.png"},  {{640, 1047}, "Default@2x.png"},
        {{640, 1048}, "Default-568h@2x.png"},   {{537.6f, 716.8f}, "Default-667h@2x.png"},
        {{1e6f, 1e6f}, "Default-Portrait.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseSplashPicture(c.window), c.picture) << c.window.width << " x " << c.window.height;
}

TEST(StartUpChoicesTest, ALevelPathTellsItsWorld)
{
    using enum E_LEVEL_WORLD_TYPE;
    // Folder names are compared with their exact case, so the last two paths differ in one letter
    // and lead to different worlds. GoldMine counts even inside the folder of a parallel world,
    // and a path without a known folder belongs to the main map.
    const std::pair<const char*, E_LEVEL_WORLD_TYPE> cases[] = {
        {"/levels/level1.txt", eMap},
        {"/ParallelSea/level1.txt", eSea},
        {"/ParallelForest/GoldMine/level1.txt", eGoldMine},
        {"/ParallelCLockworld/level1.txt", eClockwork},
        {"/ParallelClockworld/level1.txt", eMap},
    };
    for (const auto& [path, world] : cases)
        EXPECT_EQ(getWorldOfLevelPath(path), world) << path;
}

/// The scene for every state of a tutorial, from not started to done.
template <class State>
std::vector<E_GAME_SCENE> scenesByState()
{
    std::vector<E_GAME_SCENE> scenes;
    // Counts from 0 up to and including eDone, which must therefore be the last state. A new state
    // makes the lists below one entry longer.
    for (int state = 0; state <= toInt(State::eDone); ++state)
        scenes.push_back(getSceneToResume(static_cast<State>(state)));
    return scenes;
}

TEST(StartUpChoicesTest, AnInterruptedTutorialGoesOnInItsScene)
{
    using enum E_GAME_SCENE;
    using testing::ElementsAre;
    constexpr auto kJewels = eReriravUpgrade;
    EXPECT_THAT(scenesByState<E_TUTORIAL_MAGICBOX_STATE>(), ElementsAre(eNil, eMap, eMap, eMagicBox, eMagicBox, eNil));
    EXPECT_THAT(scenesByState<E_TUTORIAL_JEWEL_PASSIVE_STATE>(),
                ElementsAre(eNil, eMap, kJewels, kJewels, kJewels, kJewels, eNil));
    // eNil means that there is nothing to go back to. This tutorial reaches that point from its
    // fifth state on, long before it is done.
    EXPECT_THAT(scenesByState<E_TUTORIAL_JEWEL_ACTIVE_STATE>(),
                ElementsAre(eNil, eMap, eMap, eGame, eNil, eNil, eNil, eNil, eNil));
}

} // namespace
} // namespace game
