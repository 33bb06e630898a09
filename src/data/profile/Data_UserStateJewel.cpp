/*
 * Works out what one jewel shows, costs and gives from its level, its collectible count and the
 * start and end times of its upgrade. Names and graphics come from the jewel's own definition,
 * while thresholds, prices, durations and damage come from the rows of the shared jewel system
 * configuration, found by level. Most methods go through the current level's row or that of the
 * next one. Nothing here raises the level when an upgrade ends: the state is computed from the
 * clock on each call, and callers set level and times.
 */
#include "data/profile/Data_UserStateJewel.h"

#include "core/text/GameText.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

namespace {

const S_CFG_JEWEL_SYSTEM& jewelSystem()
{
    return Data_GameConfig::getInstance()->getCFGJJewelSystem();
}

int cappedLevel(int level)
{
    return std::min(jewelSystem().maxLevel, level);
}

} // namespace

int Data_UserStateJewel::resolveLevel(int level) const
{
    // Level 0 is not replaced by the current level: the definition lookup then clamps it to 1,
    // while the values lookup searches for rank 0.
    return level < 0 || level > std::ssize(_definition.levels) ? _level : level;
}

const S_JEWEL_LEVEL& Data_UserStateJewel::getJewelLevelCFG(int level) const
{
    // Static, because the caller gets a reference that must outlive this call.
    static const S_JEWEL_LEVEL none;
    const std::vector<S_JEWEL_LEVEL>& entries = _definition.levels;
    if (entries.empty())
        return none;
    // The clamp also covers a current level above the number of entries: with 5 entries and level
    // 7, the entry at index 4 is returned.
    return entries[std::clamp(resolveLevel(level), 1, static_cast<int>(entries.size())) - 1];
}

const S_CFG_JEWEL_VALUES& Data_UserStateJewel::getJewelLevelValues(int level) const
{
    switch (_definition.bonusType) {
    case E_JEWEL_BONUS_TYPE::eMonster: return getJewelLevelValues(jewelSystem().monsters, resolveLevel(level));
    case E_JEWEL_BONUS_TYPE::eColour: return getJewelLevelValues(jewelSystem().stones, resolveLevel(level));
    default: return C_RERIRAV_JEWEL_VALUES_NULL;
    }
}

const S_CFG_JEWEL_VALUES& Data_UserStateJewel::getJewelLevelValues(const std::vector<S_CFG_JEWEL_VALUES>& ranks,
                                                                   int rank)
{
    // Rows are matched by their rank and not by position, so their order in the configuration does
    // not matter.
    const auto row = std::ranges::find(ranks, rank, &S_CFG_JEWEL_VALUES::rank);
    return row != ranks.end() ? *row : C_RERIRAV_JEWEL_VALUES_NULL;
}

const S_CFG_JEWEL_VALUES& Data_UserStateJewel::nextLevelValues() const
{
    // At the highest level this is the row of that level itself, so callers check isJewelMaxed()
    // where the difference matters.
    return getJewelLevelValues(cappedLevel(_level + 1));
}

S_JEWEL_GRAPHICS Data_UserStateJewel::getJewelGraphics(int level) const
{
    return getJewelLevelCFG(level).graphics;
}

std::string Data_UserStateJewel::getJewelName(int level) const
{
    return getJewelLevelCFG(level).name;
}

std::string Data_UserStateJewel::getJewelIcon() const
{
    switch (_definition.bonusType) {
    case E_JEWEL_BONUS_TYPE::eMonster: return EnumTranslators::ReriravMonsterIcon(_definition.passiveMonsterType);
    case E_JEWEL_BONUS_TYPE::eColour: return EnumTranslators::Rerirav_TileSprite(_definition.passiveTileType);
    default: return {};
    }
}

std::string Data_UserStateJewel::getJewelDescription() const
{
    return EnumTranslators::E_JEWEL_BONUS_TYPE_Description(_definition.bonusType, _definition.passiveMonsterType,
                                                           _definition.passiveTileType, isJewelMaxed());
}

std::string Data_UserStateJewel::getJewelUpgradeActionDescription() const
{
    return EnumTranslators::E_JEWEL_BONUS_TYPE_Action(_definition.bonusType, _definition.passiveMonsterType,
                                                      _definition.passiveTileType);
}

void Data_UserStateJewel::setJewelLevel(int level)
{
    _level = cappedLevel(level);
}

bool Data_UserStateJewel::isJewelMaxed() const
{
    return _level >= jewelSystem().maxLevel;
}

void Data_UserStateJewel::setJewelCollectedStuff(int count)
{
    _collected = std::max(0, count);
    checkAndFixData();
}

void Data_UserStateJewel::checkAndFixData()
{
    // With 50 needed for the current level, a count of 20 becomes 70. A count that already reaches
    // 50 stays, so a second call changes nothing.
    if (const int required = getJewelLevelValues().grindToUpgrade; _collected < required)
        _collected += required;
}

