/*
 * Holds the player's balances, lives, boosters, level records and jewels, and applies the limits
 * to them. Each currency or booster change is first clamped, then stored, saved, reported to the
 * profile listener and posted as a notification. Level records and first times are reported but
 * not saved here. A SaveHold joins the saves asked for during its life into one. Limits, starting
 * balances and shop variants are read from the game config when they are needed.
 */
#include "data/profile/Data_UserStateData.h"

#include "core/events/NotificationHelper.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/ProfileFile.h"
#include "data/profile/ProfileListener.h"
#include "data/profile/ProfileRulesListener.h"
#include "data/worlds/Data_Worlds.h"
#include "data/worlds/WorldDefinitions.h"
#include "engine/base/Assert.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr S_USER_LEVEL_STATE kJustOpened{E_MAP_ITEM_STATE::eOpen, 0};
constexpr int kNoLevel = -1;

const S_CFG_EXCHANGE_AND_CURRENCY& economy()
{
    return Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
}

const std::map<int, S_SHOP_VARIANT>& shopVariants()
{
    return Data_GameConfig::getInstance()->getShopSettings().variants;
}

// The saturating step prevents overflow, and the floor hides a shortfall: 30 less 50 gives 0,
// without telling the caller that only 30 were there.
int drained(int balance, int amount)
{
    return std::max(0, saturatingSubtract(balance, amount));
}

/// A gain stops at the cap of every balance, which the profile's file and the backend hold to.
int gained(int balance, int amount, const char* what)
{
    // With a cap of 1000, a balance of 990 and a gain of 25 give 1000, and the log reports 10
    // kept.
    const int sum = saturatingAdd(balance, amount);
    if (sum <= C_CURRENCY_BALANCE_MAX)
        return sum;
    log("The %s stop at %d: of %d gained, %d are kept", what, C_CURRENCY_BALANCE_MAX, amount,
        std::max(0, C_CURRENCY_BALANCE_MAX - balance));
    // A balance that is already above the cap is not cut down: with a cap of 1000, one of 1200
    // stays 1200 and gains nothing.
    return std::max(balance, C_CURRENCY_BALANCE_MAX);
}

} // namespace

Data_UserStateData::SaveHold::SaveHold(Data_UserStateData& part) : _part(part)
{
    ++_part._saveHolds;
}

Data_UserStateData::SaveHold::~SaveHold()
{
    // The count drops to 0 before the save, which would otherwise be held back again. The exchange
    // also clears the request, so that a later hold without changes writes nothing.
    if (--_part._saveHolds == 0 && std::exchange(_part._heldSave, false))
        _part.serializeToDisk();
}

Data_UserStateData::Data_UserStateData() : _timeLastLife(Clock::now())
{
    using enum E_BONUS_TYPE;
    bonuses = {{eSpawnPower, 0}, {eSpawnSuperPower, 0}, {eReshuffle, 0}, {eHammer, 0}};
    openFirstLevels();
}

void Data_UserStateData::openFirstLevels()
{
    levels.clear();
    for (const profile::WorldKeys& keys : profile::getKeptWorlds()) {
        // Index 0 is the first level, open and without a score. The -1 beside it says that no file
        // has brought a level for this world yet.
        levels[keys.world][0] = kJustOpened;
        highestLoadedLevel[keys.world] = kNoLevel;
    }
}

// Empties the collections and removes the file, but leaves balances, lives and counters as they
// are. The levels stay empty too, without the first ones that the constructor opens. The owner
// therefore replaces the object after this call.
void Data_UserStateData::reset()
{
    jewels.clear();
    bonuses.clear();
    openedCrates.clear();
    retentionOffers.clear();
    creditedTransactions.clear();
    messagesPaid.clear();
    levels.clear();
    highestLoadedLevel.clear();
    _isNewProfile = true;
    _readAsSaved = false;
    _repairedCurrencies.clear();
    _bonusesRepaired = false;
    profile::removeFile(getPath());
}

bool Data_UserStateData::isCurrencyReadAsSaved(E_CURRENCY_TYPE currency) const
{
    return _readAsSaved && !_repairedCurrencies.contains(currency);
}

// This is not the opposite of isCurrencyReadAsSaved: in a newly built part both are false.
bool Data_UserStateData::isCurrencyRepaired(E_CURRENCY_TYPE currency) const
{
    return _repairedCurrencies.contains(currency);
}

bool Data_UserStateData::isBonusReadAsSaved() const
{
    return _readAsSaved && !_bonusesRepaired;
}

void Data_UserStateData::ensureBackwardCompatibility()
{
    // The flag makes this a one-time step. The listener is told of owed tokens only at a rare
    // balance of 0, but the flag is set in either case. Saving last puts the flag in the file
    // together with what the listener changed in this part.
    if (!_tokensClaimed) {
        if (_rareCurrency == 0)
            profileRulesListener().onOldTokensOwed();
        _tokensClaimed = true;
        profileListener().onTokensClaimed();
        serializeToDisk();
    }
    profileRulesListener().onOldVersionsChecked();
}

