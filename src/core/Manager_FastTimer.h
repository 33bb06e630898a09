#pragma once

#include "engine/base/Singleton.h"

#include <ctime>
#include <functional>
#include <vector>

namespace game {

class IManager_FastTimerDelegate;

enum class E_TIMER_MODE {
    eCountUp = 0,
    eCountDown = 1,
};

/// One timer of Manager_FastTimer; its delegate identifies it.
struct S_TIMER_DEF {
    /// The registrant's own mark, passed back unchanged.
    int tag = 0;
    E_TIMER_MODE mode = E_TIMER_MODE::eCountUp;
    int seconds = 0;
    IManager_FastTimerDelegate* delegate = nullptr;
};

/// Is told of every change of its timer.
class IManager_FastTimerDelegate {
public:
    virtual ~IManager_FastTimerDelegate() = default;
    virtual void onTimerUpdate(const S_TIMER_DEF& timer) = 0;
};

/// Counts registered timers up or down once a second, and makes up for the time that the app spent in the background.
class Manager_FastTimer : public engine::Singleton<Manager_FastTimer> {
public:
    ~Manager_FastTimer();

    void init();

    // A delegate has at most one timer, and may unregister any timer while it is being told.
    void registerDelegate(const S_TIMER_DEF& timer);
    void unregisterDelegate(const S_TIMER_DEF& timer);
    void unregisterAllForTarget(IManager_FastTimerDelegate* delegate);

    void onAppSuspended();
    void onAppResumed();

private:
    void onUpdate(float dt);
    S_TIMER_DEF* findTimer(const IManager_FastTimerDelegate* delegate);
    /// Applies `change` to every timer and tells the delegates of those for which it gives true.
    void updateTimers(const std::function<bool(S_TIMER_DEF&)>& change);

    std::vector<S_TIMER_DEF> _timers;
    /// 0 while the app is in the foreground.
    std::time_t _suspendTime = 0;
};

} // namespace game
