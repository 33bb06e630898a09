/*
 * Keeps the record of opened crates in the player's profile and pays out their rewards.
 * checkIgnoredCrates() builds the level index that the map queries read, so it has to run before
 * them. Opening a crate on the map takes two calls, tryOpenCrate() to mark it and addCrateReward()
 * to pay, while openPassedCrate() does both for crates left behind.
 */
#include "rules/progress/Logic_MapChests.h"

#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {
namespace {

// With a crate at level 12, reaching level 13 passes it whatever the state; while 12 is still the
// last level, it takes at least one star.
bool isPassed(const S_CRATE& crate, const S_OPENED_LEVEL& reached)
{
    return reached.level > crate.level || (reached.level == crate.level && reached.state >= E_MAP_ITEM_STATE::eOneStar);
}

// Changes the profile and the pending difference but saves nothing, so the caller has to save
// afterwards.
void markOpened(E_LEVEL_WORLD_TYPE world, int crateId)
{
    userData().openedCrates[world].insert(crateId);
    NetworkHandler::getInstance()->mergeOpenedCrates(world, crateId);
}

void giveJewel(int id)
{
    Logic_Rerirav::gainJewel(id);
    saveUserData(/*upload=*/true);
}

} // namespace

void Logic_MapChests::reset()
{
    userData().openedCrates.clear();
    saveUserData(/*upload=*/false);
}

void Logic_MapChests::checkIgnoredCrates()
{
    _crates.clear();
    bool openedAny = false;
    for (const auto& [world, crates] : gameConfig().cratesByWorld) {
        const S_OPENED_LEVEL reached = userData().getLastLevelOpened(world);
        for (const S_CRATE& crate : crates) {
            // The index points into the configuration and owns nothing. A second crate at the same
            // level replaces the first here, though both are still checked below.
            _crates[world][crate.level] = &crate;
            if (isPassed(crate, reached) && !getIsCrateOpened(world, crate.crateId)) {
                openPassedCrate(world, crate);
                openedAny = true;
            }
        }
    }
    if (openedAny)
        saveUserData(/*upload=*/false);
}

void Logic_MapChests::openPassedCrate(E_LEVEL_WORLD_TYPE world, const S_CRATE& crate)
{
    addCrateReward(crate);
    markOpened(world, crate.crateId);
    if (crate.reward == E_CRATE_REWARD_TYPE::eTutorialPassiveJewel)
        LogicManager::getInstance()->tutorials->JewelPaasive_setTutorialState(E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone);
}

const Logic_MapChests::CratesByLevel& Logic_MapChests::getMapCrates(E_LEVEL_WORLD_TYPE world) const
{
    // Outlives the call, so a world without crates can be answered by reference too.
    static const CratesByLevel kNoCrates;
    const auto found = _crates.find(world);
    return found != _crates.end() ? found->second : kNoCrates;
}

bool Logic_MapChests::getIsCrateOpened(E_LEVEL_WORLD_TYPE world, int crateId) const
{
    const CratesByWorld& opened = userData().openedCrates;
    const auto found = opened.find(world);
    return found != opened.end() && found->second.contains(crateId);
}

bool Logic_MapChests::isCrateInLevelClosedAndExisting(E_LEVEL_WORLD_TYPE world, int level) const
{
    const CratesByLevel& crates = getMapCrates(world);
    const auto found = crates.find(level);
    return found != crates.end() && !getIsCrateOpened(world, found->second->crateId);
}

bool Logic_MapChests::tryOpenCrate(E_LEVEL_WORLD_TYPE world, int crateId)
{
    if (getIsCrateOpened(world, crateId))
        return false;
    markOpened(world, crateId);
    saveUserData(/*upload=*/true);
    return true;
}

void Logic_MapChests::addCrateReward(const S_CRATE& crate)
{
    using enum E_CRATE_REWARD_TYPE;
    switch (crate.reward) {
    case eJewel: giveJewel(crate.itemId); break;
    case eDiamonds: userData().addHardCurrency(crate.rewardAmount); break;
    case eGold: userData().addSoftCurrency(crate.rewardAmount); break;
    case eTokens: userData().addRareCurrency(crate.rewardAmount); break;
    // The jewel comes from the tutorial's configuration, not from the crate's itemId.
    case eTutorialPassiveJewel: giveJewel(gameConfig().getTutorialJewelPassive().tutorialJewel); break;
    default: break;
    }
}

} // namespace game
