#pragma once

#include <string>
#include <utility>

namespace game {
class ReriravGameButton;
struct S_CFG_TUTORIAL_JEWEL_ACTIVE;
} // namespace game

namespace support {

/// The lesson of a booster on the level that introduces it, followed with real taps on the level screen: the message
/// points at the booster, which the player has been given; the hand points at the tile to try it on; the closing
/// message sends the player to the booster again, now that none is left, and the shop gives one for free.
class BoosterLesson {
public:
    /// Long enough for a message to pop up or close, and for a hint to fade in.
    static constexpr float kSettleSeconds = 1.2f;
    static constexpr float kTurnSeconds = 25.0f;

    BoosterLesson(const game::S_CFG_TUTORIAL_JEWEL_ACTIVE& lesson, std::string pictures)
        : _lesson(lesson), _pictures(std::move(pictures))
    {
    }

    /// From the level screen's first message to the player's turn after the lesson; saves a picture at each step,
    /// named after `pictures` and the step.
    void follow() const;

    /// The level screen's button of the booster; null without one.
    game::ReriravGameButton* button() const;

private:
    /// Waits for a held message and checks its text.
    void expectMessage(const std::string& key, const std::string& picture) const;

    const game::S_CFG_TUTORIAL_JEWEL_ACTIVE& _lesson;
    std::string _pictures;
};

} // namespace support
