#pragma once

#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

#include <array>
#include <bitset>
#include <string>

namespace game {

class GameProgressMask;
class SpriteMasked;
class SpriteMaskedOpacity;

/// The score counter: the score, a bar that fills along an arc with a star at each third, and the turns left, which
/// pulse and glow when they change. Its layout follows the frame's picture.
class GameProgressIndicator : public engine::Node, public engine::ActionTweenDelegate {
public:
    static constexpr int kStarCount = 3;

    /// Null when the node cannot be made.
    static GameProgressIndicator* create();
    bool init();

    // What it shows. Animated, the score and the bar count up to the new value.
    virtual const int& getTurns() const { return _turns; }
    virtual void setTurns(const int& turns);
    const unsigned& getScore() const { return _score; }
    void setScore(const unsigned& score, bool animated);
    const float& getPercentage() const { return _percentage; }
    void setPercentage(const float& percentage, bool animated);

    /// Lights at most one star a step; stars never go out.
    void updateTweenAction(float value, const std::string& key) override;

    // Parts, for the display and its tests.
    bool isStarLit(int index) const { return _litStars.test(index); }
    engine::Sprite* getStar(int index) const { return _stars[index]; }
    engine::Label* getScoreLabel() const { return _scoreLabel; }
    engine::Label* getTurnsLabel() const { return _turnsLabel; }
    engine::Sprite* getGlow() const { return _glow; }
    GameProgressMask* getMask() const { return _mask; }
    bool isTurnsPulseRunning() const { return _turnsPulseRunning; }

private:
    void addLabels();
    void addFrameAndBar();
    void addStarsAndGlow();
    void layOut();
    void lightStar(int index);
    void pulseGlow();

    int _turns = 0;
    unsigned _score = 0;
    float _percentage = 0.0f;
    engine::RefPtr<engine::Label> _scoreLabel;
    engine::RefPtr<engine::Label> _turnsCaption;
    engine::RefPtr<engine::Label> _turnsLabel;
    engine::RefPtr<engine::Sprite> _frame;
    engine::RefPtr<GameProgressMask> _mask;
    engine::RefPtr<SpriteMasked> _fillPicture;
    engine::RefPtr<SpriteMaskedOpacity> _fill;
    std::array<engine::RefPtr<engine::Sprite>, kStarCount> _stars{};
    std::bitset<kStarCount> _litStars;
    bool _turnsPulseRunning = false;
    engine::RefPtr<engine::Sprite> _glow;
};

} // namespace game
