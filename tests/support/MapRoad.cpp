/*
 * Plays the round trip from the map into a level and back by tapping what is on screen. Each step
 * waits for the dialog or screen it needs before it taps, and reports failure to its caller by
 * false or null, while winLevel records test failures instead.
 */
#include "support/MapRoad.h"

#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "gui/buttons/UB_Circle.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "support/Dialogs.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace support {

using namespace game;

namespace {

Scene_Map* map()
{
    return dynamic_cast<Scene_Map*>(GameTest::screen());
}

} // namespace

bool MapRoad::playFromTheMap(int level, float infoSeconds)
{
    const Scene_Map* shown = map();
    // Levels count from 0: with 20 buttons, 0 to 19 are accepted.
    if (!shown || level < 0 || level >= static_cast<int>(shown->getLevelButtons().size()))
        return false;
    EngineTest::tap(shown->getLevelButtons()[static_cast<std::size_t>(level)].get());
    return playFromTheStartScreen(infoSeconds);
}

bool MapRoad::playFromTheStartScreen(float infoSeconds)
{
    auto* info = waitForDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose, infoSeconds);
    // The same dialog class also serves as the won screen, so the mode decides whether this is the
    // start screen.
    if (!info || info->getMode() != E_WIN_LOOSE_TYPE::eInfo)
        return false;
    EngineTest::tap(info->getPlayButton());
    return EngineTest::advanceUntil([] { return LevelTest::levelScreen() != nullptr; }, kLevelSwitchSeconds);
}

void MapRoad::winLevel(std::uint32_t seed)
{
    const LevelPlayer::Result played = LevelPlayer(seed, LevelPlayer::Style::eGreedy).playToOutcome();
    EXPECT_THAT(played.faults, testing::IsEmpty());
    // A fatal assertion leaves only this method; the caller goes on unless it checks for the
    // failure itself.
    ASSERT_EQ(played.outcome, E_QUEST_STATE::eWon);
}

Scene_Map* MapRoad::leaveWonLevel()
{
    auto* won = waitForDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose, kLevelSwitchSeconds);
    if (!won || won->getMode() != E_WIN_LOOSE_TYPE::eWon) {
        ADD_FAILURE() << "no won screen";
        return nullptr;
    }
    EngineTest::tap(won->getExitButton());
    return tapThroughToTheMap();
}

Scene_Map* MapRoad::tapThroughToTheMap()
{
    // Each round first gives the map time to come and taps only if it has not. A round without an
    // open dialog taps nothing but still counts towards the limit.
    for (int taps = 0; taps < kMaxTapsToTheMap; ++taps) {
        if (EngineTest::advanceUntil([] { return map() != nullptr; }, kDialogSettleSeconds))
            return map();
        if (dialogs() && dialogs()->getDialogCount() != 0)
            EngineTest::tap(EngineTest::winSize().center());
    }
    // The last tap may have started the switch, so the map gets one longer wait.
    return EngineTest::advanceUntil([] { return map() != nullptr; }, kLevelSwitchSeconds) ? map() : nullptr;
}

} // namespace support
