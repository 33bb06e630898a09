/*
 * Gathers the values of an analytics event in one map and hands it to the Java tracker. A track
 * method first checks the opt-ins, then has addData_ methods write their keys, adds any of its
 * own, and send() makes the JNI call. Balances, the running level, its goals and the shop's packs
 * come from the installed facts, the rest from the profile, the configuration and the counters
 * kept here. Those counters outlast a single event, so a level's start has to be tracked before
 * its bonuses and goal completion are recorded.
 */
#include "online/services/Tracking.h"

#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "core/device/ValueMarshalling.h"
#include "core/enums/BoardEnums.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/ShopConfig.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_Quest.h"
#include "data/levels/Data_Respawn.h"
#include "data/profile/Data_UserState.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "online/java/JavaRecords.h"
#include "online/services/StoreRecords.h"
#include "online/services/TrackingNative.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kUnknown = "UNKNOWN";
constexpr const char* kNoLevelNumber = "0";

// Sent as item_source just as they stand. A location without a row here goes out as kUnknown.
constexpr LookupRow<E_VIRTUAL_PAYMENT_LOCATION> kItemSources[] = {
    {E_VIRTUAL_PAYMENT_LOCATION::eInGameBonusShop, "IN_GAME_BONUS_SHOP"},
    {E_VIRTUAL_PAYMENT_LOCATION::eCurrencyExchange, "CURRENCY_EXCHANGE_WINDOW"},
    {E_VIRTUAL_PAYMENT_LOCATION::eJewelDetail, "RERIRAV_JEWEL_DETAIL"},
    {E_VIRTUAL_PAYMENT_LOCATION::eOutOfMovesDialog, "OUT_OF_MOVES_DIALOG"},
    {E_VIRTUAL_PAYMENT_LOCATION::eLifeDialog, "LIFE_DIALOG"},
};

constexpr LookupRow<E_VIRTUAL_PAYMENT_TYPE> kItemTypes[] = {
    {E_VIRTUAL_PAYMENT_TYPE::ePowerUp, "POWERUP"},
    {E_VIRTUAL_PAYMENT_TYPE::eCurrency, "CURRENCY"},
    {E_VIRTUAL_PAYMENT_TYPE::eJewelCollectible, "JEWEL_COLLECTIBLE"},
    {E_VIRTUAL_PAYMENT_TYPE::eJewelUpgrade, "JEWEL_UPGRADE"},
    {E_VIRTUAL_PAYMENT_TYPE::eLife, "LIFE"},
    {E_VIRTUAL_PAYMENT_TYPE::eMove, "MOVE"},
};

template <class Key>
std::string nameOr(const auto& table, Key key)
{
    // lookUp() answers with an empty view for a key that has no row, and the event then carries a
    // readable marker instead of an empty name.
    const std::string_view name = lookUp(table, key);
    return name.empty() ? kUnknown : std::string(name);
}

const Data_GameConfig& gameConfig()
{
    return *Data_GameConfig::getInstance();
}

Data_UserStateData& userData()
{
    return *Data_UserState::getInstance()->getUserData();
}

bool anyOptIn()
{
    return GlobalSettings::getInstance()->hasAnyOptIn();
}

/// The spent value goes to the paying currency's field; no field for any other value.
void setSpent(S_PAYMENT_VIRTUAL& record, E_CURRENCY_TYPE currency, int cost)
{
    // Soft is gold, hard is diamonds and rare is tokens. getPaymentVirtualCurrentValues() pairs
    // the balances the same way, and the two must agree for before and spent to be comparable.
    switch (currency) {
    case E_CURRENCY_TYPE::eHard: record.diamondsSpent = cost; break;
    case E_CURRENCY_TYPE::eSoft: record.goldSpent = cost; break;
    case E_CURRENCY_TYPE::eRare: record.tokensSpent = cost; break;
    default: break;
    }
}

