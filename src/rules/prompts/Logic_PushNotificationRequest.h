#pragma once

#include <ctime>

namespace game {

/// Asks for leave to send push notifications: at once, again after a day, and from then on every week.
class Logic_PushNotificationRequest {
public:
    void init();
    void reset();

    /// An answer of true counts as a request made.
    bool showRequest();

private:
    bool isDue(std::time_t now) const;
    void save() const;

    std::time_t _lastRequestTime = 0;
    int _requestCount = 0;
};

} // namespace game
