/*
 * Checks how the quest manager turns matches into score, floating numbers, stars and praise
 * banners. SetUp() plays a three-row board with ten turns, one ice goal and star scores of 1000,
 * 2000 and 4000, and the expected figures below rest on these. Awards are first given through the
 * quest calls, and showScoreTiles() then shows what has gathered as popups and pays out the shares
 * of a line bonus. The bar and the stars are read after updatePercentage(), so a test that sets a
 * score by hand must call it before it looks.
 */
#include "animations/effects/EffectSkeletons.h"
#include "core/translators/EnumTranslators.h"
#include "level/hud/BoardBanner.h"
#include "level/quest/GoalsTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using support::GoalsTest;
using testing::ElementsAre;
using Tile = E_GAME_TILE;
using Banner = E_SPINE_ANIM_WIN_EVENTS;

class ScoreTest : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        play({"pgbyo", "gbyop", "byopg"}, [](Data_Quest& q, Data_LevelDetail& detail) {
            q.setTurns(10);
            q.setIce(1);
            detail.setStar1Score(1000);
            detail.setStar2Score(2000);
            detail.setStar3Score(4000);
        });
    }

    /// A group of the cells in one row, whose power tile would stand at `power`.
    static S_GROUP_MATCH group(int row, std::initializer_list<int> columns, int power)
    {
        S_GROUP_MATCH match;
        for (int x : columns)
            match.tiles.insert(at(x, row));
        // The power cell is stored as given, with no check that it is one of the columns. Tests
        // use this to place it outside the group.
        match.powerTilePos = {power, row};
        return match;
    }

    static std::string playing()
    {
        // With no track playing there is no entry to read, and the empty name then stands for an
        // idle skeleton.
        const skeleton::TrackEntry* entry = quests().getBanner()->getSkeleton()->getCurrent();
        return entry && entry->animation ? entry->animation->name : "";
    }
    static std::string animationOf(Banner kind)
    {
        return quests().getBanner()->getSkeleton()->getAnimByType(kind).animationName;
    }
};

// questMultipleLines() adds the bonus at once and keeps it for sharing; showScoreTiles() then pays
// the same sum again, split among the groups. One line earns nothing, three lines earn 500.
TEST_F(ScoreTest, TheLineBonusIsScoredWhenTheMoveStartsAndAgainInItsShares)
{
    quests().questMultipleLines(1);
    EXPECT_EQ(quests().getScore(), 0u);
    quests().questMultipleLines(3);
    EXPECT_EQ(quests().getScore(), 500u);

    // 500 split three ways is 166 and a rest. The first two shares are cut down to 160, and the
    // last takes the 180 that remain, so no points are lost to rounding.
    const std::vector<S_GROUP_MATCH> groups = {group(1, {1, 2, 3}, 2), group(2, {1, 2, 3}, 1), group(3, {1, 2, 3}, 3)};
    quests().showScoreTiles(&groups);
    EXPECT_EQ(quests().getScore(), 1000u);
    EXPECT_THAT(popups(), ElementsAre("160", "160", "180"));

    // A share whose power cell holds none of the group's tiles is lost.
    quests().questMultipleLines(2);
    const std::vector<S_GROUP_MATCH> astray = {group(1, {1, 2, 3}, 5), group(2, {1, 2, 3}, 1)};
    quests().showScoreTiles(&astray);
    // Two lines give 200 at once, then the second group adds its share of 100. The first group's
    // 100 is missing, as column 5 is not among its tiles.
    EXPECT_EQ(quests().getScore(), 1000u + 200u + 100u);
}