// Only the paying currency's field is written: a cost of 30 in eHard sets diamondsSpent to 30 and
// leaves goldSpent and tokensSpent as they were.
void fill(S_PAYMENT_VIRTUAL& record, std::string name, int amount, E_CURRENCY_TYPE currency, int cost)
{
    record.itemName = std::move(name);
    record.itemAmount = amount;
    setSpent(record, currency, cost);
}

std::string goalName(const TrackedGoal& goal)
{
    std::string name = EnumTranslators::E_QUEST_TYPE_TrackingName(goal.type);
    // The quest type alone would not tell two tile goals apart, so these carry the tile's name as
    // well.
    if (goal.type != E_QUEST_TYPE::eTile)
        return name;
    return name + "_" + EnumTranslators::E_GAME_TILE_TrackingName(goal.tile);
}

} // namespace

// addData_GemDropRate() writes one key for each tile listed here and addData_BoosterAmount() one
// for each booster, so a longer list means more keys in the map.
Tracking::Tracking()
    : _dropRateTiles{E_GAME_TILE::ePink,         E_GAME_TILE::eGreen,       E_GAME_TILE::eBlue,
                     E_GAME_TILE::eYellow,       E_GAME_TILE::eOrange,      E_GAME_TILE::eCurrencyRare,
                     E_GAME_TILE::eCurrencyHard, E_GAME_TILE::eCurrencySoft},
      _amountBoosters{E_BONUS_TYPE::eHammer, E_BONUS_TYPE::eSpawnPower}
{
}

// Defined here because the header only declares TrackingNative, and unique_ptr needs the complete
// type to delete it.
Tracking::~Tracking() = default;

// Needed even by the static getPaymentVirtualCurrentValues(), which reads three balances through
// it, so setFacts() must come before any dialog starts a record.
const ITrackingFacts& Tracking::facts() const
{
    WREN_ASSERT(_facts);
    return *_facts;
}

void Tracking::init()
{
    // A second call while the tracker lives does nothing. Without an opt-in nothing is created
    // either, so init() can be called again once the player has switched one on.
    if (!anyOptIn() || _native)
        return;
    // If the call yields nothing, both platform names stay empty and the tracker is started all
    // the same.
    const auto platform = jni::tryCallStatic<jni::LocalRef<>>(kJavaClassTrackingNative, "getPlatformConfig",
                                                              "()Lorg/DozyWren/Structs/TrackingPlatform;");
    const S_TRACKING_PLATFORM config =
        platform ? JNI_TrackingPlatform_initWithJObject(platform->get()) : S_TRACKING_PLATFORM{};
    _paymentSystem = config.paymentSystem;
    _platformTag = config.platformTag;
    _native = std::make_unique<TrackingNative>();
    _native->init();
}

void Tracking::end()
{
    // With the pointer empty, a later init() builds and starts a new tracker. The two platform
    // names stay readable.
    _native.reset();
}

void Tracking::onResetUser()
{
    if (_native)
        _native->onResetUser();
}

// ---------------------------------------------------------------------------------------------------------------------

void Tracking::trackLevel_Start()
{
    if (anyOptIn()) {
        ValueMap map;
        addData_CommonValues(map);
        addData_LevelDescription(map);
        addData_LosingStreak(map, /*atLevelStart=*/true);
        addData_StarsForCurrentLevel(map);
        addData_BoosterAmount(map);
        addData_StartingMoves(map);
        send("level_start", map);
    }
    // Cleared with or without an opt-in; otherwise bonuses counted in one level would be added to
    // the next one's.
    _scoreAtGoalCompletion = 0;
    _movesLeftAtGoalCompletion = 0;
    _bonusesUsed.clear();
}

