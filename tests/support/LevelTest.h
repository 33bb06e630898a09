#pragma once

#include "core/enums/LevelEnums.h"
#include "core/enums/WorldEnums.h"
#include "level/Scene_Game.h"
#include "support/GameTest.h"

#include <string>

namespace game {
class GameState;
class Manager_Grid;
} // namespace game

namespace support {

/// The game on its level screen: started as "./play /d<file>" starts it, or sent there from the screen it shows.
class LevelTest : public GameTest {
public:
    /// The first frames of a level screen: the goals recap, the heroine's walk and the first monster.
    static constexpr float kOpeningSeconds = 30.0f;

    /// Starts the game with that level file on the command line and waits for the level screen.
    void startWithLevelFile(const std::string& path);
    /// Switches from the running screen to a level of the sample content and waits for its level screen. A new player
    /// is given a passed first level, since the game would give him that level instead.
    static void enterLevel(game::E_LEVEL_WORLD_TYPE world, int index);
    /// Switches from the level screen to the map and waits for it.
    static void leaveLevel();

    /// Null while another screen is on stage.
    static game::Scene_Game* levelScreen();
    static game::Manager_Grid& board();
    /// eNil when no state is current.
    static game::E_GAME_STATE_TYPE currentState();
    [[nodiscard]] static bool advanceUntilState(game::E_GAME_STATE_TYPE state, float maxSeconds = kOpeningSeconds);
};

} // namespace support