void Data_UserStateData::changeCurrency(E_CURRENCY_TYPE currency, int& balance, int newBalance)
{
    // The difference is taken before the assignment, because balance refers to the member itself.
    // It is the change after clamping: a drain of 50 from 30 is reported as -30. A change of 0 is
    // still saved and reported.
    const S_VG_VALUE change{saturatingSubtract(newBalance, balance)};
    balance = newBalance;
    serializeToDisk();
    profileListener().onCurrencyChanged(currency, change);
    NotificationHelper::getInstance()->onUserStateCurrencyChanged();
}

void Data_UserStateData::addSoftCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eSoft, _softCurrency, gained(_softCurrency, amount, "gold"));
}

void Data_UserStateData::addHardCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eHard, _hardCurrency, gained(_hardCurrency, amount, "diamonds"));
}

void Data_UserStateData::addRareCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eRare, _rareCurrency, gained(_rareCurrency, amount, "tokens"));
}

void Data_UserStateData::drainSoftCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eSoft, _softCurrency, drained(_softCurrency, amount));
}

void Data_UserStateData::drainHardCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eHard, _hardCurrency, drained(_hardCurrency, amount));
}

void Data_UserStateData::drainRareCurrency(int amount)
{
    changeCurrency(E_CURRENCY_TYPE::eRare, _rareCurrency, drained(_rareCurrency, amount));
}

void Data_UserStateData::changeBonus(E_BONUS_TYPE bonus, int newCount)
{
    // A booster without an entry is added at 0 by the lookup, so counting also works after reset
    // has emptied the map.
    const S_VG_VALUE change{saturatingSubtract(newCount, bonuses[bonus])};
    bonuses[bonus] = newCount;
    serializeToDisk();
    profileListener().onBonusChanged(bonus, change);
    NotificationHelper::getInstance()->onUserStateBonusChanged(bonus);
}

void Data_UserStateData::addBonus(E_BONUS_TYPE bonus, int amount)
{
    changeBonus(bonus, gained(getBonus(bonus), amount, "boosters"));
}

void Data_UserStateData::drainBonus(E_BONUS_TYPE bonus, int amount)
{
    changeBonus(bonus, drained(getBonus(bonus), amount));
}

void Data_UserStateData::addInitialCurrencies()
{
    if (!_isNewProfile)
        return;
    // Each gain below asks for a save of its own. The hold puts the cleared flag and all the
    // starting balances into one write, so a cut leaves the profile either still new or fully
    // paid, and the gift is neither lost nor given twice.
    const SaveHold hold(*this);
    _isNewProfile = false;
    addSoftCurrency(economy().InitialSoftCurrency);
    addHardCurrency(economy().InitialHardCurrency);
    addRareCurrency(economy().InitialRareCurrency);
    addLives(economy().LivesMax);
    serializeToDisk();
}

void Data_UserStateData::addLives(int amount)
{
    // Only the room left is filled: with a maximum of 5 and 4 lives, a gain of 3 adds 1. With no
    // room, or an amount of 0 or less, nothing is saved or posted.
    const int gained = std::min(amount, economy().LivesMax - _lives);
    if (gained <= 0)
        return;
    _lives += gained;
    serializeToDisk();
    NotificationHelper::getInstance()->onUserStateLivesChanged();
}

void Data_UserStateData::drainLives(int amount)
{
    _lives = drained(_lives, amount);
    serializeToDisk();
    NotificationHelper::getInstance()->onUserStateLivesChanged();
}

void Data_UserStateData::fixLifes()
{
    // With a maximum of 5, 7 becomes 5 and -2 becomes 0. This neither saves nor posts.
    _lives = std::max(0, std::min(economy().LivesMax, _lives));
}

S_USER_LEVEL_STATE Data_UserStateData::getStateForLevel(E_LEVEL_WORLD_TYPE world, int level, int) const
{
    // The lookup uses find because operator[] would add records, and getLastLevelStateAndIndex
    // derives its index from their number.
    const auto records = levels.find(world);
    if (records == levels.end())
        return {};
    const auto record = records->second.find(level);
    return record != records->second.end() ? record->second : S_USER_LEVEL_STATE{};
}

void Data_UserStateData::setStateForLevel(E_LEVEL_WORLD_TYPE world, int level, S_USER_LEVEL_STATE result)
{
    levels[world][level] = result;
    profileListener().onLevelChanged(world, level, result);
}

void Data_UserStateData::unlockNextLevel(E_LEVEL_WORLD_TYPE world, int level, int)
{
    // Only a locked level is opened, so winning a level again cannot wipe the score of the next
    // one. A level without a record counts as locked and gets its record here.
    if (getStateForLevel(world, level + 1).state == E_MAP_ITEM_STATE::eLocked)
        setStateForLevel(world, level + 1, kJustOpened);
}