// Call it once per level, since addData_LosingStreak() counts the loss here and a second call
// would count it again. A level that ends without an opt-in leaves the streaks unchanged.
void Tracking::trackLevel_End()
{
    if (!anyOptIn())
        return;
    ValueMap map;
    addData_CommonValues(map);
    addData_LevelDescription(map);
    addData_LosingStreak(map, /*atLevelStart=*/false);
    addData_GoalsInfo(map);
    addData_BoosterAmount(map);
    addData_StartingMoves(map);
    send("level_end", map);
}

void Tracking::trackPaymentVirtual(const S_PAYMENT_VIRTUAL& record)
{
    if (!anyOptIn())
        return;
    ValueMap map;
    // The balances are read now, while the before values were stored when the record was started.
    // With 500 gold before and 120 spent, gold_before is 500 and gold_balance is 380, provided the
    // charge has been made and nothing else changed the gold.
    addData_CommonValues(map);
    map["item_source"] = record.itemSource;
    map["item_type"] = record.itemType;
    map["item_name"] = record.itemName;
    map["item_amount"] = record.itemAmount;
    map["gold_spent"] = record.goldSpent;
    map["diamond_spent"] = record.diamondsSpent;
    map["star_spent"] = record.tokensSpent;
    map["gold_before"] = record.goldBefore;
    map["diamond_before"] = record.diamondsBefore;
    map["star_before"] = record.tokensBefore;
    send("payment_virtual", map);
}

void Tracking::trackSpecialOfferShow(const S_CFG_SPECIALOFFER& offer, bool impression)
{
    if (!anyOptIn())
        return;
    // An offer whose pack is not in the current variant is still reported, with an empty name and
    // a cost of 0.
    const S_SHOP_ITEM* pack = facts().findShopItem(offer.currencyPack);
    ValueMap map;
    addData_CommonValues(map);
    map["interaction_type"] = impression ? "Impression" : "Buy";
    map["offer_name"] = pack ? pack->name : std::string();
    map["base_cost"] = pack ? pack->priceInUSD : 0.0f;
    send("special_offer_interaction", map);
}

void Tracking::send(const std::string& event, const ValueMap& parameters) const
{
    // The track methods test this too, but early, to spare themselves the building of the map.
    if (!anyOptIn())
        return;
    // The signature has to match the Java method: a String and a HashMap in, nothing back.
    jni::callStatic(kJavaClassTrackingNative, "trackMap", "(Ljava/lang/String;Ljava/util/HashMap;)V", event,
                    stdMapToHashMap(parameters));
}

// ---------------------------------------------------------------------------------------------------------------------

S_PAYMENT_VIRTUAL Tracking::getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION location,
                                                           E_VIRTUAL_PAYMENT_TYPE type)
{
    // Designated initialisers must follow the order in which the struct declares its fields. The
    // name stays empty and the amount and spent fields stay 0 until an update method fills them.
    return {.itemSource = nameOr(kItemSources, location),
            .itemType = nameOr(kItemTypes, type),
            .goldBefore = getInstance()->balance(E_CURRENCY_TYPE::eSoft),
            .diamondsBefore = getInstance()->balance(E_CURRENCY_TYPE::eHard),
            .tokensBefore = getInstance()->balance(E_CURRENCY_TYPE::eRare)};
}

void Tracking::updateVirtualPayment_Bonus(S_PAYMENT_VIRTUAL& record, E_BONUS_TYPE bonus, int amount,
                                          E_CURRENCY_TYPE currency, int cost)
{
    fill(record, EnumTranslators::E_BONUS_TYPE_TrackingName(bonus), amount, currency, cost);
}

void Tracking::updateVirtualPayment_Currency(S_PAYMENT_VIRTUAL& record, E_CURRENCY_TYPE boughtCurrency, int amount,
                                             E_CURRENCY_TYPE currency, int cost)
{
    fill(record, EnumTranslators::E_CURRENCY_TYPE_TrackingName(boughtCurrency), amount, currency, cost);
}

