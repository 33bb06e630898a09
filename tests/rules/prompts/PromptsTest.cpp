/*
 * Checks when the game may interrupt a player with a prompt: help after losses, invitations,
 * sign-in and rating, new worlds and the push request. Most tests set a level, a login or the
 * clock, restart the rules and then ask the prompt whether it would show. The restart matters,
 * because a prompt that forgot its last showing would come up again. The fixture shortens the
 * rules to small numbers through its own configuration.
 */
#include "core/device/GlobalSettings.h"
#include "engine/io/PropertyList.h"
#include "rules/RunningRulesTest.h"
#include "rules/prompts/Logic_HowDoIWin.h"
#include "rules/prompts/Logic_InviteFriendsPopup.h"
#include "rules/prompts/Logic_NewWorldInfo.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"
#include "rules/prompts/Logic_RateUsSignInPopup.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class PromptsTest : public support::RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        configureRetry(5);
    }

    // The restart at the end lets the rules start with the new numbers, so call this before taking
    // a reference to any of them.
    static void configureRetry(int levels)
    {
        configure(engine::format(
            R"({"Times": {"RateUsOrSignInLevel": 10, "RateUsSignInRetry": %d, "HowDoIWinLossCount": 3}})", levels));
        restartRules();
    }

    // Restarts before the win, so an earlier prompt counts only if it was kept. Were both prompts
    // due at once, the result would be "ratesign in", which matches no expected value.
    static std::string popupAfterWinning(int level)
    {
        restartRules();
        Logic_RateUsSignInPopup& popups = *rules().rateUsSignInPopup;
        popups.rateUsCheckForLevel(level);
        return std::string(popups.getShowRateUs() ? "rate" : "") + (popups.getShowSignIn() ? "sign in" : "");
    }
};

TEST_F(PromptsTest, HelpComesAfterLossesInARowFromLevelTwentyOn)
{
    Logic_HowDoIWin& help = *rules().howDoIWin;
    reachLevel(19);
    for (int i = 0; i < 3; ++i)
        help.playerLost();
    EXPECT_FALSE(help.shouldShow());
    // The three losses were suffered at level 19, yet they count as soon as level 20 is reached.
    reachLevel(20);
    EXPECT_TRUE(help.shouldShow());

    // The win clears the count, and two new losses stay below the limit of three.
    help.playerWon();
    help.playerLost();
    help.playerLost();
    EXPECT_FALSE(help.shouldShow());
}

TEST_F(PromptsTest, ASignedInPlayerIsAskedToInviteOnceForEachOccasion)
{
    reachLevel(12);
    EXPECT_FALSE(rules().inviteFriendsPopup->showInviteFriends(E_LEVEL_WORLD_TYPE::eMap));

    cmain().loginType = E_LOGIN_TYPE::eFacebook;
    std::vector<int> asked;
    // The pause runs from the last level asked at: after 12 the next is 17, then 22. Level 15
    // gives nothing, and neither does a repeated level.
    for (const int level : {12, 12, 13, 15, 17, 17, 22}) {
        reachLevel(level);
        restartRules();
        if (rules().inviteFriendsPopup->showInviteFriends(E_LEVEL_WORLD_TYPE::eMap))
            asked.push_back(level);
    }
    EXPECT_EQ(asked, (std::vector{12, 17, 22}));
}

TEST_F(PromptsTest, SignInAndRateUsTakeTurnsUntilTheFirstSignIn)
{
    // Occasions start at level 10 and come every 5 levels, with the two prompts in turn: 10 sign
    // in, 15 rate, 20 sign in. Going back to 15 afterwards opens no new occasion.
    const std::pair<int, const char*> wins[] = {
        {5, ""}, {10, "sign in"}, {10, ""}, {11, ""}, {15, "rate"}, {20, "sign in"}, {15, ""},
    };
    for (const auto& [level, popup] : wins)
        EXPECT_EQ(popupAfterWinning(level), popup) << level;

    cmain().loginType = E_LOGIN_TYPE::eFacebook;
    EXPECT_EQ(popupAfterWinning(21), "");
    // Level 25 would be the next occasion, but the sign-in seen at level 21 still counts after
    // signing out.
    cmain().loginType = E_LOGIN_TYPE::eNil;
    EXPECT_EQ(popupAfterWinning(25), "");
}

TEST_F(PromptsTest, WithoutARetryThereIsOneOccasion)
{
    // A retry of 0 leaves level 10 alone. Level 15 is tried first, so its empty answer cannot come
    // from an occasion already used up.
    configureRetry(0);
    EXPECT_EQ(popupAfterWinning(15), "");
    EXPECT_EQ(popupAfterWinning(10), "sign in");
}

TEST_F(PromptsTest, AWorldIsAnnouncedOnceWhenReachedUnlessPlayed)
{
    reachLevel(39);
    EXPECT_FALSE(rules().newWorldInfo->shouldShow());
    reachLevel(40);
    EXPECT_TRUE(rules().newWorldInfo->shouldShow());
    EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), E_LEVEL_WORLD_TYPE::eForest);
    rules().newWorldInfo->setWorldShown(E_LEVEL_WORLD_TYPE::eForest);
    restartRules();
    EXPECT_FALSE(rules().newWorldInfo->shouldShow());

    // The mountains have a level reached already, so the announcement falls on the desert.
    reachLevel(120);
    reachLevel(1, E_LEVEL_WORLD_TYPE::eMountains);
    EXPECT_TRUE(rules().newWorldInfo->shouldShow());
    EXPECT_EQ(rules().newWorldInfo->getWorldToShow(), E_LEVEL_WORLD_TYPE::eDesert);
}

TEST_F(PromptsTest, PushIsRequestedAtOnceThenAfterADayThenWeekly)
{
    // Each entry moves the clock on from the visit before. Exactly 24 hours is still too early and
    // one second more is enough; the same holds for the seven days.
    const std::pair<std::chrono::seconds, bool> visits[] = {
        // A clock set back counts the pause from then, not from the request that lies ahead of it.
        {0s, true}, {24h, false}, {1s, true}, {-500h, false}, {7 * 24h, false}, {1s, true},
    };
    for (const auto& [away, asks] : visits) {
        advanceClock(away);
        restartRules();
        EXPECT_EQ(rules().pushNotificationRequest->showRequest(), asks) << away.count();
    }
    const std::string file = saveFolder() + "PushNotificationRequest.plist";
    EXPECT_EQ(engine::PropertyList::readMap(file).at("Value").asString(),
              engine::format(R"({"request_last_time":%ld,"request_count":3})", engine::Clock::now()));

    // A value that cannot be parsed counts as no request made, so the prompt is due at once.
    engine::PropertyList::write(file, engine::ValueMap{{"Value", "{damaged"}});
    restartRules();
    EXPECT_TRUE(rules().pushNotificationRequest->showRequest());

    rules().pushNotificationRequest->reset();
    // After the reset a request would be due again; only these settings hold it back.
    GlobalSettings::getInstance()->pushOptIn = GlobalSettings::getInstance()->pushAskedByUser = true;
    EXPECT_FALSE(rules().pushNotificationRequest->showRequest());
}

} // namespace
} // namespace game
