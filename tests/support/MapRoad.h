#pragma once

#include <cstdint>

namespace game {
class Scene_Map;
}

namespace support {

/// The way between the world map and its levels as a player takes it, with real taps and drags: a level's button and
/// Play on its start screen, the level won by the test player, and the result screens tapped through to the map.
class MapRoad {
public:
    /// A level screen comes, or a level ends, within this.
    static constexpr float kLevelSwitchSeconds = 30.0f;
    /// From the map's arrival to the end of the walk and the next level's start screen.
    static constexpr float kWalkAndInfoSeconds = 4.0f;
    /// Taps through the result screen and the reward screen after a win, at most.
    static constexpr int kMaxTapsToTheMap = 10;

    /// Taps a level's button and then Play on its start screen, and waits for the level screen.
    static bool playFromTheMap(int level, float infoSeconds = kWalkAndInfoSeconds);
    /// Taps Play on the level start screen that is on top, and waits for the level screen.
    static bool playFromTheStartScreen(float infoSeconds = kWalkAndInfoSeconds);
    /// Plays the level on screen with real drags, as the greedy LevelPlayer does with that seed, until it is won: the
    /// levels ask for more than sliding at random.
    static void winLevel(std::uint32_t seed);
    /// From a won level through its result screen and any reward screen, with taps, to the map; null when it did not
    /// come. The map has only just arrived: its entry is still to come.
    static game::Scene_Map* leaveWonLevel();
    /// Taps the reward screens and the like that stand on the screen until the map is on stage; null when it does
    /// not come.
    static game::Scene_Map* tapThroughToTheMap();
};

} // namespace support
