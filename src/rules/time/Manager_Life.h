#pragma once

#include "core/events/IGeneralNotification.h"

#include <string>

namespace game {

/// Credits one life for every full interval since the profile's stamp, also across restarts, and keeps a local
/// notification scheduled for the moment when all lives are back.
class Manager_Life final : public IGeneralNotification {
public:
    Manager_Life();
    ~Manager_Life() override;

    /// Catches up with the time that has passed, and starts the one-second tick.
    void init();

    // Spending and granting. Nothing is granted beyond the maximum.
    /// The nightly challenge costs no life.
    void removeLife();
    void addLife(int count);
    /// `carriedSeconds` have already run toward the next life.
    void addLifeInternal(int count, long carriedSeconds);

    // The recharge.
    void onUpdate(float dt);
    /// Credits the lives earned by now. While the lives are full it acts only when forced.
    void checkTime(bool force);
    /// Moves the stamp to `carriedSeconds` ago.
    void updateTime(long carriedSeconds);
    /// Starts or stops the recharge, as the number of lives asks.
    void updateScheduler();
    void onUserStateLivesChanged(Notification*) override { updateScheduler(); }
    void updateLocalNotifications();

    // What the top bar shows.
    const std::string& getTimeForNextLife() const { return _countdownText; }
    /// 0 stands for a full interval.
    void updateString(long seconds);

private:
    int getMissingLives() const;
    void creditEarnedLives(long elapsed);

    /// Seconds for one life; without a positive interval no life grows back.
    int _interval = 0;
    int _maxLives = 0;
    bool _recharging = false;
    std::string _countdownText;
};

} // namespace game
