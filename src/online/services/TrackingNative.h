#pragma once

#include <string>

namespace game {

/// The device's analytics service, started once per run with the backend's player id.
class TrackingNative {
public:
    void init();
    void onResetUser();

    // The device keeps its own id; these stay for a service that wants one from the game.
    void setCustomID(const std::string&) {}
    void loadCustomID() {}

private:
    std::string _customId;
};

} // namespace game
