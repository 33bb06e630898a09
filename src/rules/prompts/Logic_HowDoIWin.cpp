/*
 * Offers help from level 20 on, once the losses since the last win or reset reach the configured
 * count.
 */
#include "rules/prompts/Logic_HowDoIWin.h"

#include "rules/RuleAccess.h"

namespace game {
namespace {

constexpr int kFirstLevelWithHelp = 20;

} // namespace

void Logic_HowDoIWin::init()
{
    _losses = 0;
    _lossThreshold = gameConfig().getCFGTimes().HowDoIWinLossCount;
}

bool Logic_HowDoIWin::shouldShow() const
{
    return getReachedLevel() >= kFirstLevelWithHelp && _losses >= _lossThreshold;
}

} // namespace game
