/*
 * Draws from the magic box, the replacement of rewards the player cannot use, and the payment of
 * rewards and tokens are checked against a tuned configuration. Random results are tested either
 * by their shares over many draws or with a table that leaves one possible outcome. Level
 * progress, owned jewels and the tutorial state all steer a draw, so the tests set them before
 * drawing. The last tests leave the draw aside and follow tokens from stars into the profile.
 */
#include "engine/io/FileUtils.h"
#include "rules/RunningRulesTest.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using enum E_MAGIC_BOX_REWARD;
using Rewards = std::vector<S_MAGIC_BOX_REWARD>;

class MagicBoxRulesTest : public RunningRulesTest {
protected:
    // The standard deviation of a share of one half is sqrt(0.25 / 10000) = 0.005, so the
    // tolerance has to grow if this number shrinks.
    static constexpr int kDraws = 10000;
    /// Four standard deviations of a share near one half.
    static constexpr double kTolerance = 0.02;

    static Logic_MagicBox& box() { return *rules().magicBox; }
    static void setTable(const Rewards& table) { tune(gameConfig().getArrMagicBoxDropTable()) = table; }
    // The whole record is replaced: chances that a caller leaves out go back to their defaults
    // instead of keeping the previous values.
    static void setChances(S_CFG_MAGIC_BOX_CHANCES chances) { tune(gameConfig().getMagicBoxChances()) = chances; }

    /// How often each result comes up.
    template <class Draw>
    static auto sharesOf(Draw draw)
    {
        // The map is ordered by result, so the expected shares must be listed in that order. A
        // result that never came up has no entry at all.
        std::map<decltype(draw()), double> shares;
        for (int i = 0; i < kDraws; ++i)
            shares[draw()] += 1.0 / kDraws;
        return shares;
    }

    static auto share(auto result, double expected) { return Pair(result, DoubleNear(expected, kTolerance)); }
};

TEST_F(MagicBoxRulesTest, TypesAmountsAndJewelsFollowTheirWeights)
{
    // The two eNil entries add up to 0.15. When nothing is not allowed, only the first one gives
    // way and its 10 goes to gold, 0.5 + 0.1, while the second keeps its 0.05.
    setTable({{.type = eNil, .chance = 10},
              {.type = eGold, .chance = 50, .dropValues = {{25, 3.0f}, {60, 1.0f}}},
              {.type = eDiamonds, .chance = 35},
              {.type = eNil, .chance = 5}});
    EXPECT_THAT(sharesOf([] { return box().getRandomReward(/*allowNothing=*/true).type; }),
                ElementsAre(share(eNil, 0.15), share(eGold, 0.5), share(eDiamonds, 0.35)));
    EXPECT_THAT(sharesOf([] { return box().getRandomReward(/*allowNothing=*/false).type; }),
                ElementsAre(share(eNil, 0.05), share(eGold, 0.6), share(eDiamonds, 0.35)));
    EXPECT_THAT(sharesOf([] { return box().getRandomValueForType(eGold); }),
                ElementsAre(share(25, 0.75), share(60, 0.25)));
    // An entry without values gives 1, and a jewel, which has no entry in this table, gives 10.
    EXPECT_EQ(box().getRandomValueForType(eDiamonds), 1);
    EXPECT_EQ(box().getRandomValueForType(eJewel), 10);

    // 0 means that no jewel can be drawn, as the player owns none yet.
    EXPECT_EQ(box().getRandomJewel(), 0);
    // A jewel at its highest level is no longer drawn, so orange is missing below. The others are
    // weighted by the dropInMagicBox of their present level, which is why blue is raised before
    // the weights are read.
    gainJewel(kOrangeJewel)->setJewelLevel(gameConfig().getCFGJJewelSystem().maxLevel);
    gainJewel(kBlueJewel)->setJewelLevel(2);
    const double pink = gainJewel(kPinkJewel)->getJewelLevelValues().dropInMagicBox;
    const double blue = gainJewel(kBlueJewel)->getJewelLevelValues().dropInMagicBox;
    EXPECT_THAT(sharesOf([] { return box().getRandomJewel(); }),
                ElementsAre(share(kPinkJewel, pink / (pink + blue)), share(kBlueJewel, blue / (pink + blue))));
}

