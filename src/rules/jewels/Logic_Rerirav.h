#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/BoardEnums.h"
#include "core/enums/EconomyEnums.h"

#include <cstddef>
#include <ctime>
#include <set>
#include <vector>

namespace game {

class Data_UserStateJewel;
struct S_GAME_ITEMS_WIN;
struct S_MAGIC_BOX_REWARD;

/// The rules of the necklace's jewels: gaining them, filling them with collectibles, upgrading them over real time and
/// telling the screens about it. Changes go into the pending profile difference; saving is left to the caller.
class Logic_Rerirav {
public:
    static constexpr std::size_t kNoJewelIndex = static_cast<std::size_t>(-1);

    Logic_Rerirav();
    ~Logic_Rerirav();

    void init() { updateJewelNotifyList(); }
    void reset() {}

    // The owned jewels, in the profile's order.
    /// Does nothing for a jewel that is unknown or already owned.
    static void gainJewel(int id);
    static Data_UserStateJewel* getJewelByID(int id);
    /// kNoJewelIndex for a jewel that is not owned.
    static std::size_t getJewelIndexFromId(int id);
    /// The jewel whose upgrade is running or waits to be collected, if any.
    static Data_UserStateJewel* getAnotherJewelInProgress();
    /// The jewels that add damage when tiles of these colours hit this monster.
    static std::vector<Data_UserStateJewel*> getJewelsForAttack(const std::set<E_GAME_TILE>& colours,
                                                                E_GAME_ENCOUNTER monster);
    /// By display order.
    static void sortJewelArray(std::vector<Data_UserStateJewel*>& jewels);
    static bool compareJewels(const Data_UserStateJewel* a, const Data_UserStateJewel* b);

    /// The boosters that the player's progress on the main map has unlocked.
    static std::set<E_BONUS_TYPE> getArrUnlockedBonuses();

    // Upgrades.
    /// `buyMissing`: the player has paid for the collectibles that were lacking.
    void upgradeJewelStart(Data_UserStateJewel* jewel, bool buyMissing);
    /// Ends the wait of a running upgrade at once.
    void upgradeJewelAddCollectible(Data_UserStateJewel* jewel);
    void upgradeJewelFinished(Data_UserStateJewel* jewel, bool = false);

    // Collectibles.
    void applyWinItems(const S_GAME_ITEMS_WIN& win);
    void applyStoreReward(const S_MAGIC_BOX_REWARD& reward);
    /// Gives the drop of the jewel's level, whatever the reward's amount.
    void applyMBReward(const S_MAGIC_BOX_REWARD& reward);

    // The one-second watch that posts the jewel events and counts the badge.
    /// First saves any upgrade whose end lay further ahead than its level's wait, worked out again from now: a clock
    /// that ran ahead set it.
    void onTimeTickStart();
    void onTimeTick(float dt);
    /// How many jewels waited for the player at the last tick.
    int getReriravBedgeCount() const { return _badgeCount; }

    // Announcing jewels that can be upgraded or whose upgrade is done.
    void updateJewelNotifyList();
    void addJewelToBeNotify(int id, E_JEWEL_UPGRADE_STATE) { _jewelsToAnnounce.insert(id); }
    void removeJewelToBeNotify(int id) { _jewelsToAnnounce.erase(id); }
    /// Starts the pause that follows an announcement.
    void setNotifyTimer();
    /// Null during that pause and while an upgrade is running.
    Data_UserStateJewel* getJewelToBeNotify() const;

    // Upgrade starts that the jewel screen has yet to animate.
    void addJewelToBeAnimated(int id) { _jewelsToAnimate.insert(id); }
    void removeJewelToBeAnimated(int id) { _jewelsToAnimate.erase(id); }
    bool getJewelToBeAnimated(int id) const { return _jewelsToAnimate.contains(id); }

    // Where the jewel screen opens: at the forced jewel, else at one that waits, else where it was left.
    std::size_t getJewelIndexToShow() const;
    void setLastSelectedJewel(long index);
    /// A jewel id; 0 for none.
    int getJewelToBeForcedScroll() const { return _forcedScrollJewel; }
    void setJewelToBeForcedScroll(int id) { _forcedScrollJewel = id; }

    // Local notifications. Only a finished upgrade has one.
    void scheduleUpgradeDoneNotification(int seconds);
    void unscheduleUpgradDoneNotification();
    void scheduleUpgradeReadyNotification(int) {}
    void unscheduleUpgradeReadyNotification(int) {}

private:
    bool reworkUpgradesSetAhead();
    void watchJewel(Data_UserStateJewel& jewel);
    /// Keeps the state for the next tick and counts it for the badge.
    void noteState(Data_UserStateJewel& jewel, E_JEWEL_UPGRADE_STATE state);

    int _badgeCount = 0;
    int _forcedScrollJewel = 0;
    long _lastSelectedJewel = 0;
    std::set<int> _jewelsToAnimate;
    std::set<int> _jewelsToAnnounce;
    std::time_t _lastAnnouncementTime = 0;
};

} // namespace game
