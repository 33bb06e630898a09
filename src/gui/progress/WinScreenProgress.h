#pragma once

#include "engine/actions/PropertyActions.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Label;
}

namespace game {

class IWinGameStarAnimationDelegate;
class WinGameStarAnimation;

/// The score and the three stars of the won screen, which count up and light one after the other.
class WinScreenProgress : public engine::Node, public engine::ActionTweenDelegate {
public:
    static constexpr int kStarCount = 3;

    /// The delegate, which may be null, hears of the tokens that the stars make.
    static WinScreenProgress* create(IWinGameStarAnimationDelegate* delegate);
    bool init(IWinGameStarAnimationDelegate* delegate);

    // An animated star count starts the counter's sound, and the end of an animated score stops it.
    void setScore(int score, bool animated);
    void setStars(int stars, bool animated);
    // What is shown so far.
    int getScore() const { return _score; }
    int getStars() const { return _starProgress; }

    /// The stars that were new in this result make a token each.
    void activateStar(int index);

    void updateTweenAction(float value, const std::string& key) override;

private:
    struct Star {
        engine::RefPtr<WinGameStarAnimation> figure;
        bool lit = false;
    };

    void endCounterSound();

    int _score = 0;
    int _starProgress = 0;
    int _targetStars = 0;
    engine::RefPtr<engine::Label> _scoreLabel;
    std::array<Star, kStarCount> _stars;
    unsigned _counterSound = 0;
};

} // namespace game