int Data_UserStateJewel::getMissingCollectiblesCount() const
{
    // Both numbers are counted over all levels, so 150 collected towards 300 leaves 150, whatever
    // the current level took.
    return isJewelMaxed() ? 0 : std::max(0, nextLevelValues().grindToUpgrade - _collected);
}

int Data_UserStateJewel::getPriceForCollectible() const
{
    constexpr int kLowestPrice = 1;
    constexpr float kShares = 10000.0f;

    const int from = getJewelLevelValues(cappedLevel(_level)).grindToUpgrade;
    const S_CFG_JEWEL_VALUES& next = nextLevelValues();
    if (_collected >= next.grindToUpgrade)
        return 0;
    // Keeps the division below from having a zero divisor.
    if (next.grindToUpgrade == from)
        return kLowestPrice;

    // Only the stretch between the two levels counts. From 100 to 300 with 150 collected, 0.25 is
    // done, which leaves 7500 shares; at a full price of 1000 that costs 750.
    const float done = static_cast<float>(_collected - from) / static_cast<float>(next.grindToUpgrade - from);
    const float missingShares = std::round((1.0f - done) * kShares);
    const int price = truncateTo<int>(missingShares * static_cast<float>(next.prizeToUpgradeSoft) / kShares);
    // A small remainder can truncate to 0, but missing collectibles are never free.
    return price != 0 ? price : kLowestPrice;
}

E_JEWEL_UPGRADE_STATE Data_UserStateJewel::getJewelUpgradeState() const
{
    using enum E_JEWEL_UPGRADE_STATE;
    // A set end time outranks the collectibles, so a finished upgrade stays eDone until the end
    // time is cleared.
    if (_upgradeEnd != 0)
        return Clock::now() >= _upgradeEnd ? eDone : eUpgrading;
    return !isJewelMaxed() && _collected >= nextLevelValues().grindToUpgrade ? eReady : eCollecting;
}

float Data_UserStateJewel::getUpgradePercentage() const
{
    const std::time_t now = Clock::now();
    // Also the answer when no upgrade was started, since the end is then 0. Past both checks the
    // start is at or before now and the end after it, so the divisor is positive.
    if (now >= _upgradeEnd)
        return 1.0f;
    if (now < _upgradeStart)
        return 0.0f;
    return static_cast<float>(std::difftime(now, _upgradeStart) / std::difftime(_upgradeEnd, _upgradeStart));
}

unsigned Data_UserStateJewel::getTimeToUpgradeEnd() const
{
    const std::time_t now = Clock::now();
    // A clock that stands before the start does not lengthen the wait: from 1000 to 1600 with now
    // at 900, the result is 600 and not 700.
    return now >= _upgradeEnd ? 0 : static_cast<unsigned>(_upgradeEnd - std::max(now, _upgradeStart));
}

std::string Data_UserStateJewel::getJewelUpdateTime() const
{
    if (isJewelMaxed())
        return "0:0";
    // Scales the configured duration and not the stored times: 600 seconds with a quarter elapsed
    // gives 450.
    const float seconds = static_cast<float>(nextLevelValues().timeToUpgrade) * (1.0f - getUpgradePercentage());
    return GlobalMethods::formatTimeRemaining(truncateTo<int>(std::round(seconds)),
                                              GameText::getTranslation("OtherPopups.ID_TXT_POP_HEAD_DONE"),
                                              /*twoDigits=*/false);
}

int Data_UserStateJewel::getPriceForUpdate() const
{
    const auto fullPrice = static_cast<float>(nextLevelValues().costToSpeedUpHard);
    // Rounded up, so a started diamond is paid in full: 10 diamonds at 0.75 elapsed cost 3.
    // Without a running upgrade the price is 0.
    return truncateTo<int>(std::ceil(fullPrice * (1.0f - getUpgradePercentage())));
}

float Data_UserStateJewel::getExtraDamage() const
{
    // The marker is the smallest positive normal float, so an override of 0 is a real value and
    // switches the extra damage to 0.
    return _extraDamageOverride != kNoDamageOverride ? _extraDamageOverride : getJewelLevelValues().extraDamage;
}

S_JEWEL_SYSTEM_DIFF Data_UserStateJewel::getJewelDiff() const
{
    return {cappedLevel(_level), std::max(0, _collected), _upgradeStart, _upgradeEnd};
}

void Data_UserStateJewel::restore(const S_JEWEL_SYSTEM_DIFF& progress)
{
    // The level has to come first, because the collectible count is corrected against what the
    // current level took.
    setJewelLevel(progress.level);
    setJewelCollectedStuff(progress.collected);
    _upgradeStart = progress.timeStart;
    _upgradeEnd = progress.timeEnd;
    if (isJewelMaxed()) {
        _upgradeStart = 0;
        _upgradeEnd = 0;
        _stateLastTick = E_JEWEL_UPGRADE_STATE::eCollecting;
    }
}

} // namespace game
