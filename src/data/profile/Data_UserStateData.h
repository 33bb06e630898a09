#pragma once

#include "data/profile/Data_UserStateJewel.h"
#include "data/profile/IUserState.h"
#include "data/profile/ProfileRecords.h"
#include "data/social/Data_UserSocial.h"

#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game {

using JewelList = std::vector<std::unique_ptr<Data_UserStateJewel>>;

/// The main part of the profile: currencies, lives, boosters, level results, crates, jewels and counters.
class Data_UserStateData final : public IUserState {
public:
    /// While one lives, the part's saves are held back; the last to end saves once if any save was asked for. What
    /// must land in one write, such as a purchase's rewards with its transaction, is changed under one hold.
    class SaveHold {
    public:
        explicit SaveHold(Data_UserStateData& part);
        SaveHold(const SaveHold&) = delete;
        SaveHold& operator=(const SaveHold&) = delete;
        ~SaveHold();

    private:
        Data_UserStateData& _part;
    };

    Data_UserStateData();

    void serializeToDisk() override;
    void deserializeFromDisk() override;
    void reset() override;
    void ensureBackwardCompatibility() override;
    /// The better value wins everywhere, so no answer can take progress away.
    void updateFromNetworkDiff(NetworkDiff* answer) override;
    std::string getPath() const override;

    // Currencies and boosters. A change is saved, recorded for the backend and posted; a drain stops at 0, and a gain
    // at C_CURRENCY_BALANCE_MAX.
    int getSoftCurrency() const { return _softCurrency; }
    int getHardCurrency() const { return _hardCurrency; }
    int getRareCurrency() const { return _rareCurrency; }
    int getBonus(E_BONUS_TYPE bonus) { return bonuses[bonus]; }
    void addSoftCurrency(int amount);
    void addHardCurrency(int amount);
    void addRareCurrency(int amount);
    void addBonus(E_BONUS_TYPE bonus, int amount);
    void drainSoftCurrency(int amount);
    void drainHardCurrency(int amount);
    void drainRareCurrency(int amount);
    void drainBonus(E_BONUS_TYPE bonus, int amount);
    /// Gives a new profile its starting balances and full lives, once, in one save. Until then a saved profile counts
    /// as new, so that one cut short before it gets them at the next start.
    void addInitialCurrencies();
    // Whether a balance is the one that the file was last saved with: not so in a new profile, nor where its value had
    // to be repaired. A repair of another value leaves it as saved.
    bool isCurrencyReadAsSaved(E_CURRENCY_TYPE currency) const;
    bool isBonusReadAsSaved() const;
    // Whether the file held a balance that had to be repaired, which then tells nothing of what the player owns.
    bool isCurrencyRepaired(E_CURRENCY_TYPE currency) const;

    // These only store, for balances that come from the backend.
    void setSoftCurrency(int balance) { _softCurrency = balance; }
    void setHardCurrency(int balance) { _hardCurrency = balance; }
    void setRareCurrency(int balance) { _rareCurrency = balance; }

    // Lives. Adding and draining save and post.
    int getLives() const { return _lives; }
    /// Stops at the configured maximum.
    void addLives(int amount);
    void drainLives(int amount);
    /// Only stores.
    void setLives(int lives) { _lives = lives; }
    /// Brings the lives into their range.
    void fixLifes();
    std::time_t getTimeLastLife() const { return _timeLastLife; }
    void setTimeLastLife(std::time_t time) { _timeLastLife = time; }

    // Level results. A change is recorded for the backend; the caller saves.
    /// Locked and without a score when there is no record.
    S_USER_LEVEL_STATE getStateForLevel(E_LEVEL_WORLD_TYPE world, int level, int chapter = 0) const;
    /// Replaces the record, even with a worse one.
    void setStateForLevel(E_LEVEL_WORLD_TYPE world, int level, S_USER_LEVEL_STATE result);
    void unlockNextLevel(E_LEVEL_WORLD_TYPE world, int level, int chapter = 0);
    /// The first level of the map that has no score, or else its last one.
    S_OPENED_LEVEL getLastLevelOpened(E_LEVEL_WORLD_TYPE world) const;
    /// The record whose index is the number of records less one; `index` is -1 for a world without records.
    S_USER_LEVEL_STATE getLastLevelStateAndIndex(E_LEVEL_WORLD_TYPE world, int& index) const;
    unsigned getOverallScore() const;
    bool wasGamePlayedBefore() const;

