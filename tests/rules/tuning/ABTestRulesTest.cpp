/*
 * Checks how A/B test parameters, which arrive as names with text values, become numbers in the
 * difficulty settings of a level type, and how an engagement is remembered. Parameters enter
 * through Logic_ABTests or, with engage(), as a message to NotificationHelper. The tests then look
 * at the live game config and at the stored record, which some of them first read back from its
 * file.
 */
#include "data/profile/Data_ABTests.h"
#include "rules/RunningRulesTest.h"
#include "rules/tuning/ABTestProperty.h"
#include "rules/tuning/Logic_ABTests.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class ABTestRulesTest : public RunningRulesTest {
protected:
    static constexpr int kEasy = 1;
    static constexpr int kMedium = 2;
    static constexpr int kHard = 3;
    static constexpr int kDifficultyEngagement = 6;
    static constexpr int kOtherDifficultyEngagement = 7;
    static constexpr int kShopEngagement = 8;

    static auto& levelTypes() { return Data_GameConfig::getInstance()->dynamicDifficultyLevelTypes; }
    static Data_ABTestDDifficulty& record() { return *Data_ABTests::getInstance()->getABTestDDifficulty(); }

    static void engage(int type, const std::map<std::string, std::string>& parameters)
    {
        S_ENGAGEMENT_MESSAGE message;
        message.type = type;
        message.parameters = parameters;
        NotificationHelper::getInstance()->onABTestEngagementReceived(message);
        step();
    }
};

TEST_F(ABTestRulesTest, EveryNameReachesItsFieldOfItsLevelType)
{
    for (const auto& [levelType, suffix] : {std::pair(kEasy, "EASY"), {kMedium, "MED"}, {kHard, "HARD"}}) {
        // The suffix picks the level type, as in dDiffLowDifficultyThresholdMED. The spelling
        // Difficilty below is part of the key.
        const auto named = [&](const std::string& name) { return "dDiff" + name + suffix; };
        rules().abTests->ProcessChangedParameters({
            {named("LowDifficultyThreshold"), "11"},
            {named("TooManyNonAlmostWinAttemptsThreshold"), "12abc"},
            {named("TurnsRemainingThreshold"), " +13"},
            {named("TooFewAttemptsThreshold"), "abc"},
            {named("SlightIncreaseDifficulty"), "15"},
            {named("SlightDecreaseDifficilty"), "16"},
            {named("AlmostWinThreshold"), "750"},
            {named("SingleLevelDifficultyDecreaseCoefficient"), "-250"},
            {named("Enabled"), "True"},
            {named("DifficultyUpperLimit"), "17"},
            {named("DifficultyLowerLimit"), "-18"},
        });
        // Whole numbers are read up to the first character that does not fit, so 12abc gives 12
        // and abc gives 0. The values 750 and -250 are thousandths, and the text True does not
        // switch Enabled on.
        EXPECT_THAT(levelTypes().at(levelType),
                    FieldsAre(11, 12, 13, 0, 15, 16, 0.75f, -0.25f, false, 17, -18, levelType));
    }
}

TEST_F(ABTestRulesTest, AnEngagementIsStoredAndOutlastsARestartAndAFullReset)
{
    // Without an entry for hard levels the HARD value has nowhere to go, and it must not create
    // one.
    levelTypes().erase(kHard);
    engage(kOtherDifficultyEngagement, {{"dDiffSegment", "B"},
                                        {"dDiffEnabled", "1"},
                                        {"dDiffLowDifficultyThresholdMED", "55"},
                                        {"dDiffLowDifficultyThresholdHARD", "66"},
                                        {"unknown", "kept"}});
    EXPECT_EQ(levelTypes().at(kMedium).lowDifficultyThreshold, 55);
    EXPECT_FALSE(levelTypes().contains(kHard));

    cmain().resetEverything();
    // The zero shows whether a value gets applied: after the reset the record in memory has none
    // to apply, while its file still holds the 55 that is read back below.
    levelTypes().at(kMedium).lowDifficultyThreshold = 0;
    rules().abTests->ApplyABTestChanges();
    EXPECT_EQ(levelTypes().at(kMedium).lowDifficultyThreshold, 0);

    Data_ABTests::getInstance()->deserializeFromFile();
    restartRules();
    EXPECT_EQ(levelTypes().at(kMedium).lowDifficultyThreshold, 55);
    EXPECT_EQ(record().segment, "B");
    EXPECT_TRUE(record().enabled);
    EXPECT_EQ(record().values["unknown"], "kept");
}

TEST_F(ABTestRulesTest, APlayerWhomNoEngagementPlacesFallsIntoTheDefaultSegment)
{
    engage(kShopEngagement, {{"dDiffSegment", "B"}});
    EXPECT_EQ(record().segment, "");
    engage(kDifficultyEngagement, {});
    // Reading the file back shows that the default segment was saved and not just set in memory.
    Data_ABTests::getInstance()->deserializeFromFile();
    EXPECT_EQ(record().segment, "DEFAULT");
}

TEST(ABTestConverterTest, AWholeNumberFollowsAnyWhiteSpaceAndOneSign)
{
    // One sign at most is accepted, so the second one in +-5 ends the number before its first
    // digit and the result is 0.
    const std::pair<const char*, int> cases[] = {
        {"\v9", 9}, {"\f9", 9}, {" \t\r\n-9x", -9}, {"+9", 9}, {"+-5", 0}, {"-+5", 0}, {"--5", 0}, {"+", 0}, {"", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(StandardFromStringConverter<int>()(text), number) << testing::PrintToString(text);
}

} // namespace
} // namespace game
