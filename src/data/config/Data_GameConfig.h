#pragma once

#include "core/enums/TutorialEnums.h"
#include "core/enums/WorldEnums.h"
#include "data/JsonFwd.h"
#include "data/config/JewelConfig.h"
#include "data/config/Rewards.h"
#include "data/config/ShopConfig.h"
#include "data/config/TuningConfig.h"
#include "data/config/TutorialConfig.h"
#include "engine/base/Singleton.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

/// The game's tuning, read from GameConfig.json at start-up.
class Data_GameConfig : public engine::Singleton<Data_GameConfig> {
public:
    /// Without a usable file, reports that and leaves every section as it is.
    void deserializeFromFile();
    /// Runs every section loader on the document.
    void deserialize(const JsonValue& document);
    /// Forgets the figures and most lists; offers, events and the tutorials' texts stay.
    void clearConfig();

    // Play and economy.
    const S_CFG_PET_CARE& getPetCare() const { return _petCare; }
    const S_CFG_EXCHANGE_AND_CURRENCY& getCFGExchangeAndCurrency() const { return _exchangeAndCurrency; }
    const S_CFG_OTHERS& getCFGOthers() const { return _others; }
    const S_CFG_SCORE& getCFGScore() const { return _score; }
    const S_CFG_TIMES& getCFGTimes() const { return _times; }
    const S_CFG_SOCIAL_FEATURES& getCFGJSocialFeatures() const { return _socialFeatures; }
    const std::vector<S_CFG_PARALLEL_WORLDS>& getParallelWorlds() const { return _parallelWorlds; }
    const std::vector<S_BONUS_LABEL>& getArrBonusLabels() const { return _bonusLabels; }
    const std::vector<S_FIVE_PLUS_BONUS>& getArrFivePlusBonuses() const { return _fivePlusBonuses; }
    const S_CFG_NIGHTLY_CHALLENGE& getArrNightlyChallengeWin() const { return _nightlyChallenge; }
    /// The extra score of a group of `size` tiles.
    int getGroupBonus(unsigned size) const;
    /// The extra score of a cascade's step; the player's own move is step 0.
    int getChainBonus(unsigned step) const;

    // Jewels.
    const S_CFG_JEWEL_SYSTEM& getCFGJJewelSystem() const { return _jewelSystem; }
    /// C_RERIRAV_JEWEL_NULL for an unknown id.
    const S_CFG_JEWEL& getJewelCFGByID(int id) const;

    // Shop and offers.
    const std::vector<S_SHOP_BONUS_ITEM>& getArrShopBonusItems() const { return _shopBonusItems; }
    const S_CFG_SHOP_SETTINGS& getShopSettings() const { return _shopSettings; }
    const std::set<std::string>& getShopItemIds() const { return _shopItemIds; }
    const std::vector<S_CFG_RETENTION_OFFER>& getRetentionOffers() const { return _retentionOffers; }
    const S_CFG_GOLD_MINE_EVENT& getGoldMineEvent() const { return _goldMineEvent; }
    const S_CFG_SPECIALOFFER& getDreamBasket() const { return _dreamBasket; }
    const S_CFG_SPECIALOFFER& getHeroBasket() const { return _heroBasket; }
    const S_CFG_SPECIALOFFER& getLoyaltyBasket() const { return _loyaltyBasket; }
    const S_CFG_SPECIALOFFER& getWelcomeBasket() const { return _welcomeBasket; }
    const S_CFG_SPECIALOFFER& getMountainsBasket() const { return _mountainsBasket; }
    const S_CFG_SPECIALOFFER& getDesertBasket() const { return _desertBasket; }
    const S_CFG_SPECIALOFFER& getSeaBasket() const { return _seaBasket; }
    const S_CFG_SPECIALOFFER& getCircusBasket() const { return _circusBasket; }
    const S_CFG_SPECIALOFFER& getClockworldBasket() const { return _clockworldBasket; }
    const S_CFG_SPECIALOFFER& getScienceBasket() const { return _scienceBasket; }
    const S_CFG_SPECIALOFFER& getBasket(SPECIAL_OFFER_ID id) const;

    // The magic box.
    const std::vector<S_MAGIC_BOX_REWARD>& getArrMagicBoxDropTable() const { return _magicBoxDropTable; }
    const std::vector<S_MAGIC_BOX_REWARD>& getMagicBoxJackpot() const { return _magicBoxJackpot; }
    const S_CFG_MAGIC_BOX_CHANCES& getMagicBoxChances() const { return _magicBoxChances; }

    // Tutorials.
    const S_CFG_TUTORIAL_MAGICBOX& getTutorialMagicbox() const { return _tutorialMagicBox; }
    const S_CFG_TUTORIAL_JEWEL_PASSIVE& getTutorialJewelPassive() const { return _tutorialJewelPassive; }
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& getTutorialJewelActiveHammer() const { return _tutorialHammer; }
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& getTutorialJewelActiveSpawnPower() const { return _tutorialSpawnPower; }
    /// The tutorial of a main-map level, counted from 0.
    E_MINI_TUTORIAL_TYPE getTutorialTypeForLevel(int level) const;
    /// Reads "x,y"; any other shape gives (0, 0).
    static S_GRID_POS getGridPosFromString(const std::string& text);
    static std::string getStringFromGridPos(const S_GRID_POS& position);

