/*
 * Plays a level with many kinds of goals, brings its counters, popups and a banner on screen
 * together, and saves the result as a picture. The intro icons must land first; then goals are fed
 * by hand through the quest manager, and the missing pictures are checked at the end.
 */
#include "core/constants/ZOrders.h"
#include "level/hud/BoardBanner.h"
#include "level/hud/GameProgressIndicator.h"
#include "level/quest/GoalsTest.h"

namespace game {
namespace {

using namespace engine;
using support::GoalsTest;
using Tile = E_GAME_TILE;

using HudPicturesTest = GoalsTest;

TEST_F(HudPicturesTest, TheGoalsTheCounterAPopupAndABannerOverTheBoard)
{
    play({"pgbyopg", "gbyo!pg", "b.pgbyo", "yoiibgp", "pg~~ypb", "gb*yopg", "yopgbyo"},
         [](Data_Quest& q, Data_LevelDetail& detail) {
             q.setTurns(18);
             q.setIce(2);
             q.setGoo(5);
             q.setBlack(1);
             q.setBombs(1);
             addTileGoal(q, Tile::eBlue, 12);
             addTileGoal(q, Tile::eOrangePower, 2);
             detail.setStar1Score(1000);
             detail.setStar2Score(2000);
             detail.setStar3Score(3000);
         });
    // The level screen shows no counters of the top bar.
    probe->switchElementMask(E_SCENE_ELEMENTS_MASK::eNil, /*animated=*/false);
    // Scales the board to the full width of the window, whatever its number of columns.
    view->setScale(winSize().width / view->getContentSize().width);
    view->setPosition({0.0f, 60.0f});
    probe->addChild(view, C_GAME_ZORDER_GRID);

    std::map<Quest*, Vec2> starts;
    for (const auto& quest : quests().getQuests())
        starts[quest.get()] = {270, 480};
    quests().animateQuestIndicatorIcons(starts, probe);
    ASSERT_TRUE(advanceUntil([] { return quests().isAllQuestIndicatorsAnimated(); }, 3.0f));

    // Columns count from 1 and rows from the bottom, so this is the fifth cell of the second
    // string, and the next line takes the second cell of the third.
    quests().questDestroyedTile(at(5, 6), /*popup=*/true);
    quests().questDestroyedBlack(at(2, 5));
    // 2300 lies between the second mark of 2000 and the third of 3000, so star index 1 is lit and
    // index 2 is not.
    quests().questAddScore(2300);
    quests().questRemoveTurn();
    advance(3.0f);
    EXPECT_TRUE(quests().getProgressIndicator()->isStarLit(1));
    EXPECT_FALSE(quests().getProgressIndicator()->isStarLit(2));

    quests().questDestroyedObject(at(3, 4));
    quests().showScoreTiles(nullptr);
    quests().showMessageAnimation(E_SPINE_ANIM_WIN_EVENTS::eFantastic, /*force=*/false);
    advance(0.7f);
    saveScreenshot("goals-hud");
    EXPECT_EQ(missingAssets(), std::vector<std::string>());
}

} // namespace
} // namespace game
