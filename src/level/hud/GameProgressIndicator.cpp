/*
 * Builds the score counter and moves its three figures to new values. Score and bar are tweened on
 * the node itself, and each tween step comes back through updateTweenAction, which stores the
 * value, shows it and lights stars. The turns pulse on their own label instead, together with the
 * glow. `_score` and `_percentage` therefore hold what is on screen at the moment, not the target,
 * while `_turns` takes its new value at once.
 */
#include "level/hud/GameProgressIndicator.h"

#include "core/constants/GuiConstants.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "gui/masks/SpriteMasked.h"
#include "gui/masks/SpriteMaskedOpacity.h"
#include "level/hud/GameProgressMask.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr const char* kFrame = "gui_scorecounter_frame.png";
constexpr const char* kFill = "gui_scorecounter_fill.png";
constexpr const char* kStarPattern = "gui_scorecounter_star%d.png";
constexpr const char* kGlow = "moves_counter_glow.png";
constexpr const char* kTurnsCaption = "Ingame.ID_TXT_TURNS";

constexpr float kScoreFontSize = 12.0f;
constexpr float kCaptionFontSize = 8.0f;
constexpr float kTurnsFontSize = 14.0f;

// Where the parts lie, as fractions of the frame: x from the left, y from the top. The frame's picture is drawn so.
struct FramePoint {
    float x;
    float down;
};
// In the order in which the bar reaches them, as in kStarAt: index 0 lies lowest on the frame,
// index 2 highest.
constexpr FramePoint kStarPlaces[GameProgressIndicator::kStarCount] = {
    {0.625f, 0.79f}, {0.79f, 0.49f}, {0.605f, 0.19f}};
constexpr FramePoint kGlowPlace{0.44f, 0.5f};
constexpr FramePoint kTurnsPlace{0.44f, 0.41f};
constexpr FramePoint kCaptionPlace{0.44f, 0.57f};
/// The score stands this far below the frame.
constexpr float kScoreBelowFrame = C_GUI_DEFAULT_EDGE_OFFSET / 4;

// Where each star lights, in percent of the bar; the stored figures are these, not exact thirds.
constexpr float kStarAt[GameProgressIndicator::kStarCount] = {33.3f, 66.6f, 100.0f};

// Action tags.
constexpr int kPercentageTag = 100;
// The score and bar tweens both run on this node, so each needs its own tag: a new score must not
// stop a bar that is still filling.
constexpr int kScoreTag = 101;
constexpr int kTurnsTag = 102;

// The tween hands its key back to updateTweenAction, which tells the two values apart by it.
constexpr const char* kScoreKey = "score";
constexpr const char* kPercentageKey = "percentage";
constexpr float kCountSeconds = 1.0f;

constexpr float kStarGrownScale = 1.5f;
constexpr float kStarGrowSeconds = 1.0f;
constexpr float kStarElasticPeriod = 0.6f;

constexpr float kTurnsPulseScale = 1.3f;
constexpr float kTurnsPulseSeconds = 0.5f;
constexpr float kGlowGrownScale = 1.5f;
constexpr float kGlowSeconds = 0.5f;

} // namespace

GameProgressIndicator* GameProgressIndicator::create()
{
    return make<GameProgressIndicator>();
}

// The order counts: addStarsAndGlow adds the labels that addLabels made, and layOut measures and
// places what the other three have built. A missing label, mask or fill makes the result false.
bool GameProgressIndicator::init()
{
    _litStars.reset();
    addLabels();
    addFrameAndBar();
    addStarsAndGlow();
    layOut();
    return _scoreLabel && _turnsCaption && _turnsLabel && _mask && _fill;
}

void GameProgressIndicator::addLabels()
{
    _scoreLabel = GameText::getLabelWithFont("0", kScoreFontSize);
    _turnsCaption = GameText::getLabelWithFontTranslated(kTurnsCaption, kCaptionFontSize);
    _turnsLabel = GameText::getLabelWithFont("0", kTurnsFontSize);
}