void Tracking::updateVirtualPayment_GenericItem(S_PAYMENT_VIRTUAL& record, int amount, E_CURRENCY_TYPE currency,
                                                int cost)
{
    // fill() takes the name by value, so it moves a copy into itemName and itemType keeps its
    // text.
    fill(record, record.itemType, amount, currency, cost);
}

void Tracking::updateVirtualPayment_GenericItemName(S_PAYMENT_VIRTUAL& record, const std::string& name, int amount,
                                                    E_CURRENCY_TYPE currency, int cost)
{
    fill(record, name, amount, currency, cost);
}

// Leaves name and amount alone. A second call in another currency adds that field, but in the same
// currency it replaces the value: 50 and then 30 leaves 30.
void Tracking::updateVirtualPayment_Spent(S_PAYMENT_VIRTUAL& record, E_CURRENCY_TYPE currency, int cost)
{
    setSpent(record, currency, cost);
}

// ---------------------------------------------------------------------------------------------------------------------

void Tracking::addData_CommonValues(ValueMap& map) const
{
    map["gold_balance"] = balance(E_CURRENCY_TYPE::eSoft);
    map["diamond_balance"] = balance(E_CURRENCY_TYPE::eHard);
    map["life_balance"] = userData().getLives();
}

void Tracking::addData_LevelDescription(ValueMap& map) const
{
    const Data_Level* level = facts().runningLevel();
    // Levels are counted from 0 inside the game, so index 0 goes out as "1" and "0" is left to
    // mean that no level is running.
    map["level_number"] = level ? std::to_string(level->getLevel() + 1) : kNoLevelNumber;
    map["level_world"] =
        EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_NAME(level ? level->getWorldType() : E_LEVEL_WORLD_TYPE::eMap);
}

// Losing level 5 twice gives a level streak of 2 and a global streak of 2. Starting level 6 then
// sets the level streak to 0 and keeps the global one, and a win clears both. Outside a level
// neither key is written.
void Tracking::addData_LosingStreak(ValueMap& map, bool atLevelStart)
{
    const Data_Level* level = facts().runningLevel();
    if (!level)
        return;
    if (atLevelStart) {
        if (level->getLevel() != _lastCountedLevel)
            _levelLosingStreak = 0;
        _lastCountedLevel = level->getLevel();
    } else if (const std::optional<TrackedGoals> goals = facts().runningGoals()) {
        // Any state other than won or lost changes neither counter, yet both keys are still
        // written.
        const E_QUEST_STATE outcome = goals->state;
        if (outcome == E_QUEST_STATE::eWon) {
            _levelLosingStreak = 0;
            _globalLosingStreak = 0;
        } else if (outcome == E_QUEST_STATE::eLost) {
            ++_levelLosingStreak;
            ++_globalLosingStreak;
        }
    }
    map["level_losing_streak"] = _levelLosingStreak;
    map["global_losing_streak"] = _globalLosingStreak;
}

void Tracking::addData_StarsForCurrentLevel(ValueMap& map) const
{
    const Data_Level* level = facts().runningLevel();
    const E_MAP_ITEM_STATE state =
        level ? userData().getStateForLevel(level->getWorldType(), level->getLevel()).state : E_MAP_ITEM_STATE::eLocked;
    map["most_stars_acquired"] = EnumTranslators::E_MAP_ITEM_STATEToStarCount(state);
}

void Tracking::addData_BoosterAmount(ValueMap& map) const
{
    const int reached = userData().getLastLevelOpened(userData().lastWorldPlayed).level;
    const auto& offers = gameConfig().getArrShopBonusItems();
    for (const E_BONUS_TYPE bonus : _amountBoosters) {
        const auto offer =
            std::ranges::find_if(offers, [bonus](const S_SHOP_BONUS_ITEM& item) { return item.type == bonus; });
        // The end() test must come first, as there is no offer to read otherwise. A booster that
        // the shop does not list counts as locked, and a locked one reports 0 whatever the player
        // owns: with unlockLevel 12, the stock shows once level 12 is reached.
        const bool unlocked = offer != offers.end() && offer->unlockLevel <= reached;
        map["booster_amount_" + EnumTranslators::E_BONUS_TYPE_TrackingName(bonus)] =
            unlocked ? userData().getBonus(bonus) : 0;
    }
}

