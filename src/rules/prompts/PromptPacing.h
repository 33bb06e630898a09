#pragma once

#include <optional>

namespace game {

/// Paces a prompt whose occasions come every "RateUsSignInRetry" levels from "RateUsOrSignInLevel" on, and remembers
/// in the key-value settings which of them have been used.
class PromptPacing {
public:
    explicit PromptPacing(const char* settingsKey) : _settingsKey(settingsKey) {}

    void load();
    void save() const;
    void reset();

    static bool hasBegun(int level);
    /// Uses up the occasion at this level, with all before it, and gives its number, counted from 0. Nothing when the
    /// level has no unused one.
    std::optional<int> takeOccasion(int level);

private:
    const char* _settingsKey;
    int _attempts = 0;
};

} // namespace game
