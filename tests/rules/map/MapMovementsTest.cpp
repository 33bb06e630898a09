/*
 * Checks what the map has to show after a level ends or the backend reports progress: the avatar's
 * walk, the scrolling and the info on the next level. The manager compares the level that was
 * played with the newest one reached, so a test calls reachLevel before it reports the win or the
 * update.
 */
#include "rules/RunningRulesTest.h"
#include "rules/map/Manager_MapMovements.h"

namespace game {
namespace {

constexpr auto kMap = E_LEVEL_WORLD_TYPE::eMap;

class MapMovementsTest : public support::RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        // Has to come before init, so that the map starts at rest on level 12.
        reachLevel(12);
        movements().init();
    }

    static Manager_MapMovements& movements() { return *cmain().managerMapMovements; }
    static const MapMovementData& movement() { return movements().getMovementData(kMap); }

    // The state with nothing left to show: all positions agree and the pending flags keep their
    // defaults.
    static MapMovementData restingAt(int level)
    {
        return {.iconFrom = level, .iconTo = level, .scrollFrom = level, .scrollTo = level, .lastOpened = level};
    }
};

TEST_F(MapMovementsTest, WinningTheNewestLevelWalksOnOnce)
{
    movements().levelStarted(kMap, 12);
    movements().levelEnded(kMap, /*won=*/false);
    // A lost level leaves the map as it was, and 11 remains the last finished level.
    EXPECT_EQ(movement(), restingAt(12));
    EXPECT_EQ(movements().getLastFinishedLevel(kMap), 11);

    reachLevel(13);
    movements().levelEnded(kMap, /*won=*/true);
    EXPECT_TRUE(movement().walkPending && movement().scrollPending && movement().showNextInfo);
    EXPECT_EQ(movement().iconFrom, 12);
    EXPECT_EQ(movements().getLastFinishedLevel(kMap), 12);

    movements().mapMovementFinished(kMap);
    advance(1.0f);
    // Reporting the end of the movement a second time must neither move the map on nor play the
    // unlock sound again.
    movements().mapMovementFinished(kMap);
    EXPECT_EQ(movement(), restingAt(13));
    EXPECT_EQ(std::ranges::count(audio().playedFiles(), "Map_LevelUnlocked_01.ogg"), 1);
}

TEST_F(MapMovementsTest, TheBackendsProgressMovesTheAvatarButScrollsOnlyWhenNoWinIsWaiting)
{
    // Level 5 is an old one, so winning it offers level 6 next but opens nothing for the avatar to
    // walk to.
    movements().levelStarted(kMap, 5);
    movements().levelEnded(kMap, /*won=*/true);
    EXPECT_TRUE(movement().showNextInfo);
    EXPECT_FALSE(movement().walkPending);

    reachLevel(20);
    reachLevel(3, E_LEVEL_WORLD_TYPE::eSea);
    movements().levelWorldsUpdatedFromServer();
    EXPECT_TRUE(movement().walkPending);
    EXPECT_EQ(movement().iconTo, 20);
    EXPECT_FALSE(movement().scrollPending);
    // The scroll to level 6 from the win is still waiting, and the backend's level 20 must not
    // replace it. Only the avatar gets the new target.
    EXPECT_EQ(movement().scrollTo, 6);
    EXPECT_EQ(movement().lastOpened, 12);
    // No win is waiting in this world, so here the update sets off both the walk and the scroll.
    EXPECT_EQ(movements().getMovementData(E_LEVEL_WORLD_TYPE::eSea),
              (MapMovementData{.walkPending = true, .scrollPending = true, .iconTo = 3, .scrollTo = 3}));
}

} // namespace
} // namespace game
