/*
 * Keeps the score and derives from it the score goals, the progress bar, the stars and the
 * banners. Points scored here pass through questAddScore; questAddTileScore also gathers them per
 * tile in _scoreInfo, and questMultipleLines keeps the line bonus there. showScoreTiles then
 * spreads that bonus over the groups, turns the gathered points into floating numbers and clears
 * the store, so it has to run after the scoring of a pass.
 */
#include "core/translators/EnumTranslators.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "engine/nodes/Label.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/board/GameObject_Tile.h"
#include "level/hud/BoardBanner.h"
#include "level/hud/BoardPoint.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/hud/QuestIndicator.h"
#include "level/hud/ScorePopup.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"

#include <algorithm>

namespace game {

namespace {

/// A move of n lines at once earns this many points for every line from the second, times the line's number.
constexpr unsigned kLineBonusUnit = 100;
constexpr unsigned kFewestLinesForBonus = 2;
/// The shares of a move's line bonus are rounded down to tens.
constexpr unsigned kBonusShareRounding = 10;
/// How far a floating number rises, in board cells.
constexpr float kPopupRiseInCells = 0.75f;

// The score bar gives each star a third; the stored figures are these, not exact thirds.
constexpr float kBarPerStar = 33.3f;
constexpr float kBarAtTwoStars = 66.6f;
constexpr float kBarFull = 100.0f;

/// How far the score has come through a star band; a band of no width counts as passed.
float throughBand(unsigned score, unsigned from, unsigned to)
{
    // Keeps the division below from a zero width. With the first star at 0 points, a score of 0
    // counts as through the band and the bar stands at 33.3.
    if (to <= from)
        return 1.0f;
    return (static_cast<float>(score) - static_cast<float>(from)) / (static_cast<float>(to) - static_cast<float>(from));
}

// Finds the group's own tile on its power cell, which is where the group's points are shown. The
// result is null when no tile of the group lies there, and the callers then give no points for
// that group.
const GameObject_Tile* tileAtPowerCell(const S_GROUP_MATCH& group)
{
    const auto found = std::ranges::find_if(group.tiles, [&group](const GameObject_Tile* tile) {
        return tile->getX() == group.powerTilePos.x && tile->getY() == group.powerTilePos.y;
    });
    return found == group.tiles.end() ? nullptr : *found;
}

} // namespace

void Manager_Quest::questAddScore(unsigned points)
{
    if (points == 0)
        return;
    // The score takes the full points even when a score goal needs fewer of them.
    _score += points;
    for (auto& [quest, indicator] : _indicators) {
        // A goal that is already met is skipped, so its indicator is not animated again. The test
        // also makes the cast to unsigned below valid.
        if (quest->getQuestType() != E_QUEST_TYPE::eScore || quest->getValue() <= 0)
            continue;
        const auto missing = static_cast<unsigned>(quest->getValue());
        // Compared before subtracting, because the unsigned difference would wrap around. With 300
        // missing, 120 points leave 180 and 500 points leave 0.
        quest->setValue(missing >= points ? static_cast<int>(missing - points) : 0);
        indicator->updateWithQuest(nullptr, _scene, quest, /*animated=*/true, /*collected=*/false);
    }
    updatePercentage();
}

void Manager_Quest::questAddTileScore(const GameObject_Tile* tile, unsigned points)
{
    if (points == 0)
        return;
    questAddScore(points);
    // Place and colour are taken at the tile's first score and kept, since the tile may change its
    // type before the numbers are shown. A tile that scores 60 and then 40 shows a single 100.
    const auto [entry, created] = _scoreInfo.tiles.try_emplace(tile);
    if (created) {
        entry->second.position = tile->getCentre();
        entry->second.colour = EnumTranslators::E_GAME_TILE_Colour(tile->getTileType());
    }
    entry->second.score += points;
}

void Manager_Quest::questMultipleLines(unsigned lines)
{
    if (lines < kFewestLinesForBonus)
        return;
    // Three lines give 200 + 300 = 500, four give 200 + 300 + 400 = 900.
    unsigned bonus = 0;
    for (unsigned line = kFewestLinesForBonus; line <= lines; ++line)
        bonus += kLineBonusUnit * line;
    questAddScore(bonus);
    // Remembered as well as scored, so that showScoreTiles can share it out among the groups.
    _scoreInfo.bonus += bonus;
}

void Manager_Quest::questDestroyedGroup(const S_GROUP_MATCH& group, unsigned cascadeStep)
{
    const Data_GameConfig* config = Data_GameConfig::getInstance();
    const int bonus =
        config->getGroupBonus(static_cast<unsigned>(group.tiles.size())) + config->getChainBonus(cascadeStep);
    // The sum of the two configured figures is signed; leaving here keeps a negative one from
    // becoming a huge unsigned score.
    if (bonus <= 0)
        return;
    if (const GameObject_Tile* tile = tileAtPowerCell(group))
        questAddTileScore(tile, static_cast<unsigned>(bonus));
}

void Manager_Quest::showScoreTiles(const std::vector<S_GROUP_MATCH>* groups)
{
    // Null groups ask for the gathered tile scores alone, as when a single tile falls to a power
    // effect.
    if (groups && !groups->empty() && _scoreInfo.bonus != 0) {
        // The shares enter the score a second time: stored best scores were earned so.
        const unsigned total = _scoreInfo.bonus;
        const auto count = static_cast<unsigned>(groups->size());
        // With a total of 500 and three groups, 500 / 3 is 166, rounded down to 160. The first two
        // groups get 160 each and the last one gets the rest, 180.
        const unsigned share = total / count / kBonusShareRounding * kBonusShareRounding;
        for (unsigned i = 0; i < count; ++i) {
            const unsigned amount = i + 1 < count ? share : total - share * (count - 1);
            if (const GameObject_Tile* tile = tileAtPowerCell((*groups)[i]))
                questAddTileScore(tile, amount);
        }
    }
    // Runs after the sharing, so a tile's share is part of its one number. A position of zero
    // stands for no position and shows nothing.
    for (const auto& [tile, info] : _scoreInfo.tiles) {
        if (info.position != engine::Vec2{})
            questShowScore(boardPointInScene(info.position, _scene), info.colour, info.score);
    }
    // Without this the next call would show the same points again.
    _scoreInfo.clear();
}

void Manager_Quest::extraTurnTile(GameObject_Tile* tile)
{
    const int points = Data_GameConfig::getInstance()->getCFGScore().ScoreExtraTurn;
    // A negative setting becomes 0, which questAddTileScore ignores.
    questAddTileScore(tile, points > 0 ? static_cast<unsigned>(points) : 0);
}

void Manager_Quest::questShowScore(engine::Vec2 position, engine::Color3B colour, unsigned points)
{
    if (position == engine::Vec2{} || !_scene)
        return;
    if (engine::Label* popup = ScorePopup::create(position, colour, points, kPopupRiseInCells * boardCellSize()))
        _scene->addChild(popup, static_cast<int>(_zOrder) + 1);
}

// Maps the score to the bar, one star band after the other. With stars at 1000, 2000 and 4000
// points, a score of 1500 gives 33.3 + 16.65 = 49.95 and 3000 gives 66.6 + 16.65 = 83.25. A score
// equal to the first or second limit still belongs to the band below it, while the third limit
// fills the bar. Without level data the percentage keeps its last value.
void Manager_Quest::updatePercentage()
{
    if (_levelDetail) {
        const auto s1 = static_cast<unsigned>(_levelDetail->getStar1Score());
        const auto s2 = static_cast<unsigned>(_levelDetail->getStar2Score());
        const auto s3 = static_cast<unsigned>(_levelDetail->getStar3Score());
        if (_score <= s1)
            _percentage = throughBand(_score, 0, s1) * kBarPerStar;
        else if (_score <= s2)
            _percentage = throughBand(_score, s1, s2) * kBarPerStar + kBarPerStar;
        else if (_score < s3)
            _percentage = throughBand(_score, s2, s3) * kBarPerStar + kBarAtTwoStars;
        else
            _percentage = kBarFull;
    }
    // Before the counter exists the figures are just stored; addProgressIndicator hands them over
    // later.
    if (_progressIndicator) {
        _progressIndicator->setScore(_score, /*animated=*/true);
        _progressIndicator->setPercentage(_percentage, /*animated=*/true);
    }
}

E_MAP_ITEM_STATE Manager_Quest::getStars() const
{
    return _levelDetail ? _levelDetail->getStarsForScore(static_cast<int>(_score)) : E_MAP_ITEM_STATE::eOneStar;
}

int Manager_Quest::getStarsCount() const
{
    return EnumTranslators::E_MAP_ITEM_STATEToStarCount(getStars());
}

// Banners.

void Manager_Quest::showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS kind, bool force)
{
    if (_banner)
        _banner->show(kind, force);
}

void Manager_Quest::showReshuffleMessage()
{
    showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eReshuffle, /*force=*/true);
}

// Takes the first row whose range holds the points, both ends included. True means that a row was
// passed on to the banner, not that the banner has played it.
bool Manager_Quest::showScoreBonus(unsigned pointsOfTheMove)
{
    if (questGetCurrentState() != E_QUEST_STATE::ePlaying)
        return false;
    for (const S_BONUS_LABEL& row : Data_GameConfig::getInstance()->getArrBonusLabels()) {
        const bool fromMet = static_cast<unsigned>(row.valueFrom) <= pointsOfTheMove;
        const bool toMet =
            row.valueTo == S_BONUS_LABEL::kOpenEnd || pointsOfTheMove <= static_cast<unsigned>(row.valueTo);
        if (!fromMet || !toMet)
            continue;
        // A row without animation ends the search, so it silences its range even if a later row
        // would match too.
        if (row.animation == 0)
            return false;
        showMessageAnimation(static_cast<E_SPINE_ANIM_WIN_EVENTS>(row.animation), /*force=*/false);
        return true;
    }
    return false;
}

} // namespace game
