#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "engine/base/Singleton.h"
#include "engine/base/Value.h"
#include "online/services/TrackingFacts.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class TrackingNative;
struct S_CFG_SPECIALOFFER;
struct S_PAYMENT;
enum class E_GAME_TILE : int;

/// One spending of game currency, filled by the dialog that spent it.
struct S_PAYMENT_VIRTUAL {
    std::string itemSource;
    std::string itemType;
    std::string itemName;
    int itemAmount = 0;
    int goldSpent = 0;
    int diamondsSpent = 0;
    int tokensSpent = 0;
    int goldBefore = 0;
    int diamondsBefore = 0;
    int tokensBefore = 0;
};

/// Builds the analytics events of levels, of spent currency and of offers, and hands them to the device. Nothing is
/// built or sent while the player has every opt-in switched off.
class Tracking : public engine::Singleton<Tracking> {
public:
    // The native tracker, which lives from init() to end().
    void init();
    void end();
    void onResetUser();
    bool hasNativeTracker() const { return _native != nullptr; }
    const std::string& getPaymentSystem() const { return _paymentSystem; }
    const std::string& getPlatformTag() const { return _platformTag; }
    /// Installed by the start-up before the first event.
    void setFacts(std::unique_ptr<ITrackingFacts> facts) { _facts = std::move(facts); }

    // A level. The start clears what the previous level recorded.
    void trackLevel_Start();
    void trackLevel_End();
    /// Recorded once per level, when all goals are first found done.
    void setGoalCompletion(int movesLeft, int score)
    {
        _movesLeftAtGoalCompletion = movesLeft;
        _scoreAtGoalCompletion = score;
    }
    void addBonusUsed(E_BONUS_TYPE bonus) { ++_bonusesUsed[bonus]; }

    // Spent currency. A dialog starts a record before it charges and sends it once the payment went through.
    static S_PAYMENT_VIRTUAL getPaymentVirtualCurrentValues(E_VIRTUAL_PAYMENT_LOCATION location,
                                                            E_VIRTUAL_PAYMENT_TYPE type);
    static void updateVirtualPayment_Bonus(S_PAYMENT_VIRTUAL& record, E_BONUS_TYPE bonus, int amount,
                                           E_CURRENCY_TYPE currency, int cost);
    static void updateVirtualPayment_Currency(S_PAYMENT_VIRTUAL& record, E_CURRENCY_TYPE boughtCurrency, int amount,
                                              E_CURRENCY_TYPE currency, int cost);
    /// Names the item after the record's item type.
    static void updateVirtualPayment_GenericItem(S_PAYMENT_VIRTUAL& record, int amount, E_CURRENCY_TYPE currency,
                                                 int cost);
    static void updateVirtualPayment_GenericItemName(S_PAYMENT_VIRTUAL& record, const std::string& name, int amount,
                                                     E_CURRENCY_TYPE currency, int cost);
    static void updateVirtualPayment_Spent(S_PAYMENT_VIRTUAL& record, E_CURRENCY_TYPE currency, int cost);
    void trackPaymentVirtual(const S_PAYMENT_VIRTUAL& record);

    // Offers and the store.
    /// An impression when the basket is shown, else its buy button was pressed.
    void trackSpecialOfferShow(const S_CFG_SPECIALOFFER& offer, bool impression);
    /// Real-money purchases are counted by the store itself.
    void trackPayment(const S_PAYMENT&) {}

    // The parameters of the events, each added to the map.
    void addData_CommonValues(engine::ValueMap& map) const;
    void addData_LevelDescription(engine::ValueMap& map) const;
    void addData_LosingStreak(engine::ValueMap& map, bool atLevelStart);
    void addData_StarsForCurrentLevel(engine::ValueMap& map) const;
    void addData_BoosterAmount(engine::ValueMap& map) const;
    void addData_StartingMoves(engine::ValueMap& map) const;
    void addData_GoalsInfo(engine::ValueMap& map) const;
    /// The keys of one goal, numbered from 1.
    void addData_GoalsInfoOne(engine::ValueMap& map, const TrackedGoal& goal, int number) const;
    void addData_Amulet(engine::ValueMap& map) const;
    void addData_GemDropRate(engine::ValueMap& map) const;
    void addData_LevelProgression(engine::ValueMap& map) const;

private:
    friend class engine::Singleton<Tracking>;
    Tracking();
    ~Tracking();

    void send(const std::string& event, const engine::ValueMap& parameters) const;
    const ITrackingFacts& facts() const;
    int balance(E_CURRENCY_TYPE currency) const { return facts().balance(currency); }

    std::unique_ptr<ITrackingFacts> _facts;
    std::unique_ptr<TrackingNative> _native;
    std::string _paymentSystem;
    std::string _platformTag;

    int _scoreAtGoalCompletion = 0;
    int _movesLeftAtGoalCompletion = 0;
    std::map<E_BONUS_TYPE, int> _bonusesUsed;

    // For the run only.
    int _levelLosingStreak = 0;
    int _globalLosingStreak = 0;
    int _lastCountedLevel = -1;

    std::vector<E_GAME_TILE> _dropRateTiles;
    std::vector<E_BONUS_TYPE> _amountBoosters;
};

} // namespace game
