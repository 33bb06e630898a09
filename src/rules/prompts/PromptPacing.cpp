/*
 * Turns a level into a numbered occasion and gives out each number at most once until a reset,
 * saving the next unused one in _attempts.
 */
#include "rules/prompts/PromptPacing.h"

#include "engine/io/UserDefault.h"
#include "rules/RuleAccess.h"

#include <climits>

namespace game {
namespace {

constexpr engine::SaveRange kAttempts{0, INT_MAX};

std::optional<int> getOccasion(int level)
{
    const S_CFG_TIMES& times = gameConfig().getCFGTimes();
    const int sinceFirst = level - times.RateUsOrSignInLevel;
    if (sinceFirst == 0)
        return 0;
    // With a first level of 10 and a retry of 5, level 20 gives 2 and level 21 nothing. A retry of
    // 0 must not reach the division.
    if (sinceFirst > 0 && times.RateUsSignInRetry > 0 && sinceFirst % times.RateUsSignInRetry == 0)
        return sinceFirst / times.RateUsSignInRetry;
    return std::nullopt;
}

} // namespace

void PromptPacing::load()
{
    _attempts = engine::UserDefault::getInstance()->getIntegerForKey(_settingsKey, 0, kAttempts);
}

void PromptPacing::save() const
{
    engine::UserDefault::getInstance()->setIntegerForKey(_settingsKey, _attempts);
}

void PromptPacing::reset()
{
    _attempts = 0;
    save();
}

bool PromptPacing::hasBegun(int level)
{
    return level >= gameConfig().getCFGTimes().RateUsOrSignInLevel;
}

std::optional<int> PromptPacing::takeOccasion(int level)
{
    const std::optional<int> occasion = getOccasion(level);
    if (!occasion || *occasion < _attempts)
        return std::nullopt;
    // Taking occasion 2 stores 3, which also uses up 0 and 1.
    _attempts = *occasion + 1;
    save();
    return occasion;
}

} // namespace game