S_OPENED_LEVEL Data_UserStateData::getLastLevelOpened(E_LEVEL_WORLD_TYPE world) const
{
    S_OPENED_LEVEL reached;
    const Data_Worlds* map = WorldDefinitions::get(world);
    if (!map)
        return reached;

    for (const Data_World* chapter : map->getArrWorlds()) {
        for (const Data_Level* level : chapter->getArrLevels()) {
            const S_USER_LEVEL_STATE record = getStateForLevel(world, level->getLevel());
            // Stored before the test, so that the level without a score is itself the result.
            // Scores of 500, 300, 0 and 0 give the third level; if all have scores, the last one
            // stays.
            reached = {level->getLevel(), level->getWorld(), record.score, record.state};
            if (record.score == 0)
                return reached;
        }
    }
    return reached;
}

S_USER_LEVEL_STATE Data_UserStateData::getLastLevelStateAndIndex(E_LEVEL_WORLD_TYPE world, int& index) const
{
    const auto records = levels.find(world);
    // The index comes from the number of records, not from the highest key. Records 0, 1 and 2
    // give 2; records 0, 1 and 4 also give 2, which has no record and so reads as locked.
    index = records != levels.end() ? static_cast<int>(records->second.size()) - 1 : kNoLevel;
    return getStateForLevel(world, index);
}

unsigned Data_UserStateData::getOverallScore() const
{
    unsigned total = 0;
    for (const auto& [world, records] : levels) {
        for (const auto& [level, record] : records)
            total += static_cast<unsigned>(record.score);
    }
    return total;
}

bool Data_UserStateData::wasGamePlayedBefore() const
{
    // A level index from the file settles the question without a walk through the map. Otherwise
    // the profile counts as unplayed only while the level reached is 0 and has no score.
    const auto loaded = highestLoadedLevel.find(E_LEVEL_WORLD_TYPE::eMap);
    if (loaded != highestLoadedLevel.end() && loaded->second >= 0)
        return true;
    const S_OPENED_LEVEL reached = getLastLevelOpened(E_LEVEL_WORLD_TYPE::eMap);
    return reached.level != 0 || reached.score != 0;
}

void Data_UserStateData::addJewel(std::unique_ptr<Data_UserStateJewel> jewel)
{
    WREN_ASSERT(jewel);
    jewels.push_back(std::move(jewel));
    sortJewels();
}

void Data_UserStateData::sortJewels()
{
    // The sort is stable, so jewels that rank equally keep the order in which they were added. The
    // projection passes plain pointers to the comparison, while the list keeps ownership.
    std::ranges::stable_sort(jewels, Data_UserStateJewel::isShownBefore, [](const auto& jewel) { return jewel.get(); });
}

void Data_UserStateData::setPlayerSince(std::time_t time)
{
    _playerSince = time;
    profileListener().onPlayerSinceChanged(time);
}

void Data_UserStateData::setTimeInitialRun(std::time_t time)
{
    _timeInitialRun = time;
    profileListener().onTimeInitialRunChanged(time);
}

void Data_UserStateData::setCurrentShopVariant(int id, bool fromEngage)
{
    // An unknown id is replaced by the default, but fromEngage is stored as given.
    _shopVariantId = isShopVariant(id) ? id : getDefaultShopVariantId();
    _shopVariantFromEngage = fromEngage;
}

int Data_UserStateData::getDefaultShopVariantId()
{
    // The map is sorted by id, so the default is the lowest one; 0 means that no variant is
    // configured.
    return shopVariants().empty() ? 0 : shopVariants().begin()->first;
}

bool Data_UserStateData::isShopVariant(int id)
{
    return shopVariants().contains(id);
}

void Data_UserStateData::setDiscountCount(int count)
{
    // The count is stored before the badge is posted, so a receiver that asks for it gets the new
    // number.
    _discountCount = count;
    NotificationHelper::getInstance()->onBadgeChange(E_BADGE_TYPE::eDiscounts);
}

void Data_UserStateData::setUpgradeCount(unsigned count)
{
    _upgradeCount = count;
    NotificationHelper::getInstance()->onBadgeChange(E_BADGE_TYPE::eUpgrades);
}

void Data_UserStateData::setHardLevelShare(int levelNumber, int score)
{
    _hardLevelNumber = levelNumber;
    _hardLevelScore = score;
}

bool Data_UserStateData::getHardLevelShare(int& levelNumber, int& score) const
{
    // One zero is enough to mean that there is nothing to share, and then both output arguments
    // keep their values.
    if (_hardLevelNumber == 0 || _hardLevelScore == 0)
        return false;
    levelNumber = _hardLevelNumber;
    score = _hardLevelScore;
    return true;
}

} // namespace game
