#pragma once

#include "core/enums/WorldEnums.h"
#include "data/config/Rewards.h"

#include <map>

namespace game {

/// The crates beside the maps' levels: where they stand, which are open and what opening one gives.
class Logic_MapChests {
public:
    /// The configuration's crates by level index.
    using CratesByLevel = std::map<int, const S_CRATE*>;

    void init() { checkIgnoredCrates(); }
    /// Closes every crate again.
    void reset();

    /// Indexes the configured crates, and opens and grants those that the player has passed without opening.
    void checkIgnoredCrates();

    // What a map shows.
    const CratesByLevel& getMapCrates(E_LEVEL_WORLD_TYPE world) const;
    bool getIsCrateOpened(E_LEVEL_WORLD_TYPE world, int crateId) const;
    bool isCrateInLevelClosedAndExisting(E_LEVEL_WORLD_TYPE world, int level) const;

    // Opening.
    /// False when the crate was open already. It grants nothing: addCrateReward() does.
    bool tryOpenCrate(E_LEVEL_WORLD_TYPE world, int crateId);
    /// The crates of the booster tutorials give nothing here; the map starts their tutorial.
    void addCrateReward(const S_CRATE& crate);

private:
    void openPassedCrate(E_LEVEL_WORLD_TYPE world, const S_CRATE& crate);

    std::map<E_LEVEL_WORLD_TYPE, CratesByLevel> _crates;
};

} // namespace game