TEST_F(ScoreTest, GroupAndChainBonusesGoToThePowerCell)
{
    const S_CFG_SCORE& s = scores();
    // Group bonuses add up: five tiles earn the bonus for four and the one for five. The chain
    // bonus is capped, so step 7 earns what step 6 does, and it adds to a group bonus when both
    // apply.
    const struct {
        std::initializer_list<int> columns;
        unsigned step;
        int bonus;
    } cases[] = {
        {{1, 2, 3}, 0, 0},
        {{1, 2, 3, 4}, 0, s.ScoreGroupBonus4},
        {{1, 2, 3, 4, 5}, 0, s.ScoreGroupBonus4 + s.ScoreGroupBonus5},
        {{1, 2, 3}, 2, s.ScoreChainBonus2},
        {{1, 2, 3}, 7, s.ScoreChainBonus6},
        {{1, 2, 3, 4}, 1, s.ScoreGroupBonus4 + s.ScoreChainBonus1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The score carries over from case to case, so each one is measured against the score it
        // started with.
        const unsigned before = quests().getScore();
        quests().questDestroyedGroup(group(2, c.columns, 2), c.step);
        EXPECT_EQ(quests().getScore(), before + points(c.bonus));
        quests().questDestroyedGroup(group(2, c.columns, 9), c.step);
        EXPECT_EQ(quests().getScore(), before + points(c.bonus)) << "the power cell is outside the group";
    }
}

TEST_F(ScoreTest, ATileHitTwiceShowsOneNumberInTheColourOfItsFirstAward)
{
    GameObject_Tile* tile = at(1, 3);
    quests().questAddTileScore(tile, 40);
    tile->setTileType(Tile::eBlue, false);
    quests().questAddTileScore(tile, 60);
    // An award of zero must leave no popup behind, which is why the list below holds a single
    // number.
    quests().questAddTileScore(at(2, 3), 0);
    // Null stands for no groups: the tile awards are shown without any line shares.
    quests().showScoreTiles(nullptr);
    ASSERT_THAT(popups(), ElementsAre("100"));
    const auto* label = dynamic_cast<Label*>(probe->getChildren().back().get());
    EXPECT_EQ(label->getColor(), EnumTranslators::E_GAME_TILE_Colour(Tile::ePink));
    EXPECT_EQ(label->getPosition(), tile->getCentre());

    advance(2.1f);
    EXPECT_THAT(popups(), ElementsAre()) << "the numbers remove themselves";
}

TEST_F(ScoreTest, TheBarFillsByTheStarBandsAndTheStarsFollowTheScore)
{
    // Each band between two stars fills a third of the bar in proportion. A score of 500 is half
    // of the first band, so 16.65; 3000 is half of the band from 2000 to 4000, so 66.6 + 16.65 =
    // 83.25. The full bar is exactly 100, not 99.9, and even a score of 0 gives the one-star
    // state.
    const struct {
        unsigned score;
        float percentage;
        E_MAP_ITEM_STATE stars;
    } cases[] = {
        {0, 0.0f, E_MAP_ITEM_STATE::eOneStar},         {500, 16.65f, E_MAP_ITEM_STATE::eOneStar},
        {1000, 33.3f, E_MAP_ITEM_STATE::eOneStar},     {1999, 66.5667f, E_MAP_ITEM_STATE::eOneStar},
        {2000, 66.6f, E_MAP_ITEM_STATE::eTwoStars},    {3000, 83.25f, E_MAP_ITEM_STATE::eTwoStars},
        {4000, 100.0f, E_MAP_ITEM_STATE::eThreeStars}, {9000, 100.0f, E_MAP_ITEM_STATE::eThreeStars},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        quests().setScore(c.score);
        quests().updatePercentage();
        EXPECT_NEAR(quests().getPercentage(), c.percentage, 0.001f);
        EXPECT_EQ(quests().getStars(), c.stars);
        EXPECT_EQ(quests().getStarsCount(), EnumTranslators::E_MAP_ITEM_STATEToStarCount(c.stars));
    }
    quests().setScore(2000);
    quests().updatePercentage();
    EXPECT_EQ(quests().getPercentage(), 66.6f) << "the stored figure, not two thirds";
}

TEST_F(ScoreTest, AStarBandOfNoWidthCountsAsFull)
{
    Data_LevelDetail& detail = *cmain().managerLevel->getCurrentLevelDetail();
    // With both scores at 0 the first two bands have no width, so filling them in proportion would
    // divide by zero.
    detail.setStar1Score(0);
    detail.setStar2Score(0);
    quests().setScore(0);
    quests().updatePercentage();
    EXPECT_EQ(quests().getPercentage(), 33.3f);
    quests().setScore(1);
    quests().updatePercentage();
    // One point passes the second star, so two full bands count, plus 1/4000 of the third.
    EXPECT_NEAR(quests().getPercentage(), 66.6f + 33.3f / 4000.0f, 0.001f);
}

TEST_F(ScoreTest, BannersDoNotInterruptEachOtherUnlessForced)
{
    ASSERT_NE(quests().getBanner()->getSkeleton(), nullptr);
    EXPECT_FALSE(quests().getBanner()->getSkeleton()->isVisible());
    // Praise follows the configured rows; the first row shows none.
    EXPECT_FALSE(quests().showScoreBonus(10));
    EXPECT_TRUE(quests().getBanner()->isReady());

    const std::vector<S_BONUS_LABEL>& rows = Data_GameConfig::getInstance()->getArrBonusLabels();
    // The row is looked up in the configuration, so the test holds when the score limits or
    // animations there change.
    const auto praised = std::ranges::find_if(rows, [](const S_BONUS_LABEL& row) { return row.animation != 0; });
    ASSERT_NE(praised, rows.end());
    EXPECT_TRUE(quests().showScoreBonus(static_cast<unsigned>(praised->valueFrom)));
    const std::string first = animationOf(static_cast<Banner>(praised->animation));
    EXPECT_EQ(playing(), first);
    EXPECT_TRUE(quests().getBanner()->getSkeleton()->isVisible());

    // The open-ended last row takes any greater score, but the banner is busy.
    ASSERT_EQ(rows.back().valueTo, S_BONUS_LABEL::kOpenEnd);
    // The result tells that a row with praise fits the score, not that the animation was started.
    EXPECT_TRUE(quests().showScoreBonus(1'000'000));
    EXPECT_EQ(playing(), first);

    quests().showReshuffleMessage();
    EXPECT_EQ(playing(), animationOf(Banner::eReshuffle));
    EXPECT_TRUE(advanceUntil([] { return quests().getBanner()->isReady(); }));
    EXPECT_FALSE(quests().getBanner()->getSkeleton()->isVisible());

    // No praise once the goals are met.
    at(1, 1)->setObjectType(E_GAME_OBJECT_TYPE::eIce1, false);
    // SetUp() asked for one ice, so this single object meets the goals.
    quests().questDestroyedObject(at(1, 1));
    EXPECT_FALSE(quests().showScoreBonus(static_cast<unsigned>(praised->valueFrom)));
}

TEST_F(ScoreTest, TheBannerSkeletonIsLeftCleanForTheNextLevel)
{
    // The pointer is fetched before the level ends, as it is read again afterwards; the skeleton
    // has to outlive the level for that.
    Spine_Win_Events* skeleton = quests().getBanner()->getSkeleton();
    quests().showMessageAnimation(Banner::eOops, /*force=*/true);
    cmain().managerLevel->end();
    EXPECT_EQ(skeleton->getParent(), nullptr);
    EXPECT_EQ(skeleton->getCurrent(), nullptr);
}

} // namespace
} // namespace game
