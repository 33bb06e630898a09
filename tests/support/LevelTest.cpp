/*
 * Moves a running game between screens for tests and reads what the level screen is doing. Each
 * switch asks for a scene and then waits through advanceUntil for the screen to arrive; a missing
 * precondition or a wait that runs out ends in an exception. levelScreen is the common test for
 * being in a level, and currentState and advanceUntilState build on it, so they can be called on
 * any screen.
 */
#include "support/LevelTest.h"

#include "core/CommandLineHelper.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_Worlds.h"
#include "level/Manager_Level.h"
#include "level/board/Manager_Grid.h"
#include "level/turn/GameState.h"

#include <stdexcept>

namespace support {

using namespace engine;
using namespace game;

namespace {

constexpr float kSceneSwitchSeconds = 10.0f;

// Throws rather than using an ASSERT macro, which would return only from the helper and let the
// calling test run on.
void require(bool condition, const std::string& failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

} // namespace

void LevelTest::startWithLevelFile(const std::string& path)
{
    // Has to precede startGame, which is not handed the path: "a.xml" goes in as "/da.xml".
    CommandLineHelper::getInstance()->setCommandLineParams("/d" + path);
    startGame();
    require(advanceUntil([] { return levelScreen() != nullptr; }, kSceneSwitchSeconds),
            "The level file did not lead to the level screen");
}

void LevelTest::enterLevel(E_LEVEL_WORLD_TYPE world, int index)
{
    Data_Level* level = cmain().getWorldDefinition(world)->getLevelWithID(index);
    require(level != nullptr, "The sample content has no such level");
    // A player who has never passed a level is always given the first one.
    Data_UserStateData& profile = *Data_UserState::getInstance()->getUserData();
    if (!profile.wasGamePlayedBefore())
        profile.setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, 0, {E_MAP_ITEM_STATE::eOneStar, 1});
    // The level is loaded before the switch is requested, so its data is in place when the level
    // screen comes.
    cmain().managerLevel->loadDataForLevel(level);
    require(screen() != nullptr, "No screen is on stage to leave");
    screen()->showScene(E_GAME_SCENE::eGame, /*fast=*/true);
    require(advanceUntil([] { return levelScreen() != nullptr; }, kSceneSwitchSeconds),
            "The level screen did not come");
}

void LevelTest::leaveLevel()
{
    require(levelScreen() != nullptr, "No level screen to leave");
    levelScreen()->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
    // screen() is checked for null on each try, as there may be no screen on stage during the
    // switch.
    require(advanceUntil([] { return screen() && screen()->isWorldMap(); }, kSceneSwitchSeconds),
            "The map did not come after the level");
}

Scene_Game* LevelTest::levelScreen()
{
    return dynamic_cast<Scene_Game*>(screen());
}

Manager_Grid& LevelTest::board()
{
    // The manager keeps ownership; the reference is good only as long as this grid exists.
    Manager_Grid* grid = cmain().managerLevel->managerGrid.get();
    require(grid != nullptr, "No board is being played");
    return *grid;
}

E_GAME_STATE_TYPE LevelTest::currentState()
{
    const Scene_Game* level = levelScreen();
    const GameState* state = level ? level->getCurrentState() : nullptr;
    return state ? state->getStateCurrent() : E_GAME_STATE_TYPE::eNil;
}

bool LevelTest::advanceUntilState(E_GAME_STATE_TYPE state, float maxSeconds)
{
    return advanceUntil([state] { return currentState() == state; }, maxSeconds);
}

} // namespace support
