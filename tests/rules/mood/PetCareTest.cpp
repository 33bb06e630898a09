/*
 * Checks how the pet's mood is saved and fades, and how its gold grows with time up to an amount
 * set by the player's level.
 */
#include "rules/RunningRulesTest.h"
#include "rules/mood/Manager_PetCare.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum E_WREN_MOOD;

class PetCareTest : public support::RunningRulesTest {
protected:
    // Reads the mood with a new manager from the reloaded store, so only what was saved counts;
    // the manager of the running game is left alone.
    static E_WREN_MOOD moodAfterRestart()
    {
        store().reload();
        Manager_PetCare care;
        care.init();
        return care.getWrenMood();
    }
};

TEST_F(PetCareTest, TheMoodIsSavedAtTerminationAndSoursWithTime)
{
    cmain().managerPetCare->setWrenMood(eHappy);
    // Setting the mood does not save it. Only end writes it, so a new manager still finds the sad
    // one here.
    EXPECT_EQ(moodAfterRestart(), eSad);
    cmain().end();
    EXPECT_EQ(moodAfterRestart(), eHappy);

    advanceClock(std::chrono::seconds(gameConfig().getPetCare().sadTimeInSec));
    EXPECT_EQ(moodAfterRestart(), eSad);
}

TEST_F(PetCareTest, GoldBuildsUpToTheAmountOfThePlayersRange)
{
    const struct {
        int level, rechargeSeconds;
        std::chrono::seconds elapsed;
        int gold;
    } cases[] = {
        {0, 100, 100s, 0}, {10, 100, 500s, 50}, {12, 100, 50s, 40}, {12, 100, -50s, 0}, {12, 0, 0s, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " after " << c.elapsed.count());
        cmain().resetEverything();
        // The second range ends at -1, which leaves it open upwards, so level 12 falls into it.
        tune(gameConfig().getPetCare()) = {.rechargeTimeInSec = c.rechargeSeconds,
                                           .ranges = {{1, 10, 50}, {11, -1, 80}}};
        reachLevel(c.level);
        advanceClock(c.elapsed);
        EXPECT_EQ(cmain().managerPetCare->getSoftAmount(), c.gold);
    }
}

} // namespace
} // namespace game