TEST_F(MagicBoxRulesTest, WhatThePlayerCannotUseTurnsIntoGold)
{
    const int hammerLevel = gameConfig().getTutorialJewelActiveHammer().introduceLevel;
    const int powerLevel = gameConfig().getTutorialJewelActiveSpawnPower().introduceLevel;
    // Lives are of use once one is missing, a jewel once it is owned. A booster needs the level
    // with its introduceLevel index to be passed: reachLevel(hammerLevel) stops just before that
    // level, and one more unlocks the hammer.
    const struct {
        E_MAGIC_BOX_REWARD type;
        int progress;
        std::function<void()> makeUseful;
    } cases[] = {
        {eLives, 0, [] { userData().drainLives(1); }},
        {eJewel, 0, [] { gainJewel(kPinkJewel); }},
        {eHammer, hammerLevel, [=] { reachLevel(hammerLevel + 1); }},
        {eSpawnPower, powerLevel, [=] { reachLevel(powerLevel + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.type));
        // The reward under test always has the amount 2. Gold has no chance set and the single
        // amount 77, which therefore marks a replaced reward.
        setTable(
            {{.type = c.type, .chance = 1, .dropValues = {{2, 1.0f}}}, {.type = eGold, .dropValues = {{77, 1.0f}}}});
        reachLevel(c.progress);
        EXPECT_THAT(box().getRandomReward(true), FieldsAre(eGold, 0, 77, _, _));
        c.makeUseful();
        EXPECT_THAT(box().getRandomReward(true), FieldsAre(c.type, c.type == eJewel ? kPinkJewel : 0, 2, _, _));
    }
}

TEST_F(MagicBoxRulesTest, AnOpeningGivesThreeToFiveRewardsOrFromLevelTwentyTheJackpot)
{
    setTable({{.type = eJewel, .chance = 1}});
    const int drop = gainJewel(kPinkJewel)->getJewelLevelValues().dropInMagicBox;
    reachLevel(19);
    // A jackpot chance of 100 has no effect at level 19. The fourth and fifth reward are drawn
    // independently: neither comes with 0.5 * 0.8 = 0.4, both with 0.5 * 0.2 = 0.1, and exactly
    // one with the remaining 0.5.
    setChances({.jackpotChance = 100, .fourthChance = 50, .fifthChance = 20});
    EXPECT_THAT(sharesOf([] { return box().getHighReward().size(); }),
                ElementsAre(share(3u, 0.4), share(4u, 0.5), share(5u, 0.1)));
    EXPECT_THAT(box().getHighReward(), Each(FieldsAre(eJewel, kPinkJewel, drop, _, _)));

    reachLevel(20);
    EXPECT_EQ(box().getHighReward().front().type, gameConfig().getMagicBoxJackpot().front().type);
    setChances({.jackpotChance = 10});
    const auto jackpots = sharesOf([] {
        box().getHighReward();
        return box().wasLastDrawJackpot();
    });
    // The expected share is that of at least one hit in three tries, each missing in 900 of 1001
    // cases: 1 - 0.727 = 0.273.
    EXPECT_NEAR(jackpots.at(true), 1 - std::pow(900.0 / 1001, 3), kTolerance);
}

TEST_F(MagicBoxRulesTest, TheTutorialFixesTheDrawAndAJewelThatIsNotOwnedCannotHangIt)
{
    S_CFG_TUTORIAL_MAGICBOX& tutorial = tune(gameConfig().getTutorialMagicbox());
    tutorial.firstDropType = eGold;
    // The value has two meanings: for gold it is the amount, here 3, and for a jewel it is the
    // jewel's id, with the amount left at 0.
    tutorial.firstDropValue = kBlueJewel;
    rules().tutorials->MagicBox_setTutorialState(E_TUTORIAL_MAGICBOX_STATE::eFirstSpin);
    EXPECT_THAT(box().getRandomReward(true), FieldsAre(eGold, 0, kBlueJewel, _, _));

    tutorial.firstDropType = eJewel;
    EXPECT_THAT(box().getRandomReward(true), FieldsAre(eJewel, kBlueJewel, 0, _, _));
    // The blue jewel is not owned, so the opening has to end with an empty list instead of drawing
    // for ever.
    EXPECT_THAT(box().getHighReward(), IsEmpty());

    rules().tutorials->MagicBox_setNextTutorialState();
    // In the next tutorial state the box stays empty even though the caller does not allow
    // nothing.
    EXPECT_EQ(box().getRandomReward(false).type, eNil);
}

TEST_F(MagicBoxRulesTest, EveryKindOfRewardReachesThePlayer)
{
    const Data_UserStateJewel* jewel = gainJewel(kPinkJewel);
    Data_UserStateData& data = userData();
    // Full lives would leave no room for the three that are claimed below.
    data.setLives(0);
    const std::pair<E_MAGIC_BOX_REWARD, std::function<int()>> cases[] = {
        {eJewel, [&] { return jewel->getJewelCollectedStuff(); }},
        {eLives, [&] { return data.getLives(); }},
        {eGold, [&] { return data.getSoftCurrency(); }},
        {eDiamonds, [&] { return data.getHardCurrency(); }},
        {eTokens, [&] { return data.getRareCurrency(); }},
        {eHammer, [&] { return data.getBonus(E_BONUS_TYPE::eHammer); }},
        {eSpawnPower, [&] { return data.getBonus(E_BONUS_TYPE::eSpawnPower); }},
    };
    for (const auto& [type, held] : cases) {
        const int before = held();
        // The same jewel id goes along with every type and matters for eJewel alone.
        box().claimRewardsToUser({{type, kPinkJewel, 3}});
        EXPECT_EQ(held(), before + 3) << toInt(type);
    }
    // Claimed this way and not as a purchase, the jewel grows by its dropInMagicBox, although the
    // reward says 1.
    box().claimRewardToUser({eJewel, kPinkJewel, 1}, /*asPurchase=*/false);
    EXPECT_EQ(jewel->getJewelCollectedStuff(), 3 + jewel->getJewelLevelValues().dropInMagicBox);
}

TEST_F(MagicBoxRulesTest, OnlyANewThirdStarPaysATokenAndNotInTheFirstLevels)
{
    using State = E_MAP_ITEM_STATE;
    using World = E_LEVEL_WORLD_TYPE;
    // The limit counts levels from 1 and the table from 0, so map index 9, the tenth level, pays
    // and index 8 does not. The sea world pays from its first level.
    tune(gameConfig().getTutorialMagicbox()).introduceLevel = 10;
    // paid is the change of the balance and shown the number reported afterwards. They differ for
    // map level 8, where a token is reported but not paid.
    const struct {
        World world;
        int level;
        State before, after;
        int paid, shown;
    } steps[] = {
        {World::eMap, 9, State::eTwoStars, State::eThreeStars, 1, 1},
        {World::eMap, 8, State::eOpen, State::eThreeStars, 0, 1},
        {World::eMap, 9, State::eThreeStars, State::eThreeStars, 0, 0},
        {World::eSea, 0, State::eOpen, State::eThreeStars, 1, 1},
        {World::eSea, 0, State::eThreeStars, State::eOneStar, 0, 0},
    };
    for (const auto& s : steps) {
        const int tokens = userData().getRareCurrency();
        box().claimToken({s.before}, s.after, s.level, s.world);
        EXPECT_EQ(userData().getRareCurrency() - tokens, s.paid);
        EXPECT_EQ(box().getLastTokensGiven(), s.shown);
        // The stars are stored for claimOldTokens() below, which goes by them and not by what was
        // paid before: map level 9 and sea level 0 give 2, map level 8 again gives none.
        userData().setStateForLevel(s.world, s.level, {State::eThreeStars, /*score=*/100});
    }

    const int tokens = userData().getRareCurrency();
    box().claimOldTokens();
    EXPECT_EQ(userData().getRareCurrency() - tokens, 2);
}

TEST_F(MagicBoxRulesTest, AProfileOfAnOlderVersionIsPaidTheTokensOfItsStoredStarsOnce)
{
    // Older versions kept no tokens and no mark that they were paid.
    const std::string olderProfile = R"(<plist version="1.0"><dict>
        <key>RareCurrency</key><integer>0</integer>
        <key>LevelsMap</key><dict>
            <key>9</key><dict><key>State</key><integer>5</integer><key>Score</key><integer>100</integer></dict>
        </dict>
    </dict></plist>)";
    // The file is replaced underneath the running game, so the rules must be restarted to read it.
    // The missing mark then has to read as not yet claimed.
    ASSERT_TRUE(FileUtils::getInstance()->writeFile(userData().getPath(), olderProfile));
    restartRules();
    ASSERT_FALSE(userData().getTokensClaimed());

    Data_UserState::getInstance()->ensureBackwardCompatibility();
    EXPECT_EQ(userData().getRareCurrency(), 1);
    EXPECT_TRUE(userData().getTokensClaimed());

    // The restart drops whatever was not saved. If the token had been saved without its mark, the
    // second pass would pay again and the balance would be 2.
    restartRules();
    Data_UserState::getInstance()->ensureBackwardCompatibility();
    EXPECT_EQ(userData().getRareCurrency(), 1);
}

} // namespace
} // namespace game
