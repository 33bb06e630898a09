#pragma once

#include "core/enums/LevelEnums.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace support {

/// Plays the level on screen as a player would: it waits for the board to be still, looks for a row or column that
/// would make a match when slid, drags it with real touches and waits again, until the level has an outcome. Along the
/// way it notes what went wrong: a state that does not end, a board with holes after a turn.
class LevelPlayer {
public:
    /// How the player chooses among the slides that match.
    enum class Style {
        /// Any of them, by chance.
        eRandom,
        /// The one that matches the most for the monster and the goals, by chance among equals.
        eGreedy,
    };

    /// One slide: the line, and how many of its moving cells it goes along, upwards or rightwards when positive.
    struct Slide {
        bool column = false;
        int line = 0;
        int steps = 0;
        auto operator<=>(const Slide&) const = default;
    };

    struct Result {
        game::E_QUEST_STATE outcome = game::E_QUEST_STATE::eNil;
        int moves = 0;
        /// Drags that the game gave back, because they made no match after all.
        int returnedDrags = 0;
        std::vector<std::string> faults;
        /// A line for each move and each board after it, to compare games.
        std::vector<std::string> trace;
    };

    /// A state that runs this long without the player's turn coming is stuck.
    static constexpr float kStuckSeconds = 25.0f;

    explicit LevelPlayer(std::uint32_t seed, Style style = Style::eRandom) : _random(seed), _style(style) {}

    /// Called after every frame that the player waits through, with the state that is current then.
    std::function<void(game::E_GAME_STATE_TYPE)> onFrame;

    /// From the level screen's first state to its outcome, or until the time is up, which is a fault.
    Result playToOutcome(float maxSeconds = 1200.0f);

    /// The slides that the player would consider now, those that make a match on the board as it stands first.
    static std::vector<Slide> findSlides();
    /// What the greedy player sees in a slide: the tiles of its first matches, more for the monster's weak colours, the
    /// colours that goals still ask for and the runs that make power tiles, and the goal objects that the matches would
    /// wear down. 0 for a slide that matches nothing.
    static float worth(const Slide& slide);
    /// The slide of these that the player takes; there must be one.
    Slide choose(const std::vector<Slide>& slides);
    /// Drags with one finger from the middle of the line's first moving cell.
    static void perform(const Slide& slide);
    /// The board, a letter to a cell and a text to a row, the top row first.
    static std::vector<std::string> boardPicture();
    /// What is wrong with the board while the player's turn waits; empty when it is whole.
    static std::vector<std::string> boardFaults();

private:
    /// Steps until the player may move or the level has an outcome; false when a state is stuck.
    bool waitForTurn(Result& result, float& elapsed, float maxSeconds);
    static game::E_QUEST_STATE outcome();

    std::mt19937 _random;
    Style _style = Style::eRandom;
};

} // namespace support