void GameProgressIndicator::addFrameAndBar()
{
    _frame = Sprite::createWithSpriteFrameName(kFrame);
    addChild(_frame);
    _mask = GameProgressMask::createMask();
    _fillPicture = SpriteMasked::createWithSpriteFrameName(kFill);
    // `_fill` then stays null, which layOut allows for and init reports.
    if (!_mask || !_fillPicture)
        return;
    const Size fillSize = _fillPicture->getContentSize();
    // Picture and mask share one centre, so the wedges turn about the middle of the fill.
    _fillPicture->setPosition(fillSize.center());
    _mask->setPosition(fillSize.center());
    _fillPicture->setMask(_mask);
    _fill = SpriteMaskedOpacity::create(_fillPicture);
    if (_fill)
        addChild(_fill);
}

void GameProgressIndicator::addStarsAndGlow()
{
    for (int i = 0; i < kStarCount; ++i) {
        Sprite* star = Sprite::createWithSpriteFrameName(format(kStarPattern, i + 1));
        // Scale 0 keeps the star out of sight until lightStar.
        star->setScale(0.0f);
        _stars[static_cast<std::size_t>(i)] = star;
        addChild(star);
    }
    _glow = Sprite::createWithSpriteFrameName(kGlow);
    _glow->setVisible(false);
    _glow->setScale(0.0f);
    addChild(_glow);
    // The labels join last, after the frame, the fill, the stars and the glow.
    for (Label* label : {_turnsCaption.get(), _turnsLabel.get(), _scoreLabel.get()}) {
        if (!label)
            continue;
        label->setAlignment(TextHAlignment::eCenter);
        label->setAnchorPoint(kAnchorCenter);
        addChild(label);
    }
}

void GameProgressIndicator::layOut()
{
    const Size frame = _frame->getContentSize();
    const float scoreHeight = _scoreLabel ? _scoreLabel->getContentSize().height : 0.0f;
    const Size size(frame.width, frame.height + scoreHeight + C_GUI_DEFAULT_IN_OFFSET);
    setContentSize(size);
    // `down` is a fraction of the frame, not of the whole node, and counts from the top edge,
    // because the score's row adds height below the frame. With a frame of 100 by 100 in a node
    // 120 high, kGlowPlace gives x = 44 and y = 120 - 50 = 70.
    const auto at = [&](FramePoint point) {
        return Vec2(point.x * size.width, size.height - point.down * frame.height);
    };

    _frame->setPosition({size.width / 2, size.height - frame.height / 2});
    if (_fill)
        _fill->setPosition(_frame->getPosition());
    for (int i = 0; i < kStarCount; ++i)
        _stars[static_cast<std::size_t>(i)]->setPosition(at(kStarPlaces[i]));
    _glow->setPosition(at(kGlowPlace));
    if (_turnsLabel)
        _turnsLabel->setPosition(at(kTurnsPlace));
    if (_turnsCaption)
        _turnsCaption->setPosition(at(kCaptionPlace));
    // The score stands in the same column as the turns; its centre, not its top, is
    // kScoreBelowFrame under the frame.
    if (_scoreLabel)
        _scoreLabel->setPosition({kTurnsPlace.x * size.width, size.height - frame.height - kScoreBelowFrame});
    setAnchorPoint(kAnchorCenter);
}

// What it shows.

void GameProgressIndicator::setScore(const unsigned& score, bool animated)
{
    if (score == _score)
        return;
    stopActionByTag(kScoreTag);
    if (!animated) {
        updateTweenAction(static_cast<float>(score), kScoreKey);
        return;
    }
    // The count starts from the number shown now, so a change in mid-count goes on from there
    // without a jump. The second tween lasts no time and runs from `to` to `to`, which ends the
    // count on the target itself. A float holds whole numbers exactly only up to 16,777,216.
    const auto to = static_cast<float>(score);
    Action* count = Sequence::create(
        Ease::inOut(Curve::eExponential, ActionTween::create(kCountSeconds, kScoreKey, static_cast<float>(_score), to)),
        ActionTween::create(0.0f, kScoreKey, to, to));
    count->setTag(kScoreTag);
    runAction(count);
}

