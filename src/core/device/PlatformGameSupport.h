#pragma once

#include "engine/base/Singleton.h"

#include <string>

namespace game {

/// The platform's own leaderboards. This platform has none, so they are never enabled.
class PlatformGameSupport : public engine::Singleton<PlatformGameSupport> {
public:
    bool isEnabled() const { return _enabled; }

    void authentificate() {}
    void showLeaderboard(const std::string& /*leaderboard*/) {}
    void reportScore(const std::string& /*leaderboard*/, int /*score*/) {}

private:
    bool _enabled = false;
};

} // namespace game