void Tracking::addData_StartingMoves(ValueMap& map) const
{
    const Data_Level* level = facts().runningLevel();
    const Data_LevelDetail* detail = level ? level->getLevelDetail() : nullptr;
    const Data_Quest* goals = detail ? detail->getQuest() : nullptr;
    // Reports 0 when the level, its detail or its goals are absent, so the key is there in either
    // case.
    map["starting_moves"] = goals ? static_cast<int>(goals->getTurns()) : 0;
}

void Tracking::addData_GoalsInfo(ValueMap& map) const
{
    const std::optional<TrackedGoals> goals = facts().runningGoals();
    if (!goals)
        return;
    // Numbers follow the order of the goal list: two goals give goal_type_1 and goal_type_2, with
    // matching set and achieved keys.
    int number = 1;
    for (const TrackedGoal& goal : goals->goals)
        addData_GoalsInfoOne(map, goal, number++);
    map["result"] = EnumTranslators::E_QUEST_STATE_TrackingName(goals->state);
    map["score_achieved"] = goals->score;
    map["stars_earned"] = EnumTranslators::E_MAP_ITEM_STATEToStarCount(goals->stars);
}

void Tracking::addData_GoalsInfoOne(ValueMap& map, const TrackedGoal& goal, int number) const
{
    const std::string suffix = std::to_string(number);
    map["goal_type_" + suffix] = goalName(goal);
    map["goal_set_" + suffix] = goal.set;
    map["goal_achieved_" + suffix] = goal.achieved;
}

void Tracking::addData_Amulet(ValueMap& map) const
{
    for (const S_CFG_JEWEL& jewel : gameConfig().getCFGJJewelSystem().jewels) {
        // Stays 0 for a jewel that the player does not own, so each configured jewel gets a key.
        int level = 0;
        for (const auto& owned : userData().jewels) {
            if (owned && owned->getJewelCFG().id == jewel.id)
                level = owned->getJewelLevel();
        }
        map["amulet_level_" + jewel.trackingName] = level;
    }
}

void Tracking::addData_GemDropRate(ValueMap& map) const
{
    const Data_Level* level = facts().runningLevel();
    const Data_LevelDetail* detail = level ? level->getLevelDetail() : nullptr;
    for (const E_GAME_TILE tile : _dropRateTiles) {
        // A tile that the level does not respawn keeps a rate of 0, as do all the tiles when no
        // level is running. If several entries name the same tile, the last one counts.
        float rate = 0.0f;
        if (detail) {
            for (const auto& respawn : detail->respawns) {
                if (respawn && respawn->getTile() == tile)
                    rate = respawn->getProbability();
            }
        }
        map["gem_drop_rate_" + EnumTranslators::E_GAME_TILE_TrackingName(tile)] = rate;
    }
}

void Tracking::addData_LevelProgression(ValueMap& map) const
{
    int number = 1;
    // The map is sorted by bonus value, so suffix 1 belongs to the lowest value used, not to the
    // bonus used first.
    for (const auto& [bonus, count] : _bonusesUsed) {
        const std::string suffix = std::to_string(number++);
        map["booster_used_type_" + suffix] = EnumTranslators::E_BONUS_TYPE_TrackingName(bonus);
        map["booster_used_amount_" + suffix] = count;
    }
    // Both stay 0 until setGoalCompletion() is called in the level.
    map["player_score_achieved"] = _scoreAtGoalCompletion;
    map["magic_burst_moves"] = _movesLeftAtGoalCompletion;
}

} // namespace game
