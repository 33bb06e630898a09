#pragma once

namespace engine {

/// The keys that the engine reports. Escape counts as the back key.
enum class KeyCode { eNone = 0, eBack = 6, eBackspace = 7 };

/// One input on its way through the listeners.
class Event {
public:
    /// No further listener hears of it.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    bool _stopped = false;
};

} // namespace engine