// Goes the way of setScore, but the bar starts slowly and speeds up. The closing tween also gives
// updateTweenAction one more step at the full value, in which a star can still light.
void GameProgressIndicator::setPercentage(const float& percentage, bool animated)
{
    if (percentage == _percentage)
        return;
    stopActionByTag(kPercentageTag);
    if (!animated) {
        updateTweenAction(percentage, kPercentageKey);
        return;
    }
    Action* fill = Sequence::create(
        Ease::in(Curve::eQuadratic, ActionTween::create(kCountSeconds, kPercentageKey, _percentage, percentage)),
        ActionTween::create(0.0f, kPercentageKey, percentage, percentage));
    fill->setTag(kPercentageTag);
    runAction(fill);
}

void GameProgressIndicator::updateTweenAction(float value, const std::string& key)
{
    if (key == kScoreKey) {
        // Rounded to the nearest whole number: a step at 41.6 shows 42.
        _score = static_cast<unsigned>(std::lround(value));
        if (_scoreLabel)
            _scoreLabel->setString(format("%u", _score));
        return;
    }
    if (key != kPercentageKey)
        return;
    _percentage = value;
    // The mask turns first, so that the redraw uses the new angle.
    if (_mask)
        _mask->setPercentage(value);
    if (_fill)
        _fill->redraw();
    // One star a step at most, so that each gets its own sound and bounce.
    for (int i = 0; i < kStarCount; ++i) {
        // A step at 70 with no star lit lights index 0 (33.3) and returns; the next step at 70
        // passes over it and lights index 1 (66.6). Index 2 waits for 100.
        if (value >= kStarAt[i] && !_litStars.test(static_cast<std::size_t>(i))) {
            lightStar(i);
            return;
        }
    }
}

// The star jumps from nothing to full size, then swings to 1.5 and back within two seconds. Its
// bit in `_litStars` keeps later steps from lighting it again.
void GameProgressIndicator::lightStar(int index)
{
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eStarReached);
    Sprite* star = _stars[static_cast<std::size_t>(index)];
    star->setScale(1.0f);
    star->runAction(Ease::out(
        Curve::eElastic,
        Sequence::create(ScaleTo::create(kStarGrowSeconds, kStarGrownScale), ScaleTo::create(kStarGrowSeconds, 1.0f)),
        kStarElasticPeriod));
    _litStars.set(static_cast<std::size_t>(index));
}

// The number changes at the peak of the pulse, half a second in. The callback reads `_turns` at
// that moment, so it writes the latest value.
void GameProgressIndicator::setTurns(const int& turns)
{
    if (turns == _turns)
        return;
    _turns = turns;
    if (_turnsLabel) {
        _turnsLabel->stopActionByTag(kTurnsTag);
        // A pulse stopped halfway leaves the label enlarged; the new one has to start from normal
        // size.
        if (_turnsPulseRunning)
            _turnsLabel->setScale(1.0f);
        Action* pulse =
            Ease::inOut(Curve::eExponential,
                        Sequence::create(ScaleTo::create(kTurnsPulseSeconds, kTurnsPulseScale),
                                         CallFunc::create([this] { _turnsLabel->setString(format("%d", _turns)); }),
                                         ScaleTo::create(kTurnsPulseSeconds, 1.0f),
                                         CallFunc::create([this] { _turnsPulseRunning = false; })));
        pulse->setTag(kTurnsTag);
        _turnsLabel->runAction(pulse);
        _turnsPulseRunning = true;
    }
    pulseGlow();
}

// Undoes the Hide that ended the last pulse, then starts over from whatever scale the glow has
// now.
void GameProgressIndicator::pulseGlow()
{
    _glow->setVisible(true);
    _glow->stopAllActions();
    _glow->runAction(Sequence::create(
        Ease::inOut(Curve::eExponential,
                    Sequence::create(
                        Spawn::create(ScaleTo::create(kGlowSeconds, kGlowGrownScale), FadeIn::create(kGlowSeconds)),
                        Spawn::create(ScaleTo::create(kGlowSeconds, 0.0f), FadeIn::create(kGlowSeconds)))),
        Hide::create()));
}

} // namespace game
