#include "rules/prompts/Logic_HowDoIWin.h"

#include "data/config/Data_GameConfig.h"
#include "rules/progress/PlayerProgress.h"

namespace game {
namespace {

constexpr int kFirstLevelWithHelp = 20;

} // namespace

void Logic_HowDoIWin::init()
{
    _losses = 0;
    _lossThreshold = Data_GameConfig::getInstance()->getCFGTimes().HowDoIWinLossCount;
}

bool Logic_HowDoIWin::shouldShow() const
{
    return getReachedLevel() >= kFirstLevelWithHelp && _losses >= _lossThreshold;
}

} // namespace game
