#include "core/Manager_FastTimer.h"

#include "engine/base/Clock.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using enum E_TIMER_MODE;
using testing::ElementsAre;

struct Watcher : IManager_FastTimerDelegate {
    void onTimerUpdate(const S_TIMER_DEF& timer) override
    {
        if (onUpdate)
            onUpdate();
        heard.push_back(timer.seconds);
    }

    std::vector<int> heard;
    std::function<void()> onUpdate;
};

class FastTimerTest : public support::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        timers.init();
    }

    Manager_FastTimer timers;
    Watcher down;
    Watcher up;
};

TEST_F(FastTimerTest, CountsOnceASecondAndFallsSilentAtZero)
{
    timers.registerDelegate({.mode = eCountDown, .seconds = 2, .delegate = &down});
    timers.registerDelegate({.mode = eCountUp, .seconds = 0, .delegate = &up});
    timers.registerDelegate({.mode = eCountDown, .seconds = 99, .delegate = &up});
    advance(4.5f);

    EXPECT_THAT(down.heard, ElementsAre(2, 1, 0));
    EXPECT_THAT(up.heard, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(FastTimerTest, MakesUpForTheTimeInTheBackgroundOnlyOnce)
{
    timers.registerDelegate({.mode = eCountDown, .seconds = 10, .delegate = &down});
    timers.registerDelegate({.mode = eCountUp, .seconds = 0, .delegate = &up});
    timers.onAppResumed();

    timers.onAppSuspended();
    advance(5.5f);
    engine::Clock::advance(19'750ms);
    timers.onAppResumed();
    timers.onAppResumed();
    advance(1.5f);

    EXPECT_THAT(down.heard, ElementsAre(10, 10, 0, 0));
    EXPECT_THAT(up.heard, ElementsAre(0, 0, 25, 25, 26));
}

TEST_F(FastTimerTest, ADelegateMayRemoveTimersWhileItIsTold)
{
    Watcher survivor;
    for (Watcher* watcher : {&down, &up, &survivor})
        timers.registerDelegate({.mode = eCountUp, .delegate = watcher});
    down.onUpdate = [this] {
        timers.unregisterAllForTarget(&down);
        timers.unregisterDelegate({.delegate = &up});
    };
    advance(2.5f);

    EXPECT_THAT(down.heard, ElementsAre(0, 1));
    EXPECT_THAT(up.heard, ElementsAre(0));
    EXPECT_THAT(survivor.heard, ElementsAre(0, 1, 2));
}

} // namespace
} // namespace game
