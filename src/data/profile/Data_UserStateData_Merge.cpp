// How the main part of the profile takes in the backend's copy of it.

#include "core/events/NotificationHelper.h"
#include "core/utils/StoredTime.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/ProfileFile.h"
#include "data/profile/ProfileRulesListener.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Clock.h"

#include <algorithm>

namespace game {
namespace {

/// An answer of 0 is no time. A local 0 is the earliest of all, and so stays.
std::time_t earlier(std::time_t local, std::time_t answer)
{
    // With a local time of 100, an answer of 80 gives 80 and an answer of 0 leaves 100. With a
    // local time of 0, an answer of 80 still gives 0.
    return answer != 0 ? std::min(local, answer) : local;
}

/// Tells whether the answer had a time of its own.
bool mergeTime(std::time_t& local, std::time_t answer)
{
    // Taken before the merge, which may make the two equal. It is also true when the local time
    // wins: 100 against an answer of 120 stays 100 but reports a difference.
    const bool differed = answer != 0 && answer != local;
    local = earlier(local, answer);
    return differed;
}

/// Tells whether the set grew.
bool mergeIds(std::set<int>& local, const std::set<int>& answer)
{
    const std::size_t before = local.size();
    local.insert(answer.begin(), answer.end());
    return local.size() != before;
}

// Each field is merged by itself, so the result may match neither side. Level 3 with 10 collected
// and an answer of level 2 with 15 give level 3 with 15.
void mergeJewel(Data_UserStateJewel& jewel, const S_JEWEL_SYSTEM_DIFF& answer)
{
    jewel.restore({
        .level = std::max(jewel.getJewelLevel(), answer.level),
        .collected = std::max(jewel.getJewelCollectedStuff(), answer.collected),
        .timeStart = earlier(jewel.getJewelUpgradeTimeStart(), answer.timeStart),
        .timeEnd = earlier(jewel.getJewelUpgradeTimeEnd(), answer.timeEnd),
    });
}

std::unique_ptr<Data_UserStateJewel> makeJewel(const S_CFG_JEWEL& definition, const S_JEWEL_SYSTEM_DIFF& answer)
{
    auto jewel = std::make_unique<Data_UserStateJewel>(definition);
    jewel->restore(answer);
    // The state is worked out from the restored level and times, so this has to follow restore().
    jewel->setJewelUpgradeStateLastTick(jewel->getJewelUpgradeState());
    return jewel;
}

} // namespace

// All five merges run before anyone is told, so listeners see the whole answer merged. The save
// comes last, so it also takes in whatever the listeners changed in this part of the profile.
void Data_UserStateData::updateFromNetworkDiff(NetworkDiff* answer)
{
    const bool valuesChanged = mergeValues(*answer);
    const bool levelsChanged = mergeLevels(answer->levels);
    const bool cratesChanged = mergeCrates(answer->openedCrates);
    const bool offersChanged = mergeIds(retentionOffers, answer->retentionOffers);
    const bool jewelsChanged = mergeJewels(answer->jewels);

    if (levelsChanged) {
        profileRulesListener().onLevelsMerged();
        NotificationHelper::getInstance()->onUserStateLevelsChanged();
    }
    if (jewelsChanged)
        sortJewels();
    if (levelsChanged || cratesChanged)
        profileRulesListener().onProgressMerged();
    if (offersChanged)
        NotificationHelper::getInstance()->onRetentionOffersChanged();
    if (valuesChanged || levelsChanged || cratesChanged || offersChanged || jewelsChanged)
        serializeToDisk();
}

bool Data_UserStateData::mergeValues(const NetworkDiff& answer)
{
    const auto sessions = static_cast<unsigned>(answer.getSessionsPlayed());
    // Any difference counts, even one where the local value wins. With 5 sessions here and 3 in
    // the answer, the count stays 5 and the profile is still saved. A claimed token never goes
    // back to unclaimed.
    bool differed = answer.getTokenClaimed() != _tokensClaimed || sessions != _sessionCount;
    _tokensClaimed |= answer.getTokenClaimed();
    _sessionCount = std::max(_sessionCount, sessions);
    const std::time_t now = engine::Clock::now();
    differed |= mergeTime(_playerSince, stored32::toTime(answer.getPlayerSince(), now));
    differed |= mergeTime(_timeInitialRun, stored32::toTime(answer.getTimeInitialRun(), now));
    return differed;
}

bool Data_UserStateData::mergeLevels(const LevelsByWorld& answer)
{
    bool raised = false;
    for (const auto& [world, results] : answer) {
        // Checked before the indexing below, which would otherwise create an entry for a world
        // that the profile doesn't keep.
        if (!profile::isKeptWorld(world))
            continue;
        for (const auto& [level, result] : results) {
            // A level not known so far starts from a default record, and it counts as raised only
            // if the answer improves on that.
            S_USER_LEVEL_STATE& record = levels[world][level];
            const S_USER_LEVEL_STATE best = record.bestWith(result);
            raised |= best != record;
            record = best;
        }
    }
    return raised;
}

bool Data_UserStateData::mergeCrates(const CratesByWorld& answer)
{
    bool grew = false;
    // The merge stands on the right of `|=`, so it runs for every world. A short-circuiting `||`
    // would stop merging after the first set that grew.
    for (const auto& [world, crates] : answer)
        grew |= mergeIds(openedCrates[world], crates);
    return grew;
}

bool Data_UserStateData::mergeJewels(const std::map<int, S_JEWEL_SYSTEM_DIFF>& answer)
{
    bool merged = false;
    for (const auto& [id, progress] : answer) {
        // Searched anew for each answer, since the push_back() below may move the list and leave
        // an older iterator dangling.
        const auto owned = std::ranges::find(jewels, id, [](const auto& jewel) { return jewel->getJewelCFG().id; });
        const S_CFG_JEWEL& definition = Data_GameConfig::getInstance()->getJewelCFGByID(id);
        // A jewel the player owns is merged even if the configuration has no definition for it.
        // Only a jewel that is new to the player needs one, and without it the answer is skipped.
        if (owned != jewels.end())
            mergeJewel(**owned, progress);
        else if (definition.id != kNoJewelId)
            jewels.push_back(makeJewel(definition, progress));
        else
            continue;
        // Set for each jewel taken in, whether or not its values changed, so such an answer leads
        // to a sort and a save.
        merged = true;
    }
    return merged;
}

} // namespace game
