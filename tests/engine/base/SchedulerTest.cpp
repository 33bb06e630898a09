/*
 * Drives a scheduler by hand with chosen frame times and checks which callbacks run, in what order
 * and with what elapsed time. Most tests let callbacks append letters to a shared string, so one
 * comparison shows both the order and the number of calls. The last test posts functions from a
 * second thread, while update still runs on the test's own.
 */
#include "engine/base/Scheduler.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class SchedulerTest : public testing::Test {
protected:
    Scheduler::Callback note(char letter)
    {
        return [this, letter](float) { calls += letter; };
    }

    Scheduler scheduler;
    std::string calls;
    // Only the addresses matter: each member stands for a different target.
    const int first = 0, second = 0, third = 0;
};

TEST_F(SchedulerTest, UpdatesRunOnceEachByPriorityAndBeforeTimersAndPostedFunctions)
{
    scheduler.runOnEngineThread([&] { calls += 'p'; });
    scheduler.schedule(note('t'), &first, 0.0f, "tick");
    scheduler.scheduleUpdate(note('c'), &first, 1000);
    scheduler.scheduleUpdate(note('b'), &second);
    scheduler.scheduleUpdate(note('b'), &second);
    scheduler.scheduleUpdate(note('a'), &third, -1);
    scheduler.update(0.1f);
    // The posted function was added first and still runs last. Updates go by priority, -1, 0,
    // 1000, and the second scheduling for the same target adds no second call.
    EXPECT_EQ(calls, "abctp");
}

TEST_F(SchedulerTest, ATimerIsGivenTheRealTimeAndKeepsItsBeat)
{
    std::vector<float> given;
    const auto tick = [&](float seconds) { given.push_back(seconds); };
    scheduler.schedule(tick, &first, 1.0f, "tick");
    scheduler.update(0.6f);
    // Scheduling the same key again keeps the 0.6 seconds already counted, so the next frame fires
    // with 1.2. The 0.2 left over plus 0.8 fires again, 30 seconds bring one call rather than
    // thirty, and the last 0.1 brings none.
    scheduler.schedule(tick, &first, 1.0f, "tick");
    for (const float frame : {0.6f, 0.8f, 30.0f, 0.1f})
        scheduler.update(frame);
    EXPECT_THAT(given, ElementsAre(FloatNear(1.2f, 1e-5f), FloatNear(0.8f, 1e-5f), 30.0f));
}

TEST_F(SchedulerTest, CallbacksMayRearmAndCancelThemselvesAndOthers)
{
    scheduler.scheduleOnce(
        [&](float) {
            // A one-shot timer is off the list before its callback runs, so it can be armed again
            // under the same key. The new one waits for the next update.
            EXPECT_FALSE(scheduler.isScheduled(&first, "once"));
            scheduler.scheduleOnce(note('r'), &first, 0.0f, "once");
            scheduler.unschedule(&second, "victim");
        },
        &first, 0.0f, "once");
    scheduler.schedule(note('v'), &second, 0.0f, "victim");
    scheduler.scheduleUpdate(
        [&, letter = std::make_shared<char>('u')](float) {
            scheduler.unscheduleAll(&third);
            // The callback has just cancelled itself, yet its captured letter must live until the
            // call returns.
            calls += *letter;
        },
        &third);

    scheduler.update(0.1f);
    EXPECT_EQ(calls, "u");
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    EXPECT_EQ(calls, "ur");
}

TEST_F(SchedulerTest, TimeStandsStillForAPausedTargetAndRearmingStartsOver)
{
    scheduler.scheduleOnce(note('x'), &first, 1.0f, "once");
    scheduler.update(0.9f);
    // Unlike a repeating timer, a one-shot that is armed again starts from zero: the 0.9 seconds
    // are dropped, the 5.0 of the pause do not count, and 0.9 + 0.1 fires it.
    scheduler.scheduleOnce(note('a'), &first, 1.0f, "once");
    scheduler.pauseTarget(&first);
    scheduler.update(5.0f);
    scheduler.resumeTarget(&first);
    scheduler.update(0.9f);
    EXPECT_EQ(calls, "");
    scheduler.update(0.1f);
    EXPECT_EQ(calls, "a");
}

TEST_F(SchedulerTest, FunctionsPostedByAnotherThreadRunInOrder)
{
    std::vector<int> expected(2000), ran;
    std::iota(expected.begin(), expected.end(), 0);
    const std::jthread poster([&] {
        for (const int number : expected)
            scheduler.runOnEngineThread([&ran, number] { ran.push_back(number); });
    });
    // Only functions run by update touch the vector, all on this thread, so it needs no lock.
    while (ran.size() < expected.size())
        scheduler.update(0.0f);
    EXPECT_EQ(ran, expected);
}

} // namespace
} // namespace engine
