/*
 * Counts the won screen's score up and lights its stars, both driven by tweens that report through
 * updateTweenAction and are told apart by a key. Unanimated calls use the same method directly, so
 * both ways share one path to the label and the stars. The counter sound spans the two: an
 * animated setStars starts the loop, and the end of an animated score or an unanimated setStars
 * stops it.
 */
#include "gui/progress/WinScreenProgress.h"

#include "core/constants/GuiConstants.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "data/levels/Data_Level.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Ease.h"
#include "engine/actions/InstantActions.h"
#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"
#include "gui/progress/WinGameStarAnimation.h"
#include "rules/LogicManager.h"
#include "rules/PlayedLevel.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

using namespace engine;

namespace {

const std::string kScoreKey = "score";
const std::string kStarsKey = "percentage";
constexpr int kStarsActionTag = 100;
constexpr int kScoreActionTag = 101;
constexpr float kScoreSeconds = 3.0f;
constexpr float kStarsSeconds = 2.0f;

constexpr float kScoreFontSize = 22.0f;
constexpr float kStarSize = 75.0f;
constexpr float kStarGap = C_GUI_DEFAULT_EDGE_OFFSET / 4;
constexpr float kMiddleStarLift = 26.25f;
constexpr float kOuterStarTilt = 20.0f;
constexpr float kHeight = kStarSize + kMiddleStarLift;

bool levelGivesTokens()
{
    const Data_Level* level = playedLevel().getCurrentLevel();
    // Without a current level no star makes a token.
    if (!level)
        return false;
    return level->getWorldType() != E_LEVEL_WORLD_TYPE::eMap ||
           Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive() ||
           LogicManager::getInstance()->tutorials->MagicBox_giveTokensInLevel(level->getLevel());
}

} // namespace

WinScreenProgress* WinScreenProgress::create(IWinGameStarAnimationDelegate* delegate)
{
    return make<WinScreenProgress>(delegate);
}

bool WinScreenProgress::init(IWinGameStarAnimationDelegate* delegate)
{
    _scoreLabel = GameText::getLabelWithFont("0", kScoreFontSize);
    const float width = std::max(kStarCount * (kStarSize + kStarGap), widthOf(_scoreLabel));
    setAnchorPoint(kAnchorCenter);
    setContentSize({width, kHeight});

    const Vec2 left{kStarSize / 2 - kStarGap, kHeight - kStarSize / 2};
    // The outer stars mirror each other about the middle; with a height of 101.25 they sit at
    // 63.75 and the middle one at 90.
    const Vec2 places[] = {left, {width / 2, left.y + kMiddleStarLift}, {width - left.x, left.y}};
    _scoreLabel->setPosition(width / 2, places[1].y - kStarSize / 2 - C_GUI_DEFAULT_EDGE_OFFSET);
    addChild(_scoreLabel);

    for (int index = 0; index < kStarCount; ++index) {
        WinGameStarAnimation* star = _stars[index].figure = WinGameStarAnimation::create(delegate);
        // Gives tilts of -20, 0 and 20 for the indexes 0, 1 and 2.
        star->setRotation(static_cast<float>(index - 1) * kOuterStarTilt);
        star->setVisible(false);
        star->setPosition(places[index]);
        addChild(star);
    }
    return true;
}

void WinScreenProgress::setScore(int score, bool animated)
{
    // Also drops the old count's callback, so an interrupted count does not end the sound.
    stopActionByTag(kScoreActionTag);
    const auto target = static_cast<float>(score);
    if (!animated) {
        updateTweenAction(target, kScoreKey);
        return;
    }

    Action* count = ActionTween::create(kScoreSeconds, kScoreKey, static_cast<float>(_score), target);
    runAction(tagged(kScoreActionTag, Sequence::create(Ease::in(Curve::eQuadratic, count),
                                                       CallFunc::create([this] { endCounterSound(); }))));
}

void WinScreenProgress::setStars(int stars, bool animated)
{
    // Set before any star can light, because activateStar works out the new stars from it.
    _targetStars = stars;
    stopActionByTag(kStarsActionTag);
    const auto target = static_cast<float>(stars);
    if (!animated) {
        endCounterSound();
        updateTweenAction(target, kStarsKey);
        return;
    }

    _counterSound = Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eCounterLoop);
    runAction(tagged(kStarsActionTag,
                     ActionTween::create(kStarsSeconds, kStarsKey, static_cast<float>(_starProgress), target)));
}

void WinScreenProgress::endCounterSound()
{
    // The handle is reset as it is used, so a loop is stopped once; the end sound plays even when
    // no loop was running.
    if (_counterSound != 0)
        Manager_Sound::getInstance()->soundStop(std::exchange(_counterSound, 0), /*fade=*/true);
    Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eCounterEnd);
}

void WinScreenProgress::updateTweenAction(float value, const std::string& key)
{
    if (key != kStarsKey) {
        _score = static_cast<int>(std::lround(value));
        _scoreLabel->setString(std::to_string(_score));
        return;
    }

    // Truncated, unlike the score, so a star lights when its whole number is reached: 1.9 still
    // counts as 1.
    _starProgress = static_cast<int>(value);
    // Going through all the reached stars catches up when one step passes several, and the lit
    // flag keeps a star from starting twice.
    for (int index = 0; index < std::min(_starProgress, kStarCount); ++index) {
        if (!_stars[index].lit)
            activateStar(index);
    }
}

void WinScreenProgress::activateStar(int index)
{
    // With 3 stars reached and 1 token given this is 2, so only the last star makes a token. The
    // token count has to be up to date by the time the stars light.
    const int firstNewStar = _targetStars - LogicManager::getInstance()->magicBox->getLastTokensGiven();
    Star& star = _stars.at(index);
    star.figure->setVisible(true);
    star.figure->playAnimationForStars(levelGivesTokens() && index >= firstNewStar, index);
    star.lit = true;
}

} // namespace game
