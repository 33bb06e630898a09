#pragma once

namespace game {

/// Keeps trying the saves that failed until they land. When one of them holds what the player has paid or played for,
/// the screen on stage tells the player, once until every save has landed again, that progress cannot be saved.
class SaveRetries {
public:
    static constexpr float kRetrySeconds = 5.0f;

    /// Starts the retries on the engine's thread.
    static void install();
    /// Tries once more at once, as before the game goes to the background or ends.
    static void retryNow();
};

} // namespace game