    /// Null is ignored; the caller saves.
    void addJewel(std::unique_ptr<Data_UserStateJewel> jewel);

    // The player.
    /// Null on a profile that was never saved.
    Data_UserSocial* getUser() const { return _user.get(); }
    void setUser(std::unique_ptr<Data_UserSocial> user) { _user = std::move(user); }
    unsigned getSessionCount() const { return _sessionCount; }
    void setSessionCount(unsigned count) { _sessionCount = count; }
    bool getTokensClaimed() const { return _tokensClaimed; }

    // First times, 0 while unknown. Setting one records it for the backend.
    std::time_t getPlayerSince() const { return _playerSince; }
    void setPlayerSince(std::time_t time);
    std::time_t getTimeInitialRun() const { return _timeInitialRun; }
    void setTimeInitialRun(std::time_t time);

    // The variant of the diamond shop.
    int getCurrentShopVariantId() const { return _shopVariantId; }
    bool isCurrentShopVariantFromEngage() const { return _shopVariantFromEngage; }
    /// An unknown id picks the default variant.
    void setCurrentShopVariant(int id, bool fromEngage);
    static int getDefaultShopVariantId();
    static bool isShopVariant(int id);

    // For this run only.
    int getDiscountCount() const { return _discountCount; }
    void setDiscountCount(int count);
    unsigned getUpgradeCount() const { return _upgradeCount; }
    void setUpgradeCount(unsigned count);
    bool getReplayTutorial() const { return _replayTutorial; }
    void setReplayTutorial(bool replay) { _replayTutorial = replay; }
    void replayTutorial() { _replayTutorial = true; }
    /// A hard level just won, for the map's share prompt. Zeros clear it.
    void setHardLevelShare(int levelNumber, int score);
    bool getHardLevelShare(int& levelNumber, int& score) const;

    // The rules change these directly, and then save.
    std::map<E_BONUS_TYPE, int> bonuses;
    CratesByWorld openedCrates;
    std::set<int> retentionOffers;
    LevelsByWorld levels;
    /// The highest index that the file held; -1 for none.
    std::map<E_LEVEL_WORLD_TYPE, int> highestLoadedLevel;
    E_LEVEL_WORLD_TYPE lastWorldPlayed = E_LEVEL_WORLD_TYPE::eMap;
    /// In display order.
    JewelList jewels;
    /// The store's transactions that were credited, saved in one write with what they brought.
    std::set<std::string> creditedTransactions;
    /// Messages of the inbox whose reward this part holds, saved in one write with it; the store hands them to the
    /// inbox part as claims when it loads, so that a cut before the inbox saved its claim cannot pay them again.
    std::vector<S_NETWORK_MESSAGE> messagesPaid;

private:
    struct File;
    struct Reader;

    void openFirstLevels();
    void sortJewels();
    void changeCurrency(E_CURRENCY_TYPE currency, int& balance, int newBalance);
    void changeBonus(E_BONUS_TYPE bonus, int newCount);

    // Each tells whether the profile needs saving.
    bool mergeValues(const NetworkDiff& answer);
    bool mergeLevels(const LevelsByWorld& answer);
    bool mergeCrates(const CratesByWorld& answer);
    bool mergeJewels(const std::map<int, S_JEWEL_SYSTEM_DIFF>& answer);

    std::time_t _playerSince = 0;
    unsigned _sessionCount = 0;
    int _discountCount = 0;
    unsigned _upgradeCount = 0;
    std::unique_ptr<Data_UserSocial> _user;
    bool _replayTutorial = false;
    bool _tokensClaimed = false;
    std::time_t _timeLastLife = 0;
    std::time_t _timeInitialRun = 0;
    int _softCurrency = 0;
    int _hardCurrency = 0;
    int _rareCurrency = 0;
    int _lives = 0;
    int _shopVariantId = 0;
    bool _shopVariantFromEngage = false;
    bool _isNewProfile = false;
    bool _readAsSaved = false;
    std::set<E_CURRENCY_TYPE> _repairedCurrencies;
    bool _bonusesRepaired = false;
    int _saveHolds = 0;
    bool _heldSave = false;
    int _hardLevelNumber = 0;
    int _hardLevelScore = 0;
};

} // namespace game
