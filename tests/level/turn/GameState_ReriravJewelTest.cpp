/*
 * Tests the state in which the player aims a booster at the board. pick() makes a booster active
 * and starts the state, a tap then chooses the cell, and the outcome shows in the stock, in the
 * tiles and in the state that follows. A refused tap leaves the state waiting with the stock
 * untouched. An accepted tap takes one booster at once, while the hammer's blow lands only after a
 * delay, so some tests let time pass before they look.
 */
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "level/board/GameGrid.h"
#include "level/jewels/Manager_Jewels.h"
#include "level/tutorials/TutorialTest.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using testing::Contains;

// A pink power tile at (2, 4), a flask at (3, 4), a pink bomb at (4, 4), pink on ice at (5, 3), a gear at (3, 2).
const BoardTest::Picture kBoard = {"pgbyo", "gPfxg", "byopi", "yo#gb", "opgby"};
// Two of a kind, so that a booster taken twice by mistake shows up as 0 and not as a stock that
// had run out anyway.
constexpr int kStock = 2;
/// A level that teaches nothing.
constexpr int kPlainLevel = 1;

class GameState_ReriravJewelTest : public TutorialTest {
protected:
    void SetUp() override
    {
        // The level is dealt before the stock is filled. The tests compare with kStock itself, so
        // they count on a profile that held none of these boosters.
        TutorialTest::SetUp();
        playLevel(kPlainLevel, kBoard);
        for (const E_BONUS_TYPE bonus : {E_BONUS_TYPE::eSpawnPower, E_BONUS_TYPE::eSpawnSuperPower,
                                         E_BONUS_TYPE::eReshuffle, E_BONUS_TYPE::eHammer})
            profile().addBonus(bonus, kStock);
    }

    void pick(E_BONUS_TYPE bonus)
    {
        // The booster is chosen before the state starts, so the state has one to work with from
        // its first moment.
        jewels().setActiveBonus(bonus);
        driver.start(Id::eReriravJewel);
    }

    /// Frames pass with the delayed actions, but no state is ticked.
    static void waitFor(float seconds) { advance(seconds); }

    static Manager_Jewels& jewels() { return *cmain().managerLevel->managerJewels; }
    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }
};

TEST_F(GameState_ReriravJewelTest, ATileThatTheBoosterDoesNotFitKeepsTheStateWaitingAtNoCost)
{
    const struct {
        E_BONUS_TYPE bonus;
        int x, y;
        const char* what;
    } cases[] = {
        {E_BONUS_TYPE::eSpawnPower, 2, 4, "a power tile"},     {E_BONUS_TYPE::eSpawnPower, 3, 4, "a flask"},
        {E_BONUS_TYPE::eSpawnPower, 5, 3, "a tile under ice"}, {E_BONUS_TYPE::eHammer, 3, 2, "a gear"},
        {E_BONUS_TYPE::eHammer, 5, 3, "a tile under ice"},     {E_BONUS_TYPE::eSpawnSuperPower, 1, 1, "any tile"},
    };
    const Picture before = picture();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pick(c.bonus);
        tapCell(c.x, c.y);
        // Twice the hammer's delay passes, so a blow wrongly set going by the tap would have
        // landed before the checks.
        waitFor(GameState_ReriravJewel::kHammerSeconds * 2);
        EXPECT_EQ(driver.currentId(), Id::eReriravJewel);
        EXPECT_EQ(profile().getBonus(c.bonus), kStock);
    }
    // Off the board, and on its ring.
    engine::Touch outside(0, screenPointOf(0, 0) - engine::Vec2(40.0f, 40.0f));
    // A touch that is not claimed stays free for other listeners. The point lies 40 units left of
    // and below the corner cell of the ring.
    EXPECT_FALSE(driver.current->onTouchBegan(&outside, nullptr));
    // Column 0 belongs to the ring around the board, whose playable cells start at 1.
    tapCell(0, 3);
    EXPECT_EQ(driver.currentId(), Id::eReriravJewel);
    // One comparison at the end covers the whole table, as a refused booster may not change a tile
    // in any of the cases.
    EXPECT_EQ(picture(), before);
}

