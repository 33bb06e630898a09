#pragma once

#include "data/config/JewelConfig.h"
#include "data/profile/ProfileRecords.h"

#include <ctime>
#include <limits>
#include <string>
#include <vector>

namespace game {

/// A jewel that the player owns: a copy of its definition, its level, its collectibles and its running upgrade.
class Data_UserStateJewel {
public:
    /// As a level argument, like any level that the jewel has no entry for.
    static constexpr int kCurrentLevel = -1;
    static constexpr float kNoDamageOverride = std::numeric_limits<float>::min();

    explicit Data_UserStateJewel(const S_CFG_JEWEL& definition) : _definition(definition) {}

    // The definition. Levels are counted from 1.
    const S_CFG_JEWEL& getJewelCFG() const { return _definition; }
    /// The display order, which is that of the definitions.
    static bool isShownBefore(const Data_UserStateJewel* a, const Data_UserStateJewel* b)
    {
        return a->getJewelCFG().order < b->getJewelCFG().order;
    }
    const S_JEWEL_LEVEL& getJewelLevelCFG(int level = kCurrentLevel) const;
    const S_CFG_JEWEL_VALUES& getJewelLevelValues(int level = kCurrentLevel) const;
    static const S_CFG_JEWEL_VALUES& getJewelLevelValues(const std::vector<S_CFG_JEWEL_VALUES>& ranks, int rank);
    S_JEWEL_GRAPHICS getJewelGraphics(int level = kCurrentLevel) const;
    std::string getJewelName(int level = kCurrentLevel) const;
    std::string getJewelIcon() const;
    std::string getJewelDescription() const;
    std::string getJewelUpgradeActionDescription() const;

    // Level and collectibles.
    int getJewelLevel() const { return _level; }
    void setJewelLevel(int level);
    bool isJewelMaxed() const;
    /// Counted over all levels.
    int getJewelCollectedStuff() const { return _collected; }
    /// A count below what the current level took is taken as counted from the start of that level.
    void setJewelCollectedStuff(int count);
    void checkAndFixData();
    int getMissingCollectiblesCount() const;
    /// The gold that the missing collectibles cost.
    int getPriceForCollectible() const;

    // The upgrade. Its times are 0 when none was started.
    E_JEWEL_UPGRADE_STATE getJewelUpgradeState() const;
    std::time_t getJewelUpgradeTimeStart() const { return _upgradeStart; }
    void setJewelUpgradeTimeStart(std::time_t time) { _upgradeStart = time; }
    std::time_t getJewelUpgradeTimeEnd() const { return _upgradeEnd; }
    void setJewelUpgradeTimeEnd(std::time_t time) { _upgradeEnd = time; }
    E_JEWEL_UPGRADE_STATE getJewelUpgradeStateLastTick() const { return _stateLastTick; }
    void setJewelUpgradeStateLastTick(E_JEWEL_UPGRADE_STATE state) { _stateLastTick = state; }
    /// The elapsed part, from 0 to 1.
    float getUpgradePercentage() const;
    unsigned getTimeToUpgradeEnd() const;
    /// The time left, as text.
    std::string getJewelUpdateTime() const;
    /// The diamonds that finishing at once costs.
    int getPriceForUpdate() const;

    // The damage factor.
    float getExtraDamage() const;
    float getExtraDamageOverride() const { return _extraDamageOverride; }
    void setExtraDamageOverride(float factor) { _extraDamageOverride = factor; }

    // The progress as it is stored.
    S_JEWEL_SYSTEM_DIFF getJewelDiff() const;
    /// Takes stored progress over. A jewel at the highest level has no upgrade.
    void restore(const S_JEWEL_SYSTEM_DIFF& progress);

private:
    const S_CFG_JEWEL_VALUES& nextLevelValues() const;
    int resolveLevel(int level) const;

    S_CFG_JEWEL _definition;
    std::time_t _upgradeEnd = 0;
    std::time_t _upgradeStart = 0;
    E_JEWEL_UPGRADE_STATE _stateLastTick = E_JEWEL_UPGRADE_STATE::eCollecting;
    float _extraDamageOverride = kNoDamageOverride;
    int _collected = 0;
    int _level = 1;
};

} // namespace game