    std::map<E_MINI_TUTORIAL_TYPE, S_TUTORIAL_GRIDBOX> forcedTutorialBoxes;
    std::map<E_LEVEL_WORLD_TYPE, std::vector<S_CRATE>> cratesByWorld;
    /// By level type id. The A/B-test rules overwrite these records in place.
    std::map<int, S_CFG_DYNAMIC_DIFFICLUTY_LEVEL_TYPE> dynamicDifficultyLevelTypes;

    // The section loaders. Each takes the whole document and changes nothing when its section is absent. Lists are
    // appended to; only the dynamic difficulty and the shop settings start afresh.
    void loadOthers(const JsonValue& document);
    void loadScore(const JsonValue& document);
    void loadExchangeAndCurrency(const JsonValue& document);
    void loadDynamicDifficulty(const JsonValue& document);
    void loadPetCare(const JsonValue& document);
    void loadBonusLabels(const JsonValue& document);
    void loadFivePlusBonuses(const JsonValue& document);
    void loadMapCrates(const JsonValue& document);
    void loadShopBonusItems(const JsonValue& document);
    void loadTime(const JsonValue& document);
    void loadJewelSystem(const JsonValue& document);
    void loadSocialFeatures(const JsonValue& document);
    void loadMagicboxDropTable(const JsonValue& document);
    void loadJackpotReward(const JsonValue& document);
    void loadMagicBoxChances(const JsonValue& document);
    void loadRetentionOffers(const JsonValue& document);
    void loadNightChallengeWin(const JsonValue& document);
    void loadParallelWorlds(const JsonValue& document);
    void loadGoldMine(const JsonValue& document);
    void loadDreamBasket(const JsonValue& document);
    void loadWelcomeBasket(const JsonValue& document);
    void loadHeroBasket(const JsonValue& document);
    void loadLoyaltyBasket(const JsonValue& document);
    void loadMountainsBasket(const JsonValue& document);
    void loadDesertBasket(const JsonValue& document);
    void loadSeaBasket(const JsonValue& document);
    void loadCircusBasket(const JsonValue& document);
    void loadClockworkBasket(const JsonValue& document);
    void loadScienceBasket(const JsonValue& document);
    void loadTutorials(const JsonValue& document);
    void loadShopSettings(const JsonValue& document);
    void loadWorldCrates(const JsonValue& document, E_LEVEL_WORLD_TYPE worldType, const std::string& sectionKey);
    /// Has nothing to do: loadShopSettings collects the ids.
    void loadShopItemIds(const JsonValue&) {}

    // A table of jewel ranks, from and to JSON.
    static void initCFGJewelSystem(std::vector<S_CFG_JEWEL_VALUES>& ranks, const JsonValue& array);
    static JsonValue initCFGJewelSystem(const std::vector<S_CFG_JEWEL_VALUES>& ranks, JsonAllocator& allocator);

private:
    void clearTutorialNumbers();

    S_CFG_PET_CARE _petCare;
    S_CFG_EXCHANGE_AND_CURRENCY _exchangeAndCurrency;
    S_CFG_OTHERS _others;
    S_CFG_SCORE _score;
    S_CFG_TIMES _times;
    S_CFG_SOCIAL_FEATURES _socialFeatures;
    std::vector<S_CFG_PARALLEL_WORLDS> _parallelWorlds;
    std::vector<S_BONUS_LABEL> _bonusLabels;
    std::vector<S_FIVE_PLUS_BONUS> _fivePlusBonuses;
    S_CFG_NIGHTLY_CHALLENGE _nightlyChallenge;

    S_CFG_JEWEL_SYSTEM _jewelSystem;

    std::vector<S_SHOP_BONUS_ITEM> _shopBonusItems;
    S_CFG_SHOP_SETTINGS _shopSettings;
    std::set<std::string> _shopItemIds;
    std::vector<S_CFG_RETENTION_OFFER> _retentionOffers;
    S_CFG_GOLD_MINE_EVENT _goldMineEvent;
    S_CFG_SPECIALOFFER _dreamBasket;
    S_CFG_SPECIALOFFER _heroBasket;
    S_CFG_SPECIALOFFER _loyaltyBasket;
    S_CFG_SPECIALOFFER _welcomeBasket;
    S_CFG_SPECIALOFFER _mountainsBasket;
    S_CFG_SPECIALOFFER _desertBasket;
    S_CFG_SPECIALOFFER _seaBasket;
    S_CFG_SPECIALOFFER _circusBasket;
    S_CFG_SPECIALOFFER _clockworldBasket;
    S_CFG_SPECIALOFFER _scienceBasket;

    std::vector<S_MAGIC_BOX_REWARD> _magicBoxDropTable;
    std::vector<S_MAGIC_BOX_REWARD> _magicBoxJackpot;
    S_CFG_MAGIC_BOX_CHANCES _magicBoxChances;

    S_CFG_TUTORIAL_MAGICBOX _tutorialMagicBox;
    S_CFG_TUTORIAL_JEWEL_PASSIVE _tutorialJewelPassive;
    S_CFG_TUTORIAL_JEWEL_ACTIVE _tutorialHammer;
    S_CFG_TUTORIAL_JEWEL_ACTIVE _tutorialSpawnPower;
};

} // namespace game
