// The times that the rules keep for later, set while the device's clock ran ten years ahead and read back by a start
// with the right clock: each comes back within its own longest wait, with one line in the log, while the same time
// set with the right clock keeps its whole wait.

#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "rules/RunningRulesTest.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"
#include "rules/time/TimeUtils.h"

#include <functional>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;

// 3,650 days, leap days left out, or 315,360,000 seconds: far beyond the waits in the table, so an
// uncorrected time cannot be mistaken for a right one.
constexpr std::chrono::seconds kTenYears = 10 * 365 * 24h;
constexpr int kReachedLevel = 30;

class ClockAheadTest : public RunningRulesTest {
protected:
    // Counts over the whole log so far, so a test has to compare the numbers before and after a
    // step.
    int linesTellingAClockAhead() const
    {
        return static_cast<int>(std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("the clock ran ahead") != std::string::npos; }));
    }

    // Negative once the time has passed.
    static std::time_t secondsFromNow(std::time_t time) { return time - Clock::now(); }

    // Reads the time from the file itself. The plist holds a JSON text under "Value", so it is
    // unpacked twice. The path is asked for at each call, and the result is what was last saved.
    static std::time_t pushRequestTime()
    {
        const ValueMap file =
            PropertyList::readMap(FileUtils::getInstance()->getWritablePath() + "PushNotificationRequest.plist");
        return json::getInt64(json::parse(valueAt(file, "Value").asString()), "request_last_time");
    }
};

TEST_F(ClockAheadTest, ATimeSetAheadComesBackWithinItsOwnWaitAndALegitimateOneStays)
{
    constexpr std::chrono::seconds kJewelUpgrade = 12h;
    // Filled anew in every round of the loop below. The case for the upgrade captures it by
    // reference, because the jewel does not exist yet when the table is built.
    Data_UserStateJewel* jewel = nullptr;
    const S_CFG_TIMES& times = gameConfig().getCFGTimes();
    const S_CFG_RETENTION_OFFER& firstGift = gameConfig().getRetentionOffers().at(0);
    const S_CFG_SPECIALOFFER& welcome = gameConfig().getBasket(SPECIAL_OFFER_ID::eWelcome);

    // One row for each stored time. The functions look up the rules when they are called and not
    // when the table is built, since a restart lies between set and wait.
    const struct {
        const char* what;
        /// Does what sets the time, at the clock of the moment.
        std::function<void()> set;
        /// The seconds until it falls due, after a restart.
        std::function<std::time_t()> wait;
        // What wait must return after the restart, whether or not the clock ran ahead when the
        // time was set.
        std::chrono::seconds fullWait;
    } cases[] = {
        {"gold mine", [] { rules().specialEvents->isEventPeriod(SPECIAL_EVENT_ID::eGoldMine); },
         [] { return rules().specialEvents->getEventsTimer(SPECIAL_EVENT_ID::eGoldMine); }, 12h},
        {"welcome basket", [] { rules().specialOffers->checkOffers(nullptr); },
         [] { return rules().specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome); },
         std::chrono::hours(welcome.activeDuration)},
        {"cool-down of the friends' lives",
         [] {
             cmain().managerTimer->onUpdate(0.0f);
             cmain().managerTimer->setLifeFriendNotAvailable();
         },
         [] { return secondsFromNow(cmain().managerTimer->getLifeFriendNotAvailableEndTime()); },
         std::chrono::seconds(times.RefillLifeFriend)},
        {"cool-down of the tokens from ads",
         [] {
             cmain().managerTimer->onUpdate(0.0f);
             cmain().managerTimer->setTokenAdsNotAvailable();
         },
         [] { return secondsFromNow(cmain().managerTimer->getTokenAdsNotAvailableEndTime()); },
         std::chrono::seconds(times.FreeTokenMagicBox)},
        {"retention offer",
         [] {
             // Clears the time of the first run, so that init() has to enter the time of the
             // moment, which in one round is the one ten years ahead.
             userData().setTimeInitialRun(0);
             rules().retentionOffers->init();
         },
         [&] { return secondsFromNow(userData().getTimeInitialRun() + firstGift.secondsFromFirstStart); },
         std::chrono::seconds(firstGift.secondsFromFirstStart)},
        {"jewel upgrade",
         [&] {
             rules().rerirav->upgradeJewelStart(jewel, /*buyMissing=*/true);
             // The end of the upgrade is read back after a restart, so it has to be saved first.
             saveUserData(/*upload=*/false);
         },
         [] { return secondsFromNow(Logic_Rerirav::getJewelByID(kPinkJewel)->getJewelUpgradeTimeEnd()); },
         kJewelUpgrade},
        {"push request", [] { rules().pushNotificationRequest->showRequest(); },
         [] { return secondsFromNow(pushRequestTime() + seconds(24h)); }, 24h},
        {"heroine's mood",
         [] {
             cmain().managerPetCare->reset();
             cmain().managerPetCare->init();
         },
         [] {
             return secondsFromNow(loadStoredTime("Manager_PetCare_LastCareTime") +
                                   gameConfig().getPetCare().sadTimeInSec);
         },
         std::chrono::seconds(gameConfig().getPetCare().sadTimeInSec)},
        {"next life",
         [] {
             // Starting from full lives, the loss of one is what starts the countdown, so its time
             // is the clock of this moment.
             userData().setLives(gameConfig().getCFGExchangeAndCurrency().LivesMax);
             cmain().managerLife->removeLife();
             saveUserData(/*upload=*/false);
         },
         [] { return secondsFromNow(userData().getTimeLastLife() + gameConfig().getCFGTimes().LiveReplenishSeconds); },
         std::chrono::seconds(times.LiveReplenishSeconds)},
    };
    for (const auto& c : cases) {
        // The round with 0s is the control: a time set with the right clock keeps its full wait
        // and leaves no line in the log.
        for (const std::chrono::seconds ahead : {0s, kTenYears}) {
            SCOPED_TRACE(testing::Message() << c.what << ", set " << ahead.count() << " s ahead");
            // Clears what the round before left behind. The jewel goes with it, so it is gained
            // again before its upgrade time is tuned.
            cmain().resetEverything();
            jewel = gainJewel(kPinkJewel);
            // Sets the upgrade to the 12 hours that the jewel's row expects, whatever the game's
            // configuration says.
            tune(jewel->getJewelLevelValues(2)).timeToUpgrade = static_cast<int>(seconds(kJewelUpgrade));
            reachLevel(kReachedLevel);
            setLocalTime(12h);
            const std::time_t rightTime = Clock::now();
            // Only set() runs under the wrong clock. For a wait of 12 hours the time would fall
            // due 315,403,200 seconds after rightTime; once the clock is right again, the restart
            // must bring this down to 43,200.
            setClock(rightTime + ahead.count());
            c.set();
            setClock(rightTime);
            // Taken after set() and before the restart, so the difference below counts only the
            // lines of the start that reads the time back.
            const int linesBefore = linesTellingAClockAhead();
            restartRules();

            EXPECT_EQ(c.wait(), seconds(c.fullWait));
            EXPECT_EQ(linesTellingAClockAhead() - linesBefore, ahead == 0s ? 0 : 1);
            // A second start at the same clock time must come to the same wait as the first.
            restartRules();
            EXPECT_EQ(c.wait(), seconds(c.fullWait)) << "worked out again at every start";
        }
    }
}

} // namespace
} // namespace game
