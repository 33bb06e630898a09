/*
 * Draws the contents of a magic box, grants rewards to the player and pays tokens for level
 * results. An opening is either the configured jackpot or a series of single draws, each of which
 * picks a type from the drop table, swaps it for gold if the player has no use for it, and then
 * picks an amount. Drawing only returns rewards; nothing reaches the player until they are passed
 * to a claim method. Token payments compare or add up what level results are worth and go through
 * the currency logic.
 */
#include "rules/economy/Logic_MagicBox.h"

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/MathUtils.h"
#include "engine/base/Random.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/time/Manager_Life.h"

#include <algorithm>
#include <functional>

namespace game {

using namespace engine;

namespace {

using enum E_MAGIC_BOX_REWARD;

constexpr int kJackpotFromLevel = 20;
constexpr int kJackpotDraws = 3;
constexpr int kPerMille = 1000;
constexpr float kPerMillePerPercent = 10.0f;
constexpr float kPercent = 100.0f;
constexpr std::size_t kFewestRewards = 3;
/// A draw may have to be repeated, and a table can be such that none ever succeeds.
constexpr int kMostDrawsPerOpening = 100;
constexpr int kNoAmount = -1;

LogicManager& rules()
{
    return *LogicManager::getInstance();
}

/// Draws an entry with a likelihood in proportion to its weight; the end when there is none to draw.
template <class Entries, class Weight>
auto drawByWeight(const Entries& entries, Weight weightOf)
{
    // Weights of 20, 0 and 30 give the running totals 20, 20 and 50, so a draw of 35 picks the
    // third entry and one of 15 the first. Weights must not be negative, as the totals have to
    // rise. The result points into `entries`, which must outlive it.
    std::vector<float> totals;
    totals.reserve(std::size(entries));
    float total = 0.0f;
    for (const auto& entry : entries)
        totals.push_back(total += static_cast<float>(std::invoke(weightOf, entry)));

    const float drawn = MathUtils::getRandomFloat(0.0f, total);
    const auto reached = std::ranges::find_if(totals, [drawn](float runningTotal) { return runningTotal >= drawn; });
    return entries.begin() + (reached - totals.begin());
}

int getFallbackAmount(E_MAGIC_BOX_REWARD type)
{
    constexpr int kHandful = 10;
    if (type == eJewel || type == eGold)
        return kHandful;
    // Depends on the order of the enum's values, so a reward type added outside this range gets no
    // amount.
    return isBetween(type, eNil, eSpawnPower) ? 1 : kNoAmount;
}

// The pointers belong to the user data and are good only while its jewels stay in place.
std::vector<const Data_UserStateJewel*> getUpgradableJewels()
{
    std::vector<const Data_UserStateJewel*> jewels;
    for (const auto& jewel : userData().jewels) {
        if (!jewel->isJewelMaxed())
            jewels.push_back(jewel.get());
    }
    return jewels;
}

int getJewelDrop(const Data_UserStateJewel* jewel)
{
    return jewel->getJewelLevelValues().dropInMagicBox;
}

bool drawJackpot()
{
    if (getReachedLevel() < kJackpotFromLevel)
        return false;
    // The chance is in percent and the draws are in per mille: a chance of 0.5 gives a threshold
    // of 5, and draws of 700, 4 and 320 hit with the second.
    const float threshold = gameConfig().getMagicBoxChances().jackpotChance * kPerMillePerPercent;
    bool hit = false;
    // There is no early exit, so the same number of random values is used up whether or not a draw
    // hits.
    for (int draw = 0; draw < kJackpotDraws; ++draw)
        hit |= static_cast<float>(Random::intBetween(0, kPerMille)) <= threshold;
    return hit;
}

std::size_t drawRewardCount()
{
    const S_CFG_MAGIC_BOX_CHANCES& chances = gameConfig().getMagicBoxChances();
    std::size_t count = kFewestRewards;
    // The two rolls are independent. With chances of 40 and 10, rolls of 55 and 5 still add one
    // reward, which makes four.
    for (const float chance : {chances.fourthChance, chances.fifthChance}) {
        if (Random::realBetween(0.0f, kPercent) < chance)
            ++count;
    }
    return count;
}

// The amount must not be negative: the cast would make a huge number of it, which currencyAdd cuts
// to the largest balance.
void addCurrency(int amount, E_CURRENCY_TYPE type)
{
    rules().currency->currencyAdd(static_cast<unsigned>(amount), type);
}

bool givesTokens(E_LEVEL_WORLD_TYPE world, int level)
{
    return world != E_LEVEL_WORLD_TYPE::eMap || rules().tutorials->MagicBox_giveTokensInLevel(level);
}

} // namespace

S_MAGIC_BOX_REWARD Logic_MagicBox::getRandomReward(bool allowNothing) const
{
    if (rules().tutorials->MagicBox_getIsTutorialActiveMagicBoxScreen())
        return getTutorialReward();

    S_MAGIC_BOX_REWARD reward{.type = drawRewardType(allowNothing)};
    if (reward.type == eJewel)
        reward.itemId = getRandomJewel();
    // Uses the type after any swap, so a reward that was turned into gold also gets an amount
    // meant for gold.
    if (reward.type != eNil)
        reward.amount = getRandomValueForType(reward.type);
    return reward;
}

E_MAGIC_BOX_REWARD Logic_MagicBox::drawRewardType(bool allowNothing) const
{
    const std::vector<S_MAGIC_BOX_REWARD>& table = gameConfig().getArrMagicBoxDropTable();
    auto entry = drawByWeight(table, &S_MAGIC_BOX_REWARD::chance);
    // In a table of gold, nothing and lives, a draw of the middle entry moves on to lives, which
    // so gets both shares.
    while (!allowNothing && entry != table.end() && entry->type == eNil)
        ++entry;
    if (entry == table.end())
        return eNil;

    const bool livesAreFull = userData().getLives() >= gameConfig().getCFGExchangeAndCurrency().LivesMax;
    const bool isUseless = (entry->type == eLives && livesAreFull) ||
                           (entry->type == eJewel && !isJewelDropAvailable()) || !checkIsRewardAllowed(entry->type);
    return isUseless ? eGold : entry->type;
}

std::vector<S_MAGIC_BOX_REWARD> Logic_MagicBox::getHighReward()
{
    // Set on each opening, so wasLastDrawJackpot speaks of the latest one only.
    _lastDrawWasJackpot = drawJackpot();
    if (_lastDrawWasJackpot)
        return gameConfig().getMagicBoxJackpot();

    const std::size_t count = drawRewardCount();
    std::vector<S_MAGIC_BOX_REWARD> rewards;
    // A jewel that cannot be found uses up a draw without adding a reward, so the limit is what
    // ends the loop if that keeps happening.
    for (int draw = 0; draw < kMostDrawsPerOpening && rewards.size() < count; ++draw) {
        S_MAGIC_BOX_REWARD reward = getRandomReward(/*allowNothing=*/false);
        if (reward.type == eJewel) {
            const Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(reward.itemId);
            if (!jewel)
                continue;
            // claimRewardsToUser grants jewels as purchases, which count by the reward's amount,
            // so the drop of the jewel's level has to be written into it here.
            reward.amount = getJewelDrop(jewel);
        }
        rewards.push_back(reward);
    }
    return rewards;
}

S_MAGIC_BOX_REWARD Logic_MagicBox::getTutorialReward() const
{
    if (userTutorial().getTutorialStateMagicBox() != E_TUTORIAL_MAGICBOX_STATE::eFirstSpin)
        return {};
    const S_CFG_TUTORIAL_MAGICBOX& tutorial = gameConfig().getTutorialMagicbox();
    // The configured value is a jewel's id in this case and an amount in the other. The jewel's
    // amount stays unset here and is filled in by getHighReward.
    if (tutorial.firstDropType == eJewel)
        return {.type = eJewel, .itemId = tutorial.firstDropValue};
    return {.type = tutorial.firstDropType, .amount = tutorial.firstDropValue};
}

int Logic_MagicBox::getRandomJewel() const
{
    const std::vector<const Data_UserStateJewel*> jewels = getUpgradableJewels();
    // A jewel weighs as much as its level drops, so one that drops 20 comes up twice as often as
    // one that drops 10. An id of 0 stands for no jewel, and the first upgradable one is taken
    // instead.
    const auto drawn = drawByWeight(jewels, getJewelDrop);
    if (drawn != jewels.end() && (*drawn)->getJewelCFG().id != 0)
        return (*drawn)->getJewelCFG().id;
    return jewels.empty() ? 0 : jewels.front()->getJewelCFG().id;
}

int Logic_MagicBox::getRandomValueForType(E_MAGIC_BOX_REWARD type) const
{
    const std::vector<S_MAGIC_BOX_REWARD>& table = gameConfig().getArrMagicBoxDropTable();
    // Only the first row of a type supplies amounts. A missing row, an empty value list or a drawn
    // kNoAmount leads to the fallback.
    const auto entry = std::ranges::find(table, type, &S_MAGIC_BOX_REWARD::type);
    if (entry == table.end())
        return getFallbackAmount(type);
    const auto drawn = drawByWeight(entry->dropValues, &S_DROP_VALUE::weight);
    return drawn == entry->dropValues.end() || drawn->value == kNoAmount ? getFallbackAmount(type) : drawn->value;
}

bool Logic_MagicBox::isJewelDropAvailable() const
{
    return !getUpgradableJewels().empty();
}

bool Logic_MagicBox::checkIsRewardAllowed(E_MAGIC_BOX_REWARD type) const
{
    switch (type) {
    // The introducing level itself does not count: with an introduceLevel of 12, hammers drop from
    // level 13.
    case eHammer: return getReachedLevel() > gameConfig().getTutorialJewelActiveHammer().introduceLevel;
    case eSpawnPower: return getReachedLevel() > gameConfig().getTutorialJewelActiveSpawnPower().introduceLevel;
    default: return true;
    }
}

void Logic_MagicBox::claimRewardToUser(const S_MAGIC_BOX_REWARD& reward, bool asPurchase)
{
    switch (reward.type) {
    case eJewel:
        if (asPurchase)
            rules().rerirav->applyStoreReward(reward);
        else
            rules().rerirav->applyMBReward(reward);
        break;
    case eLives: CMain::getInstance()->managerLife->addLife(reward.amount); break;
    case eGold: addCurrency(reward.amount, E_CURRENCY_TYPE::eSoft); break;
    case eDiamonds: addCurrency(reward.amount, E_CURRENCY_TYPE::eHard); break;
    case eTokens: addCurrency(reward.amount, E_CURRENCY_TYPE::eRare); break;
    case eHammer: userData().addBonus(E_BONUS_TYPE::eHammer, reward.amount); break;
    case eSpawnPower: userData().addBonus(E_BONUS_TYPE::eSpawnPower, reward.amount); break;
    default: break;
    }
}

void Logic_MagicBox::claimRewardsToUser(const std::vector<S_MAGIC_BOX_REWARD>& rewards)
{
    for (const S_MAGIC_BOX_REWARD& reward : rewards)
        claimRewardToUser(reward, /*asPurchase=*/true);
}

void Logic_MagicBox::claimToken(const S_USER_LEVEL_STATE& before, E_MAP_ITEM_STATE after, int level,
                                E_LEVEL_WORLD_TYPE world)
{
    if (!givesTokens(world, level) && !Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive())
        return;
    // `before` must still hold the old result. If that is worth 1 token and the new one 3, the
    // player gets 2; an equal or worse result pays nothing.
    const int earned = EnumTranslators::E_MAP_ITEM_STATETStarToToken(after) -
                       EnumTranslators::E_MAP_ITEM_STATETStarToToken(before.state);
    _lastTokensGiven = std::max(earned, 0);
    if (earned > 0)
        addCurrency(earned, E_CURRENCY_TYPE::eRare);
}

void Logic_MagicBox::claimOldTokens()
{
    // Nothing here records the payment, so a second call would pay the same results again.
    int tokens = 0;
    for (const auto& [world, results] : userData().levels) {
        for (const auto& [level, result] : results) {
            if (givesTokens(world, level))
                tokens += EnumTranslators::E_MAP_ITEM_STATETStarToToken(result.state);
        }
    }
    addCurrency(tokens, E_CURRENCY_TYPE::eRare);
}

} // namespace game