// The bomb at (4, 4) is pink, so the power tile must be pink too. The state then clears the active
// booster, which keeps the next tap from using a second one.
TEST_F(GameState_ReriravJewelTest, APowerTileOnABombTakesTheBombsColourAndCostsOne)
{
    pick(E_BONUS_TYPE::eSpawnPower);
    tapCell(4, 4);
    EXPECT_EQ(at(4, 4)->getTileType(), E_GAME_TILE::ePinkPower);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eSpawnPower), kStock - 1);
    EXPECT_THAT(driver.started, Contains(Id::eGridCheck));
    EXPECT_EQ(jewels().getActiveBonus(), E_BONUS_TYPE::eNil);
}

TEST_F(GameState_ReriravJewelTest, TheHammersBlowLandsLateAndSetsOffThePowerTileItHits)
{
    pick(E_BONUS_TYPE::eHammer);
    tapCell(2, 4);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), kStock - 1);
    // A second tap while the hammer is still swinging is ignored: it takes no booster and does not
    // move the target.
    tapCell(1, 1);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), kStock - 1);

    // At three quarters of the delay nothing may have happened yet; the blow is then due within
    // the next second.
    waitFor(GameState_ReriravJewel::kHammerSeconds * 0.75f);
    EXPECT_EQ(driver.currentId(), Id::eReriravJewel);
    ASSERT_TRUE(advanceUntil([&] { return driver.currentId() == Id::eDestroy; }, 1.0f));
    const S_HIGHLIGHTED_TILES& queued = board().getHighlightedTiles();
    EXPECT_TRUE(queued.matched.contains(at(2, 4)));
    // The pink power tile's reach.
    EXPECT_FALSE(queued.hitByPower.empty());
}

TEST_F(GameState_ReriravJewelTest, TheJewelEffectWaitsHiddenOnTheBoardAndPlaysAtTheTileItHits)
{
    GameGrid* view = board().getGameGrid();
    // The grid has to be known before the level's jewels are set up, because the effect is hung
    // onto it there.
    jewels().setGameGrid(view);
    jewels().initForCurrentLevel();
    Spine_ReriravEffects* effects = jewels().getEffects();
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->getParent(), view);
    EXPECT_FALSE(effects->isVisible());

    // Column 4 lies in the right half of the board, so the hammer swings from the right.
    pick(E_BONUS_TYPE::eHammer);
    tapCell(4, 4);
    EXPECT_TRUE(effects->isVisible());
    EXPECT_EQ(effects->getPosition(), at(4, 4)->getCentre());
    ASSERT_NE(effects->getCurrent(), nullptr);
    // The animation is named for the other side than the one the hammer comes from: a cell on the
    // right plays eHammerHitLeft.
    EXPECT_EQ(effects->getCurrent()->animation->name,
              effects->getAnimByType(E_SPINE_ANIM_RERIRAV_EFFECTS::eHammerHitLeft).animationName);

    jewels().clear();
    EXPECT_EQ(effects->getParent(), nullptr);
    EXPECT_EQ(jewels().getEffects(), nullptr);
}

TEST_F(GameState_ReriravJewelTest, TheReshuffleIsNotAimedAtATile)
{
    pick(E_BONUS_TYPE::eReshuffle);
    // The tapped cell holds a gear, which the hammer refuses, yet the reshuffle starts and is paid
    // for.
    tapCell(3, 2);
    EXPECT_THAT(driver.started, Contains(Id::eReshuffle));
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eReshuffle), kStock - 1);
}

TEST_F(GameState_ReriravJewelTest, TheBoosterTutorialTakesOnlyItsOwnTile)
{
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    tutorials.setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
    tutorials.JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eUseBooster);
    const S_GRID_POS target = tutorials.getCurrentTutorial()->inGameTile;
    // The target comes from the configuration. It is pinned here because (1, 1) must be another
    // cell, and because (4, 4) has to hold a tile on kBoard that the hammer can hit.
    ASSERT_EQ(target, (S_GRID_POS{4, 4}));

    pick(E_BONUS_TYPE::eHammer);
    tapCell(1, 1);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), kStock);
    tapCell(target.x, target.y);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), kStock - 1);
    // The pointing hand goes away with the accepted tap, once.
    EXPECT_EQ(driver.handsHidden, 1);
}

} // namespace
} // namespace game
