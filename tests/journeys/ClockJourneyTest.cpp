// The device's clock across starts, each in a process of its own: a profile played after January 2038 keeps its times,
// and the waits that one start with the clock ten years ahead set come back within their own length once the clock is
// right again.

#include "core/constants/ProfileKeys.h"
#include "core/utils/StoredTime.h"
#include "data/profile/Data_UserState.h"
#include "engine/base/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/time/Manager_Life.h"
#include "support/ChildGame.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;

/// A start has loaded every rule within this.
constexpr float kStartSeconds = 3.0f;
/// 2040-06-01 12:00:00 UTC, past the wrap of 32-bit times.
constexpr std::time_t kIn2040 = 2'222'164'800;
constexpr std::chrono::seconds kTenYears = 10 * 365 * 24h;
/// Both the gold mine and the welcome basket are open from here on.
constexpr int kReachedLevel = 30;
/// The next local midnight, with a change of daylight saving.
constexpr std::chrono::seconds kGoldMineWait = 26h;

class ClockJourneyTest : public GameTest {
protected:
    std::string notesFile() const { return scratchFolder() + "phase-notes.txt"; }

    static int livesRechargeSeconds() { return gameConfig().getCFGTimes().LiveReplenishSeconds; }
    static std::time_t goldMineLeft() { return rules().specialEvents->getEventsTimer(SPECIAL_EVENT_ID::eGoldMine); }
    static std::time_t welcomeLeft() { return rules().specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome); }
    static std::chrono::seconds welcomeWait()
    {
        return std::chrono::hours(gameConfig().getBasket(SPECIAL_OFFER_ID::eWelcome).activeDuration);
    }
    static LogicManager& rules() { return *LogicManager::getInstance(); }

    /// The lines that tell of a time that a clock ahead set, under this key.
    int linesTellingAClockAhead(const std::string& key) const
    {
        return static_cast<int>(std::ranges::count_if(logLines(), [&](const std::string& line) {
            return line.find("the clock ran ahead") != std::string::npos && line.find(key) != std::string::npos;
        }));
    }

    void checkTheWaitsAreBack(int expectedLines)
    {
        EXPECT_GT(goldMineLeft(), 0);
        EXPECT_LE(goldMineLeft(), kGoldMineWait.count());
        EXPECT_GT(welcomeLeft(), (welcomeWait() - 1min).count());
        EXPECT_LE(welcomeLeft(), welcomeWait().count());
        EXPECT_EQ(linesTellingAClockAhead("Logic_GoldMineEvent_Data"), expectedLines);
        EXPECT_EQ(linesTellingAClockAhead("Logic_WelcomeBasketOffer_Data"), expectedLines);
    }
};

class ClockJourneyPhase : public ClockJourneyTest {
protected:
    void SetUp() override
    {
        if (ChildGame::handedSaveFolder().empty())
            GTEST_SKIP() << "a phase of a journey through the clock, which starts it";
        FileUtils::getInstance()->setWritablePath(ChildGame::handedSaveFolder());
    }
};

TEST_F(ClockJourneyPhase, LosesAllButOneLifeIn2040)
{
    setClock(kIn2040 - 60);
    startGame();
    advance(kStartSeconds);
    userData().setLives(1);
    userData().setTimeLastLife(kIn2040);
    saveUserData(/*upload=*/false);
    ChildGame::note("first-start", userData().getTimeInitialRun());
    ChildGame::kill();
}

TEST_F(ClockJourneyPhase, ComesBackTenSecondsLater)
{
    setClock(kIn2040 + 10);
    startGame();
    EXPECT_EQ(userData().getLives(), 1);
    EXPECT_GE(userData().getTimeInitialRun(), kIn2040 - 60);
    EXPECT_LT(userData().getTimeInitialRun(), kIn2040);
    EXPECT_EQ(userData().getPlayerSince(), userData().getTimeInitialRun());
    EXPECT_EQ(userData().getDiscountCount(), 0) << "no retention offer is due yet";

    advanceClock(std::chrono::seconds(livesRechargeSeconds() - 10 - 2));
    advance(1.0f);
    EXPECT_EQ(userData().getLives(), 1);
    advanceClock(2s);
    advance(2.0f);
    EXPECT_EQ(userData().getLives(), 2);
    saveUserData(/*upload=*/false);
}

TEST_F(ClockJourneyPhase, StartsTenYearsAhead)
{
    setClock(kStartTime + kTenYears.count());
    startGame();
    for (int level = 0; level < kReachedLevel; ++level) {
        userData().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eOneStar, /*score=*/100});
        userData().unlockNextLevel(E_LEVEL_WORLD_TYPE::eMap, level);
    }
    saveUserData(/*upload=*/false);
    // As the map asks when it is entered.
    ASSERT_TRUE(rules().specialEvents->isEventPeriod(SPECIAL_EVENT_ID::eGoldMine));
    ASSERT_TRUE(rules().specialOffers->checkOffers(nullptr));
    EXPECT_GT(goldMineLeft(), 0);
    EXPECT_EQ(welcomeLeft(), welcomeWait().count());
    advance(1.0f);
}

TEST_F(ClockJourneyPhase, StartsWithTheRightClock)
{
    startGame();
    advance(kStartSeconds);
    checkTheWaitsAreBack(/*expectedLines=*/1);
}

TEST_F(ClockJourneyTest, OneLifeIn2040StaysOneLifeAcrossARestartAndRechargesOnTime)
{
    ASSERT_TRUE(ChildGame::run("ClockJourneyPhase.LosesAllButOneLifeIn2040", saveFolder(), notesFile()));
    // The stored form stays the low 32 bits.
    const ValueMap saved = PropertyList::readMap(saveFolder() + "UserState.plist");
    EXPECT_EQ(valueAt(saved, C_UD_KEY_TIME_LAST_LIFE).asInt(), stored32::fromTime(kIn2040));
    EXPECT_EQ(valueAt(saved, C_UD_KEY_TIME_INITIAL_RUN).asInt(),
              stored32::fromTime(*ChildGame::noted(notesFile(), "first-start")));

    ASSERT_TRUE(ChildGame::run("ClockJourneyPhase.ComesBackTenSecondsLater", saveFolder(), notesFile()));
    setClock(kIn2040 + livesRechargeSeconds() + 30);
    startGame();
    EXPECT_EQ(userData().getLives(), 2);
}

TEST_F(ClockJourneyTest, WaitsThatAClockTenYearsAheadSetComeBackWithinTheirOwnLength)
{
    ASSERT_TRUE(ChildGame::run("ClockJourneyPhase.StartsTenYearsAhead", saveFolder(), notesFile()));
    ASSERT_TRUE(ChildGame::run("ClockJourneyPhase.StartsWithTheRightClock", saveFolder(), notesFile()));

    // The next start finds what the last one worked out, and has nothing to tell.
    startGame();
    advance(kStartSeconds);
    checkTheWaitsAreBack(/*expectedLines=*/0);
}

} // namespace
} // namespace game
